#pragma once

#include <string>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"

class CruiseOutDetector;
class DoorOpen;

enum class CruiseState { Maintenance, Boarding, Voyage, OffLoad };

struct CruiseSavableData {
    CruiseState cruiseState = CruiseState::Maintenance;
    /// Seconds of play left in the running voyage.
    float remainingSeconds = 0;
    /// 1 once the first voyage's camera shot has begun.
    int voyageStartState = 0;

    void Fields(Archive& archive);
};

/// The ship's cycle: cabins are made ready, passengers board, the voyage opens the businesses, and everybody leaves.
/// Only the ship has one, so test `instance` or use the static questions.
class CruiseManager : public Component {
public:
    static inline Ref<CruiseManager> instance;

    /// False on the motel map.
    static bool IsOnVoyage();
    /// On the ship, with no voyage time left (as in harbour). False on the motel map.
    static bool IsVoyageTimeOver();

    /// The main entrance, locked while at sea.
    Ref<DoorOpen> cruiseDoors;
    Ref<CruiseOutDetector> cruiseOuterTriggerDoor;
    Ref<Object> playerSpawnPointInitial;
    Ref<Object> playerSpawnPointRoom102;
    Ref<Object> playerSpawnPointAfterTutorial;
    Ref<Object> voyageCamera;

    SavedRecord<CruiseSavableData> cruiseSavableData{"_CruiseData"};
    CruiseState cruiseState = CruiseState::Maintenance;
    /// Where the running voyage, or the one just ended, leads.
    std::string VoyageCity;
    bool isDataInitialized = false;

    void OnCreate() override { instance = this; }

    Routine InitializeCruiseData();
    /// Ignored until the last voyage's passengers have left, and until the tutorial's second cabin is ready.
    void StartBoarding();
    void SetCruiseToVoyage();
    void OnVoyageEnds();

    /// Reacts to the tutorial step that has just been shown.
    void CheckTutorialInProgress();
    /// Takes the player to the cabin that the tutorial deals with next, and brings the gifts for the second.
    Routine WaitFOrTutorialToInitilize();

private:
    void SetState(CruiseState state);
    void LoadSavedCruiseData();
    Routine WaitForInitilizationAndBoardingAgain();
    Routine ResumeVoyage();
    void GetUnderWay();
    Routine BackToMaintance();
    Routine TellThatTheBusinessesClose();
    void OffLoad();
    void CloseCruiseMainDoor();
    void UnlockruiseMainDoor();
    void PlayCruiseAnnouncement(const std::string& clip);
    Routine PlayFirstVoyageShot();
    Routine TutorialResumeState();
};

/// Tells whether the player is ashore.
class CruiseOutDetector : public Component {
public:
    bool isOut = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
