/*
 * Lets the player pick up, carry, put down and sell a bought item, and puts saved and previewed
 * ones in their place. Its state lives in the shared record itemsSavingProps: picking clears
 * isPlacedRight and positionSaved, putting down sets what applies, and OnSpawnSavedItem reads the
 * result at the next load. Items with canPlaceDynamically go through a placement that
 * OnPlaceItemDynamically ends in a room, on the trolley or wherever they stand; others are held
 * before the camera. A preview starts in PreviewItem and becomes a real item in PlacePreviewItem.
 */
#include "game/player/placable_item.h"

#include "engine/physics/collider.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/motel/room.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/player/trigger_area.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

/// The tutorial furnishes two rooms, and names the steps of each alike.
struct TutorialRoom {
    std::string prefix;
    std::string area;
};

TutorialRoom TutorialRoomFor(bool isSecondRoom) {
    return isSecondRoom ? TutorialRoom{"R2", "Room_2"} : TutorialRoom{"R1", "Room_1_Item"};
}

// The area id that makes ReportPlacingToTutorial use the R2 steps.
constexpr int kSecondRoom = 1;

} // namespace

void PlacableItem::OnHoverItems() {
    if (isPreviewingItem || !AreHandsEmpty()) {
        return;
    }
    // The label asks for a hold on a placed item because OnInteract does nothing with one.
    OfferInteraction((IsPlacedRight() ? "Tap And Hold To Pick " : "Tap To Pick ") + itemName);
    if (IsTutorialDone("Room_2")) {
        UIController::instance->UpdateSellingPrice(fmt::format("${}", itemSellPrice));
    }
    ShowOutline(GetObject(), true);
}

void PlacableItem::TurnOffOutline() {
    if (!objectDestroyed) {
        ShowOutline(GetObject(), false);
        UIController::instance->DisableSellBtn();
    }
}

// The order of the cases decides which message is shown: full hands come before the item's own
// state, and a placed item is passed over in silence.
void PlacableItem::OnInteract() {
    if (isPreviewingItem) {
        return;
    }
    if (HeldTool()) {
        Toast("Already Picked A Tool");
    } else if (HeldItem() || IsRidingTrolley()) {
        Toast("Item is already Selected");
    } else if (IsPlacedRight()) {
        return;
    } else if (IsDecorPreviewOn()) {
        Toast("Close Preview Mode To Pick!");
    } else {
        OnPickItem();
    }
}

void PlacableItem::SellItem() {
    if (isPreviewingItem) {
        Toast("Cannot Sell Preview Item!");
        return;
    }
    SellWithMachine();
}

void PlacableItem::OnPickItem() {
    if (isPreviewingItem) {
        return;
    }
    if (canPlaceDynamically) {
        LeaveRoom();
        // The exchange clears the flag and tells its old value. An item that was not placed right
        // is already listed in the inventory, and adding it again would count it twice.
        if (std::exchange(itemsSavingProps->isPlacedRight, false)) {
            PlayerInventoryManager::instance->OnAddItem(mainCat, SubCatId, itemId, GetObject(), true);
        }
        // In the hand it has no place worth saving. Throwing or parking it sets this again where
        // the spot matters.
        itemsSavingProps->positionSaved = false;
        OnStartItemPlacement();
        PlayHandSound(itemPickSound);
    } else {
        SetObjectToCam();
    }
    isAtTrolley = false;
    ReportPickToTutorial();
    BecomeHeldItem();
    OfferDecorButton(false);
}

void PlacableItem::BecomeHeldItem() {
    SetHeldItem(GetObject());
    ClearHoverLabel();
    UIController::instance->DisableSellBtn();
}

void PlacableItem::ThrowPickedObjects() {
    if (!canPlaceDynamically) {
        ItemPickandPlace::ThrowPickedObjects();
        return;
    }
    SnapToHand();
    Start(StartThrowRoutine(false));
    // Only in the storage room does a thrown item keep its pose. Elsewhere it stays loose, and the
    // next load treats it as having no place of its own.
    if (IsLastArea(AreaType::StorageRoom)) {
        SavePose();
        itemsSavingProps->positionSaved = true;
    }
    OnEndPlacement();
}

