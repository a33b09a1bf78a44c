/*
 * Keeps one row of slots and what lies in them. The children of placersContainer become the slots
 * on creation, and a slot is free while its placedItemProps is null; room, percentage and price
 * tag all follow from that. AddItemToShelf makes a new product record, SpawnItemOnShelf puts back
 * a saved one, and both redraw the price, as removal does. A tap is checked against the rack and
 * the shelf's present product before the held tray is told to place its items.
 */
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/goods/hands.h"
#include "game/retail/product_tray.h"
#include "game/retail/store_rack.h"
#include "game/retail/till.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr int kLooksFullPercent = 60;
constexpr int kLooksStockedPercent = 10;
} // namespace

void StoreRackShelf::OnCreate() {
    // The order of the children matters: a slot's index is saved as rackPlaceId, so reordering
    // them would move saved products.
    for (Object* slot : placersContainer->Children()) {
        shelfItemPlacers.push_back({.itemPlacerPoint = slot});
    }
    SetShelfItemPrice();
}

StoreRack& StoreRackShelf::OwnRack() const {
    // The cast is unchecked, so a shelf must be contained in a StoreRack and no other kind of
    // rack.
    return static_cast<StoreRack&>(*containingRack);
}

Product StoreRackShelf::FirstProduct() const {
    for (const RackItemPlacers& slot : shelfItemPlacers) {
        if (slot.placedItemProps) {
            return slot.placedItemProps;
        }
    }
    return nullptr;
}

std::string StoreRackShelf::ProductName() const {
    const Product product = FirstProduct();
    return product ? GameManager::instance->GetItem(product->Key())->itemName : "";
}

int StoreRackShelf::RoomFor(ItemKey item) const {
    // The first product is looked at where it lies, rather than shared.
    const auto held = std::ranges::find_if(shelfItemPlacers,
                                           [](const RackItemPlacers& slot) { return slot.placedItemProps != nullptr; });
    // With 12 slots and 5 of them filled, the same item gets 7 and another item 0; an empty shelf
    // gives all 12 to whatever is asked about.
    return held == shelfItemPlacers.end() || held->placedItemProps->Key() == item ? GetAvailableSlotCount() : 0;
}

int StoreRackShelf::GetAvailableSlotCount() const {
    return int(std::ranges::count(shelfItemPlacers, nullptr, &RackItemPlacers::placedItemProps));
}

int StoreRackShelf::GetProductsPercentage() const {
    return RoundToInt(float(GetTotalSlots() - GetAvailableSlotCount()) / float(GetTotalSlots()) * 100);
}

Product StoreRackShelf::AddItemToShelf(Object& model, const ItemData& item) {
    // The caller must know that a slot is free, since the result is used unchecked.
    const auto slot = std::ranges::find(shelfItemPlacers, nullptr, &RackItemPlacers::placedItemProps);
    slot->placedItemRef = model;
    slot->placedItemProps = std::make_shared<SuperStoreItems>(SuperStoreItems{
        .catId = int(item.mainCatID),
        .subCatId = item.subCatID,
        .itemId = item.itemID,
        .rackId = containingRack->Id(),
        .shelfId = shelfIndex,
        .rackPlaceId = int(slot - shelfItemPlacers.begin()),
        .sellingPrice = ShelfPrice(item.itemSellingPrice),
    });
    SetShelfItemPrice();

    // The parent is set first because the tweens aim at zero position and rotation relative to the
    // slot.
    model.SetParent(slot->itemPlacerPoint);
    model.SetLayerOfTree(slot->itemPlacerPoint->Layer());
    Tween::MoveLocal(model, {}, ProductTray::kGlideSeconds).With(Ease::OutCubic);
    Tween::RotateLocal(model, {}, ProductTray::kGlideSeconds).With(arrivalTurn);
    Tween::Scale(model, Vec3(1), ProductTray::kGlideSeconds).With(Ease::OutCubic);
    return slot->placedItemProps;
}

