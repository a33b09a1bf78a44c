/*
 * Takes the pool from purchase to opening. A turned valve, a placed lounger, the bought counter or
 * a painted tile first changes the saved record or the slot list and then goes through
 * CheckPoolProgress, which picks the next hint, sets the status and, at the step to ready, opens
 * the pool. Open and ClosePool switch the spawning of swimmers, the music and the earnings offer.
 * Load rebuilds water, tiles and cleared rubbish from the record. The valves and the counter check
 * purchase and present state before they call the manager.
 */
#include "game/leisure/pool_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/business/unlock_points.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/leisure/leisure_tile.h"
#include "game/leisure/pool_customer_manager.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr std::string_view kCounterLine =
    "Swimmers pay on their own at the Pool Counter under PAY HERE, on your right as you come in";

constexpr BusinessWording kWording{
    .levelRefusal = "Pool Will Unlock At Level ",
    .unlocked = "Pool Unlocked!",
    .unlockFirst = "Unlock Pool First!",
    .tooEarlyEvent = "poolUnlkBfLev",
    .noCashEvent = "NoCshPool",
    .expansion = {},
};

/// The loungers, in the catalogue.
constexpr int kLoungers = 2;
constexpr int kMustPlaceLoungers = 4;
constexpr float kWaterSeconds = 3;
constexpr float kValveSeconds = 1;

/// Shows what is drawn of an object, or not.
void ShowDrawn(Object& object, bool shown) {
    // Only the renderers are switched, so the object itself stays active and can be moved while
    // nothing of it is drawn.
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->SetEnabled(shown);
    }
}

} // namespace

PoolManager::PoolManager() : Business(BusinessKind::Pool, kWording) {}

void PoolManager::OnCreate() {
    Business::OnCreate();
    instance = this;
    poolPlacedItems.mustPlacedItemsCount = kMustPlaceLoungers;
    // The empty slots must stand before any lounger is restored, since each restored one is put
    // into the first empty slot, and assign would wipe entries made earlier.
    poolPlacedItems.items.assign(kMustPlaceLoungers, {CategoryName::Pool, kLoungers, -1});
}

Routine PoolManager::Load() {
    poolSaveableData.Load(this);
    PoolSavableData& record = *poolSaveableData;
    if (poolSaveableData.IsNew()) {
        record.placedItemsIds.assign(kMustPlaceLoungers, -1);
    }
    for (const Ref<Text>& price : counterPriceTexts) {
        price->text = fmt::format("${}", counterPrice);
    }
    ShowWater();
    if (record.isCounterBuy) {
        poolCounterLockObj->SetActive(false);
    }
    // Which pieces were cleared is not saved, only how many.
    HideFirstChildren(*poolTrashContainer, record.dustBinTrashCounter);
    HideFirstChildren(*poolDustContainer, record.mopTrashCounter);
    LoadSavePaintTiles(*innerTilesParent, record.innerTilesTextureIds);
    LoadSavePaintTiles(*outerTilesParent, record.outerTilesTextureIds);
    co_await NextFrame();
    EnableAskingPool();
}

// Saved ids and tiles are matched by order alone, so the order of the tiles under the parent must
// stay the same between saves. Saved ids {7, 3} with four tiles become {7, 3, 7, 7}; with no ids
// each tile gets -1 and is left unpainted. The list is the record's own, so the new length is kept
// there.
void PoolManager::LoadSavePaintTiles(Object& parent, std::vector<int>& ids) {
    const std::vector<PaintTile*> tiles = parent.GetAllInChildren<PaintTile>(Search::All);
    // Tiles added since the save wear the first tile's paint.
    ids.resize(tiles.size(), ids.empty() ? -1 : ids.front());
    for (int index = 0; index < int(tiles.size()); ++index) {
        PaintTile& tile = *tiles[index];
        // The tile sends this index back when it is painted, and StoreTilePaint writes to the same
        // position.
        tile.indexInRoomList = index;
        tile.itemId = ids[index];
        if (ids[index] >= 0) {
            // An id that the catalogue doesn't know leaves the tile looking as it did, with its
            // saved id kept.
            if (const ItemData* paint = GameManager::instance->GetItem(tile.mainCat, tile.SubCatId, ids[index])) {
                tile.OnSpawnItem(*paint);
            }
        }
    }
}

