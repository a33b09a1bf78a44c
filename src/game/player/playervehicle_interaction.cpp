/*
 * Puts the player on one vehicle at a time and takes them off again. Enter sets ridingVehicle
 * before the mounting step, and ExitVehicle clears it after the leaving step, because both steps
 * read it. A trolley is itself carried along under trollyParent, while a hoverboard is hidden in
 * the world and the rider's own hoverBoard shown instead. OnUpdate runs down acquireTime on a
 * borrowed board and ends the ride at zero; time left at an early exit is kept for
 * EnterVechicleAgain.
 */
#include "game/player/playervehicle_interaction.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/format.h"
#include "engine/ui/graphic.h"
#include "game/ads/monetization_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/player/controllerinputmanager.h"
#include "game/player/controlsmanager.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehiclemanager.h"
#include "game/player/surroundings.h"
#include "game/player/trolley_collision.h"
#include "game/ui/ui_controller.h"

namespace {

/// High enough to see over a loaded trolley.
constexpr float kTrolleyEyeHeight = 2.2f;
// The hop starts at 0.8 seconds and is stopped at 1, when the board also gets its speed, so it
// lasts 0.2 seconds.
constexpr float kMountJumpSeconds = 0.8f;
constexpr float kMountSeconds = 1;
constexpr float kParkedBoardHeight = 0.26f;
// Shared by both delayed calls of a mount, so that one CancelCalls drops them together.
constexpr std::string_view kMountCalls = "Mount";

void SetSolid(PlayerVechicle& trolley, bool solid) {
    for (Collider* collider : trolley.GetObject().GetAllInChildren<Collider>()) {
        // Triggers stay as they are, and the basket's load is left to
        // EnableContainerItemColliders, which also has the items save their pose.
        if (!collider->IsTrigger() && !collider->GetObject().IsWithin(*trolley.itemsContainer)) {
            collider->SetEnabled(solid);
        }
    }
    trolley.EnableContainerItemColliders(solid);
}

} // namespace

VehicleType PlayervehicleInteraction::GetRidingVehicleType() const {
    // Walk stands for no vehicle, so callers can compare types without testing the reference
    // first.
    return ridingVehicle ? ridingVehicle->vechicleType : VehicleType::Walk;
}

bool PlayervehicleInteraction::IsRideFree() const {
    // Needs a vehicle under the player, as ridingVehicle is followed untested. The session flag is
    // about hoverboards, and the callers here ask only for one.
    return ridingVehicle->purchasedVehicle || Playervehiclemanager::Instance->hoverboardForSession;
}

bool PlayervehicleInteraction::EnterVechicle(PlayerVechicle& vehicle, int vehicleId) {
    if (!Enter(vehicle, vehicleId)) {
        return false;
    }
    if (vehicle.vechicleType == VehicleType::HoverBoard) {
        // Set only after Enter has agreed, so a refused request leaves the clock of a ride in
        // progress alone. An acquireTime of 0.5 days with 600 seconds to the day gives 300
        // seconds.
        acquireTime = vehicle.acquireTime * GameController::instance->SecondsPerDay();
    }
    return true;
}

bool PlayervehicleInteraction::EnterVechicleAgain(PlayerVechicle& vehicle) {
    return Enter(vehicle, vehicle.vehicleId);
}

bool PlayervehicleInteraction::Enter(PlayerVechicle& vehicle, int vehicleId) {
    const bool isTrolley = vehicle.vechicleType == VehicleType::Trolly;
    if (IsRiding()) {
        return false;
    }
    // A trolley is pushed with empty hands; a hoverboard may be mounted while carrying something.
    if (isTrolley && HeldItem()) {
        Toast("Already picked item!");
        return false;
    }
    ridingVehicle = vehicle;
    recentAcquiredVehicleId = vehicleId;
    vehicle.ShowAsOffer(false);
    if (isTrolley) {
        MountTrolley();
    } else {
        MountHoverBoard();
    }
    UIController::instance->EnableVehicleControllerPanel(true);
    return true;
}

void PlayervehicleInteraction::MountTrolley() {
    audioSource->clip = trollySound;
    Playervehiclemanager::Instance->usingTrolley = true;
    GameController::instance->SetTrolleyMounting(true);
    Controlsmanager::instance->charactercontroller->SetFollwTargetPos(kTrolleyEyeHeight);
    Controlsmanager::instance->UpdateSpeedUnlessBoosted(ridingVehicle->vehicleSpeed);

    Object& trolley = ridingVehicle->GetObject();
    trolley.SetActive(true);
    // Has to come before the trolley is moved to the player, whom its solid colliders would
    // otherwise push against.
    SetSolid(*ridingVehicle, false);
    trolley.SetParent(trollyParent);
    // Takes over the parent's pose, so nothing of the spot where the trolley stood carries over
    // into the ride.
    trolley.PlaceAt(*trollyParent);
    trolley.SetLocalScale(1);
    GameManager::CallFireBase("usingtrolley");
}

