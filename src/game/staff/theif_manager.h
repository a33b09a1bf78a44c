#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/business/business_types.h"

class GuardController;
class Theifcontroller;

enum class TheftLevel { TheftLevel1, TheftLevel2, TheftLevel3 };

/// The richer the player, the more thieves come, and the more often.
TheftLevel TheftLevelFor(int cash);

/// A spot where thieves take cash while its business is open.
struct RobPoint {
    BusinessKind business = BusinessKind::Reception;
    Ref<Object> point;
};

/// Starts a robbery from time to time, counts it down, and offers back what the thieves got away with.
class TheifManager : public Component {
public:
    static inline Ref<TheifManager> instance;

    std::vector<Prefab> avlTheifs;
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
    /// Some open business's spot.
    const Object& GetRandomRobPoint() const;
    /// Sets the guard on the nearest thief that no other guard follows.
    void AssignTheifToGuard(GuardController& guard);
    /// A thief died or got away; in the latter case with this much.
    void OnThiefGone(Theifcontroller& thief, int cashEscaped);

    /// Gives back what escaped in the last robbery.
    void TheftMoneyRecoverSuccess();
    void HideThiefInstructionPanel();

private:
    void InitilizeTheifManager();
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

    bool isInitilized = false;
    float theifSpawnTimer = 0;
    float robberyDuration = 0;
    float theftPercentagePerTheif = 0;
    int totalRobberyAmount = 0;
};
