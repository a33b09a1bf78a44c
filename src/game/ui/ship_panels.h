#pragma once

#include "engine/scene/scene.h"

/// What only the ship's HUD has: the confused passenger's question, and the switch between walking and steering.
class ShipPanels : public Component {
public:
    /// Once the map's data has loaded.
    void Begin() { hasBegun = true; }
    void OnUpdate() override;

    void AnswerConfusedPerson(int choice);
    void SwitchToCruiseControls();
    void SetSteering(bool steering);

    Ref<Object> confusedPersonPanel;
    Ref<Object> characterControls;
    /// The steering stick and the button that ends the steering.
    Ref<Object> curiseControls;

private:
    bool hasBegun = false;
};
