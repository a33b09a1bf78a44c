/*
 * Measures, for each pixel of a glyph, how far it lies from the glyph's edge. Two grids hold
 * squared distances, one to the nearest ink and one to the nearest paper; both are seeded from the
 * coverage, spread by the same two passes, and their roots subtracted to give a signed distance.
 * That is then scaled into a byte, where anything beyond the reach saturates.
 */
#include "engine/ui/type/distance_field.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks a cell that has found nothing yet. Its root is so far past the reach that the final clamp
// turns it into 0 or 255.
constexpr float kFar = 1e9f;

/// Lets each of `count` cells, `stride` apart, take the least of (a cell's value + the squared way to that cell).
void SpreadAlong(float* cells, int count, int stride, std::vector<float>& before) {
    // The cells are overwritten in place, so the old values are read from a copy; otherwise a cell
    // already lowered would pass on a distance measured from itself.
    before.resize(count);
    for (int i = 0; i < count; ++i) {
        before[i] = cells[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        float least = kFar;
        for (int j = std::max(0, i - kFieldReach); j <= std::min(count - 1, i + kFieldReach); ++j) {
            least = std::min(least, before[j] + static_cast<float>((i - j) * (i - j)));
        }
        cells[i * stride] = least;
    }
}

// Squared distances add up by axis, so columns and then rows are enough. For a cell 3 across and 4
// down from ink, the first pass leaves 16 in the ink's column and the second adds 9: 25, a
// distance of 5.
void Spread(std::vector<float>& squaredDistances, int width, int height) {
    std::vector<float> scratch;
    for (int x = 0; x < width; ++x) {
        SpreadAlong(&squaredDistances[x], height, width, scratch);
    }
    for (int y = 0; y < height; ++y) {
        SpreadAlong(&squaredDistances[y * width], width, 1, scratch);
    }
}

} // namespace

GlyphBitmap ToDistanceField(const GlyphBitmap& coverage) {
    GlyphBitmap field;
    field.width = coverage.width + 2 * kFieldReach;
    field.height = coverage.height + 2 * kFieldReach;
    field.left = coverage.left - kFieldReach;
    // `top` counts upwards, so the margin raises it while it lowers `left`.
    field.top = coverage.top + kFieldReach;
    field.pixelsPerEm = coverage.pixelsPerEm;

    const int cells = field.width * field.height;
    std::vector<float> toInk(cells, kFar);
    std::vector<float> toPaper(cells, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const uint8_t ink = coverage.pixels[y * coverage.width + x];
            if (ink == 0) {
                continue;
            }
            // A partly covered pixel tells how far from its centre the edge passes.
            const float depth = static_cast<float>(ink) / 255 - 0.5f;
            const int cell = (y + kFieldReach) * field.width + x + kFieldReach;
            // Ink of 64 has a depth of about -0.25: it lies a quarter pixel from ink and is itself
            // paper. Ink of 191 is the mirror case.
            toInk[cell] = depth < 0 ? depth * depth : 0;
            toPaper[cell] = ink == 255 ? kFar : (depth > 0 ? depth * depth : 0);
        }
    }
    Spread(toInk, field.width, field.height);
    Spread(toPaper, field.width, field.height);

    field.pixels.resize(cells);
    for (int cell = 0; cell < cells; ++cell) {
        const float inside = std::sqrt(toPaper[cell]) - std::sqrt(toInk[cell]);
        // Four pixels inside gives 128 + 128 * 4 / 8 = 192 and four outside gives 64; eight inside
        // would give 256, hence the clamp.
        field.pixels[cell] = static_cast<uint8_t>(std::clamp(128 + 128 * inside / kFieldReach, 0.0f, 255.0f));
    }
    return field;
}