void PoolManager::ShowWater() {
    const bool empty = Water() == PoolWaterStatus::Empty;
    // Place, material and visibility all follow from the saved status, so a load shows the end of
    // a filling or draining and not a point halfway.
    waterObj->SetPosition((empty ? waterEmptyPos : waterFilledPos)->Position());
    waterObj->Get<MeshRenderer>()->material =
        Water() == PoolWaterStatus::Dirty ? dirtyWaterMaterial : cleanWaterMaterial;
    ShowDrawn(*waterObj, !empty);
}

void PoolManager::OnUnlocked(bool) {
    // Written before the check, which compares the old status with what it finds and so can carry
    // a pool with nothing left to do straight on to Ready.
    poolSaveableData->poolStatus = int(LeisureStatus::NotReady);
    CheckPoolProgress(true);
}

void PoolManager::ApplyPriceTestToParts() {
    for (const Ref<Object>& icon : counterLockIcons) {
        icon->SetActive(false);
    }
}

void PoolManager::RefreshLocks() {
    Business::RefreshLocks();
    // This goes one way: a reached level turns Locked into NotPurchased, and a later status is
    // left as it is.
    if (Status() == LeisureStatus::Locked && PlayerLevel() >= requiredLevel) {
        poolSaveableData->poolStatus = int(LeisureStatus::NotPurchased);
    }
}

bool PoolManager::MayServe() const {
    // Without a voyage cycle the map has no voyage to wait for.
    return Status() == LeisureStatus::Ready && (!CruiseManager::instance || CruiseManager::IsOnVoyage());
}

// The first unmet condition gives the message, in the order level, purchase, readiness. The voyage
// isn't looked at here; Open tests it through MayServe and then does nothing, without a message.
bool PoolManager::CanOpen() {
    UIController& hud = *UIController::instance;
    if (PlayerLevel() < requiredLevel) {
        hud.DisplayInstructions(fmt::format("{}{}", wording.levelRefusal, requiredLevel));
    } else if (!IsPurchased()) {
        hud.DisplayInstructions("Purchase Pool First!");
    } else if (Status() != LeisureStatus::Ready) {
        hud.DisplayInstructions("Prepare Pool First!");
    } else {
        return true;
    }
    return false;
}

void PoolManager::Open(bool open) {
    if (!open) {
        ClosePool();
        return;
    }
    if (!MayServe()) {
        return;
    }
    // The old value tells a real opening from a repeated call. Only a real one sends a swimmer at
    // once; otherwise the next one waits for the spawn timer.
    const bool wasOpen = std::exchange(poolSaveableData->openStatus, true);
    poolCustomerManager->startSpawning = true;
    doubleEarning.isOffered = true;
    if (!wasOpen) {
        poolCustomerManager->SpawnCustomer();
    }
    PlayPoolMusic();
    GameManager::CallGoogleAnalytic("PoolOpened");
    GameObjectiveManager::instance->OnPerformTask("OpenPool");
    if (Status() == LeisureStatus::Ready) {
        ShowReadyLine();
    }
}

void PoolManager::ClosePool() {
    // Only new arrivals stop. Swimmers already on their round keep their own timers and leave when
    // their stay is over.
    poolCustomerManager->startSpawning = false;
    poolSaveableData->openStatus = false;
    doubleEarning.isOffered = false;
    StopPoolMusic();
    GameManager::CallGoogleAnalytic("PoolClosed");
    if (Status() == LeisureStatus::Ready) {
        ShowReadyLine();
    }
}

