#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/business/business_types.h"

class Theifcontroller;

enum class TheftLevel { TheftLevel1, TheftLevel2, TheftLevel3 };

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
    Ref<Object> GetRandomRobPoint() const;
    /// A thief died or got away; in the latter case with this much.
    void OnThiefGone(Theifcontroller& thief, int cashEscaped);

    /// Gives back what escaped in the last robbery.
    void TheftMoneyRecoverSuccess();
    void HideThiefInstructionPanel();

private:
    void InitilizeTheifManager();
    void UpdatedTheftLevel();
    float GetSpawnTimer() const;
    void AwaitRobbery();
    void CountRobberyDown();
    void AnnounceRobbery();
    void EndRobbery();
    void HideRobberyTimer();
    void UpdateGuardCount();
    void CheckThiefInstructionPanel();

    bool isInitilized = false;
    float theifSpawnTimer = 0;
    float robberyDuration = 0;
    int theifCount = 1;
    float theftPercentagePerTheif = 0;
    int totalRobberyAmount = 0;
};
