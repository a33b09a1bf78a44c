/*
 * Takes a boxed item from the delivery truck through the player's hands to the floor, a trolley or
 * a rack, until it is opened, sold or taken by a stocker. OnInteract first asks PickRefusal, then
 * undoes whatever place the box had, and only then puts it in the hand; LeaveHands is the shared
 * way out again. The delivery status, the parent object and the saving record together say where
 * the box is, so a move has to update them together. The record sits in the general saving list,
 * except on a rack, when the storage room's list holds it.
 */
#include "game/goods/box.h"

#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/goods/box_manager.h"
#include "game/goods/delivery_truck.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/goods/hands.h"
#include "game/goods/storage_room_manager.h"
#include "game/player/player_interaction.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/player_vechicle.h"
#include "game/player/tool_action.h"
#include "game/player/trigger_area.h"
#include "game/progression/env_specific_tutorial.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {
/// The tutorial's second room takes its boxes in this order.
constexpr const char* kSecondRoomPaints[] = {"Paint_0_4", "Paint_1_1", "Paint_2_0"};
constexpr int kBoxPointerStep = 1;
} // namespace

// Keeps a pointer to the item data, not a copy, so that data must outlive the box: saving, opening
// and tutorial reports still read it much later.
void Box::RefrenceBoxItemData(const ItemData& item) {
    itemData = &item;
    SetIdentity(item);
    for (const Ref<Image>& label : boxItemImages) {
        label->sprite = item.itemSprite;
    }
    saveInitialParent = false;
    SetDefaultValues();
    BoxManager::instance->OnAddBox(*this);
}

void Box::SaveDeliveredBox() {
    UpdateItemSavingData(ItemSavingProps::For(*itemData));
    itemsSavingProps->isInBox = true;
    AddItemToSavingList();
}

// Runs for a box leaving the truck and for one leaving a rack. It clears the parent, so it has to
// come before the box is attached to the hand.
void Box::OnBoxDelivered() {
    boxCurrentStatus = BoxDeliveryStatus::Delivered;
    GetObject().SetParent(nullptr);
    PlayerInventoryManager::instance->OnAddItem(*itemData, GetObject(), true);
}

void Box::OnSpawnSavedItem(Vec3 defaultPosition) {
    boxCurrentStatus = BoxDeliveryStatus::Delivered;
    TakeSavedPose(defaultPosition);
    // Older versions left a box marked as shelved after it had been taken off its rack, and then never showed it again.
    itemsSavingProps->isPlacedRight = false;
    // -1 stands for no rack: OnPlaceInRack writes the rack's id here, and TakeOffRack puts -1
    // back.
    itemsSavingProps->itemUniqueId = -1;
}

void Box::OnHoverItems() {
    if (AreHandsEmpty()) {
        OfferInteraction("Tap to Pick Box!");
        OfferSale(*this);
        ShowOutline(GetObject(), IsTutorialDone("Room_2"));
    }
}

void Box::TurnOffOutline() {
    ShowOutline(GetObject(), false);
    UIController::instance->DisableSellBtn();
}

