// Two hours of honest play on each map, from a new save.

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/navigation/navigation.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "support/errands.h"
#include "support/novice.h"
#include "support/proprietor.h"
#include "support/story.h"

namespace {

constexpr float kMinute = 60;
/// No objective may keep a busy player for longer.
constexpr float kLongestObjective = 25 * kMinute;
constexpr float kLongestStandstill = 1.5f * kMinute;

int CountObjects(const Object& root) {
    int count = 1;
    for (const Object* child : root.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Notices figures that have somewhere to go and stay where they are.
class JamWatch {
public:
    void Look() {
        if (Time::Now() < nextLook) {
            return;
        }
        nextLook = Time::Now() + kLongestStandstill;
        std::vector<Sighting> now;
        for (NavAgent* agent : Scene::FindAll<NavAgent>()) {
            if (IsUnderWay(*agent)) {
                now.push_back({agent, agent->Position()});
            }
        }
        for (const Sighting& before : std::exchange(sightings, now)) {
            for (const auto& [agent, place] : now) {
                if (agent == before.agent && Distance(place, before.place) < 0.02f) {
                    ADD_FAILURE() << fmt::format("{} is stuck at ({:.1f}, {:.1f}, {:.1f}) after {:.0f} s",
                                                 agent->GetObject().Path(), place.x, place.y, place.z, Time::Now());
                }
            }
        }
    }

private:
    struct Sighting {
        Ref<NavAgent> agent;
        Vec3 place;
    };

    /// A guest who has a room and is not in it is under way even while waiting, as for the lift.
    static bool IsUnderWay(const NavAgent& agent) {
        const Ref<CustomerMovement> guest = agent.Get<CustomerMovement>();
        return (guest && guest->assignedRoom && !guest->IsInsideRoom()) ||
               (agent.IsRunning() && agent.HasPath() && !agent.HasArrived());
    }

    std::vector<Sighting> sightings;
    float nextLook = 0;
};

/// Prints a line for each objective, and ends the story when one takes too long.
class Diary {
public:
    void Keep(const Player& player, const Proprietor& proprietor) {
        const ObjectivesSavableData& progress = *GameObjectiveManager::instance->objectiveData;
        if (!progress.currentObjectiveId.empty() && progress.currentObjectiveId != objective) {
            objective = progress.currentObjectiveId;
            begunAt = Time::Now();
            fmt::print("{:5.1f} min  {:13} level {:2}  {:5} XP  ${:<6} {} objects  {:.0f} MB\n", begunAt / kMinute,
                       objective, PlayerLevel(), GameController::instance->gameData.mapXP, Cash(),
                       CountObjects(Scene::Everything()), HeapMegabytes());
        }
        for (; toldMishaps < proprietor.mishaps.size(); ++toldMishaps) {
            fmt::print("           {}\n", proprietor.mishaps[toldMishaps]);
        }
        std::fflush(stdout);
        if (Time::Now() - begunAt > kLongestObjective || toldMishaps > 25) {
            const_cast<Player&>(player).WhenThwarted({});
            player.Fail(fmt::format("gets no further than {}", ToJson(progress)));
        }
    }

private:
    std::string objective;
    float begunAt = 0;
    size_t toldMishaps = 0;
};

class PlayLong : public testing::TestWithParam<std::string> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PlayLong, testing::Values("desert", "beach"), [](const auto& test) { return test.param; });

TEST_P(PlayLong, TwoHoursFromANewSave) {
    const float seconds = kMinute * float(Setting("VELLORAN_MINUTES", 120));
    Player::Options options = WithoutInterstitials();
    options.seed = Setting("VELLORAN_SEED", 1);
    Player player = Player::FromSave(PreparedSave::Named(GetParam() + "_new"), options);
    Novice(player).PlayUntil("the tutorial's end", IsTutorialOver);

    Proprietor proprietor(player);
    JamWatch jams;
    Diary diary;
    const auto playUntil = [&](float time) {
        while (Time::Now() < time) {
            proprietor.Act();
            jams.Look();
            diary.Keep(player, proprietor);
        }
    };
    playUntil(seconds / 2);
    const double heapAtHalfTime = HeapMegabytes();
    playUntil(seconds);
    for (const auto& [panel, times] : proprietor.closedPanels) {
        fmt::print("{} {}\n", panel, times);
    }

    EXPECT_GE(RoomManager::instance->GetReadyRoomCount(), 6);
    EXPECT_GT(SuperStoreManager::instance->ServedCustomerCount(), 50);
    EXPECT_GT(ClothStoreManager::instance->ServedCustomerCount(), 10);
    EXPECT_GE(EmployeeManager::Instance->spawnedEmployees.size(), 3u);

    // All that the game needs to show this save is what a fresh start makes of it, and its pools.
    EXPECT_LT(HeapMegabytes(), heapAtHalfTime + 20);
    const int objects = CountObjects(Scene::Everything());
    player.Restart().Wait(kMinute);
    fmt::print("{} {}\n", objects, CountObjects(Scene::Everything()));
    EXPECT_LT(objects, CountObjects(Scene::Everything()) * 1.15);
}
