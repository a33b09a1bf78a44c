/*
 * Gives items their box and rack prefabs and sets up a map's deliveries. DressBox and
 * DressStorageRack leave builders in the item, which make the object when its prefab is spawned.
 * MakeRack does the work common to racks and returns the shelves, to which its caller adds a shelf
 * component.
 */
#include "content/goods/goods_content.h"

#include "content/goods/goods_parts.h"
#include "content/kit/markers.h"
#include "content/player/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/goods/storage_rack.h"

namespace {

constexpr const char* kBoxModel = "delivery_box";
/// The tape on the boxes of each kind of paint: walls, floors, ceilings.
constexpr Color kPaintTapes[] = {palette::kBlue, palette::kGreen, palette::kYellow};
constexpr int kBoxesToAShelf = 3;
constexpr float kBoxPitch = 0.62f;

void BuildBox(Object& object, Color tape) {
    auto& box = object.Add<Box>();
    MakeCarriable(box, kBoxModel, {{"coral", tape}});
    // It jumps between the hands and the floor, so it has no time to glide.
    box.smoothMovement = false;
    // Comes before the labels are added, as they take a layer of their own that this would
    // overwrite.
    object.SetLayerOfTree(layers::kBox);
    const float face = kit::ModelBounds(kBoxModel).max.z + 0.003f;
    // Side 1 gives a yaw of 180 and side -1 a yaw of 0, so the two labels face opposite ways.
    for (const float side : {1.0f, -1.0f}) {
        Object& label = AddWorldCanvas(object, "Label", {0, 0.2f, side * face}, {0.27f, 0.27f}, {0, 90 + side * 90, 0});
        label.SetLayer(layers::kBoxLabel);
        box.boxItemImages.push_back(AddRect(label, "Picture").Add<Image>());
    }
}

void BuildStorageRack(Object& object, const std::string& model) {
    auto& rack = object.Add<StorageRack>();
    rack.objectRelatedTo = ObjectRelavance::StorageRoom;
    for (Object* board : MakeRack(rack, model, {1.95f, 0.62f}, 0.08f)) {
        auto& shelf = board->Add<RackShelf>();
        shelf.containingRack = rack;
        shelf.placersContainer = board->AddChild("Slots");
        // Slots lie at -0.62, 0 and 0.62; the offset of one centres exactly three, so another
        // count needs another offset.
        for (int slot = 0; slot < kBoxesToAShelf; ++slot) {
            // A box is deeper than its shelf, so that it can be aimed at from either side.
            shelf.placersContainer->AddChild("Slot", {kBoxPitch * float(slot - 1), 0, 0});
        }
        rack.shelves.push_back(shelf);
    }
}

} // namespace

std::vector<Object*> MakeRack(Rack& rack, const std::string& model, Vec2 shelfSize, float below) {
    constexpr float kProud = 0.02f;
    Object& object = rack.GetObject();
    MakeCarriable(rack, model);
    rack.placableTags = {tags::kFloor, tags::kRoomFloor};
    const Bounds bounds = kit::ModelBounds(model);

    std::vector<Object*> shelves = object.FindAll("shelf");
    for (Object* shelf : shelves) {
        shelf->name = "Shelf";
        shelf->SetLayer(object.Layer());
        // For a height of 0.62 and 0.08 below, the collider runs from -0.08 to 0.54 about the
        // shelf's origin. In depth it spans the whole model and 0.01 more at each face.
        shelf->Add<BoxCollider>(Vec3{shelfSize, bounds.Size().z + kProud},
                                Vec3{0, shelfSize.y / 2 - below, bounds.Center().z - shelf->LocalPosition().z});
    }
    return shelves;
}

Prefab DeliveryBox(Color tape) {
    return {"Box", [tape](Object& object) { BuildBox(object, tape); }};
}

void DressBox(ItemData& item) {
    const bool isPaint = item.mainCatID == CategoryName::Paint;
    // Sub-categories past the table wrap round: 4 % 3 is 1, the green tape.
    const Color tape = isPaint ? kPaintTapes[item.subCatID % std::size(kPaintTapes)] : palette::kCoral;
    item.itemBoxPrefab = DeliveryBox(tape);
}

void DressStorageRack(ItemData& item) {
    item.itemSprite = kit::Picture(item.model);
    // The model is captured by value, so the builder does not need the item when it runs.
    item.itemPrefab = {item.itemName, [model = item.model](Object& object) { BuildStorageRack(object, model); }};
}

void BuildGoods(MapSite& map) {
    Object& managers = map.root.AddChild("Goods");
    auto& boxes = managers.Add<BoxManager>();
    boxes.spawnPoint = kit::Point(managers, "DeliveryDrop", map.plots.deliveryDrop);
    boxes.boxDeliverSound = "box_delivered";

    // BuildTrucks runs first, as its result is an argument for the screens.
    BuildTruckScreens(map, managers, BuildTrucks(map, managers));
    if (const Plot* storage = map.plots.Find(PlotId::Storage)) {
        BuildStorageRoom(map, *storage);
    }
}
