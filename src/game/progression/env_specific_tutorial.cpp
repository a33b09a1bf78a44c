/*
 * Shows one hint at a time, with its object, the pointer and a line of progress text, and moves a
 * saved index on as hints are cleared. Triggers in the world drive the chain: each clears its own
 * hint and then offers the following one. The record must be loaded before these calls, since each
 * of them compares its index with the saved one.
 */
#include "game/progression/env_specific_tutorial.h"

#include "engine/physics/collider.h"
#include "game/goods/box_manager.h"
#include "game/player/layers.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {
/// The hint about delivered boxes.
constexpr int kBoxHint = 1;
} // namespace

void EnvSpecificTutorial::CheckEnvSpecificTutorial() {
    DisplaySpecificTutorial(savedData->currentIndex);
}

void EnvSpecificTutorial::DisplaySpecificTutorial(int tutorialIndex) {
    // After the last hint the saved index equals the size of the list, so the bound is tested
    // before the lookup. A hint held back here stays current and can be offered again.
    if (tutorialIndex != savedData->currentIndex || tutorialIndex >= std::ssize(tutorialObjects) ||
        !GameTutorialManager::instance->IsAreaTutorialComplete("Serve_MotelCustomer") ||
        (tutorialIndex == kBoxHint && !BoxManager::instance->IsAnyBoxAvailable())) {
        return;
    }
    EnvSpecificTutorialReference& hint = tutorialObjects.at(tutorialIndex);
    hint.tutorialObjectRef->SetActive(true);
    targetPointer->SetPosition(hint.tutorialObjectRef->Position());
    targetPointer->SetActive(true);
    UIController::instance->UpdateGameProgressText(true, hint.tutorialMsg);
    hint.isActive = true;
}

void EnvSpecificTutorial::OnCompleteTutorial(int tutorialIndex) {
    if (tutorialIndex != savedData->currentIndex) {
        return;
    }
    // The index moves on even if the hint was never shown. Only a shown hint has an object,
    // pointer and text to take down.
    savedData->currentIndex += 1;
    if (tutorialIndex < std::ssize(tutorialObjects) && tutorialObjects.at(tutorialIndex).isActive) {
        tutorialObjects.at(tutorialIndex).tutorialObjectRef->SetActive(false);
        targetPointer->SetActive(false);
        UIController::instance->DisableProgressBar();
    }
}

void EnvSpecificTutorialTrigger::OnTriggerEnter(Collider& other) {
    if (other.Tag() == tags::kPlayer) {
        EnvSpecificTutorial::instance->OnCompleteTutorial(envSpecificTutorialIndex);
        // With index 1 saved, trigger 1 moves it to 2 and then offers hint 2. Entered again, it
        // clears nothing but may still offer hint 2, if that was held back before.
        EnvSpecificTutorial::instance->DisplaySpecificTutorial(envSpecificTutorialIndex + 1);
    }
}