void PoolManager::PlayPoolMusic() {
    for (const Ref<AudioSource>& music : poolMusicAudioSource) {
        // Open and a player walking in both come here, and the check keeps a running track from
        // starting over.
        if (!music->IsPlaying()) {
            music->Play();
        }
    }
}

void PoolManager::StopPoolMusic() {
    for (const Ref<AudioSource>& music : poolMusicAudioSource) {
        if (music->IsPlaying()) {
            music->Stop();
        }
    }
}

void PoolManager::PlayWaterSound() {
    // The sound is optional: without a source, the water moves silently.
    if (waterFillingAudioSource && !waterFillingAudioSource->IsPlaying()) {
        waterFillingAudioSource->Play();
    }
}

void PoolManager::StopWaterSound() {
    if (waterFillingAudioSource && waterFillingAudioSource->IsPlaying()) {
        waterFillingAudioSource->Stop();
    }
}

void PoolManager::SetPlayerAround(bool around, int areaId) {
    Business::SetPlayerAround(around, areaId);
    if (!IsPurchased()) {
        return;
    }
    if (around) {
        CheckPoolProgress(true);
        // A visitor hears the music even at a shut pool, which is why leaving stops it only when
        // the pool isn't open.
        PlayPoolMusic();
    } else {
        UIController::instance->UpdateGameProgressText(false, "");
        waterFillPump->PlayTriggerAnim(false);
        waterOutPump->PlayTriggerAnim(false);
        if (!IsBusinessOpend()) {
            StopPoolMusic();
        }
    }
}

void PoolManager::OnTrashRemoved(int) {
    // Load hides this many pieces. CheckPoolProgress doesn't read the count, so rubbish left lying
    // doesn't hold back readiness.
    ++poolSaveableData->dustBinTrashCounter;
    CheckPoolProgress(true);
}

void PoolManager::OnDustRemoved(int) {
    ++poolSaveableData->mopTrashCounter;
    CheckPoolProgress(true);
}

void PoolManager::OnWoodRemoved() {
    CheckPoolProgress(true);
}

void PoolManager::OnCounterPurchase() {
    // Cash equal to the price is enough. The test comes before any change, so a refused purchase
    // leaves record and cash untouched.
    if (GameController::instance->gameData.playerCash < counterPrice) {
        GameManager::CallGoogleAnalytic("NoCshPoolCounter");
        UIController::instance->EnableNoCashPanel();
        return;
    }
    poolSaveableData->isCounterBuy = true;
    ChangeCash(-counterPrice);
    GameManager::CallGoogleAnalytic("PoolCounterPurchased");
    poolCounterLockObj->SetActive(false);
    CheckPoolProgress(true);
}

void PoolManager::DoFillThePool() {
    // The record says Filled before the water has risen. A second tap on the valve during the
    // three seconds is therefore answered with a message and doesn't start the filling again.
    poolSaveableData->poolWaterStatus = int(PoolWaterStatus::Filled);
    PlayWaterSound();
    waterFillPump->Turn(0, 360);
    waterFillPump->PlayTriggerAnim(false);
    waterObj->Get<MeshRenderer>()->material = cleanWaterMaterial;
    // An empty pool has its water hidden, so it must be drawn again before it rises.
    ShowDrawn(*waterObj, true);
    GameManager::CallGoogleAnalytic("FillPool");
    // The drain may still be running, since the status turns Empty as soon as draining starts. Two
    // routines would pull the same water up and down, so the older one is stopped first. It then
    // never reaches its own StopWaterSound, and the sound plays on until the new routine ends it.
    waterAnimation.Stop();
    waterAnimation = Start(PlayPoolWaterAnimation("The Pool Is Filled With Clean Water.", waterEmptyPos->Position(),
                                                  waterFilledPos->Position()));
    CheckPoolProgress(true);
}

