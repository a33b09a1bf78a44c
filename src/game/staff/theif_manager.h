#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/business_types.h"
#include "game/base/saved_record.h"

class GuardController;
class Theifcontroller;

enum class TheftLevel { TheftLevel1, TheftLevel2, TheftLevel3 };

/// The richer the player, the more thieves come, and the more often.
TheftLevel TheftLevelFor(int cash);

/// A spot where thieves take cash while its business is open.
struct RobPoint {
    BusinessKind business = BusinessKind::Reception;
    Ref<Object> point;
    /// Whether a thief who has already robbed may walk on to it; otherwise it is only ever the first.
    bool onRounds = true;
};

/// A sack that a felled thief left on the ground.
struct DroppedMoney {
    int amount = 0;
    Vec3 position{0};

    void Fields(Archive& archive) {
        // Picked up into the cash, so it is never less than nothing.
        archive("amount", amount, 0, std::numeric_limits<int>::max());
        archive("position", position);
    }
};

/// The record "DroppedMoney": the sacks that the player has not picked up yet.
struct DroppedMoneyData {
    std::vector<DroppedMoney> sacks;

    /// Far more than the robberies of a long game; a sack lies wherever its thief fell.
    static constexpr size_t kMostSacks = 1'000;

    /// Two alike at one spot are one sack saved twice.
    void Fields(Archive& archive) {
        archive("sacks", sacks, {.most = kMostSacks, .identity = [](const DroppedMoney& sack) {
                                     return fmt::format("{} {} {} {}", sack.amount, sack.position.x, sack.position.y,
                                                        sack.position.z);
                                 }});
    }
};

/// Starts a robbery from time to time, counts it down, and offers back what the thieves got away with.
class TheifManager : public Component {
public:
    static inline Ref<TheifManager> instance;

    std::vector<Prefab> avlTheifs;
    /// Has a StolenMoney.
    Prefab money;
    std::vector<Ref<Object>> ThiefSpawnPoints;
    std::vector<RobPoint> RobPoints;
    std::vector<Ref<Object>> exitPoints;
    std::vector<Ref<Object>> freeRoomPoints;
    /// Seconds between robberies at the lowest theft level, and the length of one.
    float initialSpawnTimer = 600;
    float initialRobberyTime = 120;
    /// Explains the first lone thief.
    Ref<Object> thiefInstructionPanel;

    /// Thieves and guards stand still.
    bool theifPaused = false;
    /// A robbery is under way.
    bool startRobberyTimer = false;
    TheftLevel theftLevel = TheftLevel::TheftLevel1;
    /// The living thieves.
    std::vector<Ref<Theifcontroller>> totalThiefsSpawned;

    void OnCreate() override;
    void OnUpdate() override;

    Routine StartRobbery();
    bool IsRobberyTimeUp() const { return robberyDuration <= 0; }
    /// What one thief takes of the player's cash now.
    int GetTheftAmount() const;
    /// The cash that the thieves still about carry. It is the player's until they get away with it, and is saved as
    /// such: a robbery is not resumed after a restart, so a thief's loot must not be lost with him.
    int CashOnTheRun() const;
    /// Whether a thief of this robbery got away with cash, which only the video after it brings back.
    bool IsAnyCashEscaped() const { return totalRobberyAmount > 0; }
    /// An open business's spot, for the first theft or, with `roaming`, for the walk on from one.
    const Object& GetRandomRobPoint(bool roaming = false) const;
    /// Sets the guard on the nearest thief that no other guard follows.
    void AssignTheifToGuard(GuardController& guard);
    /// A thief died or got away; in the latter case with this much.
    void OnThiefGone(Theifcontroller& thief, int cashEscaped);
    /// Makes the pickup, still inactive. It is saved from now until it is picked up.
    Object& DropMoney(const DroppedMoney& sack);

    /// Tells the player what the thieves do, from the alert on, on the line of money news: no toast takes it, so that
    /// the warning stays its full time at a busy counter, and a theft and a recovery at one moment are both read.
    void Tell(std::string_view news);
    /// Keeps what the thieves carry told on the line of money news for as long as they carry it, with what the timer
    /// means for it and that stopping them wins it back; a theft's own news is read once, and goes. After the robbery,
    /// what got away stands there for as long as the video that brings it back is offered.
    void TellCashOnTheRun();

    /// Counts who felled a thief of this robbery, the player or a guard, for the words that the map is saved.
    void OnThiefFelled(bool byGuard);
    /// Who stopped the thieves of this robbery, said before the map is saved from theft, since the player who did
    /// nothing reads that a guard did it; none where the player alone felled them.
    std::string_view WhoStoppedThem() const;

    /// Gives back what escaped in the last robbery.
    void TheftMoneyRecoverSuccess();
    void HideThiefInstructionPanel();

private:
    void InitilizeTheifManager();
    void CollectDroppedMoney();
    void ScheduleRobbery();
    int PickThiefCount() const;
    void AwaitRobbery();
    void CountRobberyDown();
    void SpawnThief(const Prefab& model, const Object& point);
    void AnnounceRobbery(int theifCount);
    void EndRobbery();
    void HideRobberyTimer();
    void UpdateGuardCount();
    void CheckThiefInstructionPanel();

    SavedRecord<DroppedMoneyData> droppedMoney{"DroppedMoney"};
    bool isInitilized = false;
    float theifSpawnTimer = 0;
    float robberyDuration = 0;
    float theftPercentagePerTheif = 0;
    int totalRobberyAmount = 0;
    /// What each thief of this robbery who got away with cash took: the theft's entry in the list of money out, and
    /// the amount.
    std::vector<std::pair<int, int>> escapedLosses;
    /// Who felled thieves of this robbery.
    bool isFelledByGuard = false;
    bool isFelledByPlayer = false;
    int gangSize = 0;
};
