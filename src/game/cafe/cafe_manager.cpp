// The cafe's life as a business: its load, its board, opening and closing, and readiness.

#include "game/cafe/cafe_manager.h"

#include "engine/audio/audio_source.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_paint.h"
#include "game/cafe/cafe_staff.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// Handed to the Business base by the constructor. CanOpen spells the level and purchase refusals
// out again in its own strings, so a change of wording here has to be made there too.
constexpr BusinessWording kCafeWording{
    .levelRefusal = "Cafe Will Unlock At Level ",
    .unlocked = "Cafe Unlocked!",
    .unlockFirst = "Purchase Cafe First!",
    .tooEarlyEvent = "cafeUnlkBfLev",
    .noCashEvent = "NoCshCafe",
    .expansion = {},
};

// Load gives up the frame after each tenth entry, at indexes 9, 19 and so on, so that a long save
// does not stall a single frame. 25 entries are spread over three frames.
constexpr int kEntriesToAFrame = 10;
constexpr float kProductRestoreSeconds = 0.1f;

// Speaks to the ship's lesson, "CruiseCafe", alone. The desert's lesson is "Cafe", which Open
// completes directly.
void CompleteTask(std::string_view task) {
    GameTutorialManager::instance->SetSubTaskToComplete("CruiseCafe", task, true, true);
}

} // namespace

CafeManager::CafeManager() : Business(BusinessKind::Cafe, kCafeWording) {}

void CafeManager::OnCreate() {
    Business::OnCreate();
    instance = this;
    // Counted here, before play appends further items to the list. Load builds a new record from
    // this number, so it has to be set before Load runs.
    cafeProperties.mustPlacedItemsCount = int(cafeProperties.cafePlacedItems.size());
}

// The order matters: the record comes first because everything after it reads it, ingredients go
// into the machines before finished products, and progress is checked last, once all that it could
// depend on is back.
Routine CafeManager::Load() {
    cafeSaveableData.Load(this);
    CafeSavableData& record = *cafeSaveableData;
    if (cafeSaveableData.IsNew()) {
        record = CafeSavableData(cafeProperties.mustPlacedItemsCount, 0, 0, int(CafeStatus::Locked));
    }
    // A record without this list gets an empty one, and counter 0 is added if the cafe was already
    // bought: a status of NotReady gives {0}, Locked gives {}. A list that is present, even an
    // empty one, is left as it is.
    if (!record.activeCountersIndex) {
        record.activeCountersIndex = std::vector<int>();
        if (record.cafeStatus > int(CafeStatus::NotPurchased)) {
            record.activeCountersIndex->push_back(0);
        }
    }
    SetNewSpawningMachineId();

    for (int i = 0; i < int(record.placedItems.size()); ++i) {
        // Taken out of the list by value, and the size is read again on each pass, because the
        // list may change while the routine waits for the next frame.
        const CafeItem item = record.placedItems[i];
        // An entry with a negative machine or container id sits in no machine. It is passed over
        // here and stays in the record.
        if (item->machineId >= 0 && item->containerPlaceId >= 0) {
            if (const Ref<CafeMachine> machine = GetMachine(item->machineId)) {
                machine->SpawnItemToMachine(item);
            }
        }
        if (i % kEntriesToAFrame == kEntriesToAFrame - 1) {
            co_await NextFrame();
        }
    }
    // A copy: restoring never changes the list, but a routine must not hold on to a list that may.
    const std::vector<FinalProduct> products = record.finalProductsSaved;
    for (int i = 0; i < int(products.size()); ++i) {
        const FinalProduct& product = products[i];
        // The machine must still exist even for a product that already stands on the delivery
        // counter: without the machine or a known recipe, the product is not restored at all.
        const Ref<CafeMachine> machine = product->machineId >= 0 ? GetMachine(product->machineId) : nullptr;
        if (machine && product->recipeId >= 0 && GetRecipe(product->recipeId)) {
            // -1 means that the product is still on its machine; any other value sends it to the
            // delivery counter. Only a product restored on a machine is followed by the short
            // wait.
            if (product->delieveryCounterID == -1) {
                machine->SpawnSavedFinalProductAtMachine(product);
                co_await Seconds(kProductRestoreSeconds);
            } else {
                cafeDeliveryCounter->OnSpawnSavedData(product);
            }
        }
        if (i % kEntriesToAFrame == kEntriesToAFrame - 1) {
            co_await NextFrame();
        }
    }
    CheckTrashBoolInStart();
    LoadSavedPaintTiles();
    co_await NextFrame();
    // Reads the status as it stands, before CheckCafeProgress below decides between NotReady and
    // Ready again.
    CheckForCafeOpeningDemandingPeople();
    CheckCafeProgress();
}