void StoreRackShelf::SpawnItemOnShelf(const Product& product) {
    // A place beyond the row or already taken is skipped with a warning, so the product that came
    // first keeps its slot.
    if (product->rackPlaceId >= GetTotalSlots() || shelfItemPlacers[product->rackPlaceId].placedItemProps) {
        Log::Warning("Issue while Spawning Saved Items");
        return;
    }
    const ItemData* item = GameManager::instance->GetItem(product->Key());
    if (!item || !item->singleItemPrefab) {
        Log::Warning(item ? "Non Interactable Mesh Required For " + item->itemName : "Invalid Item Saved!");
        return;
    }
    RackItemPlacers& slot = shelfItemPlacers[product->rackPlaceId];
    // The slot shares the saved record and makes no copy, which lets RemoveItemFromShelf find it
    // again.
    slot.placedItemProps = product;
    slot.placedItemRef = item->singleItemPrefab.Spawn(slot.itemPlacerPoint);
    SetShelfItemPrice();
}

void StoreRackShelf::RemoveItemFromShelf(const SuperStoreItems& product) {
    for (RackItemPlacers& slot : shelfItemPlacers) {
        // Matched by address, not by value: several slots may hold equal items, and a copy of the
        // record would match none.
        if (slot.placedItemProps.get() == &product) {
            slot.placedItemRef->Destroy();
            slot.placedItemProps = nullptr;
        }
    }
    SetShelfItemPrice();
}

void StoreRackShelf::SetShelfItemPrice() const {
    const Product product = FirstProduct();
    shelfItemsPriceText->text = product ? "$" + Till::Amount(Till::Cents(product->sellingPrice)) : "$00.00";
}

void StoreRackShelf::ShowShelfDummyProducts(bool show) const {
    if (completelyFilledProducts) {
        // Hiding counts as 0 percent, which is under both thresholds. Of 12 slots, 8 filled give
        // 67 and the full look, 3 give 25 and the partial look, and 1 gives 8 and neither.
        const int percent = show ? GetProductsPercentage() : 0;
        completelyFilledProducts->SetActive(percent >= kLooksFullPercent);
        partialyFilledProducts->SetActive(percent >= kLooksStockedPercent && percent < kLooksFullPercent);
    }
}

void StoreRackShelf::OnHoverItems() {
    if (OwnRack().IsOccupiedByStocker()) {
        UIController::instance->DisplayHoverObjectName("Stocker is placing Items in rack", true,
                                                       HoverInstructionType::Warning);
    } else if (!OwnRack().AcceptsHeldItem()) {
        RackPart::OnHoverItems();
    } else if (GetAvailableSlotCount() == 0 && !HeldItem<ProductTray>()->IsPlacingProducts()) {
        OfferInteraction("This Shelf Is Full", HoverInstructionType::Warning);
    } else {
        OfferInteraction(FirstProduct() ? "Tap to Place " + ProductName() + " In Shelf" : "Tap to Place Items In Shelf",
                         HoverInstructionType::Warning);
    }
}

void StoreRackShelf::OnInteract() {
    const Ref<ProductTray> tray = HeldItem<ProductTray>();
    if (OwnRack().IsOccupiedByStocker()) {
        Toast("Stocker Is Placing Items In This Rack");
    } else if (!HeldItem()) {
        // The rack passes taps to a shelf only when a tray is held, and the shelf passes them back
        // only with empty hands, so the two cannot call each other in a circle.
        containingRack->OnInteract();
    } else if (!OwnRack().AcceptsHeldItem()) {
        Toast("Can Not Place Item In This Rack");
    } else if (FirstProduct() && FirstProduct()->Key() != tray->Key()) {
        Toast("Can Only Place " + ProductName() + " In This Shelf!");
    } else {
        tray->PlaceItemsInRack(OwnRack(), this);
    }
}
