#pragma once

#include <string>
#include <vector>

#include "game/base/interactable_objects.h"

/// The captain on his rounds. He stops for a player who comes near, and when spoken to says what the ship needs next.
class CruiseCaption : public Component, public InteractableObjects {
public:
    std::string captionName = "Captain";
    /// At least two.
    std::vector<Ref<Object>> walkPoints;
    /// What he says when nothing is pending.
    std::vector<std::string> captainGreetings;

    // In seconds and metres.
    float waitTime = 5;
    float talkTime = 4;
    float playerStopDistance = 3;
    float lookAtPlayerTime = 3;
    float stopCooldownTime = 4;

    void OnFirstFrame() override;
    void OnUpdate() override;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    enum class Doing { Walking, Waiting, Looking, Talking };

    void MoveToNextPoint();
    void StandStill(Doing what, std::string_view pose, float seconds);
    std::string ChooseLine() const;

    Doing doing = Doing::Walking;
    int currentIndex = -1;
    float timer = 0;
    float stopCooldown = 0;
};