void CafeManager::SetStatus(CafeStatus status) {
    cafeSaveableData->cafeStatus = int(status);
}

void CafeManager::RefreshLocks() {
    // Only a locked cafe moves on, so a bought one never falls back to NotPurchased. The
    // comparison, like IsPurchased, relies on the order of the CafeStatus values.
    if (Status() <= CafeStatus::Locked && PlayerLevel() >= requiredLevel) {
        SetStatus(CafeStatus::NotPurchased);
    }
    Business::RefreshLocks();
    // The staff's stations come with the level, once the cafe is the player's.
    if (const Ref<CafeEmployeeManager> staff = CafeEmployeeManager::instance; staff && IsPurchased()) {
        staff->EnableCafeEmployeesRV();
    }
}

bool CafeManager::MayPurchase() {
    // The desert sets no condition of its own. Elsewhere the first voyage has to be done, and a
    // refusal tells the player so.
    if (Records::IsOnDesert() || IsTutorialDone("caption_cruise_clean")) {
        return true;
    }
    Instruct("Complete First Voyage to unlock cafe!");
    return false;
}

void CafeManager::OnUnlocked(bool paidCash) {
    // Set before anything else, since IsPurchased and the progress check at the end both go by the
    // status.
    SetStatus(CafeStatus::NotReady);
    GameManager::CallFireBase(paidCash ? "CafeUnlocked" : "CafeUnlockedByAd");
    // Whichever way it is bought, the ship's lesson moves on.
    CompleteTask("Open_Cafe");
    CheckCafeProgress();
}

// Changes nothing but tells the player the first reason that applies. The level comes first, so
// even a ready cafe is refused below the required level.
bool CafeManager::CanOpen() {
    if (PlayerLevel() < requiredLevel) {
        Instruct(fmt::format("Cafe Will Unlock At Level {}", requiredLevel));
        return false;
    }
    if (IsReady()) {
        return true;
    }
    Instruct(IsPurchased() ? "Prepare Cafe First!" : "Purchase Cafe First!");
    return false;
}

void CafeManager::Open(bool open) {
    // A cafe that has run out of stock must still be able to close.
    if (open && !IsReady()) {
        return;
    }
    // Customers are told before the record changes: during this call IsBusinessOpend still gives
    // the previous answer.
    if (const Ref<CafeCustomerManager> customers = CafeCustomerManager::instance) {
        customers->OnOpenCafe(open);
    }
    cafeSaveableData->openStatus = open;
    doubleEarning.isOffered = open;
    if (open) {
        GameManager::CallFireBase("CafeOpened");
        PlayCafeMusic();
        // The desert's lesson ends with the cafe open.
        GameTutorialManager::instance->SetSubTaskToComplete("Cafe", "Open_Cafe", true, true);
    } else {
        StopCafeMusic();
        GameManager::CallFireBase("CafeClosed");
    }
    // With the player away, the check is left until SetPlayerAround makes it on their return.
    if (IsPlayerAround()) {
        CheckCafeProgress();
    }
    // A player cooking as the cafe opens or closes, as it does when the ship sails or docks, reads it at the machine.
    for (const Ref<CafeMachine>& machine : cafeMachines) {
        // The cast gives null for the other kinds of machine, which are skipped.
        if (const Ref<BurgerMachine> burgers = machine.As<BurgerMachine>(); burgers && burgers->IsAtMachine()) {
            burgers->OnCafeOpenChanged();
        }
    }
}

void CafeManager::PlayCafeMusic() {
    // Music that is already playing is left to run on; calling Play again would start it over.
    if (const Ref<AudioSource> music = cafeProperties.cafeMusicAudioSource; music && !music->IsPlaying()) {
        music->Play();
    }
}

void CafeManager::StopCafeMusic() {
    if (const Ref<AudioSource> music = cafeProperties.cafeMusicAudioSource; music && music->IsPlaying()) {
        music->Stop();
    }
}

void CafeManager::SetPlayerAround(bool around, int areaId) {
    // What the staff took on of the player's orders while they were away is told as they come back.
    if (around && !IsPlayerAround() && !takenOverLine.empty() && takenOverToldSince < 0) {
        takenOverToldSince = Time::Now();
    }
    Business::SetPlayerAround(around, areaId);
    if (around) {
        DonePaintCountToShowOnUI();
        CheckCafeProgress();
    } else {
        // The progress bar and the machine line belong to a player in the cafe, so both are taken
        // down on leaving.
        UIController::instance->DisableProgressBar();
        if (const Ref<CafeHud> hud = CafeHud::instance) {
            hud->UpdateCafeMachineProgressText(false, "");
        }
    }
}

