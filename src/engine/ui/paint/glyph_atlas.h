#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/type/fonts.h"
#include "engine/ui/ui_rect.h"

/// Packs the glyphs that have been drawn into one picture: letters as distance fields, pictograms in colour.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    struct Entry {
        /// Around the pen, in ems.
        Rect quad;
        Rect uv;
        /// Of a letter's distance field.
        float texelsPerEm = 0;
    };

    /// Premultiplied RGBA texels that the graphics card's copy still lacks.
    struct Addition {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> texels;
    };

    /// Null for a glyph without ink, and while the atlas is full.
    const Entry* Find(GlyphId glyph, float pixelsPerEm);
    std::vector<Addition> TakeAdditions() { return std::exchange(additions, {}); }
    /// Starts afresh when full. Call it between frames.
    void MakeRoom();

private:
    std::optional<Entry> Add(const GlyphBitmap& rgba);

    std::unordered_map<uint64_t, std::optional<Entry>> entries;
    std::vector<Addition> additions;

    /// A row of glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> shelves;
    bool isFull = false;
};
