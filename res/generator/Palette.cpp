/*
 * Reduces an image to a small palette in two independent steps. medianCut chooses the colours by
 * repeatedly splitting the box of colours with the largest error and averaging each final box.
 * mapToPalette then gives each pixel the index of a near palette entry and can spread the rounding
 * error to neighbouring pixels. Callers can add or reorder entries between the two steps, since
 * mapToPalette uses the palette just as it is passed.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A distinct colour and the number of pixels that have it, so that sums over a box need not visit
// each pixel.
struct Weighted {
    QRgb colour;
    std::uint32_t count;
};

int channel(QRgb c, int axis) {
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Sum of squared distances from the box's mean, computed per channel as sq - sum * sum / n. One
// pixel of value 10 and three of 20 give 1300 - 70 * 70 / 4 = 75. The box must not be empty, as n
// is a divisor.
double boxError(const std::vector<Weighted>& box) {
    double n = 0, sum[3] = {}, sq[3] = {};
    for (const Weighted& w : box)
        for (int a = 0; a < 3; ++a) {
            const double v = channel(w.colour, a);
            sum[a] += v * w.count;
            sq[a] += v * v * w.count;
        }
    for (const Weighted& w : box)
        n += w.count;
    double error = 0;
    for (int a = 0; a < 3; ++a)
        error += sq[a] - sum[a] * sum[a] / n;
    return error;
}
// Compares by squared distance with green weighted most and red least. Entries before `first` are
// skipped, and a tie goes to the lower index. The palette may hold at most 256 entries for the
// index to fit, and `first` must be a valid index.
std::uint8_t nearest(const std::vector<QRgb>& palette, double r, double g, double b,
                     std::size_t first) {
    std::size_t best = first;
    double bestDistance = 1e300;
    for (std::size_t i = first; i < palette.size(); ++i) {
        const double dr = r - qRed(palette[i]), dg = g - qGreen(palette[i]),
                     db = b - qBlue(palette[i]);
        const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return std::uint8_t(best);
}

} // namespace

// Returns at most `count` colours for a non-empty list of pixels. Alpha is dropped first, so
// pixels that differ in nothing else count as one colour.
std::vector<QRgb> medianCut(const std::vector<QRgb>& pixels, std::size_t count) {
    std::vector<QRgb> sorted(pixels);
    for (QRgb& c : sorted)
        c = qRgb(qRed(c), qGreen(c), qBlue(c));
    std::sort(sorted.begin(), sorted.end());
    std::vector<Weighted> all;
    for (QRgb c : sorted) {
        if (!all.empty() && all.back().colour == c)
            ++all.back().count;
        else
            all.push_back({c, 1});
    }
    std::vector<std::vector<Weighted>> boxes{all};
    while (boxes.size() < count) {
        // An index past the end means that no box can be split: each holds a single colour.
        std::size_t worst = boxes.size();
        double worstError = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            const double e = boxError(boxes[i]);
            if (e > worstError) {
                worst = i;
                worstError = e;
            }
        }
        if (worst == boxes.size())
            break;
        std::vector<Weighted>& box = boxes[worst];
        int axis = 0;
        double widest = -1;
        for (int a = 0; a < 3; ++a) {
            double n = 0, sum = 0, sq = 0;
            for (const Weighted& w : box) {
                const double v = channel(w.colour, a);
                n += w.count;
                sum += v * w.count;
                sq += v * v * w.count;
            }
            const double variance = sq / n - (sum / n) * (sum / n);
            if (variance > widest) {
                widest = variance;
                axis = a;
            }
        }
        // A stable sort keeps colours with equal channel values in their earlier order, so the
        // split does not depend on the library.
        std::stable_sort(box.begin(), box.end(), [axis](const Weighted& l, const Weighted& r) {
            return channel(l.colour, axis) < channel(r.colour, axis);
        });
        std::uint64_t total = 0, running = 0;
        for (const Weighted& w : box)
            total += w.count;
        // Splits where the lower part reaches half the pixels, but leaves at least one colour on
        // each side. Counts 5, 1, 2 split after the first; counts 1, 1, 6 stop at the limit, after
        // the second.
        std::size_t split = 1;
        for (; split < box.size() - 1; ++split) {
            running += box[split - 1].count;
            if (running * 2 >= total)
                break;
        }
        std::vector<Weighted> upper(box.begin() + std::ptrdiff_t(split), box.end());
        box.resize(split);
        // This may reallocate the list and invalidate `box`, so the box is shortened beforehand.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const std::vector<Weighted>& box : boxes) {
        double n = 0, r = 0, g = 0, b = 0;
        for (const Weighted& w : box) {
            n += w.count;
            r += qRed(w.colour) * double(w.count);
            g += qGreen(w.colour) * double(w.count);
            b += qBlue(w.colour) * double(w.count);
        }
        palette.push_back(
            qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))));
    }
    // Orders by grey level and then by value, so the result does not show the order of the splits.
    std::sort(palette.begin(), palette.end(),
              [](QRgb l, QRgb r) { return qGray(l) != qGray(r) ? qGray(l) < qGray(r) : l < r; });
    return palette;
}

Indexed mapToPalette(const QImage& image, std::vector<QRgb> palette, double diffusion,
                     std::size_t first) {
    Indexed out{image.width(), image.height(),
                std::vector<std::uint8_t>(std::size_t(image.width()) * image.height()),
                std::move(palette)};
    const int w = image.width();
    // Each row has a spare cell at both ends and pixel x uses cell x + 1, so errors pushed past an
    // edge stay inside the array.
    std::vector<std::array<double, 3>> current(w + 2), next(w + 2);
    for (int y = 0; y < image.height(); ++y) {
        std::fill(next.begin(), next.end(), std::array<double, 3>{});
        // Rows alternate in direction, which keeps the spread error from drifting to one side.
        const bool forward = y % 2 == 0;
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            const int dir = forward ? 1 : -1;
            const QRgb source = image.pixel(x, y);
            const double want[3] = {
                std::clamp(qRed(source) + current[x + 1][0], 0.0, 255.0),
                std::clamp(qGreen(source) + current[x + 1][1], 0.0, 255.0),
                std::clamp(qBlue(source) + current[x + 1][2], 0.0, 255.0),
            };
            const std::uint8_t index = nearest(out.palette, want[0], want[1], want[2], first);
            out.at(x, y) = index;
            const QRgb got = out.palette[index];
            // `diffusion` scales what is passed on: 0 gives plain nearest colours, 1 the full
            // error.
            const double error[3] = {(want[0] - qRed(got)) * diffusion,
                                     (want[1] - qGreen(got)) * diffusion,
                                     (want[2] - qBlue(got)) * diffusion};
            // The shares add up to 16 sixteenths and are mirrored with `dir`. An error of 16 gives
            // 7 to the next pixel, and 3, 5 and 1 to the row below.
            for (int a = 0; a < 3; ++a) {
                if (x + dir >= 0 && x + dir < w)
                    current[x + 1 + dir][a] += error[a] * 7 / 16;
                next[x + 1 - dir][a] += error[a] * 3 / 16;
                next[x + 1][a] += error[a] * 5 / 16;
                next[x + 1 + dir][a] += error[a] * 1 / 16;
            }
        }
        // The row below becomes the current one; the used row is cleared at the top of the loop.
        std::swap(current, next);
    }
    return out;
}