void CafeManager::OnTrashRemoved(int) {
    // Only the number of removed pieces is saved, not which ones they were. CheckTrashBoolInStart
    // turns it back into hidden pieces on the next load.
    ++cafeSaveableData->dustBinTrashCounter;
    CheckCafeProgress();
}

void CafeManager::OnDustRemoved(int) {
    ++cafeSaveableData->mopTrashCounter;
    CheckCafeProgress();
}

// Goes by count, starting from the first child: after three pieces were removed, the first three
// are hidden, whichever ones the player really took.
void CafeManager::CheckTrashBoolInStart() {
    if (const Ref<Object> trash = cafeProperties.trashContainer) {
        HideFirstChildren(*trash, cafeSaveableData->dustBinTrashCounter);
    }
    if (const Ref<Object> dust = cafeProperties.dustContainer) {
        HideFirstChildren(*dust, cafeSaveableData->mopTrashCounter);
    }
}

void CafeManager::LoadSavedPaintTiles() {
    CafeSavableData& record = *cafeSaveableData;
    // The record learns how many tiles the scene has, 0 without a parent, before any tile is
    // restored from its lists. The painted counts come last, as they are taken from those same
    // lists.
    record.UpdateFloorTilesTextureList(cafeProperties.floorTilesParent ? cafeProperties.floorTilesParent->ChildCount()
                                                                       : 0);
    record.UpdateCeilTilesTextureList(cafeProperties.ceilTilesParent ? cafeProperties.ceilTilesParent->ChildCount()
                                                                     : 0);
    LoadSavedFloorTiles();
    LoadSavedCeilTiles();
    DonePaintCountToShowOnUI();
}

