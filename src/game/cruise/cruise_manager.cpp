#include "game/cruise/cruise_manager.h"

#include "engine/physics/collider.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/cabin_comfort_manager.h"
#include "game/cruise/cruise_announcement_manager.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/floor_incidents.h"
#include "game/cruise/npc_manager.h"
#include "game/cruise/party_manager.h"
#include "game/cruise/start_cut_scene_video.h"
#include "game/cruise/voyage_manager.h"
#include "game/cruise/voyage_ui_manager.h"
#include "game/goods/box_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/door_open.h"
#include "game/player/layers.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/pop_up_queue.h"

namespace {

/// The first voyage stands still until the supermarket has been taught, and then has this long to go.
constexpr float kTutorialVoyageSeconds = 10;
constexpr float kAnnouncementDelay = 3;
constexpr float kInterstitialDelay = 3;
constexpr float kShotDelay = 3;
constexpr float kShotSeconds = 5;
constexpr float kShoppersLeaveAfter = 3;
constexpr float kOffLoadSeconds = 15;
constexpr int kArrivalXp = 50;
/// How long nothing may cover the HUD before the notice that the businesses closed in port is told.
constexpr float kClearScreenSeconds = 1;
constexpr std::string_view kClosedInPort =
    "In port the businesses on board close. The next voyage opens them, and the computer's home page opens the "
    "stores, the laundry and the cafe now";
/// The task of reaching the voyage's port, which only the arrival does.
constexpr std::string_view kReachPortTask = "ReachPort";
/// The arrival completes the voyage's objective: what the player left undone is ticked off too, by nobody's hand.
constexpr std::string_view kArrivedWithTasksLeft =
    "Voyage Completed! Arriving ticks off the voyage's tasks that were left undone.";

bool HasGameStarted() {
    return GameController::instance->gameStarted;
}

void ClearIncidents() {
    LostandFoundManager::instance->DestroyAllSpawnedAndResetAllFloors();
    ConfusedTourist::instance->DestroyAllSpawnedAndResetAllFloors();
    SlipperyFloorManager::instance->DestroyAllSpawnedAndResetAllFloors();
    SickPersonManager::instance->DestroyAllSpawnedAndResetAllFloors();
    PartyManager::instance->ClearParty();
    CabinComfortManager::Instance->ResetAllReadyRoomsComfort();
}

} // namespace

void CruiseSavableData::Fields(Archive& archive) {
    archive("cruiseState", cruiseState);
    archive("remainingSeconds", remainingSeconds);
    archive("voyageStartState", voyageStartState);
}

bool CruiseManager::IsOnVoyage() {
    return instance && instance->cruiseState == CruiseState::Voyage;
}

bool CruiseManager::IsVoyageTimeOver() {
    return instance && instance->cruiseSavableData->remainingSeconds <= 0;
}

void CruiseManager::SetState(CruiseState state) {
    cruiseState = cruiseSavableData->cruiseState = state;
}

Routine CruiseManager::InitializeCruiseData() {
    cruiseSavableData.Load(this);
    co_await NextFrame();
    cruiseState = cruiseSavableData->cruiseState;
    isDataInitialized = true;
    LoadSavedCruiseData();
    Start(TutorialResumeState());
}

void CruiseManager::LoadSavedCruiseData() {
    switch (cruiseState) {
        case CruiseState::Boarding:
            CustomerManager::instance->StartBoarding(true);
            break;
        case CruiseState::Voyage:
            Start(ResumeVoyage());
            break;
        case CruiseState::OffLoad:
            OffLoad();
            break;
        default:
            RoomManager::instance->LeaveRoomWhenCruiseIsOnMaintance();
            RoomManager::instance->StartBoardingIfAllClean();
    }
}

void CruiseManager::OffLoad() {
    RoomManager::instance->LeaveRoomWhenCruiseIsOnMaintance();
    CustomerManager::instance->ResetSpawnCustomerLimits();
    Start(BackToMaintance());
}

void CruiseManager::StartBoarding() {
    if (IsTutorialDone("Room_2")) {
        Start(WaitForInitilizationAndBoardingAgain());
    }
}

Routine CruiseManager::WaitForInitilizationAndBoardingAgain() {
    co_await Until([this] { return isDataInitialized; });
    // Passengers of the last voyage may still be in their cabins; the off-load asks again when it is over.
    if (cruiseState == CruiseState::Voyage || cruiseState == CruiseState::OffLoad) {
        co_return;
    }
    SetState(CruiseState::Boarding);
    CustomerManager::instance->StartBoarding(true);
    PlayCruiseAnnouncement(CruiseAnnouncementManager::Instance->guestArrivingAnnouncement);
    GameTutorialManager::instance->SetAreaTutorialToShow("Receptionist");
}

