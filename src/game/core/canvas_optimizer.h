#pragma once

#include "engine/scene/component.h"

/// Hides a panel in the world while it is far from the player or outside the view.
class CanvasOptimizer : public Component {
public:
    /// The object that is switched; it must lie below this one, and nothing else may switch it.
    Ref<Object> canvasComponent;
    float defaultDisableDistance = 15;

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckVisibility();
};
