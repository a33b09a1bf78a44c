#pragma once

#include "game/environment/paint_panels.h"

/// A wall on the outside of a building that only themes paint: the new look spreads over it, and stays once applied.
class OuterWalls : public Component {
public:
    bool playPreviewPaintApplyAnim = true;
    Vec3 previewPaintAnimOffset{0, 0, -1.3f};

    /// Shows a texture without keeping it; an empty one shows the bare material.
    void PreviewPaint(const std::shared_ptr<Texture>& newTex);
    /// Keeps what the preview shows.
    void ApplyPreviewPaint();
    /// The texture that it keeps.
    const std::shared_ptr<Texture>& CurrentTexture() { return Look().currentTexture; }
    /// The texture that it shows, or will once the spread ends.
    const std::shared_ptr<Texture>& ShownTexture() { return Look().Target(); }

    void OnUpdate() override { Look().Update(); }

private:
    PaintSpread& Look();

    PaintSpread look;
};
