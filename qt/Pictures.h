#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// One of the program's pictures as the build decoded it (res/PicturePixels.cpp), by its
// name under :/pixels, such as "MAINICON.pixels". The image uses the resource's memory
// where it can, so nothing is decoded or copied; a null image when there is no such picture.
QImage DecodedPicture(const QString& name);

// The names of the decoded pictures that start so, such as "icon", in the order of their names.
QStringList DecodedPictureNames(const QString& prefix);
