/*
 * Runs the gym as a business on top of one saved record: machines, paint and clearing change that
 * record, and opening, serving and the player's hints read it back. Placing, removing, painting
 * and clearing work, a purchase and the player's arrival lead to CheckGymProgress, which turns the
 * machine slots into the gym's status and its ready flag. Open, through MayServe, lets customers
 * in only once that flag is set. Load has to prepare the record first, since the tiles and the
 * asking passengers are set up from it.
 */
#include "game/leisure/gym_manager.h"

#include <algorithm>

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_machine.h"
#include "game/leisure/leisure_tile.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// The level refusal ends in a space because CanOpen puts the number straight after it: with a
// required level of 12 it reads "Gym Will Unlock At Level 12".
constexpr BusinessWording kWording{
    .levelRefusal = "Gym Will Unlock At Level ",
    .unlocked = "Gym Unlocked!",
    .unlockFirst = "Unlock Gym First!",
    .tooEarlyEvent = "gymUnlkBfLev",
    .noCashEvent = "NoCshGym",
    .expansion = {.levelRefusal = "Gym Expansion Will Unlock At Level ",
                  .unlocked = "Gym Expansion Unlocked!",
                  .tooEarlyEvent = "gymexpUnlkBfLev_",
                  .noCashEvent = "NoCshgymexpMchn_",
                  .boughtEvent = "Sexp_"},
};

/// The machines, in the catalogue.
constexpr int kMachines = 1;
// Sets both the number of required slots made in OnCreate and the number of item ids a new record
// starts with, so the two lists stay equally long.
constexpr int kMustPlaceMachines = 4;

} // namespace

GymManager::GymManager() : Business(BusinessKind::Gym, kWording) {}

void GymManager::OnCreate() {
    Business::OnCreate();
    instance = this;
    gymPlacedItems.mustPlacedItemsCount = kMustPlaceMachines;
    gymPlacedItems.items.assign(kMustPlaceMachines, {CategoryName::Gym, kMachines, -1});
}

// The position in this list ties a tile to its saved paint: tile 7 here is entry 7 of
// floorTilesTextureIds. Reordering the tiles in the scene would therefore move saved paint to
// other tiles.
std::vector<PaintTile*> GymManager::Tiles() const {
    return floorTilesParent->GetAllInChildren<PaintTile>(Search::All);
}

Routine GymManager::Load() {
    gymSaveableData.Load(this);
    GymSavableData& record = *gymSaveableData;
    // A new record gets -1 in each entry, which for a floor tile means not painted yet.
    if (gymSaveableData.IsNew()) {
        record.placedItemsIds.assign(kMustPlaceMachines, -1);
        record.floorTilesTextureIds.assign(Tiles().size(), -1);
    }
    // Which pieces were cleared is not saved, only how many.
    HideFirstChildren(*gymTrashContainer, record.dustBinTrashCounter);
    HideFirstChildren(*gymDustContainer, record.mopTrashCounter);
    LoadSavePaintTiles();
    co_await NextFrame();
    EnableAskingGym();
    gymCustomerManager->EnableReceptionistRV();
}

// Fits the record to the tiles in the scene before giving each its paint. A record of 10 entries
// in a gym of 12 tiles gains two entries of -1, and a longer one is cut, so the loop can index
// both lists alike.
void GymManager::LoadSavePaintTiles() {
    std::vector<int>& ids = gymSaveableData->floorTilesTextureIds;
    const std::vector<PaintTile*> tiles = Tiles();
    ids.resize(tiles.size(), -1);
    for (int index = 0; index < int(tiles.size()); ++index) {
        PaintTile& tile = *tiles[index];
        tile.indexInRoomList = index;
        tile.itemId = ids[index];
        if (ids[index] >= 0) {
            // For an id that GetItem does not find, the tile gets no paint, but the id stays in
            // the record.
            if (const ItemData* paint = GameManager::instance->GetItem(tile.mainCat, tile.SubCatId, ids[index])) {
                tile.OnSpawnItem(*paint);
            }
        }
    }
    DonePaintCountToShowOnUI();
}

// The status has to be raised first: CheckGymProgress writes it only for a gym that is bought, and
// bought means NotReady or higher.
void GymManager::OnUnlocked(bool) {
    gymSaveableData->gymStatus = int(LeisureStatus::NotReady);
    CheckGymProgress(true);
}

void GymManager::OnExpansionUnlocked() {
    GameManager::CallGoogleAnalytic("GymExpansionBought");
}

void GymManager::RefreshLocks() {
    Business::RefreshLocks();
    // The receptionist's station is offered from its department's level, also when that is reached in play.
    if (IsDataInitialized()) {
        gymCustomerManager->EnableReceptionistRV();
    }
    // Only a Locked gym moves on, so further refreshes leave a bought gym's status alone.
    if (Status() == LeisureStatus::Locked && PlayerLevel() >= requiredLevel) {
        gymSaveableData->gymStatus = int(LeisureStatus::NotPurchased);
    }
}

