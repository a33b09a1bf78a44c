/*
 * Carries products from delivery to the store's racks. A tray joins its store however it is
 * spawned, then is held by the player or claimed by a stocker, and a routine moves its products to
 * shelves one by one. Store record, saved count and the tray's children change in step. An emptied
 * tray leaves the save list, the store and the player's hands before it is destroyed.
 */
#include "game/retail/product_tray.h"

#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_announcement_manager.h"
#include "game/goods/hands.h"
#include "game/player/player_interaction.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/store.h"
#include "game/retail/store_rack.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kPlacementDelay = 0.2f;
}

// Shared by all three ways of spawning, and run first in each, so the store knows the tray even
// when the player's hands turn out to be full.
void ProductTray::JoinStore() {
    saveInitialParent = false;
    SetDefaultValues();
    Store::Of(objectRelatedTo)->AddStoreDeliveredItem(*this);
}

void ProductTray::OnNewSpawnItem() {
    JoinStore();
    if (!AreHandsEmpty()) {
        Toast("Item is already picked");
        return;
    }
    SetActive(true);
    SetObjectToCam();
    SetHeldItem(GetObject());
}

void ProductTray::OnStockerSpawnItem() {
    JoinStore();
    // Claimed from the start, so the player cannot pick it up and no other stocker takes it.
    isStockerOccupyObject = true;
}

void ProductTray::OnSpawnSavedItem(Vec3 defaultPosition) {
    JoinStore();
    GetObject().SetPosition(defaultPosition);
    // The tray comes with its products, and the surplus is removed: with 12 on it and a saved
    // count of 5, seven go. A negative count is treated as 0, so the loop ends at an empty tray.
    while (GetObjectsCount() > std::max(0, itemsSavingProps->itemCount)) {
        Object& shelved = productsContaienr->Child(0);
        // Detached first, so the count falls in this very pass whenever the destruction takes
        // effect; the loop depends on it.
        shelved.SetParent(nullptr);
        shelved.Destroy();
    }
}

bool ProductTray::IsHeld() const {
    return HeldItem().Get() == &GetObject();
}

bool ProductTray::CanStockerOccupyObject() const {
    return IsActive() && !isStockerOccupyObject && !isInRoom && !IsHeld();
}

// Stopping the routine midway skips the line in it that frees the rack, so the rack is freed here.
// Does no harm when nothing is being placed.
void ProductTray::StopPlacing() {
    placing.Stop();
    if (fillingRack) {
        std::exchange(fillingRack, nullptr)->isFillingRack = false;
    }
}

void ProductTray::OnDisable() {
    StopPlacing();
}

void ProductTray::OnStockerFreeObject() {
    StopPlacing();
    // An empty tray has no further use and is removed; one with products left goes back into the
    // world at its normal scale, free to be picked up.
    if (GetObjectsCount() == 0) {
        OnRemoveRack();
        return;
    }
    isStockerOccupyObject = false;
    GetObject().SetParent(nullptr);
    GetObject().SetLocalScale(normalScale);
    ResetDynamicItemColliders(false, true);
}

void ProductTray::PlaceItemsInRack(StoreRack& rack, Ref<StoreRackShelf> shelf) {
    if (!IsPlacingProducts()) {
        // Set before the routine starts, because the routine marks this rack as being filled.
        fillingRack = rack;
        placing = Start(PlaceItemsOnRack(shelf));
    }
}

void ProductTray::OnStartPlacingObject(StoreRack& rack) {
    isStockerPlacingItems = true;
    PlaceItemsInRack(rack, nullptr);
}

// With a shelf given, fills only that one. Otherwise the rack is asked again for each product, so
// the filling moves on when a shelf is full. Ends when the tray is empty or no room is left, and
// leftover products stay on the tray.
Routine ProductTray::PlaceItemsOnRack(Ref<StoreRackShelf> onlyShelf) {
    const ItemData& item = *GameManager::instance->GetItem(Key());
    fillingRack->isFillingRack = true;
    bool hasMoved = false;
    while (GetObjectsCount() > 0) {
        const Ref<StoreRackShelf> shelf = onlyShelf ? onlyShelf : fillingRack->ShelfFor(Key());
        if (!shelf || shelf->RoomFor(Key()) == 0) {
            break;
        }
        // The store's record and the tray's change together, so that no save has a product twice.
        Store::Of(objectRelatedTo)->OnAddItem(shelf->AddItemToShelf(productsContaienr->Child(0), item));
        itemsSavingProps->itemCount = GetObjectsCount();
        // An empty tray must not come back on the next load, so it leaves the save list here and
        // not only after the closing wait.
        if (GetObjectsCount() == 0) {
            RemoveItemFromSavingList();
        }
        if (!isStockerPlacingItems) {
            SoundController::instance->OnPlayInteractionSound(placeItemSound);
        }
        hasMoved = true;
        co_await Seconds(kPlacementDelay);
    }
    // The rack is free again as soon as the last product has been handed over, before the wait
    // below.
    std::exchange(fillingRack, nullptr)->isFillingRack = false;
    if (hasMoved) {
        if (!isStockerPlacingItems) {
            ReportPlacement();
        }
        // Tops up the last pause to a full kGlideSeconds before the tray can be destroyed.
        co_await Seconds(kGlideSeconds - kPlacementDelay);
    }
    if (GetObjectsCount() == 0) {
        OnRemoveRack();
    }
}

