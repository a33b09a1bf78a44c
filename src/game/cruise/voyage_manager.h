#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"

class AudioSource;
class WaterFoamFInal;

struct VoyageSavableData {
    /// Unused; the state is kept in CruiseSavableData.
    int cruiseState = 0;
    int cabinEarnings = 0;
    int superstoreEarnings = 0;
    int totalVoyageStarted = 0;
    /// The voyages' cards whose cash and Blitz reached the player as the ship sailed with them.
    std::vector<std::string> paidCards;

    void Fields(Archive& archive);
};

/// Keeps what a voyage earns, and makes the ship look and sound as if at sea or in harbour. Only the ship has one.
class VoyageManager : public Component {
public:
    static inline Ref<VoyageManager> instance;

    /// Paid on top of every voyage's earnings.
    int voyageCompletionBonusEarnings = 500;
    int ratingBonus = 150;
    /// The cabins that held a passenger as the ship last arrived, before they went ashore.
    int cabinsTakenAtArrival = 0;

    Ref<Object> WaterStill;
    Ref<Object> WaterDuringVoyage;
    /// The quay and the town.
    Ref<Object> OuterEnv;
    Ref<Object> travelVfx;
    Ref<WaterFoamFInal> waterFoam;

    Ref<AudioSource> oneShotSource;
    Ref<AudioSource> ambienceSource;
    Ref<AudioSource> engineSource;
    Ref<AudioSource> windSource;

    SavedRecord<VoyageSavableData> voyageSavableData{"_VoyageData"};

    void OnCreate() override { instance = this; }

    Routine InitializeVoyageData();

    void AddCabinEarnings(int amount) { voyageSavableData->cabinEarnings += amount; }
    void AddSuperStoreEarnings(int amount) { voyageSavableData->superstoreEarnings += amount; }
    int GetCabinEarnings() const { return voyageSavableData->cabinEarnings; }
    int GetSuperStoreEarnings() const { return voyageSavableData->superstoreEarnings; }
    void ResetEarningsOnVoyageEnds();
    /// A card is tagged paid only once its rewards have been paid, not for having been completed: a save can hold
    /// cards completed without their pay.
    void NoteCardPaid(std::string_view objectiveId);
    bool IsCardPaid(std::string_view objectiveId) const;

    /// Shows the sea or the harbour, as the cruise's state has it.
    void SetWaterAndOuter();
    /// Like SetWaterAndOuter, but the harbour falls astern before it goes.
    void LeaveHarbour();
    void EnableCutSceneEffect();
    void DisableCutSceneEffect();

    void PlayVoyageStartSound();
    void UponResumeVoyagePlayResumedSound();
    void StopVoyageSound();

private:
    void ShowOpenSea(bool atSea);
    Routine PullAway();
    void StartLoops();
    Routine PlayWaveHits();

    RoutineHandle departure;
    RoutineHandle waveRoutine;
};

/// Heaves and rolls a camera gently, as if it stood in a boat.
class VoyageCameraSway : public Component {
public:
    float verticalAmplitude = 0.05f;
    float verticalSpeed = 0.4f;
    /// Degrees a second.
    float rollAmplitude = 1;
    float rollSpeed = 0.25f;

    void OnLateUpdate() override;
};
