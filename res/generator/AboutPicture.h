// The about window's picture: sunrise over green hills, a piggy bank and a stack of coins.
#pragma once

#include <QString>

// Writes AboutImg.bmp (325 x 260, 256 colours) and its caption, AboutImg.txt, into `dir`.
void writeAboutPicture(const QString& dir);
