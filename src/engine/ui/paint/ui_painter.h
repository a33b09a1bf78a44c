#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/paint/patch.h"
#include "engine/ui/type/text_block.h"
#include "engine/ui/ui_tree.h"

/// Turns laid-out canvases into triangles.
class UiPainter {
public:
    /// Where a canvas's own space lies, and how many window pixels one of its units covers.
    struct Sheet {
        Mat4 toSpace{1};
        float pixelsPerUnit = 1;
    };

    explicit UiPainter(GlyphAtlas& atlas) : atlas(atlas) {}

    void Paint(const UiTree& tree, const Sheet& sheet, DrawList& list);
    /// Whether some opaque image fills the window, so that nothing behind the interface shows.
    static bool HidesTheWorld(const UiTree& screen);

private:
    void PaintImage(const Image& image);
    /// Puts the image's shape into the patch, and tells where its texels come from.
    DrawList::Source ShapeImage(const Image& image, const Rect& rect);
    void ShapePictogram(const std::string& emoji, const Rect& rect);
    void PaintText(const Text& text);
    /// The colours a text is drawn in: its own, or those of its look.
    struct Inks {
        Color face;
        Color outline;
        float outlineWidth;
    };
    void PaintLetters(const Text& text, const Inks& inks, const TextBlock::Fitted& fitted, bool outline);
    void PaintScrollBar(const ScrollView& view);
    void PaintRounded(const Rect& rect, Color color);
    /// A colour as the node's fading and button state leave it.
    Vec4 Shade(Color color) const;
    /// Moves the patch from the node's space into the list.
    void Emit(const DrawList::Source& source, DrawList::Ink ink);
    void EmitSolid();

    GlyphAtlas& atlas;
    Patch patch;
    std::unordered_map<std::string, std::vector<ShapedGlyph>> pictograms;

    // What is being painted.
    DrawList* list = nullptr;
    Sheet sheet;
    const UiNode* node = nullptr;
    /// The length of a window pixel in the node's space.
    float pixel = 1;
};
