// What the cafe sells and makes: its tables, extras, machines and ingredient packs, and the recipes' burgers.

#include "content/cafe/cafe_content.h"
#include "content/kit/markers.h"
#include "content/kit/widgets.h"
#include "content/player/fixtures.h"
#include "content/player/player_content.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/base/item_data.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/game_manager.h"
#include "game/player/layers.h"
#include "game/progression/tutorial_guide.h"

namespace {

constexpr int kBunsToAContainer = 10;
constexpr int kPiecesToAContainer = 6;
constexpr int kPattySlots = 6;
constexpr float kCameraReach = 2;

/// A pack's pieces stand in two rows; up to twelve fit.
void PlaceInPack(Object& piece, int index) {
    piece.SetLocalPosition(
        {0.12f * float(index % 3 - 1), 0.02f + 0.03f * float(index / 6), index % 6 < 3 ? 0.06f : -0.06f});
}

void BuildPack(Object& object, const std::string& model, int count, ItemStage stage) {
    auto& pack = object.Add<CafeMachineItemDeliveryRack>();
    MakeCarriable(pack, "cafe_pack");
    pack.objectRelatedTo = ObjectRelavance::Cafe;
    pack.canPlaceDynamically = false;
    pack.itemStage = stage;
    pack.placeItemSound = "product_shelved";
    pack.productsContaienr = object.AddChild("Pieces", {0, 0.14f, 0});
    for (int index = 0; index < count; ++index) {
        Object& piece = pack.productsContaienr->AddChild("Piece");
        kit::Dress(piece, model);
        PlaceInPack(piece, index);
    }
}

void BuildTable(Object& object, const std::string& model) {
    auto& table = object.Add<CafeFurniture>();
    MakeCarriable(table, model);
    table.objectRelatedTo = ObjectRelavance::Cafe;
    table.placableTags = {tags::kFloor};
    const std::vector<Object*> seats = object.FindAll("seat");
    const std::vector<Object*> trays = object.FindAll("tray");
    for (size_t i = 0; i < seats.size() && i < trays.size(); ++i) {
        table.cafeFurnitureProperties.push_back({seats[i], false, trays[i]});
    }
}

/// A container's places, in piles of `pileHeight` at the listed spots.
Object& AddContainer(CafeMachine& machine, Object& parent, std::string_view name, Vec3 centre, Vec3 clickSize,
                     const std::vector<Vec3>& piles, int places, float step) {
    Object& container = parent.AddChild(std::string(name), centre);
    // The machine counts the places as the children of their own object.
    Object& placesParent = container.AddChild("Places");
    const int pileHeight = (places + int(piles.size()) - 1) / int(piles.size());
    for (int place = 0; place < places; ++place) {
        placesParent.AddChild("Place", piles[place / pileHeight] + kUp * (step * float(place % pileHeight)));
    }
    Object& click = container.AddChild("Tap", {0, clickSize.y / 2, 0});
    click.Add<BoxCollider>(clickSize).SetTrigger(true);
    click.SetLayer(layers::kItem);
    auto& handler = click.Add<CafeMachineContainerClickHandler>();
    handler.containerId = int(machine.machineContainers.size());
    handler.machineRef = machine;
    machine.machineContainers.push_back(
        {.processingPipelineIndex = 0, .placeableItemIdsInContainer = {}, .containerParent = placesParent});
    return container;
}

void Accept(CafeMachine& machine, int pipeline, int itemId, ItemStage stage) {
    CafeMachineContainer& container = machine.machineContainers.back();
    container.processingPipelineIndex = pipeline;
    container.placeableItemIdsInContainer = {{CategoryName::Cafe, cafe_items::kIngredients, itemId, stage}};
}

void AddCamera(CafeMachine& machine, Object& object) {
    Object& view = object.AddChild("MachineCamera", {0, 1.62f, 0.9f}, {36, 180, 0});
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = 55;
    camera.priority = 1;
    // Nobody passing the machine's front, where its staff stand, comes between it and the player who cooks.
    camera.layers = ~(layers::Bit(layers::kPlayer) | layers::Bit(layers::kFigure));
    auto& script = view.Add<CafeMachineCamera>();
    script.cafeMachine = machine;
    script.tapReach = kCameraReach;
    script.transitionSpeed = 1;
    machine.machineCameraScript = script;
}

void AddStandPoints(CafeMachine& machine, Object& object, float halfWidth) {
    machine.machineChefPoint = kit::Point(object, "ChefPoint", {{0, 0, 0.75f}, 180});
    machine.machineProductPickPoint = kit::Point(object, "PickPoint", {{halfWidth - 0.3f, 0, 0.75f}, 180});
    machine.machineStockerPoint = kit::Point(object, "StockerPoint", {{-halfWidth + 0.3f, 0, 0.75f}, 180});
}

/// The body's box stops at the worktop, so that what stands on top can be aimed at.
void FitBody(Object& object, Vec3 size) {
    object.Get<BoxCollider>()->Resize(size, {0, size.y / 2, 0});
}

void AddProductArea(CafeMachine& machine, Object& object, Vec3 centre, Vec3 size) {
    Object& area = object.AddChild("ProductArea", centre);
    area.Add<BoxCollider>(size).SetTrigger(true);
    area.SetLayer(layers::kItem);
    area.Add<FinalProductInteraction>().cafeMachine = machine;
}

void BuildBurgerMachine(Object& object) {
    auto& machine = object.Add<BurgerMachine>();
    MakeCarriable(machine, "burger_machine");
    FitBody(object, {1.76f, 0.9f, 0.78f});
    machine.objectRelatedTo = ObjectRelavance::Cafe;
    machine.placableTags = {tags::kFloor};
    machine.cafeMachineCategory = CafeMachineCategory::BurgerMachine;
    machine.machineRecipes = {{0, true}, {1, true}, {2, true}, {3, true}};
    Object& bins = *object.Find("bins");
    // Buns, cheese, tomatoes, lettuce and cooked patties, left to right.
    struct Bin {
        int itemId;
        ItemStage stage;
        int places;
        float step;
    };
    const Bin kBins[] = {{cafe_items::kBun, ItemStage::Raw, kBunsToAContainer, 0.04f},
                         {1, ItemStage::Raw, kPiecesToAContainer, 0.008f},
                         {2, ItemStage::Raw, kPiecesToAContainer, 0.013f},
                         {3, ItemStage::Raw, kPiecesToAContainer, 0.011f},
                         {cafe_items::kPatty, ItemStage::Cooked, kPiecesToAContainer, 0.023f}};
    for (int i = 0; i < 5; ++i) {
        const float x = -0.66f + 0.33f * float(i);
        AddContainer(machine, bins, fmt::format("Container{}", i), {x, 0, 0}, {0.3f, 0.3f, 0.2f},
                     {{-0.07f, 0, 0}, {0.07f, 0, 0}}, kBins[i].places, kBins[i].step);
        Accept(machine, kBins[i].itemId, kBins[i].itemId, kBins[i].stage);
    }
    machine.makingPoint = object.Find("making");
    for (const Vec3& place : {Vec3{0.48f, 0.92f, 0.12f}, Vec3{0.8f, 0.92f, 0.12f}, Vec3{-0.62f, 0.92f, 0.12f}}) {
        machine.finalProductSpawnPoint.push_back(object.AddChild("ProductPoint", place));
    }
    // A thin plate under the burgers, so that a burger on it is aimed at before the plate.
    AddProductArea(machine, object, {0.64f, 0.91f, 0.12f}, {0.7f, 0.04f, 0.34f});
    AddStandPoints(machine, object, 0.85f);
    // Before its front, behind the chef who may cook there.
    object.Add<UseSpot>().spot = kit::Point(object, "CookSpot", {{0, 0, 1.1f}, 180});
    AddCamera(machine, object);
    // Its name across its front, as the line names it, so that a player sent to the burger machine knows it from the
    // grill beside it, whose display says to tap it to cook. Low on the machine, it keeps the guide's pointer over the
    // machine, clear of the HUD's cards above, and stays out of the cooking view.
    Object& plate = AddWorldCanvas(object, "NamePlate", {0, 0.3f, 0.386f}, {1.3f, 0.13f}, {0, 180, 0});
    kit::Label(plate, "Name", "BURGER MACHINE", Place::Fill(), {.size = 24, .color = palette::kRed});
}

void BuildGrillMachine(Object& object) {
    auto& grill = object.Add<GrillMachine>();
    MakeCarriable(grill, "grill_machine");
    FitBody(object, {1.24f, 0.88f, 0.76f});
    grill.objectRelatedTo = ObjectRelavance::Cafe;
    grill.placableTags = {tags::kFloor};
    grill.cafeMachineCategory = CafeMachineCategory::GrillMachine;
    grill.machineRecipes = {{cafe_items::kCookedPattyRecipe, false}};
    grill.machineWorkingTime = 12;
    Object& plate = *object.Find("plate");
    std::vector<Vec3> grid;
    for (int i = 0; i < kPattySlots; ++i) {
        grid.push_back({-0.22f + 0.22f * float(i % 3), 0, i < 3 ? -0.12f : 0.12f});
    }
    AddContainer(grill, plate, "Container0", {}, {0.7f, 0.1f, 0.5f}, grid, kPattySlots, 0);
    Accept(grill, cafe_items::kPatty, cafe_items::kPatty, ItemStage::Raw);
    for (int i = 0; i < 2 * kPattySlots; ++i) {
        grill.finalProductSpawnPoint.push_back(object.AddChild(
            "ProductPoint",
            {0.38f + 0.14f * float(i % 2), 0.9f + 0.022f * float(i / 4), -0.12f + 0.12f * float((i / 2) % 2)}));
    }
    for (const Vec3& place : {Vec3{-0.35f, 0.92f, -0.1f}, Vec3{0, 0.92f, 0.08f}, Vec3{-0.2f, 0.92f, 0.15f}}) {
        Object& smoke = kit::Prop(object, "grill_smoke", place, {.solid = false, .shadow = false});
        smoke.SetActive(false);
        grill.smokeParticals.push_back(smoke);
    }
    Object& button = *object.Find("switch");
    button.Add<BoxCollider>(Vec3{0.14f, 0.14f, 0.06f}).SetTrigger(true);
    button.SetLayer(layers::kItem);
    auto& control = button.Add<GrillMachineControlSwitch>();
    control.grillMachineRef = grill;
    control.machineControlBtn = object.Find("lamp");
    control.machineControlBtn->SetActive(false);
    grill.controlSwitch = control;
    Object& display = AddWorldCanvas(*object.Find("display"), "Display", {}, {0.34f, 0.12f}, {0, 180, 0});
    grill.machineDisplayText =
        kit::Readout(display, "Time", "TAP TO COOK", Place::Fill(), {.size = 26, .color = palette::kLime});
    grill.grilledPattyRack = {
        "PattyTray", [](Object& tray) {
            BuildPack(tray, "patty_cooked", GrillMachine::kPattiesToATray, ItemStage::Cooked);
            // It is a pack of the raw patties' kind, cooked.
            const ItemKey patties{CategoryName::Cafe, cafe_items::kIngredients, cafe_items::kPatty};
            tray.Get<CafeMachineItemDeliveryRack>()->SetIdentity(*GameManager::instance->GetItem(patties));
        }};
    AddProductArea(grill, object, {0.45f, 0.95f, 0.05f}, {0.3f, 0.16f, 0.5f});
    AddStandPoints(grill, object, 0.6f);
    AddCamera(grill, object);
}

} // namespace

