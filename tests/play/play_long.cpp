// Four hours of honest play on each map, from a new save to the last objective, with every business bought, stocked,
// staffed and serving, and the league and the contest joined. VELLORAN_MINUTES and VELLORAN_SEED make other runs.

#include <gtest/gtest.h>
#include <malloc.h>

#include <set>

#include "content/progression/progression_tables.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/stage.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/contest/contest_manager.h"
#include "game/core/game_controller.h"
#include "game/leagues/league_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/room_manager.h"
#include "game/player/removable_pieces.h"
#include "game/progression/game_objective_manager.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/themes/external_theme_manager.h"
#include "support/novice.h"
#include "support/proprietor.h"
#include "support/story.h"

namespace {

constexpr float kMinute = 60;
/// Forty-five guests wait on a let room's dearer rent, which can only be raised once it is free again.
constexpr float kLongestObjective = 30 * kMinute;
constexpr float kLongestStandstill = 1.5f * kMinute;
/// Such as a guest stepping into the room that the player is making for.
constexpr size_t kMostMishaps = 10;
/// Of any one panel that comes up unasked, in an hour.
constexpr int kMostPopUps = 15;
/// A fresh start fills its pools only as far as its first minutes need: room for some seventy more idle guests,
/// shoppers, cars and the visitors of the cafe, the cinema, the laundry, the gym and the pool, of about 35 objects
/// each.
constexpr int kMostPooledObjects = 2450;
/// How much the heap may grow in an hour of the second half, in megabytes, while the last businesses are bought.
constexpr float kHeapPerHour = 6;
/// How long the end of the run is compared with a fresh start of its save: a voyage and a stay in port, or a game hour.
constexpr float kCompared = 20 * kMinute;
/// What a busy moment may add to a count on the one side and not the other.
constexpr int kCountSlack = 12;

int CountObjects(const Object& root = Scene::Everything()) {
    int count = 1;
    for (const Object* child : root.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has this, though not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// The bytes the game holds on the heap. The address sanitizer keeps its own heap, which the C library's figures do
/// not see, so under it the sanitizer is asked instead.
double HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
}

/// What a slow leak would show in: the scene's objects, the figures walking about, the litter lying around and the
/// routines, delayed calls and tweens waiting for their time.
struct Census {
    int objects = 0;
    int visitors = 0;
    int litter = 0;
    int timers = 0;

    static Census Now() {
        const Scheduler& scheduler = Stage::Current().scheduler;
        return {.objects = CountObjects(),
                .visitors = int(Scene::FindAll<NavAgent>().size()),
                .litter = int(Scene::FindAll<RemovablePiece>().size()),
                .timers = int(scheduler.fibers.size() + scheduler.calls.size() + scheduler.tweens.size())};
    }
};

/// Counts the scene every minute, for the highest counts over a stretch of play.
class CensusWatch {
public:
    void Look() {
        if (Time::Now() < nextLook) {
            return;
        }
        nextLook = Time::Now() + kMinute;
        counts.emplace_back(Time::Now(), Census::Now());
    }

    Census PeakSince(float time) const {
        Census peak;
        for (const auto& [when, count] : counts) {
            if (when >= time) {
                peak = {std::max(peak.objects, count.objects), std::max(peak.visitors, count.visitors),
                        std::max(peak.litter, count.litter), std::max(peak.timers, count.timers)};
            }
        }
        return peak;
    }

private:
    std::vector<std::pair<float, Census>> counts;
    float nextLook = 0;
};

/// Fails the test when a figure that has somewhere to go stays where it is.
class JamWatch {
public:
    void Look() {
        if (Time::Now() < nextLook) {
            return;
        }
        nextLook = Time::Now() + kSecondsBetweenLooks;
        const std::vector<Sighting> before = std::exchange(sightings, {});
        for (NavAgent* agent : Scene::FindAll<NavAgent>()) {
            if (!IsUnderWay(*agent)) {
                continue;
            }
            const auto last = std::ranges::find(before, Ref<NavAgent>(agent), &Sighting::agent);
            const bool hasMoved = last == before.end() || Distance(last->place, agent->Position()) > kLeastStep;
            const Sighting& now =
                sightings.emplace_back(hasMoved ? Sighting{agent, agent->Position(), Time::Now()} : *last);
            EXPECT_LT(Time::Now() - now.since, kLongestStandstill)
                << fmt::format("{} is stuck at ({:.1f}, {:.1f}, {:.1f})", agent->GetObject().Path(), now.place.x,
                               now.place.y, now.place.z);
        }
    }

private:
    static constexpr float kSecondsBetweenLooks = 7;
    static constexpr float kLeastStep = 0.5f;

    struct Sighting {
        Ref<NavAgent> agent;
        Vec3 place;
        float since;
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

/// Prints how the player stands at the start of each objective, and fails the test when one takes too long.
class Diary {
public:
    void Keep() {
        const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
        const ObjectivesSavableData& progress = *objectives.objectiveData;
        if (!progress.currentObjectiveId.empty() && progress.currentObjectiveId != objective) {
            objective = progress.currentObjectiveId;
            begun.insert(objective);
            begunAt = Time::Now();
            const Census census = Census::Now();
            fmt::print(
                "{:5.1f} min  {:13} level {:2} {:6} XP  ${:<6} {} objects {} walking {} litter {} timers  "
                "{:.0f} MB\n",
                begunAt / kMinute, objective, PlayerLevel(), Record().mapXP, Cash(), census.objects, census.visitors,
                census.litter, census.timers, HeapMegabytes());
        }
        if (!objectives.HasTask("KeepGoing")) {
            EXPECT_LT(Time::Now() - begunAt, kLongestObjective)
                << objective << " gets no further than " << ToJson(progress.currentObjectiveTasks) << " with $"
                << Cash();
        }
    }

    bool HasBegun(const std::string& objectiveId) const { return begun.contains(objectiveId); }

private:
    std::string objective;
    std::set<std::string> begun;
    float begunAt = 0;
};

class PlayLong : public testing::TestWithParam<std::string> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PlayLong, testing::Values("desert", "beach"), [](const auto& test) { return test.param; });

TEST_P(PlayLong, FourHoursFromANewSaveToTheLastObjective) {
    const int minutes = Setting("VELLORAN_MINUTES", 240);
    Player::Options options = WithoutInterstitials();
    options.seed = Setting("VELLORAN_SEED", 1);
    options.league = true;
    Player player = Player::FromSave(PreparedSave::Named(GetParam() + "_new"), options);
    Novice(player).PlayUntil("the tutorial's end", IsTutorialOver);
    // The first picture sets up drawing, which would otherwise look like growth when a mishap's picture is taken.
    player.Picture("long_" + GetParam() + "_start");

    Proprietor proprietor(player);
    JamWatch jams;
    CensusWatch census;
    Diary diary;
    const auto playUntil = [&](int minute) {
        while (Time::Now() < float(minute) * kMinute && !HasFailure()) {
            proprietor.Act();
            jams.Look();
            census.Look();
            diary.Keep();
            EXPECT_LE(proprietor.mishaps.size(), kMostMishaps) << testing::PrintToString(proprietor.mishaps);
        }
    };
    playUntil(minutes / 2);
    const double heapAtHalfTime = HeapMegabytes();
    playUntil(minutes);
    if (HasFailure()) {
        player.Picture("failure");
        return;
    }

    // The last pair of objectives comes round again once every one is done.
    const std::vector<GameObjective> objectives = LoadObjectives(GetParam() == "beach");
    EXPECT_TRUE(diary.HasBegun(objectives.back().objectiveId)) << "the last objective is never reached";
    EXPECT_GE(GameObjectiveManager::instance->GetCompleteObjectiveCount(), int(objectives.size()) - 2);
    for (const Business* business : Businesses::All()) {
        // The storage room is no objective's, and only somewhere to keep boxes. Serving each of the others is.
        EXPECT_TRUE(business->IsPurchased() || business->kind == BusinessKind::StorageRoom)
            << RowOf(business->kind).key;
    }
    EXPECT_GE(RoomManager::instance->GetReadyRoomCount(), 8);
    EXPECT_GE(SuperStoreManager::instance->ServedCustomerCount(), 100);
    EXPECT_GE(ClothStoreManager::instance->ServedCustomerCount(), 20);
    EXPECT_GE(EmployeeManager::Instance->spawnedEmployees.size(), 3u);
    EXPECT_TRUE(LeagueManager::instance->IsLeagueJoined());
    EXPECT_TRUE(ContestManager::instance->IsContestJoined());
    if (const Ref<ExternalThemeManager> themes = ExternalThemeManager::instance) {
        EXPECT_NE(themes->savedData.appliedThemeId, "Theme_0") << "no theme was bought";
    }
    for (const auto& [panel, times] : proprietor.closedPanels) {
        EXPECT_LE(times, kMostPopUps * minutes / 60) << panel << " nags";
    }

    // The business has grown, so what counts is how much more is alive than a fresh start makes of the same save.
    EXPECT_LT(HeapMegabytes(), heapAtHalfTime + kHeapPerHour * float(minutes) / 120);
    player.Picture("long_" + GetParam() + "_end");
    const Census before = census.PeakSince(Time::Now() - kCompared);
    const int objects = CountObjects();
    player.Restart().Wait(kMinute);
    // Over a stretch as long, the fresh start has nearly as many about as the long run had at its end: the same voyage
    // comes round, though its cinema queue and its rats may not have built up yet.
    Proprietor afresh(player);
    CensusWatch again;
    for (const float end = Time::Now() + kCompared; Time::Now() < end && !HasFatalFailure();) {
        afresh.Act();
        again.Look();
    }
    const Census after = again.PeakSince(0);
    EXPECT_LT(objects, after.objects + kMostPooledObjects);
    const auto within = [](int counted, int fresh) { return counted <= fresh * 3 / 2 + kCountSlack; };
    EXPECT_PRED2(within, before.visitors, after.visitors) << "visitors are left about";
    // Litter comes in waves, as cabins and halls empty at a voyage's end, and a stretch may catch more of one.
    const auto littered = [](int counted, int fresh) { return counted <= fresh * 3 + kCountSlack; };
    EXPECT_PRED2(littered, before.litter, after.litter) << "litter is left lying";
    EXPECT_PRED2(within, before.timers, after.timers) << "timers are left running";
}
