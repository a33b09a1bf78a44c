/*
 * Lets the player clear trash, dust and planks, and reports each removal to the room or business
 * that the piece belongs to. Hovering shows the prompt, and the tap then takes one of three ways:
 * trash shrinks in a tween, dust waits for the held tool to call ApplyAction, and a plank goes at
 * once. Pieces are switched off, not destroyed, so trash and dust restore their scale or collider
 * for the next time they are shown.
 */
#include "game/player/removable_pieces.h"

#include "engine/physics/collider.h"
#include "game/business/business.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/motel/cleaner_manager.h"
#include "game/motel/room.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr float kShrunkScale = 0.1f;

void ReportRoomCleaning(std::string_view event, std::string_view subTask) {
    GameManager::CallGoogleAnalytic(event);
    GameTutorialManager::instance->OnSubTaskComplete("R1_Cleaning", subTask, "Room_Cleaning");
    // Cleaners are offered only to a player who has cleaned a room.
    CleanerManager::instance->EnableAllCleanersUponRequiredLevelReached();
}

} // namespace

void RemovablePiece::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    // Trash and dust make no offer while an item is held, so there is no button image of theirs to
    // take back.
    if (!HeldItem()) {
        UIController::instance->ChangeInteractBtnImg(InteractType::Pick);
    }
}

void RemovablePiece::Puff() {
    PlayerInteraction::instance->MoveDustParticle(GetObject());
    PulseLightly();
}

void RemovableTrash::OnHoverItems() {
    if (HeldItem()) {
        return;
    }
    // Another tool in hand leaves just the outline without the prompt, since OnInteract would
    // refuse the tap.
    if (!HeldTool() || IsHoldingTool(tools::kDustBin)) {
        OfferInteraction("Tap To Remove Trash!", HoverInstructionType::General, InteractType::Trash);
    }
    ShowOutline(GetObject(), true);
}

void RemovableTrash::OnInteract() {
    // The bin is tested first because RefuseWithFullHands would count it as a full hand.
    if (!IsHoldingTool(tools::kDustBin) && RefuseWithFullHands()) {
        return;
    }
    if (!IsHoldingTool(tools::kDustBin)) {
        UIController::instance->OnClickToolsButton(tools::kDustBin);
    }
    Puff();
    // The piece stays active for the half second it shrinks, and with its collider on it could be
    // tapped and reported twice.
    Get<Collider>()->SetEnabled(false);
    // The starting scale travels with the callback, which needs it to undo the shrinking: a piece
    // of scale 2 goes down to 0.1 and is set back to 2 once it is hidden.
    Tween::Scale(GetObject(), Vec3(kShrunkScale), kShrinkSeconds)
        .With(Ease::InBack)
        .Then([this, scale = GetObject().LocalScale()] { OnAnimateComplete(scale); });
    UIController::instance->ChangeInteractBtnImg(InteractType::Pick);
    // Reported at the tap and not when the tween ends, so whoever reacts to the report still finds
    // the piece active.
    ReportRemoval();
}

void RemovableTrash::OnAnimateComplete(Vec3 initialScale) {
    SetActive(false);
    GetObject().SetLocalScale(initialScale);
    Get<Collider>()->SetEnabled(true);
    PlayerInteraction::instance->MoveDustParticle(GetObject());
}

void RemovableTrash::ReportRemoval() {
    if (relatedTo == ObjectRelavance::Room) {
        RoomAt(areaId)->OnDirtyRoomTrashRemove();
        ReportRoomCleaning("Cabin_trash_clean", "RoomCleaning_Trash");
    } else if (const Ref<Business> business = Businesses::Find(relatedTo)) {
        business->OnTrashRemoved(areaId);
    }
}

void RemovableDust::OnHoverItems() {
    if (!HeldItem()) {
        OfferInteraction("Tap To Remove Dust!", HoverInstructionType::General, InteractType::Dust);
        ShowOutline(GetObject(), true);
    }
}

void RemovableDust::OnInteract() {
    // The lessons name the mop for dust, so it does the brush's work.
    WorkOnWithTool(GetObject(), tools::kBrush, {tools::kMop});
}

void RemovableDust::ApplyAction() {
    Puff();
    SetActive(false);
    Get<Collider>()->SetEnabled(true);
    // The report comes after the hiding, so a piece that is shown again during this call stays
    // shown.
    ReportRemoval();
}

void RemovableDust::ReportRemoval() {
    if (relatedTo == ObjectRelavance::Room) {
        RoomAt(areaId)->OnDirtyRoomDustRemove();
        ReportRoomCleaning("Cabin_dust_clean", "RoomCleaning_Dust");
    } else if (const Ref<Business> business = Businesses::Find(relatedTo)) {
        business->OnDustRemoved(areaId);
    }
}

void RemovableWoods::OnHoverItems() {
    OfferInteraction(itemName, HoverInstructionType::Unknown);
    ShowOutline(GetObject(), true);
}

// Unlike the base version, this leaves the image of the interact button as it is.
void RemovableWoods::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void RemovableWoods::OnInteract() {
    // The hammer has to be in hand already; a plank does not take its tool out by itself as trash
    // and dust do.
    if (!IsHoldingTool(tools::kHammer)) {
        Toast("Pick hammer to remove wood");
        return;
    }
    Puff();
    SetActive(false);
    ReportRemoval();
}

void RemovableWoods::ReportRemoval() {
    if (const Ref<Business> business = Businesses::Find(relatedTo)) {
        business->OnWoodRemoved();
    }
}
