#pragma once

#include <QImage>
#include <QString>

// One of the program's pictures as the build decoded it (res/PicturePixels.cpp), by its
// name under :/pixels, such as "AboutImg.pixels". The image uses the resource's memory
// where it can, so nothing is decoded or copied; a null image when there is no such picture.
QImage DecodedPicture(const QString& name);
