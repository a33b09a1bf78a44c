/*
 * Walks the captain between random points, stops him when the player comes near, and has him
 * answer a tap with a line suited to the state of the ship. OnUpdate drives this through one
 * current activity and a timer: each stop sets both, and when the timer runs out he walks on.
 */
#include "game/cruise/cruise_caption.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/core/notices.h"
#include "game/cruise/caption_panels.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/super_store_manager.h"

namespace {
constexpr float kTurnSharpness = 6;
constexpr std::array kTalkingPoses = {"Talk", "Wave"};
} // namespace

void CruiseCaption::OnFirstFrame() {
    MoveToNextPoint();
}

void CruiseCaption::MoveToNextPoint() {
    const int count = int(walkPoints.size());
    // Steps 1 to count - 1 places ahead, wrapping round, so he never picks the point he is at:
    // with 4 points and index 2, the result is 3, 0 or 1. A negative index counts as 0. There must
    // be points to walk to, as count is a divisor.
    currentIndex = (std::max(currentIndex, 0) + Random::Range(1, count)) % count;
    doing = Doing::Walking;
    Get<NavAgent>()->SetDestination(walkPoints[currentIndex]->Position());
    Get<Animator>()->CrossFade("Walk");
}

void CruiseCaption::StandStill(Doing what, std::string_view pose, float seconds) {
    doing = what;
    timer = seconds;
    Get<NavAgent>()->ResetPath();
    Get<Animator>()->CrossFade(pose);
}

void CruiseCaption::OnUpdate() {
    const Vec3 toPlayer = Controlsmanager::instance->Player().Position() - Position();
    timer -= Time::Delta();
    stopCooldown -= Time::Delta();

    if (doing == Doing::Looking || doing == Doing::Talking) {
        // Renewed each frame while he attends to the player, so the cooldown only starts to run
        // down once he has turned away. Without it he would stop again at once for a player who
        // stays close.
        stopCooldown = stopCooldownTime;
        // Covers a share of the remaining turn each frame, about a tenth at 60 frames a second, so
        // he eases into facing the player.
        GetObject().SetRotation(Slerp(Rotation(), LookRotation(Flat(toPlayer)), kTurnSharpness * Time::Delta()));
    } else if (stopCooldown <= 0 && Length(toPlayer) < playerStopDistance) {
        StandStill(Doing::Looking, "Idle", lookAtPlayerTime);
    }

    if (doing == Doing::Walking && Get<NavAgent>()->HasArrived()) {
        StandStill(Doing::Waiting, "Idle", waitTime);
    } else if (doing != Doing::Walking && timer <= 0) {
        MoveToNextPoint();
    }
}

void CruiseCaption::OnHoverItems() {
    OfferInteraction(captionName, HoverInstructionType::Unknown);
}

void CruiseCaption::OnInteract() {
    if (doing == Doing::Talking) {
        return;
    }
    // A stop for the player runs to its end first.
    const float restOfStop = doing == Doing::Looking ? timer : 0;
    // With 2 seconds of looking left, he talks for 2 seconds more than talkTime.
    StandStill(Doing::Talking, Random::Pick(kTalkingPoses), restOfStop + talkTime);
    CaptionMascotUiManager::Instance->EnableCaptionMessagePanel(true, ChooseLine());
}

// The first condition that holds decides, so waiting passengers come before dirty cabins, and a
// greeting is left for when nothing needs doing.
std::string CruiseCaption::ChooseLine() const {
    if (CustomerManager::instance->HasCustomerToServe()) {
        return "Serve Passengers at the Cruise Reception Counter";
    }
    if (RoomManager::instance->IsAnyRoomDirty()) {
        return "Clean the cabins before selling tickets!";
    }
    if (SuperStoreManager::instance->IsSuperStoreOutOfItems() && IsTutorialDone("SuperStore")) {
        return "Stock is finished. Order more products for the Super Store!";
    }
    if (GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask)) {
        return "All cabins are ready and tickets are sold. We are ready to begin the voyage!";
    }
    return Random::Pick(captainGreetings);
}