void PoolManager::DoEmptyThePool() {
    poolSaveableData->poolWaterStatus = int(PoolWaterStatus::Empty);
    PlayWaterSound();
    waterOutPump->Turn(360, 0);
    waterOutPump->PlayTriggerAnim(false);
    GameManager::CallGoogleAnalytic("EmptyPool");
    waterAnimation.Stop();
    // The water stays drawn while it sinks; the routine hides it at the end, when it finds the
    // status Empty.
    waterAnimation =
        Start(PlayPoolWaterAnimation("The Pool Is Now Empty.", waterFilledPos->Position(), waterEmptyPos->Position()));
    CheckPoolProgress(true);
}

Routine PoolManager::PlayPoolWaterAnimation(std::string message, Vec3 start, Vec3 end) {
    waterObj->SetPosition(start);
    for (float elapsed = 0; elapsed < kWaterSeconds; elapsed += Time::Delta()) {
        waterObj->SetPosition(Lerp(start, end, elapsed / kWaterSeconds));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full three seconds, so the exact end position
    // is set here.
    waterObj->SetPosition(end);
    StopWaterSound();
    ShowDrawn(*waterObj, Water() != PoolWaterStatus::Empty);
    UIController::instance->DisplayInstructions(message);
}

// Finds the first thing still to do, in a fixed order: drain dirty water, fill each lounger slot,
// buy the counter, fill in clean water. A drained pool with two loungers missing asks for
// loungers, and the filling valve isn't marked until the loungers and the counter are there. The
// status follows each time, so taking a needed lounger away turns a Ready pool back to NotReady.
void PoolManager::CheckPoolProgress(bool isPreparingPool) {
    PoolSavableData& record = *poolSaveableData;
    UIController& hud = *UIController::instance;
    // The hints belong to the pool area, so a change made while the player is elsewhere updates
    // the status but shows no line.
    const auto show = [&](std::string_view line) {
        if (IsPlayerAround()) {
            hud.UpdateGameProgressText(true, line);
        }
    };
    LeisureStatus candidate = LeisureStatus::NotReady;
    if (Water() == PoolWaterStatus::Dirty) {
        show("Empty The Dirty Pool");
        if (Status() != LeisureStatus::Ready && IsPurchased()) {
            waterOutPump->PlayTriggerAnim(true);
        }
    } else if (const int missing = AnyRemainingItemToPlace(); missing >= 0) {
        const DynamicPlacedItems& slot = poolPlacedItems.items[missing];
        show("Now Place " + SubCategoryName(slot.mainCat, slot.subCatId));
    } else if (!record.isCounterBuy) {
        show("Purchase Pool Counter");
    } else if (Water() == PoolWaterStatus::Empty) {
        show("Fill Water In The Pool");
        waterFillPump->PlayTriggerAnim(true);
    } else {
        candidate = LeisureStatus::Ready;
        if (!isPreparingPool) {
            hud.UpdateGameProgressText(false, "");
        } else {
            ShowReadyLine();
        }
    }
    // Before the purchase the status must stay Locked or NotPurchased; writing the candidate would
    // make the pool count as further along than it is.
    if (!IsPurchased()) {
        return;
    }
    // Has to be worked out before the next line overwrites the status, or the step to Ready could
    // no longer be seen.
    const bool becomesReady = candidate == LeisureStatus::Ready && Status() != LeisureStatus::Ready;
    record.poolStatus = int(candidate);
    if (candidate != LeisureStatus::Ready) {
        return;
    }
    record.isPoolReady = true;
    // A shut pool, as the ship's is in port, says only that it is shut and when it opens: ready would read as open.
    const bool isOpen = IsBusinessOpend() || (becomesReady && MayServe());
    if (isOpen && (becomesReady || IsPlayerAround())) {
        hud.DisplayInstructions("Pool is Ready");
    }
    GameObjectiveManager::instance->OnPerformTask("PoolRdy");
    GameManager::CallGoogleAnalytic("PoolRdy");
    DisableAskingPool();
    // Only the step to ready opens it: a pool that the player has closed stays closed.
    if (becomesReady && MayServe()) {
        // MayServe can pass here only because the record already says Ready. In port it fails, and
        // the pool becomes ready but stays shut.
        SetOpen(true);
        // The pool opens itself, so its lesson ends here rather than at its switch.
        GameTutorialManager& tutorial = *GameTutorialManager::instance;
        if (!tutorial.IsAreaTutorialComplete("Pool", "Open_Pool")) {
            tutorial.OnSubTaskComplete("Open_Pool", "PoolToggle", "Pool");
            tutorial.SetSubTaskToComplete("Pool", "Open_Pool");
        }
        tutorial.CheckDependentTutorialsToShow();
    }
}

void PoolManager::ShowReadyLine() const {
    if (!IsPlayerAround()) {
        return;
    }
    UIController& hud = *UIController::instance;
    if (IsBusinessOpend()) {
        // Nothing is pressed at the pool: the player is told so, and where the counter stands by the name that it
        // reads aimed at and the sign over it, on the side of the way in away from the valves, which the player
        // coming in meets first.
        hud.UpdateGameProgressText(true, kCounterLine);
    } else {
        // Shut, as the ship's pool is in port, it says so and where it opens.
        hud.UpdateGameProgressText(true, CruiseManager::instance
                                             ? "Pool is Closed. It opens at sea, on the next voyage."
                                             : "Pool is Closed. Open the pool on the computer's home page.");
    }
}

void PoolManager::OnPlaceItemInPool(CategoryName category, int subCatId, int itemId) {
    poolPlacedItems.Place(category, subCatId, itemId);
    CheckPoolProgress(true);
}

void PoolManager::OnRemoveItem(CategoryName category, int subCatId, int itemId) {
    // An item that isn't in the list changes nothing, so the check is skipped.
    if (poolPlacedItems.Remove(category, subCatId, itemId)) {
        CheckPoolProgress(true);
    }
}

void PoolManager::StoreTilePaint(std::vector<int>& ids, int indicaterId, int itemId) {
    // Load makes the list as long as the row of tiles, so a loaded tile's index fits. An index
    // outside it is not stored, though the sound and the check still follow.
    if (indicaterId >= 0 && indicaterId < int(ids.size())) {
        ids[indicaterId] = itemId;
    }
    SoundController::instance->OnPlayInteractionSound(paintToolSound);
    CheckPoolProgress(true);
}

void PoolManager::SetInnerTileItemId(int indicaterId, int itemId) {
    StoreTilePaint(poolSaveableData->innerTilesTextureIds, indicaterId, itemId);
}

void PoolManager::SetOuterTileItemId(int indicaterId, int itemId) {
    StoreTilePaint(poolSaveableData->outerTilesTextureIds, indicaterId, itemId);
}

void PoolManager::EnableAskingPool() {
    // The passengers ask only between the end of that tutorial and the pool being ready;
    // CheckPoolProgress hides them once it is.
    const bool asking = IsTutorialDone("caption_cruise_clean") && Status() != LeisureStatus::Ready;
    for (const Ref<Object>& passenger : askingPoolCustomers) {
        passenger->SetActive(asking);
    }
}

void PoolManager::DisableAskingPool() {
    for (const Ref<Object>& passenger : askingPoolCustomers) {
        passenger->SetActive(false);
    }
}

// The valves.

void PoolWaterPump::PlayTriggerAnim(bool on) {
    // Marks the valve as the next thing to use, by outline and, where there is one, an arrow. The
    // wheel itself is moved by Turn.
    ShowOutline(GetObject(), on);
    if (pointerArrow) {
        pointerArrow->SetActive(on);
    }
}

void PoolWaterPump::Turn(float fromZAngle, float toZAngle) {
    Start(RotateToAngle(fromZAngle, toZAngle));
}

Routine PoolWaterPump::RotateToAngle(float fromZAngle, float toZAngle) {
    // Read once, so that x and y keep their starting values and only z turns. From 0 to 360 the
    // wheel stands at 90 after a quarter of a second; from 360 to 0 it stands at 270.
    const Vec3 angles = wheel->LocalEuler();
    for (float elapsed = 0; elapsed < kValveSeconds; elapsed += Time::Delta()) {
        wheel->SetLocalEuler({angles.x, angles.y, fromZAngle + (toZAngle - fromZAngle) * elapsed / kValveSeconds});
        co_await NextFrame();
    }
    wheel->SetLocalEuler({angles.x, angles.y, toZAngle});
}

void PoolWaterPump::OnHoverItems() {
    // Nothing is pumped before the pool is bought.
    if (!PoolManager::instance->IsPurchased()) {
        return;
    }
    OfferInteraction(isThisWaterFillPump ? "Tap To Fill Water In The Pool" : "Tap To Empty The Pool");
}

void PoolWaterPump::OnInteract() {
    PoolManager& pool = *PoolManager::instance;
    if (!pool.IsPurchased()) {
        return;
    }
    const PoolWaterStatus water = pool.Water();
    // Each valve works in one state only: draining takes Dirty to Empty, filling takes Empty to
    // Filled. In the other states the valve just tells the player how the water stands, so clean
    // water can't be let out again.
    if (isThisWaterFillPump) {
        if (water == PoolWaterStatus::Empty) {
            pool.DoFillThePool();
        } else {
            Instruct(water == PoolWaterStatus::Dirty ? "The Pool Is Filled With Dirty Water."
                                                     : "The Pool Is Filled With Clean Water.");
        }
    } else if (water == PoolWaterStatus::Dirty) {
        pool.DoEmptyThePool();
    } else {
        Instruct(water == PoolWaterStatus::Empty ? "The Pool Is Already Empty."
                                                 : "Pool Is Already Filled With Clean Water.");
    }
}

// The counter.

void PoolCounter::OnHoverItems() {
    PoolManager& pool = *PoolManager::instance;
    if (!pool.IsPurchased()) {
        return;
    }
    if (pool.poolSaveableData->isCounterBuy) {
        // Swimmers pay here on their own: there is nothing for the player to do, so it is named and nothing is
        // offered, as a table is, nor does the label bear the hand of a thing to tap.
        UIController::instance->DisplayHoverObjectName("Pool Counter", true, HoverInstructionType::Unknown);
        UIController::instance->OnChangeInteraction(InteractType::Pick, false);
    } else {
        OfferPurchase("Buy The Pool Counter", 0, pool.counterPrice);
    }
    ShowOutline(GetObject(), true);
}

void PoolCounter::OnInteract() {
    PoolManager& pool = *PoolManager::instance;
    // A counter already bought is passed over, so tapping it again can't charge a second time.
    if (pool.IsPurchased() && !pool.poolSaveableData->isCounterBuy) {
        pool.OnCounterPurchase();
    }
}

void PoolCounter::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// Reports how far a task has already come by the pool's present state. OpenPool counts as done
// once the pool is bought, even if it is shut. With four slots and one of them empty,
// placeLaungers gives 3; extras have an item and so don't raise the number. An unknown task gives
// nullopt, which differs from a count of 0.
std::optional<int> PoolManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenPool") {
        return IsPurchased() ? 1 : 0;
    }
    if (taskId == "PoolRdy") {
        return Status() == LeisureStatus::Ready ? 1 : 0;
    }
    if (taskId == "placeLaungers") {
        return poolPlacedItems.mustPlacedItemsCount -
               int(std::ranges::count_if(poolPlacedItems.items, [](const auto& slot) { return slot.itemId < 0; }));
    }
    return std::nullopt;
}
