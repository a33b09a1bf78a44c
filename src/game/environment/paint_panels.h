#pragma once

#include "game/player/item_pickand_place.h"

class PaintBrushTool;
class Texture;

/// The look of a paintable surface: a new texture spreads over the old from a point. It drives the object's own
/// material.
class PaintSpread {
public:
    /// The texture that the surface counts as having; an undone preview goes back to it.
    std::shared_ptr<Texture> currentTexture;

    /// Takes the object's material as its own, the first time only.
    void Attach(Object& surface);
    /// Shows a texture at once, and ends any spread.
    void Show(const std::shared_ptr<Texture>& texture);
    /// A spread under way goes on, towards this texture.
    void Spread(const std::shared_ptr<Texture>& texture, Vec3 from, bool withParticles);
    void Update();
    /// The texture that is shown, or will be once the spread ends.
    const std::shared_ptr<Texture>& Target() const { return targetTexture; }
    void PlayParticles() const;

private:
    Ref<Object> object;
    std::shared_ptr<Material> paintMaterial;
    std::shared_ptr<Texture> targetTexture;
    bool isPainting = false;
    bool isEffectPlayed = false;
    float paintStartTime = 0;
};

/// A panel of a room that the paint brush paints. Its `itemId` is its paint's, or -1 while it has never been painted;
/// the room saves it.
class PaintPanel : public ItemPickandPlace, public InteractableObjects {
public:
    /// What differs between walls, floors and ceilings.
    struct Kind;

    /// Previews spread in instead of switching at once.
    bool playPreviewPaintApplyAnim = true;

    /// Shows a saved paint at once.
    void OnSpawnItem(const ItemData& item) override;
    void OnResetMaterial(const std::shared_ptr<Material>& material) override;

    /// Shows a paint without keeping it.
    void PreviewPaint(const std::shared_ptr<Material>& material, int paintItemId);
    void RemovePreviewPaint();
    /// Keeps the previewed paint. A panel that shows no preview stays as it is.
    void ApplyPreviewPaint();
    /// The texture that it shows, or will once the spread ends.
    const std::shared_ptr<Texture>& ShownTexture() { return Look().Target(); }

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    bool CanPickItem() override { return false; }

    void OnUpdate() override;

protected:
    explicit PaintPanel(const Kind& kind);
    /// Where a preview spreads from; nothing to show it at once.
    virtual std::optional<Vec3> PreviewStartPoint() const = 0;

private:
    PaintSpread& Look();
    bool IsPlayerInItsRoom() const;
    /// While the tutorial is painting its room, its paint goes nowhere else.
    bool IsSavedForTutorialRoom() const;
    /// Makes this the panel's paint, in the room's record too.
    void Keep(int paintItemId);
    bool Accepts(const PaintBrushTool& brush) const;
    /// Why a tap does not paint; empty when it does.
    std::string Refusal() const;
    void ApplyColor(PaintBrushTool& brush);
    void ShowAtOnce(const Material& paint);
    void ReportHoverToTutorial(const PaintBrushTool& brush) const;
    void PaintAutomatically(PaintBrushTool& brush);

    const Kind& kind;
    PaintSpread look;
    std::optional<int> previewItemId;
};

class Walls : public PaintPanel {
public:
    Vec3 previewPaintAnimOffset{0, 0, -1.3f};

    Walls();

protected:
    std::optional<Vec3> PreviewStartPoint() const override;
};

class Floor : public PaintPanel {
public:
    Floor();

protected:
    std::optional<Vec3> PreviewStartPoint() const override;
};

class Ceiling : public PaintPanel {
public:
    Ceiling();

protected:
    std::optional<Vec3> PreviewStartPoint() const override;
};
