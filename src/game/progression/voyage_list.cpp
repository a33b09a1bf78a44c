// GameObjectiveUIManager: the ship's list of voyages, from which each is started.

#include <algorithm>

#include "engine/ui/controls.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/ship_panels.h"
#include "game/cruise/voyage_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/game_objective_card.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/center_scaled_scroller_content.h"

namespace {

constexpr int kDepartureXp = 100;
constexpr size_t kCardsPerFrame = 5;

/// What keeps the ship in harbour: the refusal of a press on Start, and the line that the card shows for it before.
struct VoyageHold {
    std::string_view refusal;
    std::string condition;
    /// The refusal names no place, so the line follows it and says where.
    bool saysWhereAfter = false;
    /// Where the card's line counts what changes while the refusal shows, the refusal says where without the count.
    std::string_view uncountedWhere = {};
};

/// The ship sails with every ready cabin taken, which may be more passengers than the voyage's own count of check-ins:
/// the line says how far boarding has come, so that it does not look like the count that is already done.
std::string CabinsTakenLine() {
    int taken = 0;
    int ready = 0;
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        taken += room->GetRoomStatus() == RoomStatus::Occopied;
        ready += room->GetRoomStatus() == RoomStatus::Ready;
    }
    return fmt::format(fmt::runtime(Translate("Check in a passenger to every cabin ({}/{})")), taken, taken + ready);
}

/// The passengers at the reception are the ship's to check in before it sails, however full the cabins are.
std::string WaitingAtReceptionLine() {
    const int waiting = CustomerManager::instance->CountCustomersAtCounter();
    return waiting == 1 ? Translate("1 passenger waits at the reception")
                        : fmt::format(fmt::runtime(Translate("{} passengers wait at the reception")), waiting);
}

/// Empty when the ship can leave.
VoyageHold FindVoyageHold() {
    if (CruiseManager::instance->cruiseOuterTriggerDoor->isOut) {
        return {"Get inside the cruise to start the voyage!", "Go aboard the ship"};
    }
    if (CustomerManager::instance->IsCustomerAtCounter()) {
        return {"Serve all Passengers before starting a voyage!", WaitingAtReceptionLine(), true,
                "Passengers wait at the reception"};
    }
    if (SuperStoreManager::instance->IsSuperStoreOutOfItems() &&
        GameTutorialManager::instance->IsAreaTutorialComplete("StartVoyage")) {
        return {"Super Store Item Finished. Restock before voyage start!", "Restock the supermarket"};
    }
    // Passengers come aboard only once every cabin is clean, so none could be checked in before.
    if (CruiseManager::instance->cruiseState == CruiseState::Maintenance && RoomManager::instance->IsAnyRoomDirty()) {
        return {"Passengers come aboard once every cabin is clean!",
                EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Cleaner)
                    ? "Your cleaners are cleaning the cabins marked Dirty"
                    : "Clean the cabins marked Dirty",
                true};
    }
    if (RoomManager::instance->AreAllReadyRoomsEmpty()) {
        return {"Need to on board Passengers!", CabinsTakenLine(), true};
    }
    return {};
}

/// What holds the ship, in the words that follow a refusal's first line, or the card's where a refusal has none.
std::string_view SaysWhere(const VoyageHold& hold) {
    return hold.uncountedWhere.empty() ? std::string_view(hold.condition) : hold.uncountedWhere;
}

} // namespace

