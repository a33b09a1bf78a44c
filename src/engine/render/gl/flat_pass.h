#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/model_pictures.h"
#include "engine/ui/paint/glyph_atlas.h"

/// Draws a DrawList into the bound framebuffer.
class FlatPass {
public:
    enum class Depth {
        Ignored,
        /// Hidden behind what is nearer.
        Tested,
        /// Also hides, where it is opaque, what is drawn behind it later.
        Written,
    };

    FlatPass(GpuStore& store, GlyphAtlas& atlas);
    ~FlatPass();

    void Draw(const DrawList& list, const Mat4& toClip, Depth depth);
    /// A list laid out in window pixels, over all that is drawn: the same picture, in as few draws as its overlaps
    /// allow.
    void DrawOverWindow(const DrawList& list, Vec2 windowSize);

private:
    class Regrouping;

    void UploadNewGlyphs();
    void DrawBatches(const DrawList& list, const Mat4& toClip, const std::string& features);

    GpuStore& store;
    GlyphAtlas& atlas;
    ModelPictures pictures;
    GlTexture glyphs;
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    std::unique_ptr<Regrouping> regrouping;
};