namespace {

/// Each tile takes its index and the paint the record keeps for it. A saved id that the catalogue no longer has leaves
/// the tile bare but stays in the record.
void RestoreTiles(const Ref<Object>& parent, const std::vector<int>& ids) {
    if (!parent) {
        return;
    }
    // Stops at the shorter of the two: with 40 tiles and 30 saved ids, the last 10 tiles are not
    // touched.
    for (int index = 0; index < parent->ChildCount() && index < int(ids.size()); ++index) {
        const Ref<CafePaint> tile = parent->Child(index).Get<CafePaint>();
        if (!tile) {
            // A child that is no tile still uses up its index, so the ids of the tiles after it
            // stay matched.
            continue;
        }
        // Set for bare tiles too, so that a tile painted later knows its place in the record's
        // list.
        tile->indexInRoomList = index;
        tile->itemId = ids[index];
        if (ids[index] < 0) {
            continue;
        }
        if (const ItemData* paint = GameManager::instance->GetItem(tile->mainCat, tile->SubCatId, ids[index])) {
            tile->OnSpawnItem(*paint);
            tile->itemId = paint->itemID;
        }
    }
}

// A tile beyond the end of the list counts as unpainted, and so does a negative id: three tiles
// with {5, -1, 7} give false at index 1. Without a parent there are no tiles, which gives true.
bool EveryTilePainted(const Ref<Object>& parent, const std::vector<int>& ids) {
    const int count = parent ? parent->ChildCount() : 0;
    for (int index = 0; index < count; ++index) {
        if (index >= int(ids.size()) || ids[index] < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void CafeManager::LoadSavedFloorTiles() {
    RestoreTiles(cafeProperties.floorTilesParent, cafeSaveableData->floorTilesTextureIds);
}

void CafeManager::LoadSavedCeilTiles() {
    RestoreTiles(cafeProperties.ceilTilesParent, cafeSaveableData->ceilTilesTextureIds);
}

bool CafeManager::SetTileItemId(std::vector<int>& ids, int indicaterId, int itemId, int& paintedCount) {
    if (indicaterId < 0 || indicaterId >= int(ids.size())) {
        return false;
    }
    // Looked at before the id is overwritten, since only a bare tile adds to the count: -1 to 4
    // counts, 4 to 7 does not.
    if (ids[indicaterId] < 0) {
        ++paintedCount;
    }
    ids[indicaterId] = itemId;
    SoundController::instance->OnPlayInteractionSound(cafeProperties.paintToolSound);
    return true;
}

void CafeManager::SetFloorTileItemId(int indicaterId, int itemId) {
    // Despite its name, inactiveCountofFloorTiles holds the number of painted tiles.
    // AreAllFloorTilesPainted is called for the event it sends; its result is not used.
    if (SetTileItemId(cafeSaveableData->floorTilesTextureIds, indicaterId, itemId, inactiveCountofFloorTiles)) {
        AreAllFloorTilesPainted();
    }
}

void CafeManager::SetCeilTileItemId(int indicaterId, int itemId) {
    if (SetTileItemId(cafeSaveableData->ceilTilesTextureIds, indicaterId, itemId, inactiveCountofCeilTiles)) {
        AreAllCeilTilesPainted();
    }
}

// More than a question: each call that finds the floor complete also sends the analytics event.
// The ceiling's counterpart does the same.
bool CafeManager::AreAllFloorTilesPainted() const {
    const bool done = EveryTilePainted(cafeProperties.floorTilesParent, cafeSaveableData->floorTilesTextureIds);
    if (done) {
        GameManager::CallGoogleAnalytic("CafeFloorDone");
    }
    return done;
}

bool CafeManager::AreAllCeilTilesPainted() const {
    const bool done = EveryTilePainted(cafeProperties.ceilTilesParent, cafeSaveableData->ceilTilesTextureIds);
    if (done) {
        GameManager::CallGoogleAnalytic("CafeCeilDone");
    }
    return done;
}

int CafeManager::PaintCount(const std::vector<int>& textureIds) {
    // Id 0 is a paint like any other; only negative ids are bare. {3, -1, 0} gives 2.
    return int(std::ranges::count_if(textureIds, [](int id) { return id >= 0; }));
}

// Counts afresh from the record, replacing the running counts that SetTileItemId keeps.
void CafeManager::DonePaintCountToShowOnUI() {
    inactiveCountofFloorTiles = PaintCount(cafeSaveableData->floorTilesTextureIds);
    inactiveCountofCeilTiles = PaintCount(cafeSaveableData->ceilTilesTextureIds);
}

void CafeManager::EnableCafeDemandingPeople(bool isEnable) {
    for (const Ref<Object>& person : cafeeDemandingPeople) {
        person->SetActive(isEnable);
    }
}

void CafeManager::CheckForCafeOpeningDemandingPeople() {
    // The passengers ask only between the captain's request and the end of the ship's lesson.
    if (!IsTutorialDone("caption_asking_open_cafe") || IsTutorialDone("CruiseCafe")) {
        return;
    }
    // A cafe that is ready with this step still open has nothing left to ask for: the step is
    // completed, the whole lesson follows a second later, and the passengers are not brought out.
    if (IsReady() && !IsTutorialDone("CruiseCafe", "Store_ItemOrder")) {
        CompleteTask("Store_ItemOrder");
        After(1, [this] { MakeTutorialCompleteCafe(); });
    }
    EnableCafeDemandingPeople(true);
}

void CafeManager::OnAskingCaptionRead() {
    // Reports one task for each machine and each table already placed, so that objectives count
    // what the player did before the captain asked: two machines and six tables make eight
    // reports.
    const auto reportPlaced = [this] {
        for (int i = 0; i < int(cafeMachines.size()); ++i) {
            GameObjectiveManager::instance->OnPerformTask("burgermachine");
        }
        for (int i = 0; i < int(sittingTables.size()); ++i) {
            GameObjectiveManager::instance->OnPerformTask("cafefurniture");
        }
    };
    if (Status() == CafeStatus::NotReady) {
        // The helper is captured by copy, because this step runs half a second after the function
        // has returned. The passengers below appear without waiting for it.
        After(0.5f, [this, reportPlaced] {
            CompleteTask("Open_Cafe");
            CompleteTask("Store_ItemOrder");
            reportPlaced();
        });
    } else if (IsReady()) {
        // A ready cafe needs one report of each kind and no passengers, hence the early return.
        GameObjectiveManager::instance->OnPerformTask("cafefurniture");
        GameObjectiveManager::instance->OnPerformTask("burgermachine");
        return;
    } else {
        // Reached while the cafe is locked or not yet purchased: the lesson is shown from its
        // start.
        GameTutorialManager::instance->SetAreaTutorialToShow("CruiseCafe");
    }
    EnableCafeDemandingPeople(true);
}

// Tells how far a task is already fulfilled by what stands in the cafe. No value means that the
// task is not one the cafe can answer for, which differs from 0, nothing done yet.
std::optional<int> CafeManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenCafe") {
        return int(IsReady());
    }
    if (taskId == "cafefurniture") {
        return int(sittingTables.size());
    }
    if (taskId == "burgermachine" || taskId == "grillmachine") {
        const CafeMachineCategory kind =
            taskId == "burgermachine" ? CafeMachineCategory::BurgerMachine : CafeMachineCategory::GrillMachine;
        // Capped at 1, unlike the tables: two grills still give 1, none gives 0.
        return int(std::ranges::count(cafeMachines, kind, [](const Ref<CafeMachine>& machine) {
                       return machine->cafeMachineCategory;
                   }) > 0);
    }
    return std::nullopt;
}

void CafeManager::MakeTutorialCompleteCafe() {
    GameTutorialManager::instance->CheckAndCompleteAreaTutorial("CruiseCafe");
}