Routine GameObjectiveUIManager::SpawnObjectiveCards() {
    for (const GameObjective& objective : GameObjectiveManager::instance->gameObjectives) {
        if (!objective.canDisplay) {
            continue;
        }
        const Prefab& prefab = objective.isPremiumObjective ? premiumObjectiveCardRef : objectiveCardRef;
        GameObjectiveCard& card = *prefab.Spawn(objectivesCardCntnr->GetObject()).Get<GameObjectiveCard>();
        card.InitializeObjective(objective);
        card.voyageStartButton->onClick.Connect(this, &GameObjectiveUIManager::OnVoyageStartClicked);
        objectiveCards.push_back(card);
        if (objectiveCards.size() % kCardsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    objectivesCardCntnr->InitializeContent(cardSize.x, cardSize.y);
}

void GameObjectiveUIManager::EnableObjectivesListPanel(bool enable) {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (enable) {
        GameManager::CallGoogleAnalytic("anchor_click");
    }
    if (!tutorial.IsAreaTutorialComplete("boost_earning_caption_telling")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    objectivesRewardPanel->SetActive(enable);
    GameController::instance->EnablePlayerMainCam(!enable);
    if (!enable) {
        objectivesCardCntnr->OnDisablePanel();
        AdsMediationManager::instance->DisplayBanner();
        return;
    }

    for (const Ref<GameObjectiveCard>& card : objectiveCards) {
        card->HideVoyageButton();
    }
    GameObjectiveManager::instance->CheckForVoyageStartButton();
    objectivesCardCntnr->MoveToCurrentCard(CurrentCardIndex());
    InventoryUIManager::instance->HideMiniInventory();
    AdsMediationManager::instance->RemoveBannerAd();
    GameObjectiveManager::instance->objectiveData->objectiveListDisplayCount = 1;
    popUpBtnImg->SetActive(false);
    if (tutorial.IsAreaTutorialComplete("StartVoyage", "Start_Voyage", "VoyageInfo")) {
        tutorial.OnSubTaskComplete("Start_Voyage", "Voyage_button_click", "StartVoyage");
    }
}

/// Each card stands for a pair of objectives.
int GameObjectiveUIManager::CurrentCardIndex() const {
    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    return objectives.IsAnyActiveObjective() ? objectives.CurrentPosition() / 2 : int(objectiveCards.size()) - 1;
}

Ref<Object> GameObjectiveUIManager::CurrentVoyageButton() const {
    return objectiveCards.at(CurrentCardIndex())->voyageStartButton->GetObject();
}

Ref<GameObjectiveCard> GameObjectiveUIManager::CardOf(std::string_view objectiveId) const {
    const auto found =
        std::ranges::find(objectiveCards, objectiveId, [](const auto& card) { return card->ObjectiveId(); });
    return found == objectiveCards.end() ? nullptr : *found;
}

void GameObjectiveUIManager::UpdateVoyageStartButton() {
    objectiveCards.at(CurrentCardIndex())->ShowVoyageButton();
}

void GameObjectiveUIManager::UpdateObjectiveCardOnComplete(std::string_view objectiveId) {
    if (const Ref<GameObjectiveCard> card = CardOf(objectiveId)) {
        // The objective's rewards have just been paid: its card may say so from now on.
        if (VoyageManager::instance) {
            VoyageManager::instance->NoteCardPaid(objectiveId);
        }
        card->OnCompleteObjective();
    }
}

std::string GameObjectiveUIManager::VoyageCondition() {
    return FindVoyageHold().condition;
}

std::string GameObjectiveUIManager::VoyageHoldLine() {
    const VoyageHold hold = FindVoyageHold();
    return std::string(SaysWhere(hold));
}

void GameObjectiveUIManager::OnVoyageStartClicked() {
    if (const VoyageHold hold = FindVoyageHold(); !hold.refusal.empty()) {
        Toast(hold.saysWhereAfter ? Translate(hold.refusal) + " " + Translate(SaysWhere(hold))
                                  : std::string(hold.refusal));
        return;
    }
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    GameManager::CallGoogleAnalytic("VoyageStatd_" + DestinationName(objectives.currentObjective->destination));
    tutorial.SetSubTaskToComplete("StartVoyage", "Start_Voyage");
    EnableObjectivesListPanel(false);
    GrantXp(kDepartureXp);
    // The objective at sea must be current before the ship leaves, for the voyage's end completes whichever is.
    objectives.OnPerformTask(kStartVoyageTask);
    objectives.SetNewObjective();
    CruiseManager::instance->SetCruiseToVoyage();
    ShipPanels::instance->rideCruiseButton->SetActive(tutorial.IsAreaTutorialComplete("SuperStore"));
}
