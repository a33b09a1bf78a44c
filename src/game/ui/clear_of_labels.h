#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

class Camera;
class Fade;
class MeshRenderer;

/// A label in the world over a person or a thing, such as a car's wash or an offer to hire, that gives way to a nearer
/// one: where that would lie over it in the window, it fades out until it is clear again, so that two labels never
/// read over each other. All the labels are placed together once a frame, the nearest first.
class ClearOfLabels : public Component {
public:
    /// Whether a nearer label lies over it now, so that it is fading out or gone.
    bool IsCovered() const { return isCovered; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Decides for every label which of them a nearer one covers, once a frame.
    static void PlaceAll();
    /// Where the plates that it shows lie in the window, in pixels; none while none is seen.
    std::optional<Rect> SeenAt(const Camera& camera) const;
    /// Shows this much of it: its words and pictures fade, and its solid parts go once half of it is gone.
    void Show(float share);

    std::vector<Ref<Canvas>> plates;
    std::vector<Ref<Fade>> fades;
    /// Its solid parts, such as the card behind a countdown, that were drawn when it was enabled.
    std::vector<Ref<MeshRenderer>> solids;
    float shown = 1;
    bool isCovered = false;
    /// When a nearer label last lay over it, on the game's clock; below zero for never.
    float coveredAt = -1;
};
