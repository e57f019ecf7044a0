// Colour quantisation: median cut for the palette, optional Floyd-Steinberg error diffusion.
#pragma once

#include "PictureFiles.h"

#include <QImage>
#include <QRgb>

#include <cstddef>
#include <vector>

// Up to `count` colours that represent the given opaque pixels well.
std::vector<QRgb> medianCut(const std::vector<QRgb>& pixels, std::size_t count);

// Maps every pixel of `image` to the nearest palette entry from `first` on; with `diffusion`
// above 0 the rounding error is spread to the neighbours (serpentine Floyd-Steinberg).
Indexed mapToPalette(const QImage& image, std::vector<QRgb> palette, double diffusion,
                     std::size_t first = 0);
