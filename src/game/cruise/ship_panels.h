#pragma once

#include <vector>

#include "engine/scene/scene.h"

class Text;

/// What only the ship's HUD has: the confused passenger's question, and the switch between walking and steering.
class ShipPanels : public Component {
public:
    static inline Ref<ShipPanels> instance;

    void OnCreate() override;
    /// Once the map's data has loaded.
    void Begin() { hasBegun = true; }
    void OnUpdate() override;

    void EnableConfusedPersonPanel(bool isEnable);
    void AnswerConfusedPerson(int choice);
    void SwitchToCruiseControls();
    /// Back to walking: the button, and the end of a voyage.
    void SwitchToCharacterControls();
    void SetSteering(bool steering);

    Ref<Object> confusedPersonPanel;
    /// The passenger whose question is open, and its four answers.
    Ref<Object> confusedPerson;
    Ref<Text> confusedPersonQuestionText;
    std::vector<Ref<Text>> choicesTexts;

    Ref<Object> characterControls;
    /// The steering stick and the button that ends the steering.
    Ref<Object> curiseControls;
    Ref<Object> rideCruiseButton;

private:
    bool hasBegun = false;
};