void ProductTray::OnRemoveRack() {
    // Both the placing routine and a stocker letting go can end up here; the flag lets the
    // removal, the XP and the task count once.
    if (std::exchange(objectDestroyed, true)) {
        return;
    }
    const ItemData& item = *GameManager::instance->GetItem(Key());
    RemoveItemFromSavingList();
    PlayerInventoryManager::instance->OnRemoveItem(item, GetObject(), true);
    Store::Of(objectRelatedTo)->RemoveStoreDeliveredItem(*this);
    // XP of half the item's price is for the player's own work, not for what a stocker has placed.
    if (!isStockerPlacingItems) {
        GrantXp(item.itemPrice / 2, false);
    }
    // The hands are emptied before the object is destroyed, so that they do not go on holding it.
    if (IsHeld()) {
        SetHeldItem(nullptr);
        PlayerInteraction::instance->CheckToUpdateMiniInventory();
        UIController::instance->EnableThrowBtn(false);
    }
    if (!IsTutorialDone("SuperStore")) {
        ReportStoreTutorialStep(*this, "_ItemPlace_", "_ItemPlace_");
        GameTutorialManager::instance->MarkPreviousTasksComplete("SuperStore", "Store_ItemPlace_Products_1_0");
        AnnounceFirstStock();
    }
    GameObjectiveManager::instance->OnPerformTask(ObjectiveTask());
    GetObject().Destroy();
}

void ProductTray::OnHoverItems() {
    if (AreHandsEmpty() && !isStockerOccupyObject) {
        OfferInteraction("Tap To Pick" + itemName, HoverInstructionType::Unknown);
        OfferSale(*this);
        ShowOutline(GetObject(), true);
    }
}

void ProductTray::OnInteract() {
    if (isStockerOccupyObject || !AreHandsEmpty()) {
        Toast(isStockerOccupyObject ? "Restocker Will Pick This Item" : "Item is already picked");
        return;
    }
    SetObjectToCam();
    // A tray in the player's hands belongs to no room; where it lands is worked out anew when it
    // is thrown.
    isInRoom = false;
    SetHeldItem(GetObject());
    ReportStoreTutorialStep(*this, "_ItemPlace_", "_ItemPick_");
}

void ProductTray::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

// Shows the message as well as answering, so callers need only stop. It keeps a tray from being
// thrown or reset while its products are moving to a rack.
bool ProductTray::RefuseWhilePlacing() const {
    if (IsPlacingProducts()) {
        Toast("Products Placing On Rack");
    }
    return IsPlacingProducts();
}

void ProductTray::ThrowPickedObjects() {
    if (!RefuseWhilePlacing()) {
        ItemPickandPlace::ThrowPickedObjects();
        // Looked up from the player's room after the throw. A tray left in a room is not offered
        // to stockers, see CanStockerOccupyObject.
        isInRoom = bool(PlayersRoom());
    }
}

void ProductTray::OnResetItemToDelivery() {
    if (!RefuseWhilePlacing()) {
        DropAtDeliverySpot(*this);
    }
}

void ProductTray::SellItem() {
    // The stocker's claim is only named as the reason when CheckForSellItem returns nothing;
    // otherwise SellWithMachine takes over.
    if (isStockerOccupyObject && CheckForSellItem().empty()) {
        Toast("Occupied By Stocker");
    } else {
        SellWithMachine();
    }
}

void ProductTray::OnSellItem() {
    // The store forgets the tray before the base class completes the sale.
    Store::Of(objectRelatedTo)->RemoveStoreDeliveredItem(*this);
    ItemPickandPlace::OnSellItem();
}

void StoreItemDeliveryRack::ReportPlacement() const {
    GameManager::CallGoogleAnalytic("StoreItmPlac_" + itemsSavingProps->Key());
}

// Joins category and subcategory with an underscore, and the objective's task id has to match that
// form exactly.
std::string StoreItemDeliveryRack::ObjectiveTask() const {
    return fmt::format("{}_{}", NameOf(mainCat), SubCatId);
}

void StoreItemDeliveryRack::AnnounceFirstStock() const {
    // Without an announcer the first stocking simply passes in silence.
    if (const Ref<CruiseAnnouncementManager> announcer = CruiseAnnouncementManager::Instance) {
        announcer->PlayCustomAnnouncement(announcer->SuperStoreOpenAnnouncement);
    }
}

void ClothStoreItemDeliveryRack::ReportPlacement() const {
    GameManager::CallFireBase("ClthStoreItmPlac_" + itemsSavingProps->Key());
}
