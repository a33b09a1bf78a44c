/*
 * Keeps a crowd of passengers as children of the manager and gives each an endless loop of random
 * behaviour. SpawnNPCs fills up the crowd, scatters it over the walk points and activates it,
 * which starts each loop through OnEnable. DisableAllNPCs only hides the walkers, so the next call
 * finds them again.
 */
#include "game/cruise/npc_manager.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kWalkingSpeed = 1.5f;
constexpr float kScatter = 0.5f;

// Out of a hundred choices; the rest are runs.
constexpr int kWalks = 45;
constexpr int kRests = 30;
constexpr int kChats = 17;

Vec3 RandomWalkPoint() {
    return Random::Pick(NPCManager::Instance->walkPoints)->Position() + Flat(Random::InsideSphere()) * kScatter;
}

} // namespace

void NPCManager::SpawnNPCs() {
    // Children kept from an earlier voyage count too: with 20 wanted and 20 present, nothing new
    // is made.
    while (GetObject().ChildCount() < spawnCount) {
        Random::Pick(npcPrefabs).SpawnInactive(GetObject());
    }
    for (Object* walker : GetObject().Children()) {
        walker->SetPosition(RandomWalkPoint());
        walker->SetActive(true);
    }
}

void NPCManager::DisableAllNPCs() {
    for (Object* walker : GetObject().Children()) {
        walker->SetActive(false);
    }
}

void CruiseNPC::OnEnable() {
    Start(BehaviourLoop());
}

Routine CruiseNPC::BehaviourLoop() {
    co_await NextFrame();
    while (true) {
        const int choice = Random::Range(0, 100);
        // The limits add up: 0 to 44 walks, 45 to 74 rests, 75 to 91 chats, and 92 to 99 runs.
        if (choice < kWalks) {
            co_await GoSomewhere("Walk", kWalkingSpeed);
        } else if (choice < kWalks + kRests) {
            co_await Stand("Idle", Random::Range(2.0f, 4.0f));
        } else if (choice < kWalks + kRests + kChats) {
            co_await Stand("Talk", Random::Range(2.0f, 5.0f));
        } else {
            co_await GoSomewhere("Run", Random::Range(3.0f, 4.0f));
        }
        // Follows whatever was chosen, so a rest of 2 to 4 seconds becomes 5 to 10 in all.
        co_await Stand("Idle", Random::Range(3.0f, 6.0f));
    }
}

Routine CruiseNPC::GoSomewhere(const char* gait, float speed) {
    NavAgent& agent = *Get<NavAgent>();
    agent.speed = speed;
    agent.SetDestination(RandomWalkPoint());
    Get<Animator>()->CrossFade(gait);
    co_await Until([&agent] { return agent.HasArrived(); });
    agent.ResetPath();
}

Routine CruiseNPC::Stand(const char* pose, float seconds) {
    Get<Animator>()->CrossFade(pose);
    co_await Seconds(seconds);
}

void CruiseNPC::OnHoverItems() {
    UIController::instance->DisplayHoverObjectName(isChild ? "Child" : "Passenger", true,
                                                   HoverInstructionType::Unknown);
}
