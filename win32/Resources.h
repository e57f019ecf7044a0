#pragma once

// The names of the resources that windows.rc compiles into the program.
#define RESOURCE_ICON L"MAINICON"
#define RESOURCE_PICTURE_CAPTION L"AboutImgCaption"