void PlacableItem::OnPlaceItemDynamically() {
    if (!isObjectInteracting || !canPlaceDynamically) {
        return;
    }
    if (!canPlaceObject) {
        Toast(RefusalWords());
        return;
    }
    if (!areaTriggers.empty()) {
        // When the room refuses the item, it stays in the hand and the placement goes on.
        if (!PlaceInArea()) {
            return;
        }
        ReportPlacingToTutorial(itemsSavingProps->placedAreaId == kSecondRoom);
    }
    SettleInPlace();
    SoundController::instance->PlayInGameSound(SoundController::instance->itemPlaceSound);
    if (IsPlacedRight()) {
        AnimatePlacement();
    }
}

// Returns false only when a room turns the item down. An item that does not belong in rooms is
// accepted where it is, and one outside any numbered area is parked.
bool PlacableItem::PlaceInArea() {
    if (objectRelatedTo != ObjectRelavance::Room) {
        return true;
    }
    if (const int roomIndex = FirstNumberedArea(); roomIndex >= 0) {
        return PlaceInRoom(roomIndex);
    }
    ParkInLastArea();
    return true;
}

// Zones without a room carry a negative id and are passed over, as are volumes that no longer
// exist. With ids -1, 2 and 5 the result is 2, so the order of areaTriggers decides where rooms
// overlap.
int PlacableItem::FirstNumberedArea() const {
    for (const Ref<Collider>& volume : areaTriggers) {
        if (const Ref<TriggerArea> area = volume ? volume->Get<TriggerArea>() : nullptr; area && area->areaId >= 0) {
            return area->areaId;
        }
    }
    return -1;
}

void PlacableItem::ParkInLastArea() {
    SetAtTrolley(IsLastArea(AreaType::Trolley));
    if (isAtTrolley) {
        // As a child of the trolley it moves along with it.
        GetObject().SetParent(LastArea()->GetObject());
    }
    // Also clears the flag when the item is put down in some other kind of area, so that it counts
    // as loose at the next load.
    itemsSavingProps->positionSaved = isAtTrolley || IsLastArea(AreaType::StorageRoom);
}

// Picking does not yet tell which room is meant, so the tutorial's progress decides. While Room_2
// is unfinished, picking Furniture_1_0 reports R2_Furniture_1_0 under R2Place_Furniture_1_0;
// afterwards the same pick reports the R1 steps.
void PlacableItem::ReportPickToTutorial() const {
    const auto [prefix, area] = TutorialRoomFor(!IsTutorialDone("Room_2"));
    const std::string key = itemsSavingProps->Key();
    const std::string task = prefix + "Place_" + key;
    const std::string subTask = prefix + "_" + key;
    if (!IsTutorialDone(area, task, subTask)) {
        GameTutorialManager::instance->OnSubTaskComplete(task, subTask, area);
    }
}

// Here the room is known from where the item was put, so the caller passes it instead of leaving
// it to the tutorial's progress.
void PlacableItem::ReportPlacingToTutorial(bool inSecondRoom) const {
    const auto [prefix, area] = TutorialRoomFor(inSecondRoom);
    const std::string key = itemsSavingProps->Key();
    const std::string task = prefix + "Place_" + key;
    if (!IsTutorialDone(area, task, prefix + "PlaceS_" + key)) {
        GameTutorialManager::instance->SetSubTaskToComplete(area, task, true, true);
    }
}

void PlacableItem::OnNewSpawnItem() {
    SetDefaultValues();
    saveInitialParent = false;
    // With full hands the new item is not activated and does not become the held one.
    if (!AreHandsEmpty()) {
        Toast("Item is already picked");
        return;
    }
    SetActive(true);
    if (canPlaceDynamically) {
        GetObject().SetLocalScale(normalScale);
        OnStartItemPlacement();
    } else {
        SnapToHand();
        UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    }
    BecomeHeldItem();
}

