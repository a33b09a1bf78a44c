/*
 * Shows the furniture sets that can be bought and orders the chosen one. One button per set is
 * built over several frames, then the first set is selected; pressing a button stores its index
 * and fills the detail view from that set. The purchase and the detail view both go by this stored
 * index, and both look up the set's items in the game's item data, passing over those not found.
 */
#include "game/motel/room_collection_ui_manager.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/goods/box_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// Spreads the building of the buttons: with 12 sets, the routine pauses after the 5th and the
// 10th.
constexpr size_t kButtonsPerFrame = 5;

ItemData* FindItem(const RoomCollectionItems& used) {
    return GameManager::instance->GetItem(CategoryName::Furniture, used.subCatId, used.itemId);
}

} // namespace

void RoomCollectionCatalogue::OnHoverItems() {
    OfferInteraction("Tap To Browse Furniture Sets!");
    ShowOutline(GetObject(), true);
}

void RoomCollectionUIManager::OnCreate() {
    instance = this;
}

void RoomCollectionUIManager::OnFirstFrame() {
    Start(InitializeRoomsCollectionUI());
}

Routine RoomCollectionUIManager::InitializeRoomsCollectionUI() {
    for (int index = 0; index < int(roomCollections.size()); ++index) {
        RoomCollectionRow& row = *collectionRoomBtnRef.Spawn(collectionsListCntnr).Get<RoomCollectionRow>();
        // The index is captured by value, as the loop variable is gone by the time a button is
        // pressed. It matches the button's place in collectionBtns, on which the selection markers
        // rely.
        row.button->onClick.Connect(this, [this, index] { OnPressRoomCollection(index); });
        row.picture->sprite = roomCollections[index].displayImage;
        Localize(row.name, roomCollections[index].collectionName);
        collectionBtns.push_back(row);
        if (collectionBtns.size() % kButtonsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    OnPressRoomCollection(0);
}

void RoomCollectionUIManager::OnPressRoomCollection(int index) {
    // Stores the new index and compares the old one in a single step, so pressing the selected set
    // again rebuilds nothing.
    if (std::exchange(curCollectionIndex, index) == index) {
        return;
    }
    for (int i = 0; i < int(collectionBtns.size()); ++i) {
        collectionBtns[i]->selectionMarker->SetActive(i == index);
    }
    SetSelectedCollectionItems(roomCollections.at(index));
}

void RoomCollectionUIManager::SetSelectedCollectionItems(const RoomCollection& collection) {
    Localize(curCollectionName, collection.collectionName);
    Localize(curCollectionTypeText, collection.collectionType);
    curCollectionDisplayImg->sprite = collection.displayImage;
    curCollectionPriceText->text = std::to_string(collection.collectionPrice);

    Object& rows = *curCollectionItemsCntnr;
    int shown = 0;
    for (const RoomCollectionItems& used : collection.usedItems) {
        if (const ItemData* item = FindItem(used)) {
            // Rows from the previous set are reused before new ones are spawned. As shown grows
            // only for items that were found, the used rows stay together at the front.
            Object& object = shown < rows.ChildCount() ? rows.Child(shown) : curCollectionItemBtnRef.Spawn(rows);
            RoomCollectionRow& row = *object.Get<RoomCollectionRow>();
            row.picture->sprite = item->itemSprite;
            Localize(row.name, item->itemName);
            row.count->text = fmt::format("x{}", used.itemCount);
            ++shown;
        }
    }
    // Hides leftovers: after a set of 6 items, one of 4 leaves rows 4 and 5 inactive for later
    // use. Reused rows that had been hidden are switched on again.
    for (int i = 0; i < rows.ChildCount(); ++i) {
        rows.Child(i).SetActive(i < shown);
    }
}

void RoomCollectionUIManager::OnPressPurchaseCollection() {
    const RoomCollection& collection = roomCollections.at(curCollectionIndex);
    // Until then the tutorial refuses every box but its own.
    if (!IsTutorialDone("Room_2")) {
        Toast("Follow Tutorial Instructions!");
        return;
    }
    // Cash equal to the price is enough. The check comes before ChangeCash, so a refused order
    // costs nothing.
    if (GameController::instance->gameData.playerCash < collection.collectionPrice) {
        UIController::instance->EnableNoCashPanel();
        return;
    }
    ChangeCash(-collection.collectionPrice);
    Toast("Collection Items Will Be Delivered Shortly!");
    std::vector<BoxDataToSpawn> order;
    for (const RoomCollectionItems& used : collection.usedItems) {
        if (ItemData* item = FindItem(used)) {
            order.push_back({item, used.itemCount});
        }
    }
    // The order carries a negative id: index 0 becomes -1 and index 2 becomes -3. Without the
    // added 1, the first set would get 0 and not be negative.
    DeliveryTruckManager::instance->PlaceRoomCollectionDelivery(order, -(curCollectionIndex + 1));
}

// Expects the plain index from 0, not the negative id of an order. Anything out of range gives an
// empty Prefab.
Prefab RoomCollectionUIManager::GetCollectionBox(int collectionId) const {
    return collectionId >= 0 && collectionId < int(roomCollections.size()) ? roomCollections[collectionId].box
                                                                           : Prefab();
}