bool GymManager::MayServe() const {
    // Without a voyage cycle the map has no voyage to wait for.
    return gymSaveableData->isGymReady && (!CruiseManager::instance || CruiseManager::IsOnVoyage());
}

// Shows the first obstacle as a message, in the order the player must clear them: level, purchase,
// preparation. A gym below its level is usually unbought too, and then hears about the level.
bool GymManager::CanOpen() {
    UIController& hud = *UIController::instance;
    if (PlayerLevel() < requiredLevel) {
        hud.DisplayInstructions(fmt::format("{}{}", wording.levelRefusal, requiredLevel));
    } else if (!IsPurchased()) {
        hud.DisplayInstructions("Purchase Gym First!");
    } else if (!gymSaveableData->isGymReady) {
        hud.DisplayInstructions("Prepare Gym First!");
    } else {
        return true;
    }
    return false;
}

void GymManager::Open(bool open) {
    if (!open) {
        ClsoeGym();
        return;
    }
    // Refused here, the call leaves customers, record and earnings offer as they were, and shows
    // no message.
    if (!MayServe()) {
        return;
    }
    gymCustomerManager->OnOpenGym(true);
    gymSaveableData->openStatus = true;
    doubleEarning.isOffered = true;
    GameManager::CallGoogleAnalytic("GymOpened");
    GameObjectiveManager::instance->OnPerformTask("OpenGym");
    if (IsPlayerAround()) {
        CheckGymProgress(true);
    }
}

// Takes back the customers, the flag and the offer that Open set. The ready flag stays, so the gym
// can open again without being prepared anew.
void GymManager::ClsoeGym() {
    gymCustomerManager->OnOpenGym(false);
    gymSaveableData->openStatus = false;
    doubleEarning.isOffered = false;
    GameManager::CallGoogleAnalytic("GymClosed");
}

void GymManager::SetPlayerAround(bool around, int areaId) {
    Business::SetPlayerAround(around, areaId);
    if (around) {
        DonePaintCountToShowOnUI();
        CheckGymProgress(true);
    } else {
        // The line has to be cleared on leaving, as a preparing check writes it only for a player
        // who is around and otherwise leaves the old text standing.
        UIController::instance->UpdateGameProgressText(false, "");
    }
}

void GymManager::OnTrashRemoved(int) {
    // Load hides this many pieces next time, so each removal must be counted exactly once.
    ++gymSaveableData->dustBinTrashCounter;
    CheckGymProgress(true);
}

void GymManager::OnDustRemoved(int) {
    ++gymSaveableData->mopTrashCounter;
    CheckGymProgress(true);
}

// The machine enters two lists: the registry that customers are sent from, and the slots that
// decide whether the gym is ready.
void GymManager::OnPlaceItemInGym(GymMachine& machine) {
    GymMachineManager::instance->AddMachine(machine);
    gymPlacedItems.Place(machine.mainCat, machine.SubCatId, machine.itemId);
    machine.GetObject().SetParent(placedItemParent);
}

void GymManager::OnRemoveItem(GymMachine& machine) {
    GymMachineManager::instance->RemoveMachine(machine);
    // The registry drops the machine in either case; the progress is judged again only when Remove
    // returns true.
    if (gymPlacedItems.Remove(machine.mainCat, machine.SubCatId, machine.itemId)) {
        CheckGymProgress(true);
    }
}

// Only the machine slots decide between Ready and NotReady; paint and cleared trash do not count,
// though they trigger the check. With false it clears the progress line when no slot is missing
// and leaves the ready flag and the objective alone, but still updates the status.
void GymManager::CheckGymProgress(bool isPreparingGym) {
    GymSavableData& record = *gymSaveableData;
    LeisureStatus candidate = LeisureStatus::Ready;
    UIController& hud = *UIController::instance;
    if (const int missing = AnyRemainingItemToPlace(); missing < 0) {
        if (isPreparingGym) {
            const bool isOpen = GameController::instance->gameData.gymOpenStatus;
            if (isOpen && IsPlayerAround()) {
                // The line leads to the counter's front, or to the computer where no front is set.
                hud.UpdateGameProgressText(true, "Serve Customers At The Counter",
                                           receptionFront ? receptionFront : receptionComputer);
            } else if (IsPlayerAround()) {
                // Shut, as the ship's gym is in port, it says so and where it opens.
                hud.UpdateGameProgressText(true, CruiseManager::instance
                                                     ? "Gym is Closed. It opens at sea, on the next voyage."
                                                     : "Gym is Closed. Open the gym on the computer's home page.");
            }
            // The exchange keeps the former value, so an open gym that has just become ready is
            // announced even to a player elsewhere; later checks announce it only to a player who
            // is there.
            const bool wasReady = std::exchange(record.isGymReady, true);
            // A shut gym says only that it is shut, and when it opens: ready would read as open.
            if (isOpen && (!wasReady || IsPlayerAround())) {
                hud.DisplayInstructions("Gym is Ready");
            }
            GameManager::CallGoogleAnalytic("GymRdy");
            GameObjectiveManager::instance->OnPerformTask("GymRdy");
            DisableAskingPool();
        } else {
            hud.UpdateGameProgressText(false, "");
        }
    } else {
        candidate = LeisureStatus::NotReady;
        const DynamicPlacedItems& slot = gymPlacedItems.items[missing];
        if (IsPlayerAround()) {
            // The number is the whole requirement, not what is left: with one slot of four empty
            // it still says 4.
            hud.UpdateGameProgressText(true, fmt::format("Now Place {} {}", gymPlacedItems.mustPlacedItemsCount,
                                                         SubCategoryName(slot.mainCat, slot.subCatId)));
        }
    }
    // Without this test an unbought gym would be given NotReady or Ready, and both count as
    // purchased.
    if (IsPurchased()) {
        record.gymStatus = int(candidate);
    }
}