void PlacableItem::MoveToDeliverySpot() {
    Object& object = GetObject();
    // Detached first, so that a former parent such as the trolley no longer carries it along.
    object.SetParent(nullptr);
    object.SetPose({ItemsSavingManager::instance->itemsSpawnPoint->Position(), Euler(pickedAngle)});
    object.SetLocalScale(normalScale);
    // An item being placed lies on a layer that the aim ignores; without this it could not be
    // aimed at again.
    object.SetLayer(defaultLayer);
    itemCondition = ItemState::ready;
    ResetDynamicItemColliders(false, false);
    SetChildColliders(false);
}

// Unlike ThrowPickedObjects, this puts the item straight at the delivery point, with no throw and
// no saved pose.
void PlacableItem::OnResetItemToDelivery() {
    MoveToDeliverySpot();
    SetHeldItem(nullptr);
    UIController::instance->OnChangeInteraction(InteractType::Pick, true);
    OnEndPlacement();
}

void PlacableItem::OnSpawnSavedItem(Vec3 defaultPosition) {
    if (!canPlaceDynamically) {
        return;
    }
    SetDefaultValues();
    GetObject().SetLocalScale(normalScale);
    TakeSavedPose(defaultPosition);
    // An item whose area id gives no room still gets its pose, but joins no room.
    const Ref<Room> room = RoomAt(itemsSavingProps->placedAreaId);
    if (objectRelatedTo == ObjectRelavance::Room && room) {
        room->OnPlaceSavedItemInRoom(mainCat, SubCatId, itemId);
        MoveInto(*room);
    }
    ResetDynamicItemColliders(IsPlacedRight(), IsPlacedRight());
}

// Shared by restored items and accepted previews. The angle is read from the world rotation after
// the change of parent, and rotationAxis picks which of its three components counts.
void PlacableItem::MoveInto(Room& room) {
    GetObject().SetParent(room.roomProperties.placedItemParent);
    room.AddRoomItem(GetObject());
    // Picking it up again must not spin it round.
    currentRotation = GetObject().WorldEuler()[int(rotationAxis)];
}

void PlacableItem::PreviewItem(Object& pointToPlace, const ItemData& data) {
    SetDefaultValues();
    saveInitialParent = false;
    // While this is set, hovering, tapping, picking and selling are refused. PlacePreviewItem
    // clears it once the room has accepted the item.
    isPreviewingItem = true;
    itemCondition = ItemState::ready;
    SetActive(true);
    GetObject().PlaceAt(pointToPlace);
    GetObject().SetLocalScale(normalScale);
    SetSpawnedItemProp(data, GetObject());
    SetIdentity(data);
    ResetDynamicItemColliders(true, true);
    AnimatePlacement();
}

void PlacableItem::PlacePreviewItem(int roomIndex) {
    // The index must name an existing room, as the result is used without a test.
    Room& room = *RoomAt(roomIndex);
    if (!room.OnPlaceItemInRoom(mainCat, SubCatId, itemId)) {
        Log::Error("Should Not Come In Here At Placeing Item In Room " + GetObject().name);
        return;
    }
    itemsSavingProps->placedAreaId = roomIndex;
    itemsSavingProps->isPlacedRight = true;
    isPreviewingItem = false;
    MoveInto(room);
    // Saved after MoveInto, so the record holds the pose that the item has as a child of the room.
    SavePose();
    ReportPlacingToTutorial(false);
    GetObject().SetLayer(defaultLayer);
}

void PlacableItem::SavePreviewItem(int roomIndex) {
    // Writes the room and the flag itself, so the listed record is complete without relying on
    // PlacePreviewItem having set them.
    itemsSavingProps->placedAreaId = roomIndex;
    itemsSavingProps->isPlacedRight = true;
    itemsSavingProps->isXpGiven = true;
    AddItemToSavingList();
    // After the listing, which gives the record a spot at the delivery point.
    SavePose();
}
