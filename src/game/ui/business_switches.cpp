#include "game/ui/business_switches.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/contest/contest_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/room_manager.h"
#include "game/retail/super_store_manager.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr std::string_view kBoardingInHarbour = "Passengers board in harbour and check in to your ready cabins.";
constexpr std::string_view kNobodyBoardsAtSea = "At sea nobody boards until the next port.";

/// Returns whether the switch took: the business is open, or opens with the next voyage. One that cannot open says why
/// itself; one the map lacks stays shut.
bool Flip(BusinessKind kind) {
    const Ref<Business> business = Businesses::Find(kind);
    if (!business) {
        return false;
    }
    const SwitchWording& words = RowOf(kind).wording;
    const bool open = !business->IsOpen();
    if (open && !business->CanOpen()) {
        GameManager::CallFireBase(words.notReadyEvent);
        return false;
    }
    const bool isOpen = business->SetOpen(open);
    if (open && !isOpen && CruiseManager::instance && !CruiseManager::IsOnVoyage()) {
        // The gym and the pool take customers only at sea, and every voyage opens them: the switch says so rather
        // than claim an opening that did not happen. The player has still done what a lesson about it asks.
        Toast(fmt::format(fmt::runtime(Translate("{} opens at sea: the next voyage opens it")),
                          Translate(words.cardTitle)));
        return true;
    }
    Toast(open ? words.openedToast : words.closedToast);
    GameManager::CallFireBase(open ? words.openedEvent : words.closedEvent);
    return open;
}

void CompleteOpeningTask(std::string_view areaId, std::string_view taskId, std::string_view subTaskId) {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (!tutorial.IsAreaTutorialComplete(areaId, taskId)) {
        tutorial.OnSubTaskComplete(taskId, subTaskId, areaId);
        tutorial.SetSubTaskToComplete(areaId, taskId);
    }
}

/// The name in the field. When there is none, the player is told so and the field shows the present name again.
std::optional<std::string> TypedName(InputField& field, const std::string& presentName) {
    PlayClick();
    const std::string name(Trim(field.GetText()));
    if (name.empty()) {
        field.SetText(presentName);
        Toast("Must Be Given A Name!");
        return std::nullopt;
    }
    return name;
}

/// How a business that the voyages open and close stands: customers come only while it is bought and the ship is at
/// sea.
std::string_view StateOf(const Business& business) {
    if (!business.IsPurchased()) {
        return "Not bought";
    }
    return CruiseManager::instance && !CruiseManager::IsOnVoyage() ? "Opens at sea" : "Open";
}

const std::string& MotelName() {
    return GameController::instance->gameData.motelName;
}

std::string SuperStoreName() {
    return std::string(SuperStoreManager::instance->ShownName());
}

} // namespace

void BusinessSwitches::ShowSavedState() {
    ShowSwitches();
    motelNameField->SetText(MotelName());
    initialMotelRenameField->SetText(MotelName());
    superStoreNameField->SetText(SuperStoreName());
}

void BusinessSwitches::ShowSwitches() {
    const bool isInPort = CruiseManager::instance && !CruiseManager::IsOnVoyage();
    if (explanationText) {
        Localize(explanationText, isInPort ? "In port the businesses close: open them here, or set sail."
                                           : "Customers only come while a business is open.");
    }
    // At sea the ship's switch says whether boarding opens at the next port: nobody boards before.
    if (shipExplanation) {
        Localize(shipExplanation, CruiseManager::IsOnVoyage() ? kNobodyBoardsAtSea : kBoardingInHarbour);
    }
    for (int i = 0; i < kBusinessKindCount; ++i) {
        const auto kind = BusinessKind(i);
        if (cards[i]) {
            cards[i]->SetActive(bool(Businesses::Find(kind)));
        }
        if (toggles[i]) {
            toggles[i]->SetOn(Businesses::IsOpen(kind));
        }
        const Ref<Business> business = Businesses::Find(kind);
        if (toggles[i] && states[i]) {
            // Opened only by a voyage: in port the card says so, as the cinema's does, where a switch there refused.
            toggles[i]->GetObject().SetActive(!isInPort);
            states[i]->GetObject().SetActive(isInPort);
        }
        if (states[i] && business) {
            const std::string_view state = StateOf(*business);
            Localize(states[i], state);
            states[i]->color = state == "Open" ? openStateColour : shutStateColour;
        }
    }
}