void GymManager::OnServeCustomer() {
    ++gymSaveableData->customerServedCount;
}

void GymManager::SetFloorTileItemId(int indicaterId, int itemId) {
    std::vector<int>& ids = gymSaveableData->floorTilesTextureIds;
    if (indicaterId < 0 || indicaterId >= int(ids.size())) {
        return;
    }
    // Only a tile's first coat counts: going from -1 to 3 adds one, repainting from 3 to 5 adds
    // nothing. Despite its name the field holds the number of painted tiles.
    if (ids[indicaterId] < 0) {
        ++inactiveCountofFloorTiles;
    }
    ids[indicaterId] = itemId;
    SoundController::instance->OnPlayInteractionSound(paintToolSound);
    if (AreAllGymFloorTilesPainted()) {
        GameManager::CallGoogleAnalytic("GymfloorDone");
    }
    CheckGymProgress(true);
}

bool GymManager::AreAllGymFloorTilesPainted() const {
    const std::vector<int>& ids = gymSaveableData->floorTilesTextureIds;
    // An empty list passes, so a gym without tiles counts as painted.
    return std::ranges::all_of(ids, [](int id) { return id >= 0; });
}

void GymManager::DonePaintCountToShowOnUI() {
    const std::vector<int>& ids = gymSaveableData->floorTilesTextureIds;
    // Recounts from the record, where 0 is a valid paint: ids of 4, -1 and 0 give 2.
    inactiveCountofFloorTiles = int(std::ranges::count_if(ids, [](int id) { return id >= 0; }));
}

void GymManager::EnableAskingGym() {
    const bool asking = IsTutorialDone("caption_cruise_clean") && !gymSaveableData->isGymReady;
    for (const Ref<Object>& passenger : askingGymCustomers) {
        passenger->SetActive(asking);
    }
}

void GymManager::DisableAskingPool() {
    for (const Ref<Object>& passenger : askingGymCustomers) {
        passenger->SetActive(false);
    }
}

// Tells how far a task is already fulfilled by the gym's present state; a task it does not know
// gives no value, as opposed to 0. "OpenGym" counts from the purchase on, whether or not the gym
// is open.
std::optional<int> GymManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenGym") {
        return IsPurchased() ? 1 : 0;
    }
    if (taskId == "GymRdy") {
        return gymSaveableData->isGymReady ? 1 : 0;
    }
    if (taskId == "gymmachines") {
        return int(GymMachineManager::instance->gymMachines.size());
    }
    // These tasks ask for one machine of a kind, so two treadmills still give 1. The match is on
    // the exact item name, so a renamed item must be renamed in the table too.
    for (const auto& [task, name] : kGymMachineTasks) {
        if (taskId == task) {
            return int(std::ranges::any_of(GymMachineManager::instance->gymMachines,
                                           [name](const auto& machine) { return machine->itemName == name; }));
        }
    }
    return std::nullopt;
}

bool GymManager::OpenGameStore() {
    constexpr int kFloorPaint = 0;
    constexpr int kMachines = 1;
    UIController& hud = *UIController::instance;
    // An unpainted floor comes first and falls through to the paint page, then missing machines,
    // then the home page for a gym that is ready but shut. The test is >= 0 because slot 0 is a
    // valid answer for a missing machine.
    if (AreAllGymFloorTilesPainted() && AnyRemainingItemToPlace() >= 0) {
        hud.OpenGameStorePanel(PcTab::Shop, int(CategoryName::Gym), kMachines);
    } else if (AreAllGymFloorTilesPainted() && Status() == LeisureStatus::Ready && !IsBusinessOpend()) {
        hud.OpenGameStorePanel(PcTab::Home, -1, -1);
    } else {
        hud.OpenGameStorePanel(PcTab::Shop, int(CategoryName::Gym), kFloorPaint);
    }
    return true;
}