void CruiseManager::SetCruiseToVoyage() {
    SetState(CruiseState::Voyage);
    CustomerManager::instance->StartBoarding(false);
    const int minutes = GameObjectiveManager::instance->currentObjective->VoyageMinutes();
    cruiseSavableData->remainingSeconds =
        IsTutorialDone("SuperStoreServe") ? float(minutes * 60) : kTutorialVoyageSeconds;
    VoyageManager::instance->voyageSavableData->totalVoyageStarted += 1;
    if (IsVoyageTimeOver()) {
        OnVoyageEnds();
        return;
    }

    VoyageManager::instance->PlayVoyageStartSound();
    VoyageManager::instance->LeaveHarbour();
    PlayCruiseAnnouncement(CruiseAnnouncementManager::Instance->VoyageStartedAnnouncement);
    GetUnderWay();
    After(kInterstitialDelay, [] {
        // The first departure belongs to the camera shot.
        if (IsTutorialDone("VoyageStartCutScene")) {
            GameController::instance->ShowInGameInterstitial();
        }
    });
}

Routine CruiseManager::ResumeVoyage() {
    // The businesses and the objectives load after the cruise does.
    co_await Until([] { return GameController::instance->isDataInitialized; });
    if (IsVoyageTimeOver()) {
        OnVoyageEnds();
        co_return;
    }
    if (!IsTutorialDone("SuperStoreServe")) {
        cruiseSavableData->remainingSeconds = kTutorialVoyageSeconds;
    }
    VoyageManager::instance->UponResumeVoyagePlayResumedSound();
    GetUnderWay();
}

void CruiseManager::GetUnderWay() {
    VoyageCity = DestinationTitle(GameObjectiveManager::instance->currentObjective->destination);
    VoyageUIManager::instance->StartNavigator();
    Businesses::OnVoyageStarts();
    CloseCruiseMainDoor();
    CruiseAnnouncementManager::Instance->PlayRandomAnnoucements();
    CabinComfortManager::Instance->StartUnComfortRoomMechanism();
    NPCManager::Instance->SpawnNPCs();
    CruiseDrivingSimulation::Instance->ResetCruise();
    NotificationManager::instance->OnRemoveNotification("RFVoyage", NotificationManager::kAll);
    if (cruiseSavableData->voyageStartState == 0) {
        Start(PlayFirstVoyageShot());
    }
}

Routine CruiseManager::PlayFirstVoyageShot() {
    co_await Seconds(kShotDelay);
    cruiseSavableData->voyageStartState = 1;
    StartCutSceneVideo::instance->ShowGameView(false);
    voyageCamera->SetActive(true);
    co_await Seconds(kShotSeconds);
    voyageCamera->SetActive(false);
    StartCutSceneVideo::instance->ShowGameView(true);
    GameTutorialManager::instance->OnSubTaskComplete("VoyageCutScene", "VoyageCutScene_Comp", "VoyageStartCutScene");
}

void CruiseManager::OnVoyageEnds() {
    SetState(CruiseState::OffLoad);
    cruiseSavableData->remainingSeconds = 0;
    VoyageManager::instance->cabinsTakenAtArrival =
        int(std::ranges::count_if(RoomManager::instance->rooms,
                                  [](const Ref<Room>& room) { return room->GetRoomStatus() == RoomStatus::Occopied; }));
    RoomManager::instance->LeaveInsideRoomCustomers();
    CustomerManager::instance->ResetSpawnCustomerLimits();
    VoyageUIManager::instance->StopNavigator();
    VoyageManager::instance->StopVoyageSound();
    VoyageManager::instance->SetWaterAndOuter();
    // The businesses close first, so that what their last shoppers pay counts towards this voyage.
    Businesses::OnVoyageEnds();
    ClearIncidents();
    NPCManager::Instance->DisableAllNPCs();
    UnlockruiseMainDoor();
    CruiseDrivingSimulation::Instance->ResetCruise();

    const Destination destination = GameObjectiveManager::instance->currentObjective->destination;
    VoyageCity = DestinationTitle(destination);
    Toast(GameObjectiveManager::instance->HasOpenTaskBesides(kReachPortTask) ? kArrivedWithTasksLeft
                                                                             : "Voyage Completed!");
    GameManager::CallGoogleAnalytic("VoyageEnded_" + DestinationName(destination));
    GameObjectiveManager::instance->CompleteCurrentObjectiveFully();
    Start(TellThatTheBusinessesClose());
    GrantXp(kArrivalXp);
    PlayCruiseAnnouncement(CruiseAnnouncementManager::Instance->VoyageFinishedAnnouncement);
    Start(BackToMaintance());
}