void BusinessSwitches::OnPressOpen(BusinessKind kind) {
    switch (kind) {
        case BusinessKind::Reception:
            OnPressOpenMotelToggle();
            return;
        case BusinessKind::SuperStore:
            OnPressOpenSuperStore();
            return;
        case BusinessKind::ClothStore:
            OnPressOpenClothStore();
            return;
        default:
            // Its lesson ends with the switch; the next business's lesson follows from the open flags, except after
            // the car wash and the cafe, whose switches offer none.
            if (Flip(kind) && !RowOf(kind).tutorialArea.empty()) {
                const std::string area(RowOf(kind).tutorialArea);
                CompleteOpeningTask(area, "Open_" + area, area + "Toggle");
                if (kind != BusinessKind::CarWasher && kind != BusinessKind::Cafe) {
                    GameTutorialManager::instance->CheckDependentTutorialsToShow();
                }
            }
            ShowSwitches();
    }
}

void BusinessSwitches::OnPressOpenMotelToggle() {
    SwitchMotel();
    ShowSwitches();
}

void BusinessSwitches::SwitchMotel() {
    UIController& hud = *UIController::instance;
    GameController& game = *GameController::instance;
    if (!IsTutorialDone("Room_1_Item")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    if (game.gameData.motelOpenStatus) {
        game.OnOpenMotel(false);
        Toast(IsOnBeach() ? "Boarding is Closed" : "Motel is Closed");
        GameManager::CallFireBase("MotelClosed", "open");
        return;
    }
    if (!RoomManager::instance->IsAnyRoomReady()) {
        Toast("Prepare 1st Room");
        GameManager::CallFireBase("MotelNotReady", "open");
        return;
    }
    const bool isBeingTaught = !IsTutorialDone("Open_Motel");
    game.OnOpenMotel(true);
    Toast(!IsOnBeach()                  ? "Motel is Opened"
          : CruiseManager::IsOnVoyage() ? "Boarding opens at the next port"
                                        : "Boarding is Open");
    GameManager::CallFireBase("MotelOpened", "open");
    CompleteOpeningTask("Open_Motel", "R1_OpenMotel", "MotelToggle");
    if (isBeingTaught) {
        hud.OnClosePCPanel();
    }
}

void BusinessSwitches::OnPressOpenSuperStore() {
    if (Flip(BusinessKind::SuperStore)) {
        CompleteOpeningTask("SuperStore", "Open_SuperStore", "SuperStoreToggle");
        GameTutorialManager::instance->SetAreaTutorialToShow("GasStation");
    }
    ShowSwitches();
}

void BusinessSwitches::OnPressOpenClothStore() {
    Flip(BusinessKind::ClothStore);
    ShowSwitches();
}

void BusinessSwitches::OnSetInitialName() {
    if (const auto name = TypedName(*initialMotelRenameField, MotelName())) {
        GameController::instance->UpdateMotelName(*name);
        motelNameField->SetText(MotelName());
        GameTutorialManager::instance->OnSubTaskComplete("MotelName_T0", "MotelName_S_T0");
    }
}

void BusinessSwitches::OnUpdateMotelName() {
    if (const auto name = TypedName(*motelNameField, MotelName())) {
        GameController::instance->UpdateMotelName(*name);
        if (ContestManager::instance) {
            ContestManager::instance->OnUpdateMotelName();
        }
        GameManager::CallGoogleAnalytic("CruiseRenamed");
    }
}

void BusinessSwitches::OnUpdateSuperStoreName() {
    if (const auto name = TypedName(*superStoreNameField, SuperStoreName())) {
        SuperStoreManager::instance->UpdateStoreName(*name);
        GameManager::CallFireBase("MarketRenamed");
    }
}
