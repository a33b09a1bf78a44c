/*
 * Sends rats running about a floor and lets the player catch or kill them. From the moment it is
 * enabled, a rat alternates timed runs and rests, and hovering over it offers a tool if the player
 * carries nothing. ApplyAction grants the reward and leads to Vanish, which removes the rat and
 * reports the task of its kind. The spawner fills the floors only for an objective with the same
 * task id that a killed rat reports.
 */
#include "game/staff/rats.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_objective_manager.h"
#include "game/staff/rat_spawn_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr const char* kKillTask = "RatAlert";
constexpr const char* kCatchTask = "CatchRat";
constexpr int kRatXp = 10;
constexpr float kNearDestination = 0.5f;
/// How far a spot may lie above or below the floor a rat came out on and still be that floor.
constexpr float kFloorTolerance = 0.5f;
constexpr float kSpeed = 3;
constexpr float kSpeedWhileAimedAt = 1.5f;
constexpr float kHighlightDelay = 0.5f;
constexpr float kSecondsDead = 2;
constexpr float kShortestSpawnDelay = 1;
constexpr float kLongestSpawnDelay = 3;

} // namespace

void RoamingRat::OnEnable() {
    animator = Get<Animator>();
    agent = Get<NavAgent>();
    agent->speed = kSpeed;
    // This height stands for the rat's floor in every later choice of a spot, so the rat must
    // already be in place when it is enabled.
    floorHeight = Position().y;
    After(kHighlightDelay, [this] { ShowOutline(GetObject(), true); });
    Start(Roam());
}

Routine RoamingRat::Roam() {
    co_await NextFrame();
    for (;;) {
        SetRunning(true);
        for (float left = Random::Range(minRunTime, maxRunTime); left > 0; left -= Time::Delta()) {
            // While a path is pending, the remaining distance does not yet describe the new
            // destination. If no spot was found, the test holds again on the next frame and
            // another is tried.
            if (!agent->IsPathPending() && agent->RemainingDistance() <= kNearDestination) {
                MoveToRandomPosition();
            }
            co_await NextFrame();
        }
        SetRunning(false);
        co_await Seconds(Random::Range(minIdleTime, maxIdleTime));
    }
}

void RoamingRat::SetRunning(bool running) {
    animator->SetInteger("run", running);
    animator->SetInteger("idle", !running);
    // A run ends by time, not on arrival, so the rest of its path is dropped here; otherwise the
    // rat would glide on while idle.
    agent->ResetPath();
}

void RoamingRat::MoveToRandomPosition() {
    // On the floor it came out on. A spot partway down a ramp would lead it off, as down the ship's gangway to the
    // quay, where at sea nobody could reach it.
    Vec3 wish = Position() + Flat(Random::InsideSphere()) * walkRadius;
    // The height comes from the recorded floor, not from the rat's present position, so small
    // differences cannot add up over many moves.
    wish.y = floorHeight;
    // With a walkRadius of 8 the search reaches 2 around the wish, but a point 1.2 below the floor
    // is still refused and no destination is set.
    if (const std::optional<Vec3> point = Navigation::Sample(wish, walkRadius / 4);
        point && std::abs(point->y - floorHeight) <= kFloorTolerance) {
        agent->SetDestination(*point);
    }
}

bool RoamingRat::Offer(std::string_view label, InteractType tool) {
    if (GameController::instance->currentPicketItem) {
        return false;
    }
    OfferInteraction(label, HoverInstructionType::General, tool);
    ShowOutline(GetObject(), true);
    return true;
}

void RoamingRat::Vanish(std::string_view taskId) {
    // The particle is placed by the rat's object, so this must come before Destroy.
    PlayerInteraction::instance->MoveRatDustParticle(GetObject());
    GetObject().Destroy();
    GameObjectiveManager::instance->OnPerformTask(taskId);
}

void Rat::OnHoverItems() {
    Offer("Tap To Catch the Rat!", InteractType::RatNet);
}

void Rat::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->ChangeInteractBtnImg(InteractType::Pick);
}

void Rat::OnInteract() {
    WorkOnWithTool(GetObject(), tools::kRatNet);
}

void Rat::ApplyAction() {
    GrantXp(kRatXp);
    Toast("Rat Caught!");
    Vanish(kCatchTask);
}

void KillableRat::OnHoverItems() {
    // The trap and the slower pace come only with an accepted offer; a player whose hands are full
    // changes nothing.
    if (Offer("Tap To Kill the Rat!", InteractType::RatKiller)) {
        trap->SetActive(true);
        agent->speed = kSpeedWhileAimedAt;
    }
}

void KillableRat::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->ChangeInteractBtnImg(InteractType::Pick);
    trap->SetActive(false);
    agent->speed = kSpeed;
}

void KillableRat::OnInteract() {
    // If the work does not begin, the trap stays in view until the player looks away.
    if (WorkOnWithTool(GetObject(), tools::kRatKiller)) {
        trap->SetActive(false);
    }
}

void KillableRat::ApplyAction() {
    // The body remains for two seconds, and a second hit in that time must not grant the reward or
    // report the task again.
    if (std::exchange(isDead, true)) {
        return;
    }
    // Roam would otherwise go on steering the agent that is switched off next.
    StopRoutines();
    agent->SetEnabled(false);
    Get<Collider>()->SetEnabled(false);
    animator->Play("death");
    PlayerInteraction::instance->MoveRatKillParticle(GetObject());
    startEffect->SetActive(true);
    GrantXp(kRatXp);
    Toast("Rat Killed!");
    After(kSecondsDead, [this] { Vanish(kKillTask); });
}

void RatSpawnManager::OnCreate() {
    instance = this;
}

Routine RatSpawnManager::SpawnRats() {
    co_await Seconds(Random::Range(kShortestSpawnDelay, kLongestSpawnDelay));
    // Read after the delay, so an objective that changed in the meantime is judged as it is now.
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    if (objective && std::ranges::count(objective->objectiveTasks, kKillTask, &ObjectiveTask::taskId) > 0) {
        for (const RatFloorSpawnData& floor : floors) {
            SpawnRandomRatsOnFloor(floor);
        }
    }
}

void RatSpawnManager::SpawnRandomRatsOnFloor(const RatFloorSpawnData& floor) {
    std::vector<Ref<Object>> spots = floor.spawnPositions;
    Random::Shuffle(spots);
    // Cutting a shuffled copy gives random spots without repeats. With limits of 1 and 4 but three
    // spots, a draw of 4 is cut to 3.
    spots.resize(std::min<size_t>(spots.size(), Random::Range(floor.minRatSpawnCount, floor.maxRatSpawnCount + 1)));
    for (const Ref<Object>& spot : spots) {
        Random::Pick(ratPrefabs).Spawn(spot->GetPose(), GetObject());
    }
}