// Everything on board has just closed, which the player should not have to find out business by business. The
// voyage's reward comes up as the ship arrives, or after a card that is up then, and a notice this long is read in full
// only once that and every screen have been out of the way a moment; it goes unsaid if the ship has sailed again by
// then.
Routine CruiseManager::TellThatTheBusinessesClose() {
    const auto isScreenBusy = [] { return PopUpQueue::instance && PopUpQueue::instance->IsScreenBusy(); };
    for (float clearSince = Time::Now(); Time::Now() - clearSince < kClearScreenSeconds;) {
        co_await NextFrame();
        if (isScreenBusy()) {
            clearSince = Time::Now();
        }
    }
    if (!IsOnVoyage()) {
        Toast(kClosedInPort);
    }
}

Routine CruiseManager::BackToMaintance() {
    co_await Until(HasGameStarted);
    co_await Seconds(kShoppersLeaveAfter);
    if (cruiseState == CruiseState::OffLoad) {
        RoomManager::instance->RemoveAllCustomersOnVoyageComplete();
    }
    co_await Seconds(kOffLoadSeconds);
    if (cruiseState != CruiseState::OffLoad) {
        co_return;
    }
    SetState(CruiseState::Maintenance);
    Toast("Cruise Offload Complete!");
    CruiseAnnouncementManager::Instance->StopAllAnnouncements();
    // The reward panel may still be open, and passengers who boarded meanwhile would count towards nothing.
    GameObjectiveManager::instance->SetNewObjective();
    RoomManager::instance->StartBoardingIfAllClean();
}

void CruiseManager::CloseCruiseMainDoor() {
    cruiseDoors->OnPlayerEnterTrigger(false);
    cruiseDoors->isLock = true;
}

void CruiseManager::UnlockruiseMainDoor() {
    cruiseDoors->isLock = false;
}

void CruiseManager::PlayCruiseAnnouncement(const std::string& clip) {
    After(kAnnouncementDelay, [clip] { CruiseAnnouncementManager::Instance->PlayCustomAnnouncement(clip); });
}

void CruiseManager::CheckTutorialInProgress() {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const std::string areaId = tutorial.GetActiveTutorialId();
    if (areaId == "Serve_MotelCustomer" && cruiseState != CruiseState::Boarding) {
        StartBoarding();
    }
    // The game was closed during the shot, which plays only once.
    if (areaId == "VoyageStartCutScene" && cruiseSavableData->voyageStartState == 1 && !voyageCamera->IsActive()) {
        After(0, [&tutorial] { tutorial.OnSubTaskComplete("VoyageCutScene", "VoyageCutScene_Comp"); });
    }
}

Routine CruiseManager::TutorialResumeState() {
    co_await Until(HasGameStarted);
    if (IsTutorialDone("Room_2")) {
        Controlsmanager::instance->ChangePlayerPosition(*playerSpawnPointAfterTutorial);
    } else if (IsTutorialDone("Initial_Intro")) {
        co_await WaitFOrTutorialToInitilize();
    }
}

Routine CruiseManager::WaitFOrTutorialToInitilize() {
    co_await Until(HasGameStarted);
    if (!IsTutorialDone("Room_1_Decor")) {
        Controlsmanager::instance->ChangePlayerPositionOnly(*playerSpawnPointInitial);
        co_return;
    }
    Controlsmanager::instance->ChangePlayerPosition(*playerSpawnPointRoom102);

    // Asked at every load too, in case the game was closed before the gifts had come.
    const bool hasUnpackedAny = IsTutorialDone("Room_2", "R2_Inventory");
    if (IsTutorialDone("Ready_More_Cabin") && !hasUnpackedAny && !BoxManager::instance->IsAnyBoxAvailable()) {
        GameController::instance->Start(GameController::instance->AddGiftItemsForCabin2());
    }
}

void CruiseOutDetector::OnTriggerEnter(Collider& other) {
    OnTriggerStay(other);
}

void CruiseOutDetector::OnTriggerStay(Collider& other) {
    isOut |= other.Tag() == tags::kPlayer;
}

void CruiseOutDetector::OnTriggerExit(Collider& other) {
    isOut &= other.Tag() != tags::kPlayer;
}