void BuildCafeTray(Object& object, const std::string& productModel, bool isBurger) {
    if (!isBurger) {
        // A cooked patty stands on the grill as a product, but is only ever carried six at a time.
        auto& patty = object.Add<CafeTray>();
        MakeCarriable(patty, productModel);
        patty.canPick = false;
        patty.canPlaceDynamically = false;
        patty.objectRelatedTo = ObjectRelavance::Cafe;
        return;
    }
    Object& product = object.AddChild("Product", {0, 0.022f, 0});
    auto& tray = object.Add<BurgerMachineTray>();
    MakeCarriable(tray, "cafe_tray");
    kit::Dress(product, productModel);
    product.SetLayer(layers::kItem);
    tray.canPlaceDynamically = false;
    tray.objectRelatedTo = ObjectRelavance::Cafe;
    tray.itemName = "Order";
}

void DressCafeItem(ItemData& item) {
    // The floor and ceiling paints share the tables' and the machines' sub-categories; only they say how they look.
    const bool isPaint = item.subCatID == cafe_items::kFloorPaint || item.subCatID == cafe_items::kCeilingPaint;
    if (isPaint && !item.details.IsNull()) {
        DressPaint(item);
        return;
    }
    item.itemSprite = kit::Picture(item.model);
    const std::string model = item.model;
    switch (item.subCatID) {
        case cafe_items::kFurniture:
        case cafe_items::kExtras:
            item.itemPrefab = {item.itemName, [model](Object& object) { BuildTable(object, model); }};
            break;
        case cafe_items::kMachines:
            if (item.itemID == cafe_items::kGrillMachine) {
                item.itemPrefab = {item.itemName, [](Object& object) { BuildGrillMachine(object); }};
            } else {
                item.itemPrefab = {item.itemName, [](Object& object) { BuildBurgerMachine(object); }};
            }
            break;
        case cafe_items::kIngredients: {
            const ItemStage stage = ItemStage::Raw;
            const int count = item.itemquantity;
            const std::string piece = item.itemID == cafe_items::kBun ? "bun_bottom" : model;
            item.singleItemPrefab = {item.itemName, [piece](Object& object) { kit::Dress(object, piece); }};
            item.itemPrefab = {"IngredientPack",
                               [piece, count, stage](Object& object) { BuildPack(object, piece, count, stage); }};
            break;
        }
        default:
            break;
    }
}
