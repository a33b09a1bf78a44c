#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/interactable_objects.h"

/// A passenger with a trouble, who walks off once it has been dealt with.
class TroubledPassenger : public Component, public InteractableObjects {
public:
    std::string customerName;
    Ref<Object> cryVfx;

    void OnFirstFrame() override;
    void TurnOffOutline() override {}

protected:
    void Play(std::string_view state);
    void FacePlayer();
    /// Reports the task and sends the passenger away. Only a passenger who was really helped gives XP.
    void Resolve(std::string_view taskId, std::string_view words, bool helped);

    bool isResolved = false;

private:
    Routine Leave();
};

class LostItemPassenger : public TroubledPassenger {
public:
    std::string lostItemName;

    LostItemPassenger() { customerName = "Help Me!"; }

    void OnHoverItems() override;
    void OnInteract() override;
};

/// Asks the way, and offers four answers.
class ConfusedPessanger : public TroubledPassenger {
public:
    ConfusedPessanger() { customerName = "Confused Passenger"; }

    void VerifyAnswer(std::string_view answer);

    void OnHoverItems() override;
    void OnInteract() override;
    void OnDestroy() override;

private:
    void AskQuestion() const;
};

class SickPerson : public Component, public InteractableObjects {
public:
    Ref<Object> vomit;
    Ref<Object> medicine;
    Ref<Object> sadEmoji;

    void OnFirstFrame() override;
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    Routine Retch();
    Routine TakeMedicine();

    RoutineHandle retching;
    bool medicineGiven = false;
};
