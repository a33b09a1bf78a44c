// The catalogue's products, garments and store racks.

#include "content/goods/goods_content.h"
#include "content/kit/widgets.h"
#include "content/player/fixtures.h"
#include "content/retail/retail_content.h"
#include "game/retail/product_tray.h"
#include "game/retail/store_rack.h"

namespace {

// The sub-categories of the catalogue's racks.
constexpr int kStorageRacks = 1;
// DressRack compares against this to choose rails over shelves; a sub-category that is neither
// this nor kStorageRacks is built as a supermarket rack.
constexpr int kClothesRacks = 2;

constexpr int kShelfColumns = 6;
constexpr int kShelfRows = 2;
constexpr int kGarmentsToARail = 6;
// FitRail places each slot this far below its rail, so a garment's origin belongs 0.8 under the
// bar.
constexpr float kHookHeight = 0.8f;

struct RackDetails {
    /// The sub-categories that it takes.
    std::vector<int> sells;

    // The key must match the one in the catalogue's details, from which DressRack fills this
    // struct.
    void Fields(Archive& archive) { archive("sells", sells); }
};

/// Products stand in rows; garments lie in a pile.
void PlaceInTray(Object& model, int index, bool isGarment) {
    if (isGarment) {
        // The pile is laid from the top down: index 0 lies at 0.2 and index 5 at 0.06. Index 7, at
        // 0.004, is the last one above the tray's origin.
        model.SetLocalPosition({0, 0.2f - 0.028f * float(index), -0.24f});
        model.SetLocalEuler({90, 0, 0});
        model.SetLocalScale(0.6f);
    } else {
        // Subtracting 1.5 centres a row of four, so x runs from -0.255 to 0.255. The integer
        // division picks the row: indices 0 to 3 stand at z 0.17, 4 to 7 at 0 and 8 to 11 at
        // -0.17.
        model.SetLocalPosition({0.17f * (float(index % 4) - 1.5f), 0.02f, 0.17f * float(1 - index / 4)});
        model.SetLocalEuler({0, 180, 0});
        model.SetLocalScale(0.78f);
    }
}

void BuildTray(Object& object, const Prefab& product, int count, bool isGarment) {
    // The cast gives both branches the common type ProductTray, so the lines below can set up
    // either component through one reference.
    ProductTray& tray = isGarment ? static_cast<ProductTray&>(object.Add<ClothStoreItemDeliveryRack>())
                                  : object.Add<StoreItemDeliveryRack>();
    MakeCarriable(tray, "product_tray");
    tray.objectRelatedTo = isGarment ? ObjectRelavance::ClothStore : ObjectRelavance::SuperStore;
    tray.canPlaceDynamically = false;
    tray.placeItemSound = "product_shelved";
    tray.productsContaienr = object.AddChild("Products");
    for (int index = 0; index < count; ++index) {
        PlaceInTray(product.Spawn(tray.productsContaienr), index, isGarment);
    }
}

Text& AddPriceTag(Object& tags, Vec3 position) {
    Object& tag = AddWorldCanvas(tags, "PriceTag", position, {0.36f, 0.13f}, {0, 180, 0});
    kit::Card(tag, "Paper", Place::Fill(), theme::kText, 4);
    return kit::Readout(tag, "Price", "", Place::Fill(), {.size = 20, .color = theme::kInk});
}

void FitShelf(StoreRackShelf& shelf, Object& tags) {
    Object& board = shelf.GetObject();
    for (int slot = 0; slot < kShelfColumns * kShelfRows; ++slot) {
        // Centres the columns on the board: slot 0 gives -2.5 and slot 5 gives 2.5, which the
        // factor of -0.24 turns into x 0.6 and -0.6. Slots 0 to 5 form the row at z 0.14, on the
        // shopper's side, and 6 to 11 the row behind.
        const float column = float(slot % kShelfColumns) - float(kShelfColumns - 1) / 2;
        shelf.placersContainer->AddChild("Slot", {-0.24f * column, 0, slot < kShelfColumns ? 0.14f : -0.11f});
    }
    // The tag hangs under the rack's tag container and not under the board, so the board's own
    // position has to be added to the offset.
    shelf.shelfItemsPriceText = AddPriceTag(tags, board.LocalPosition() + Vec3{0, -0.05f, 0.352f});
    const auto filler = [&board](std::string_view model) -> Object& {
        Object& object = kit::Prop(board, model, {}, {.solid = false, .shadow = false});
        object.SetActive(false);
        return object;
    };
    shelf.completelyFilledProducts = filler("shelf_filler_full");
    shelf.partialyFilledProducts = filler("shelf_filler_half");
}

void FitRail(StoreRackShelf& rail, Object& tags) {
    rail.arrivalTurn = Ease::OutElastic;
    for (int slot = 0; slot < kGarmentsToARail; ++slot) {
        const float place = float(slot) - float(kGarmentsToARail - 1) / 2;
        rail.placersContainer->AddChild("Slot", {-0.135f * place, -kHookHeight, 0}, {0, 52, 0});
    }
    rail.shelfItemsPriceText = AddPriceTag(tags, rail.GetObject().LocalPosition() + Vec3{0, 0.09f, 0.05f});
}

void BuildRack(Object& object, const std::string& model, const std::vector<int>& sells, bool isForClothes) {
    auto& rack = object.Add<StoreRack>();
    rack.objectRelatedTo = isForClothes ? ObjectRelavance::ClothStore : ObjectRelavance::SuperStore;
    rack.placableCategory = isForClothes ? CategoryName::ClothStore : CategoryName::Products;
    rack.placableSubCatIds = sells;
    const std::vector<Object*> boards =
        isForClothes ? MakeRack(rack, model, {1.04f, 0.96f}, 0.84f) : MakeRack(rack, model, {1.5f, 0.46f}, 0.08f);
    // Must exist before the loop, which passes it to FitRail or FitShelf as the parent of the
    // price tags.
    rack.priceTagCanvas = object.AddChild("PriceTags");
    // Measured from the model's front, so deeper racks push the shopper further out: a model
    // reaching z 0.3 puts the point at 1.05, turned back towards the rack.
    rack.rackCustomerPoint = object.AddChild("Stand", {0, 0, kit::ModelBounds(model).max.z + 0.75f}, {0, 180, 0});
    for (Object* board : boards) {
        auto& shelf = board->Add<StoreRackShelf>();
        shelf.containingRack = rack;
        // Read before the shelf is pushed, so the index equals the shelf's place in rack.shelves,
        // starting at 0.
        shelf.shelfIndex = int(rack.shelves.size());
        shelf.placersContainer = board->AddChild("Slots");
        (isForClothes ? FitRail : FitShelf)(shelf, *rack.priceTagCanvas);
        rack.shelves.push_back(shelf);
    }
}

} // namespace

void DressProduct(ItemData& item) {
    item.itemSprite = kit::Picture(item.model);
    item.singleItemPrefab = {item.itemName, [model = item.model](Object& object) { kit::Dress(object, model); }};
    // The captures are copies, so singleItemPrefab must be set first, and later changes to the
    // item's quantity or category do not reach the tray.
    item.itemPrefab = {"ProductTray", [product = item.singleItemPrefab, count = item.itemquantity,
                                       isGarment = item.mainCatID == CategoryName::ClothStore](Object& object) {
                           BuildTray(object, product, count, isGarment);
                       }};
}

void DressRack(ItemData& item) {
    if (item.subCatID == kStorageRacks) {
        DressStorageRack(item);
        return;
    }
    RackDetails details;
    Archive::Read(item.details, details, true);
    item.itemSprite = kit::Picture(item.model);
    item.itemPrefab = {item.itemName, [model = item.model, details, isForClothes = item.subCatID == kClothesRacks](
                                          Object& object) { BuildRack(object, model, details.sells, isForClothes); }};
}