// Changes nothing and returns the words to show, or an empty string when the box may be picked.
// The first reason that applies wins, so the order of the checks decides what the player reads.
std::string Box::PickRefusal() const {
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const GameController& game = *GameController::instance;
    if (IsDecorPreviewOn()) {
        return "Close Preview Mode First!";
    }
    if (!tutorial.IsAreaTutorialComplete("Room_1_Decor")) {
        return "Follow Tutorial Instructions!";
    }
    // Finds the first paint whose lesson is unfinished. With Paint_0_4 done and Paint_1_1 not, it
    // points at index 1: Paint_2_0 at index 2 is refused, Paint_0_4 at index 0 passes. A key
    // outside the list searches to the end, index 3, and is refused too, until all three lessons
    // are done and the check drops out.
    const auto expected = std::ranges::find_if(kSecondRoomPaints, [&](const std::string& key) {
        return !tutorial.IsAreaTutorialComplete("Room_2", "R2BoxPick_" + key);
    });
    // A second box of an earlier paint may be what the inventory hands out while that paint's lesson still runs.
    if (expected != std::end(kSecondRoomPaints) &&
        std::ranges::find(kSecondRoomPaints, itemsSavingProps->Key()) > expected) {
        return "Follow Tutorial Instructions!";
    }
    if (isStockerOccupyBox) {
        return "Stocker Is Picking This Box";
    }
    if (boxCurrentStatus == BoxDeliveryStatus::InTransit) {
        return "Box Is In Transit";
    }
    // Free hands may take a box that still awaits pickup, as OnInteract then completes its
    // delivery. Below this, that status only chooses the wording for full hands.
    if (!game.currentPickedTool && !game.IsAlreadyPickedItem() && !game.IsMountedOnTrolley()) {
        return {};
    }
    if (boxCurrentStatus == BoxDeliveryStatus::AwaitingPickup) {
        return "Box Delivery Process Not Completed Yet";
    }
    return game.currentPickedTool ? "Already Picked A Tool" : "Item Already Picked";
}

void Box::OnInteract() {
    if (const std::string refusal = PickRefusal(); !refusal.empty()) {
        Toast(refusal);
        return;
    }
    // Each of these does nothing unless the box is in that place. Both come before
    // SetBoxToCamChild, since they detach the box from its parent.
    TakeOffTruck();
    TakeOffRack();
    SetActive(true);
    OnStartItemPlacement();
    SetBoxToCamChild();
    PlayHandSound(itemPickSound);
    isAtTrolley = false;
    isBoxInRoom = false;
    SetHeldItem(GetObject());
    OfferDecorButton(false);
    UIController::instance->boxOpenBtn->SetActive(true);
    ClearHoverLabel();
    ReportPickToTutorial();
}

void Box::TakeOffTruck() {
    if (boxCurrentStatus != BoxDeliveryStatus::AwaitingPickup) {
        return;
    }
    SaveDeliveredBox();
    OnBoxDelivered();
    DeliveryTruckManager::instance->RemovePlacedDeliveryItem(int(mainCat), SubCatId, itemId);
    DeliveryTruckManager::instance->currentActiveTruck->RemoveItemFromDeliveryData(*this);
}

void Box::SetBoxToCamChild() {
    SnapToHand();
    // Without its colliders it would never hear that it has left them.
    invalidTriggeredColliders.clear();
    placableTriggerColliders.clear();
    doorPassages.clear();
    areaTriggers.clear();
    UpdateItemVisibility(true);
}

// Goes by the parent, not by the held item: a box previewed at a spot has not been let go yet, and
// OnPlaceItemDynamically must tell the two apart.
bool Box::IsInHands() const {
    return GetObject().Parent() == GameController::instance->parentOFPickedObj;
}

void Box::RepositionObject(const std::vector<PlacementRayHitData>& hits) {
    // Only the first hit counts, so a placeable surface behind something else is no target. The
    // emptiness test must stay first, because front() on an empty vector is undefined.
    const bool hasTarget = !hits.empty() && std::ranges::count(placableTags, hits.front().hitCollider->Tag()) > 0;
    UIController::instance->EnableDynamicPlacingBtns(hasTarget);
    if (!hasTarget) {
        SetBoxToCamChild();
        return;
    }
    if (IsInHands()) {
        MakeGhost();
        GetObject().SetLocalScale(normalScale);
        UpdatePreviewObjectRotation();
    }
    ItemPickandPlace::RepositionObject(hits);
}

