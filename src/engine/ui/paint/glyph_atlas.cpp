/*
 * Rasterizes a glyph the first time it is asked for, packs it on a shelf of the atlas and
 * remembers where it went. Letters become distance fields, one for all sizes, while pictograms are
 * stored once per halving. New texels queue in `additions` until they are taken. When no shelf has
 * room, `isFull` is set and glyphs may come back null until MakeRoom empties the books.
 */
#include "engine/ui/paint/glyph_atlas.h"

#include <algorithm>

#include "engine/ui/type/distance_field.h"

namespace {

constexpr int kShelfStep = 8;
/// A pictogram is halved while it would still have this many texels to a pixel.
constexpr float kLeastTexelsPerPixel = 0.85f;
constexpr float kPictogramTexelsPerEm = 120;
constexpr int kMostHalvings = 3;

// At 30 pixels per em, 120 / 25.5 is 4.7, whose logarithm rounds down to 2 halvings, leaving 30
// texels per em. Above about 141 pixels the logarithm is negative and the clamp gives 0.
int HalvingsFor(float pixelsPerEm) {
    const float spare = kPictogramTexelsPerEm / (std::max(pixelsPerEm, 1.0f) * kLeastTexelsPerPixel);
    return std::clamp(FloorToInt(std::log2(spare)), 0, kMostHalvings);
}

/// Shrinks a pictogram, and gives it a clear border so that its neighbours never bleed into it.
GlyphBitmap Shrunk(const GlyphBitmap& full, int halvings) {
    const int step = 1 << halvings;
    GlyphBitmap small{.width = full.width / step + 2,
                      .height = full.height / step + 2,
                      .left = full.left / float(step) - 1,
                      .top = full.top / float(step) + 1,
                      .pixelsPerEm = full.pixelsPerEm / float(step)};
    std::vector<int> sums(4 * small.width * small.height);
    // Averages whole blocks only: at a step of 4, a width of 121 gives 30 columns and the last
    // texel is left out.
    for (int y = 0; y < full.height / step * step; ++y) {
        for (int x = 0; x < full.width / step * step; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                sums[4 * ((y / step + 1) * small.width + x / step + 1) + channel] +=
                    full.pixels[4 * (y * full.width + x) + channel];
            }
        }
    }
    for (const int sum : sums) {
        small.pixels.push_back(uint8_t(sum / (step * step)));
    }
    return small;
}

GlyphBitmap AsRgba(GlyphBitmap field) {
    // The exchange moves the old texels out first, as the loop appends to the same vector.
    for (const uint8_t value : std::exchange(field.pixels, {})) {
        field.pixels.insert(field.pixels.end(), 4, value);
    }
    return field;
}

} // namespace

const GlyphAtlas::Entry* GlyphAtlas::Find(GlyphId glyph, float pixelsPerEm) {
    Fonts& fonts = Fonts::Shared();
    const bool pictogram = fonts.IsPictogram(glyph);
    const int halvings = pictogram ? HalvingsFor(pixelsPerEm) : 0;
    // A new key starts with an empty entry, so a glyph without ink or room is not rasterized again
    // until MakeRoom. The halvings sit above the face, and the face above the low 16 bits for the
    // index.
    const auto [entry, isNew] = entries.try_emplace(uint64_t(halvings) << 32 | glyph.face << 16 | glyph.index);
    if (isNew) {
        if (const GlyphBitmap bitmap = fonts.Rasterize(glyph); !bitmap.pixels.empty()) {
            entry->second = Add(pictogram ? Shrunk(bitmap, halvings) : AsRgba(ToDistanceField(bitmap)));
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const GlyphBitmap& rgba) {
    // Rounded up to a multiple of 8, so that glyphs of 17 and 24 texels share a shelf.
    const int height = (rgba.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + rgba.width <= kSize;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > kSize) {
            isFull = true;
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {y, height});
    }
    const Vec2 corner(shelf->used, shelf->y);
    additions.push_back({shelf->used, shelf->y, rgba.width, rgba.height, rgba.pixels});
    shelf->used += rgba.width;

    // The quad ends at the middles of the outermost texels. The bitmap's top row comes first.
    const Vec2 size(rgba.width, rgba.height);
    // `top` is measured up from the baseline: a top of 20 and a height of 24 put the bottom at -4.
    // The uv below is flipped to match.
    const Vec2 bottomLeft(rgba.left, rgba.top - size.y);
    return Entry{.quad = {(bottomLeft + 0.5f) / rgba.pixelsPerEm, (bottomLeft + size - 0.5f) / rgba.pixelsPerEm},
                 .uv = {(corner + Vec2(0.5f, size.y - 0.5f)) / float(kSize),
                        (corner + Vec2(size.x - 0.5f, 0.5f)) / float(kSize)},
                 .texelsPerEm = rgba.pixelsPerEm};
}

// Pointers that Find returned are dead once this clears the entries, hence between frames.
void GlyphAtlas::MakeRoom() {
    if (std::exchange(isFull, false)) {
        entries.clear();
        shelves.clear();
    }
}
