/*
 * Gives the player's code short calls into the game's shared controllers for sound, held things,
 * rooms, the tutorial and the UI. Nothing is stored here, so an answer is as fresh as the
 * controller behind it. The room and decor calls also work where their manager does not exist,
 * while the others need their controller to be set up first.
 */
#include "game/player/surroundings.h"

#include "engine/render/mesh_renderer.h"
#include "game/base/interactable_objects.h"
#include "game/core/game_controller.h"
#include "game/core/sound_controller.h"
#include "game/motel/room.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

void PlayHandSound(std::string_view sound) {
    SoundController::instance->OnPlayInteractionSound(sound);
}

void PulseLightly() {
    Device::Current().Vibrate(Haptic::Light);
}

Ref<Object> HeldItem() {
    return GameController::instance->currentPicketItem;
}

Ref<Object> HeldTool() {
    return GameController::instance->currentPickedTool;
}

void SetHeldItem(Ref<Object> item) {
    GameController::instance->UpdateCurrentPickedItem(item);
}

bool IsRidingTrolley() {
    return GameController::instance->IsMountedOnTrolley();
}

Ref<Room> RoomAt(int index) {
    return RoomManager::instance ? RoomManager::instance->GetRoom(index) : nullptr;
}

Ref<Room> PlayersRoom() {
    // No room manager and no current room look the same to the caller: both give an empty
    // reference.
    return RoomManager::instance ? RoomManager::instance->CurrentRoom() : nullptr;
}

bool IsDecorPreviewOn() {
    return RoomDecorUIManager::instance && RoomDecorUIManager::instance->isInDecorPreviewMode;
}

void OfferDecorButton(bool offered) {
    if (RoomDecorUIManager::instance) {
        RoomDecorUIManager::instance->EnableDecorCollectionBtn(offered);
    }
}

bool IsTeachingControls() {
    std::string area, task, subTask;
    // The call fills in all three names, but just the task decides. Without a current tutorial
    // state the answer is false.
    return GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, subTask) && task == "Control_T0";
}

void ShowOutline(Object& object, bool shown) {
    // An object without an outline is passed over, so callers need not check for one.
    if (const Ref<Outline> outline = object.Get<Outline>()) {
        outline->SetEnabled(shown);
    }
}

void OfferInteraction(std::string_view label, HoverInstructionType hint, InteractType icon) {
    UIController::instance->DisplayHoverObjectName(label, true, hint);
    UIController::instance->OnChangeInteraction(icon, true);
}

void ClearHoverLabel() {
    // Takes back the label alone; the button icon that OfferInteraction set stays until something
    // else changes it.
    UIController::instance->DisplayHoverObjectName("", false, HoverInstructionType::Unknown);
}