void Box::OnPlaceItemDynamically() {
    if (!isObjectInteracting) {
        return;
    }
    if (IsInHands()) {
        // The press is meant for what is aimed at: a shelf, or a door.
        PlayerInteraction::instance->OnInteract();
        return;
    }
    if (!canPlaceObject) {
        Toast(RefusalWords());
        return;
    }
    // On a trolley the box becomes a child of that area's object, which is how
    // OnStockerOccupyObject finds the trolley later.
    SetAtTrolley(IsLastArea(AreaType::Trolley));
    if (isAtTrolley) {
        GetObject().SetParent(LastArea()->GetObject());
    }
    SettleInPlace();
    LeaveHands();
    itemsSavingProps->positionSaved = true;
}

void Box::ReportPickToTutorial() const {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const std::string key = itemsSavingProps->Key();
    tutorial.OnActionBtnPressed("Box_Interact");
    if (!tutorial.IsAreaTutorialComplete("Room_2")) {
        tutorial.SetSubTaskToComplete("Room_2", "R2_OrderBlitz");
        tutorial.OnSubTaskComplete("R2BoxPick_" + key, "R2Box_" + key, "Room_2");
    }
    ReportStoreTutorialStep(*this, "_Box_", "_BoxPick_");
    if (EnvSpecificTutorial::instance) {
        EnvSpecificTutorial::instance->OnCompleteTutorial(kBoxPointerStep);
    }
}

// Swaps the box for its item in the world, the saving list and the inventory. Without a model it
// returns null before anything has changed. Callers go on using the box afterwards, for its key
// and to leave the hands, so its removal must not free it at once.
Ref<ItemPickandPlace> Box::Unpack() {
    if (!itemData->itemPrefab) {
        Log::Error(fmt::format("Item {} has no model, so its box stays closed", itemsSavingProps->Key()));
        return nullptr;
    }
    const Ref<ItemPickandPlace> item = itemData->itemPrefab.Spawn(Pose{Position()}).Get<ItemPickandPlace>();
    item->SetIdentity(*itemData);
    item->UpdateItemSavingData(ItemSavingProps::For(*itemData));
    item->AddItemToSavingList();
    RemoveItemFromSavingList();
    PlayerInventoryManager::instance->OnReplaceItem(*itemData, GetObject(), item->GetObject());
    BoxManager::instance->OnRemoveBox(*this);
    return item;
}

void Box::SpawnFurnitureItems() {
    const Ref<ItemPickandPlace> item = Unpack();
    // Stopping before LeaveHands keeps a box that cannot be opened in the player's hand.
    if (!item) {
        return;
    }
    LeaveHands();
    item.As<IRuntimeSpawn>()->OnNewSpawnItem();
    OfferDecorButton(false);
    ReportOpeningToTutorial();
    GameTutorialManager::instance->OnActionBtnPressed("Box_Open");
}

Ref<ItemPickandPlace> Box::OnRestockerOpenBox() {
    const Ref<ItemPickandPlace> item = Unpack();
    item->OnStockerSpawnItem();
    // A stocker's box does not pass through OnInteract, so the pick step is reported here along
    // with the opening.
    ReportStoreTutorialStep(*this, "_Box_", "_BoxPick_");
    ReportOpeningToTutorial();
    return item;
}

void Box::ReportOpeningToTutorial() const {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    if (!tutorial.IsAreaTutorialComplete("Room_2")) {
        const std::string key = itemsSavingProps->Key();
        tutorial.OnSubTaskComplete("R2BoxPick_" + key, "R2Open_" + key, "Room_2");
        tutorial.OnSubTaskComplete("R2Place_" + key, "R2_" + key, "Room_2");
        if (mainCat == CategoryName::Paint) {
            tutorial.OnSubTaskComplete("R2Place_" + key, "R2_Open_" + key, "Room_2");
        }
        // PickRefusal looks up this same key: opening the Paint_0_4 box marks R2BoxPick_Paint_0_4,
        // which lets Paint_1_1 be picked next.
        tutorial.SetSubTaskToComplete("Room_2", "R2BoxPick_" + key);
    }
    ReportStoreTutorialStep(*this, "_Box_", "_BoxOpen_");
    ReportStoreTutorialStep(*this, "_ItemPlace_", "_ItemPick_");
}