void PlayervehicleInteraction::MountHoverBoard() {
    audioSource->clip = hoverbaordSound;
    Playervehiclemanager::Instance->usingHoverBoard = true;
    ridingVehicle->SetActive(false);
    hoverBoard->SetActive(true);
    hoverBoard->Get<Animator>()->SetBool("mount", true);

    // The player waits for the board to slide under, and hops on.
    Controlsmanager::instance->UpdateCharacterSpeed(0);
    After(
        kMountJumpSeconds, [] { Controlsmanager::instance->inputManager->MakePlayerJump(); }, kMountCalls);
    After(
        kMountSeconds,
        [this] {
            Controlsmanager::instance->inputManager->StopJump();
            // Reads ridingVehicle a second after the mount, which is why LeaveHoverBoard cancels
            // this call before ExitVehicle clears the reference.
            Controlsmanager::instance->UpdateSpeedUnlessBoosted(ridingVehicle->vehicleSpeed);
        },
        kMountCalls);

    if (!IsRideFree()) {
        UIController::instance->playerVehicleTimerContainer->SetActive(true);
        UIController::instance->EnableTimerContainerBtn();
    }
    GameManager::CallFireBase("usinghoverboard");
}

void PlayervehicleInteraction::OnUpdate() {
    // The type is tested first because IsRideFree needs a vehicle. Time runs only during a ride,
    // so a parked board loses none.
    if (GetRidingVehicleType() != VehicleType::HoverBoard || IsRideFree()) {
        return;
    }
    acquireTime -= Time::Delta();
    if (acquireTime > 0) {
        UIController::instance->playerVechicleTimerText->text = FormatGameDuration(acquireTime);
        return;
    }
    // Turns the board back into an offer that needs its videos again. This has to precede
    // ExitVehicle, which clears ridingVehicle.
    ridingVehicle->totalRVWatched = 0;
    ridingVehicle->updateUI();
    ExitVehicle();
}

void PlayervehicleInteraction::OnExitVehicle() {
    const bool isTrolley = GetRidingVehicleType() == VehicleType::Trolly;
    // Leaving makes the trolley solid again on the spot, so it is refused while something is in
    // the way, and the ride goes on. The trolley needs a TrolleyCollision on itself or below it.
    if (isTrolley && ridingVehicle->GetObject().GetInChildren<TrolleyCollision>()->IsBlocked()) {
        Toast("Move the Trolley to a proper spot first!");
        return;
    }
    GameManager::CallFireBase(isTrolley ? "unmounttrolley" : "unmounthoverboard");
    ExitVehicle();
}

void PlayervehicleInteraction::ExitVehicle() {
    if (!IsRiding()) {
        return;
    }
    if (GetRidingVehicleType() == VehicleType::Trolly) {
        LeaveTrolley();
    } else {
        LeaveHoverBoard();
    }
    ridingVehicle = nullptr;
    Controlsmanager::instance->UpdateSpeedUnlessBoosted(Controlsmanager::instance->characterMoveSpeed);
    UIController::instance->EnableVehicleControllerPanel(false);
}

void PlayervehicleInteraction::LeaveTrolley() {
    Playervehiclemanager::Instance->usingTrolley = false;
    GameController::instance->SetTrolleyMounting(false);
    Controlsmanager::instance->charactercontroller->SetFollwTargetPos(Charactercontroller::kEyeHeight);
    // Let go of before SetSolid, so that the load saves its pose with the trolley already standing
    // in the world.
    ridingVehicle->GetObject().SetParent(nullptr);
    SetSolid(*ridingVehicle, true);
}

void PlayervehicleInteraction::LeaveHoverBoard() {
    Playervehiclemanager& vehicles = *Playervehiclemanager::Instance;
    // The ride may end within its first second, with the hop and the change of speed still to
    // come.
    CancelCalls(kMountCalls);
    vehicles.usingHoverBoard = false;
    hoverBoard->SetActive(false);
    HideRideTimer();

    Object& board = ridingVehicle->GetObject();
    // A board with 40 seconds left is parked one unit ahead of the player, ready to be taken up
    // again; at 0 or below it goes back to where it first stood.
    if (acquireTime > 0) {
        const Object& player = Controlsmanager::instance->Player();
        board.SetPosition(player.Position() + player.Forward() + kUp * kParkedBoardHeight);
    } else {
        board.SetLocalPosition(ridingVehicle->GetInitialPosition());
    }
    // Shown only once it is in its new place, so it does not flash up where it was mounted.
    board.SetActive(true);
    ridingVehicle->ShowAsOffer(acquireTime <= 0);
    if (!vehicles.IsVehiclePurchased(VehicleType::HoverBoard) && !vehicles.hoverboardForSession) {
        MonetizationManager::instance->StartResponeTimer();
    }
}

void PlayervehicleInteraction::HideRideTimer() {
    UIController& hud = *UIController::instance;
    // A free ride does not bring the timer up, so there may be nothing to hide.
    if (hud.playerVehicleTimerContainer->IsActive()) {
        hud.CheckToDisableTimerContainer();
        hud.playerVehicleTimerContainer->SetActive(false);
    }
}