// Clears only the hand and its buttons. Where the box ends up is for the caller to settle.
void Box::LeaveHands() {
    SetHeldItem(nullptr);
    OnEndPlacement();
    UIController::instance->boxOpenBtn->SetActive(false);
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
}

void Box::ThrowPickedObjects() {
    // Brings a previewed box back to the hand, so that the throw starts from there.
    SetBoxToCamChild();
    Start(StartThrowRoutine(true));
    LeaveHands();
    if (StorageRoomManager::IsAtStorage()) {
        itemsSavingProps->positionSaved = true;
    }
    // Taken from the room the player stands in, not from where the box lands. While it is true,
    // CanStockerOccupyObject keeps stockers off the box.
    isBoxInRoom = bool(PlayersRoom());
}

void Box::OnResetItemToDelivery() {
    LeaveHands();
    DropAtDeliverySpot(*this);
    SetActive(false);
}

void Box::OnPlaceInRack(int rackId, Object& slot) {
    LeaveHands();
    SitOn(slot);
    MarkPlacedRight();
    SavePose();
    itemsSavingProps->itemUniqueId = rackId;
    // The same record moves from the general list to the rack's, already carrying its pose and
    // rack id. TakeOffRack reverses this; in both lists at once, the box would be recorded twice.
    RemoveItemFromSavingList();
    StorageRoomManager::instance->AddRackPlacedItem(itemsSavingProps);
}

void Box::SitOn(Object& slot) {
    boxCurrentStatus = BoxDeliveryStatus::Delivered;
    itemCondition = ItemState::ready;
    GetObject().SetParent(slot);
    GetObject().PlaceAt(slot);
    // Set after the parent, because a local scale is relative to the slot.
    GetObject().SetLocalScale(normalScale);
    GetObject().SetLayerOfTree(defaultLayer);
    ResetDynamicItemColliders(true, true);
}

void Box::TakeOffRack() {
    if (!IsPlacedRight()) {
        return;
    }
    StorageRoomManager::instance->RemoveRackPlacedItem(itemsSavingProps);
    itemsSavingProps->isPlacedRight = false;
    itemsSavingProps->itemUniqueId = -1;
    AddItemToSavingList();
    OnBoxDelivered();
}

void Box::SellItem() {
    std::string refusal = CheckForSellItem();
    // A box on a rack counts as delivered and can be sold; one still on the truck or in transit
    // cannot.
    if (refusal.empty() && (isStockerOccupyBox || boxCurrentStatus != BoxDeliveryStatus::Delivered)) {
        refusal = "Cannot Sell This Box";
    }
    if (!refusal.empty()) {
        Toast(refusal);
        return;
    }
    TakeOffRack();
    SellWithMachine();
    BoxManager::instance->OnRemoveBox(*this);
}

bool Box::CanStockerOccupyObject() const {
    return !isStockerOccupyBox && !isBoxInRoom && HeldItem<Box>().Get() != this &&
           boxCurrentStatus == BoxDeliveryStatus::Delivered;
}

void Box::OnStockerOccupyObject() {
    // From here PickRefusal turns the player away and no second stocker can claim the box.
    isStockerOccupyBox = true;
    TakeOffRack();
    // A box that was on a rack has just lost its parent, so this finds only a trolley, and sets
    // the box down at its throw point.
    if (const Ref<PlayerVechicle> trolley = GetObject().GetInParent<PlayerVechicle>()) {
        isAtTrolley = false;
        GetObject().SetParent(nullptr);
        GetObject().PlaceAt(*trolley->itemsThrowPoint);
        ResetDynamicItemColliders(false, true);
    }
}

void Box::OnStockerFreeObject() {
    isStockerOccupyBox = false;
    // It is in the inventory now, and another box may have been put in its slot.
    SetActive(false);
}
