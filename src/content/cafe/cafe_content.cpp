// The cafe's plan: the order counter at the right of the door with its queue, the waiting points beside it, the
// delivery counter across the room in front of the kitchen, and the dining floor to the left for the player's tables.

#include "content/cafe/cafe_content.h"

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/kit/batch.h"
#include "content/kit/building.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/kit/surfaces.h"
#include "content/kit/widgets.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_offers.h"
#include "game/cafe/cafe_paint.h"
#include "game/cafe/cafe_staff.h"
#include "game/cruise/hint_passenger.h"
#include "game/player/layers.h"
#include "game/progression/tutorial_guide.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr int kCafeLevel = 8;
constexpr int kCafePrice = 5000;
// The cashier's till, the take-over spot and the counter's camera are placed relative to this spot
// and move with it. The queue and the sign above are given in plot coordinates and have to be
// moved by hand.
constexpr Spot kOrderCounter{{5.4f, 0, 5.2f}, 180};
constexpr Spot kDeliveryCounter{{-0.4f, 0, 7.6f}, 180};
/// Low enough to stay in view over the counter from beside it, clear of the HUD's top, and above the heads of those who
/// wait.
constexpr float kPickUpSignHeight = 2.3f;
constexpr Spot kStaffEntrance{{8, 0, 11}, -90};
// Listed from the head of the queue to its tail: three places straight out from the order counter,
// then two that bend to the right. The order is kept when the points become children of the
// queue's object.
constexpr Vec3 kQueue[] = {{5.4f, 0, 4.15f}, {5.4f, 0, 3.25f}, {5.4f, 0, 2.35f}, {6.5f, 0, 1.6f}, {7.5f, 0, 1.0f}};
constexpr Vec3 kWaiting[] = {{2.2f, 0, 6.1f}, {3.2f, 0, 6.1f}, {2.2f, 0, 5.1f}, {3.2f, 0, 5.1f}};
constexpr Vec3 kLitter[] = {{-3.5f, 0, 2.2f}, {1.5f, 0, 3.6f}, {-6.4f, 0, 5.8f}, {4.2f, 0, 9.6f}};
// Used for the building's own floor and for the unpainted tiles on top of it, so that a floor
// without paint looks like one surface.
constexpr kit::Finish kBareFloor{kit::Surface::Tiles, Color::Hex(0xf3d9b1)};
constexpr kit::Finish kBareCeiling{kit::Surface::Panels, Color{}};
/// The dining floor is painted up to the kitchen's tiled strip; the whole ceiling is.
constexpr float kKitchenStrip = 8.1f;
// With the row counts below, this gives 8 x 4 = 32 floor tiles and 8 x 5 = 40 ceiling tiles. A
// tile's place in the list is row x 8 + column, so a change here shifts the tiles of every row
// after the first.
constexpr int kTilesAcross = 8;
constexpr int kFloorRows = 4;
constexpr int kCeilingRows = 5;
constexpr Vec3 kDust[] = {{-1.8f, 0, 4.4f}, {-5.5f, 0, 2.8f}, {2.6f, 0, 10.2f}};

// Makes one child for each point, in the order given and all with the same yaw. Callers rely on
// the group holding nothing but these points.
Object& QueuePoints(Object& parent, std::string_view name, std::span<const Vec3> points, float yaw) {
    Object& group = parent.AddChild(std::string(name));
    for (const Vec3& point : points) {
        kit::Point(group, "Point", {point, yaw});
    }
    return group;
}

void AddCashCounter(CafeManager& cafe, Object& building) {
    Object& counter = kit::Prop(building, "cafe_order_counter", kOrderCounter.position, {.yaw = kOrderCounter.yaw});
    counter.name = "OrderCounter";
    auto& rules = counter.Add<CafeCashCounter>();
    counter.Add<Outline>();
    counter.SetLayer(layers::kItem);
    // The counter is turned by 180 degrees, so -1.4 in its own z lies on the cashier's side, at
    // about z 6.6 in the plot. From there the camera looks over the till towards the customers.
    Object& view = counter.AddChild("CounterCamera", {0, 2.3f, -1.4f}, {32, 0, 0});
    // Starts switched off, so that this camera does not take the view as soon as the map is built.
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = 60;
    camera.priority = 1;
    // The player stands right where this camera looks from, so their own figure is left out of its
    // picture.
    camera.layers = ~layers::Bit(layers::kPlayer);
    auto& glide = view.Add<CounterCamera>();
    glide.transitionSpeed = 1;
    rules.camScript = glide;
    // Behind the cashier's place at the till, where the player takes over: the guide leads round the counter to it,
    // not along the front where the queue stands.
    counter.Add<UseSpot>().spot = kit::Point(counter, "TakeOverSpot", {{0, 0, -1.5f}, 0});
    cafe.cafeCashCounter = rules;
}

void AddDeliveryCounter(CafeManager& cafe, Object& building) {
    Object& counter =
        kit::Prop(building, "cafe_delivery_counter", kDeliveryCounter.position, {.yaw = kDeliveryCounter.yaw});
    counter.name = "DeliveryCounter";
    counter.Add<Outline>();
    counter.SetLayer(layers::kItem);
    auto& rules = counter.Add<CafeDeliveryCounter>();
    // Slots lie at x -1.1, 0 and 1.1 in the counter's own space. Because the counter is turned
    // round, slot 0 ends up at plot x 0.7, to the right of the middle, and slot 2 at -1.5.
    for (int slot = 0; slot < 3; ++slot) {
        const float x = -1.1f + 1.1f * float(slot);
        DelieveryCounterIndexData& place = rules.delieveryCounterIndexData.emplace_back();
        place.deliverycontainerIndex = slot;
        // The three points of a slot share one x, so a tray, the customer who collects it and the
        // one who brings it line up across the counter. The customer stands at plot z 6.75 and the
        // drop point is at 8.35, on the kitchen's side.
        place.placerPoint = kit::Point(counter, fmt::format("Slot{}", slot), {{x, 0.975f, 0.05f}, 0});
        // The counter faces the door, so its front, where customers stand, is at +z.
        place.customerPoint = kit::Point(counter, fmt::format("Customer{}", slot), {{x, 0, 0.85f}, 180});
        place.dropPoint = kit::Point(counter, fmt::format("Drop{}", slot), {{x, 0, -0.75f}, 0});
    }
    // The kitchen's side, which a tray comes from; from the dining floor it takes one as well.
    auto& side = counter.Add<UseSpot>();
    side.spot = kit::Point(counter, "KitchenSide", {{0, 0, -1.0f}, 0});
    side.isUsedFromAnySide = true;
    cafe.cafeDeliveryCounter = rules;
}

void AddCustomers(MapSite& map, Object& building, const Plot& plot) {
    auto& customers = building.Add<CafeCustomerManager>();
    customers.appproxCustomerSpawnDelay = 10;
    Object& queue = QueuePoints(building, "Queue", kQueue, 0);
    customers.counterQueue = CounterQueue(queue);
    // The waiting points are kept one by one, each in its own record, whereas the queue is handed
    // over as a whole group.
    for (Object* point : QueuePoints(building, "WaitingPoints", kWaiting, 90).Children()) {
        customers.cafeWaitingPoint.push_back({.queuePoint = point});
    }
    // Each end of the street serves both as an entrance and as an exit. The yaw turns a customer
    // at x -7 towards the right and one at x 7 towards the left, so that both face the door's
    // side.
    for (const float x : {-7.0f, 7.0f}) {
        Object& street = kit::Point(building, "Street", {{x, 0, -2.5f}, x < 0 ? 90.0f : -90.0f});
        customers.customerSpawnPoints.push_back(street);
        customers.customerExitPoints.push_back(street);
    }
    // Customers hang from the map's root and not from the building, since they also walk in the
    // street.
    customers.customersPool.parent = map.root.AddChild(plot.name + "Customers");
    const AnimationGraph moves = CafeMovesGraph();
    for (const std::string& look : kit::GuestLooks()) {
        // One template for each look. The look and the animation graph are captured by value,
        // because the pool keeps these functions after AddCustomers has returned and its locals
        // are gone.
        customers.customersPool.templates.push_back(
            {look, [look, moves](Object& person) {
                 person.tag = tags::kCustomer;
                 // The figure comes first: LeftHand and Carry are looked up in it further down,
                 // and LeftHand is dereferenced at once, so every guest model needs a part of that
                 // name.
                 kit::Figure(person, look);
                 person.Add<CapsuleCollider>().SetTrigger(true);
                 person.Add<Body>(true);
                 auto& agent = person.Add<NavAgent>();
                 agent.agentType = Navigation::kAllFloors;
                 // A new customer does not navigate until its agent is switched on.
                 agent.SetEnabled(false);
                 auto& customer = person.Add<CafeCustomer>();
                 customer.customerName = look;
                 customer.customerSpeed = 3.2f;
                 customer.moves = person.AddChild("Moves").Add<Animator>(moves);
                 customer.finalProductPlacerPoint = person.Find("LeftHand")->AddChild("Bag", {0, -0.3f, 0});
                 customer.trayPlacerPoint = person.Find("Carry");
                 Object& bubble = AddWorldCanvas(person, "OrderBubble", {0, 2.25f, 0}, {0.42f, 0.42f});
                 bubble.Add<ClearOfHud>();
                 bubble.Add<ClearOfLabels>();
                 kit::Disc(bubble, "Back", Place::Fill(), theme::kCard);
                 customer.recipeImage = kit::Icon(bubble, "Recipe", Sprite(), Place::Fill(6));
                 customer.canvasRef = bubble;
                 bubble.SetActive(false);
                 // Set last, so that the bubble, the bag's holder and the other children added
                 // above get the figures' layer too.
                 person.SetLayerOfTree(layers::kFigure);
             }});
    }
}

void AddStaff(MapSite& map, Object& building) {
    auto& staff = building.Add<CafeEmployeeManager>();
    // Each kind of worker gets its behaviour through a function that runs on its finished figure.
    // Those who carry things take the figure's Carry part as the point that holds them; the
    // cashier needs none.
    SetWorkerClass(map, EmployeeType::CafeCashier, [](Object& figure) { figure.Add<CafeCashier>(); });
    SetWorkerClass(map, EmployeeType::CafeWaiter,
                   [](Object& figure) { figure.Add<CafeWaiter>().trayPickupPoint = figure.Find("Carry"); });
    SetWorkerClass(map, EmployeeType::CafeChef,
                   [](Object& figure) { figure.Add<CafeChef>().trayPickupPoint = figure.Find("Carry"); });
    SetWorkerClass(map, EmployeeType::CafeRestocker,
                   [](Object& figure) { figure.Add<CafeRestocker>().stockerItemPickingPoint = figure.Find("Carry"); });
    // Derived from the order counter, so it follows when the counter moves. It lies 0.85 behind
    // the counter's middle, at plot z 6.05, between the counter and the spot where the player
    // takes over.
    const Spot till = kOrderCounter.At(Spot{{0, 0, -0.85f}, 0});
    staff.cashierRV = AddWorkplace(map, building, EmployeeType::CafeCashier,
                                   {.work = till, .rest = {{7.8f, 0, 6.6f}, -90}, .entrance = kStaffEntrance});
    staff.cashierRV->SetActive(false);
    staff.waiterRV.push_back(AddWorkplace(map, building, EmployeeType::CafeWaiter,
                                          {.work = {{2.6f, 0, 9}, 180},
                                           .rest = {{3.4f, 0, 10.6f}, 180},
                                           .entrance = kStaffEntrance,
                                           .station = Spot{{3.4f, 0, 8.7f}, 180}}));
    // Two chefs, whose work and rest spots are the same, so an idle chef stays in place. Their
    // stations stand 0.9 to the left, at x -7.7 and -5.7.
    for (const float x : {-6.8f, -4.8f}) {
        staff.chefRV.push_back(AddWorkplace(map, building, EmployeeType::CafeChef,
                                            {.work = {{x, 0, 8.7f}, 0},
                                             .rest = {{x, 0, 8.7f}, 0},
                                             .entrance = kStaffEntrance,
                                             .station = Spot{{x - 0.9f, 0, 8.9f}, 0}}));
    }
    // The stations for the waiter and the chefs start hidden, like the cashier's above. They stay
    // in their lists, through which they can be shown later.
    for (const Ref<Object>& station : staff.waiterRV) {
        station->SetActive(false);
    }
    for (const Ref<Object>& station : staff.chefRV) {
        station->SetActive(false);
    }
    // The restocker waits and works at one post by the right wall. Its workplace is neither stored
    // in the staff manager nor hidden here.
    const Spot post{{7.6f, 0, 9.2f}, -90};
    AddWorkplace(map, building, EmployeeType::CafeRestocker, {.work = post, .rest = post, .entrance = kStaffEntrance});
}

void AddDirtAndMusic(CafeManager& cafe, Object& building, const Plot& plot) {
    // Litter and dust each get a container of their own, recorded in the cafe's properties, so
    // that either kind can be found through its parent without searching the building.
    cafe.cafeProperties.trashContainer = building.AddChild("Litter");
    for (const Vec3& position : kLitter) {
        AddTrash(*cafe.cafeProperties.trashContainer, position, ObjectRelavance::Cafe);
    }
    cafe.cafeProperties.dustContainer = building.AddChild("DustPatches");
    for (const Vec3& position : kDust) {
        AddDust(*cafe.cafeProperties.dustContainer, position, ObjectRelavance::Cafe);
    }
    auto& music = building.AddChild("Music", {0, 3, plot.size.depth / 2}).Add<AudioSource>("store_music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.range = 13;
    cafe.cafeProperties.cafeMusicAudioSource = music;
}

/// Passengers at the door who ask for a cafe, until it is ready.
void AddAskingPassengers(CafeManager& cafe, Object& building) {
    for (int i = 0; i < 2; ++i) {
        Object& person = kit::Point(building, "AskingPassenger", {{-2.4f - 1.2f * float(i), 0, -1.6f}, 200});
        person.SetActive(false);
        // The two passengers take the fifth and sixth guest looks, so the list must hold at least
        // six. They stand at x -2.4 and -3.6, and stay hidden until something switches them on.
        kit::Figure(person, kit::GuestLooks().at(4 + i)).Play(i == 0 ? "Talk" : "Confused");
        person.Add<CapsuleCollider>().SetTrigger(true);
        person.Add<DemandingCafe>();
        Object& bubble = AddWorldCanvas(person, "Bubble", {0, 2.2f, 0}, {0.5f, 0.5f});
        bubble.Add<ClearOfHud>();
        bubble.Add<ClearOfLabels>();
        kit::Disc(bubble, "Back", Place::Fill(), theme::kCard);
        kit::Icon(bubble, "Burger", "🍔", Place::Fill(8));
        person.SetLayerOfTree(layers::kFigure);
        cafe.cafeeDemandingPeople.push_back(person);
    }
}

/// The signs that unlock the cafe for videos and double its takings. They come with the clothing store's offers,
/// which give way to the cafe's own.
void AddOffers(CafeManager& cafe, Object& building) {
    // The sign arrives with the clothing store's script where there is one. That script is removed
    // before the cafe's is added, so one sign does not answer to two businesses. Where none is
    // found, the cafe's is simply added.
    Object& unlock = AddUnlockOffer(cafe, building, {{-2.4f, 0, -0.6f}, 180});
    if (const Ref<UnlockClothStoreByAd> other = unlock.Get<UnlockClothStoreByAd>()) {
        other->Remove();
    }
    unlock.Add<UnlockCafeByAd>();
    Object& tag = AddDoubleEarningOffer(cafe, building, {{-7.6f, 0, 1.4f}, 140}).GetObject();
    if (const Ref<DoubleClothStoreIncome> other = tag.Get<DoubleClothStoreIncome>()) {
        other->Remove();
    }
    tag.Add<DoubleCafeEarning>();
}

/// A grid of paintable tiles, lying at `height` between `front` and `back`, in the order of the record's paint list.
Object& AddPaintTiles(Object& building, const Plot& plot, std::string_view name, int subCategory, float height,
                      float front, float back, int rows, const kit::Finish& bare) {
    Object& tiles = building.AddChild(std::string(name));
    // Made once and shared by all tiles of the grid as their unpainted look.
    const std::shared_ptr<Material> material = kit::SurfaceMaterial(bare);
    const float width = kit::Interior(plot).size.x;
    const Vec2 size{width / kTilesAcross, (back - front) / float(rows)};
    const bool isCeiling = subCategory == cafe_items::kCeilingPaint;
    // Rows run from front to back and, within a row, columns from left to right. In a room 16 wide
    // each tile is 2 wide, with the first column's middle at x -7 and the last one's at 7.
    // Swapping the loops would give the tiles a different order.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kTilesAcross; ++column) {
            const Vec3 middle{(float(column) + 0.5f) * size.x - width / 2, height,
                              front + (float(row) + 0.5f) * size.y};
            Object& tile = tiles.AddChild("Tile", middle);
            tile.SetLayer(layers::kDefault);
            // Tables and machines may only be placed on what bears the floor's tag. These tiles
            // cover the dining floor, so without it nothing could be set down there.
            if (!isCeiling) {
                tile.tag = tags::kFloor;
            }
            auto& paint = tile.Add<CafePaint>(subCategory);
            paint.itemName = isCeiling ? "Cafe Ceiling" : "Cafe Floor";
            // The visible tile is 0.02 smaller than its cell, which leaves a thin seam between
            // neighbours. The collider below keeps the full cell, so that there is no gap between
            // tiles to hit.
            paint.tileRenderer =
                tile.Add<MeshRenderer>(kit::BoxMesh({size.x - 0.02f, 0.01f, size.y - 0.02f}), material);
            tile.Add<BoxCollider>(Vec3{size.x, 0.02f, size.y}).shapesNavigation = false;
        }
    }
    return tiles;
}

void AddPaintableTiles(CafeManager& cafe, Object& building, const Plot& plot) {
    // Raised by 0.012, the tiles lie just over the building's own floor instead of flickering in
    // the same plane. The ceiling's tiles hang a little below the ceiling for the same reason.
    cafe.cafeProperties.floorTilesParent = AddPaintTiles(building, plot, "FloorTiles", cafe_items::kFloorPaint, 0.012f,
                                                         kWallThickness, kKitchenStrip, kFloorRows, kBareFloor);
    cafe.cafeProperties.ceilTilesParent =
        AddPaintTiles(building, plot, "CeilingTiles", cafe_items::kCeilingPaint, kCeilingHeight - 0.035f,
                      kWallThickness, plot.size.depth - kWallThickness, kCeilingRows, kBareCeiling);
}

void Furnish(Object& building, const Plot& plot) {
    kit::Batch batch(building, "Furnishing");
    const float back = plot.size.depth - kWallThickness;
    batch.Prop("cafe_menu_board", {-0.4f, 1.7f, back - 0.04f}, {.yaw = 180, .solid = false, .shadow = false});
    batch.Prop("cafe_plant", {-8.2f, 0, 0.7f});
    batch.Prop("cafe_plant", {8.2f, 0, 3.2f});
    // The kitchen's strip is 3.6 deep around z 9.9, so it begins at 8.1, where the paintable floor
    // ends. It must be changed together with kKitchenStrip, or a gap or an overlap appears.
    batch.Patch({0, 0.014f, 9.9f}, {17, 3.6f}, {kit::Surface::Tiles, palette::kWhite});
    kit::Sign(building, {{5.4f, 2.55f, 5.4f}, 180}, "ORDER HERE", {2, 0.5f}, palette::kRed);
    // This sign takes its x from the delivery counter, while the one above repeats the order
    // counter's x as a number.
    kit::Sign(building, {{kDeliveryCounter.position.x, kPickUpSignHeight, 7.7f}, 180}, "PICK UP", {2, 0.5f},
              palette::kTeal);
}

} // namespace

// Reads the menu, completes the records with what a data file cannot hold, such as pictures,
// prefabs and categories, and then hands the lists to the cafe. An ingredient that no processing
// step covers is rejected by name.
void LoadCafeMenu(CafeManager& cafe) {
    CafeMenu menu = Assets::Load<CafeMenu>("cafe/recipes.json");
    for (int id = 0; id < int(menu.recipes.size()); ++id) {
        Recipe& recipe = menu.recipes[id];
        const bool isBurger = recipe.machineCategory == CafeMachineCategory::BurgerMachine;
        // The model's name and the flag are copied into the function, since the prefab is used
        // long after this loop and its reference to the recipe are gone.
        recipe.finalItemPrefab = {recipe.recipeName, [model = recipe.model, isBurger](Object& object) {
                                      BuildCafeTray(object, model, isBurger);
                                  }};
        recipe.finalProductSprite = kit::Picture(recipe.model);
        for (RecipeIngredient& ingredient : recipe.requiredIngredients) {
            ingredient.mainCategory = CategoryName::Cafe;
            const auto pipeline = std::ranges::find(menu.pipelines, ingredient.itemID, &ProcessingPipeline::itemID);
            // An ingredient's picture comes from the step that takes the item at the ingredient's
            // stage. If the item has no pipeline there are no steps to search, and an empty
            // iterator stands in.
            const auto step =
                pipeline == menu.pipelines.end()
                    ? std::vector<ProcessingStep>::iterator{}
                    : std::ranges::find(pipeline->steps, ingredient.itemStageValue, &ProcessingStep::inputStageValue);
            // The pipeline has to be tested first. When it is missing, the second half would
            // dereference the end of the list and compare an iterator that belongs to no list.
            if (pipeline == menu.pipelines.end() || step == pipeline->steps.end()) {
                // The picture below is read through step, so this code relies on Reject not
                // returning.
                Assets::Reject("cafe/recipes.json",
                               fmt::format("{} needs a step for {}", recipe.recipeName, ingredient.ingredientName));
            }
            ingredient.itemSprite = kit::Picture(step->model);
        }
    }
    for (ProcessingPipeline& pipeline : menu.pipelines) {
        pipeline.mainCategory = CategoryName::Cafe;
        for (ProcessingStep& step : pipeline.steps) {
            step.outputPrefab = {step.model, [model = step.model](Object& object) { kit::Dress(object, model); }};
        }
    }
    // The lists are moved out, which leaves menu spent. All the dressing above therefore has to
    // come first.
    cafe.allRecipes = std::move(menu.recipes);
    cafe.processingPipelines = std::move(menu.pipelines);
    cafe.pattyContainingRecipeIds = std::move(menu.pattyContainingRecipeIds);
    cafe.lowerBun = {"LowerBun", [](Object& object) { kit::Dress(object, "bun_bottom"); }};
    cafe.upperBun = {"UpperBun", [](Object& object) { kit::Dress(object, "bun_top"); }};
    cafe.deliverProdutPrefab = {"TakeawayBag", [](Object& object) { kit::Dress(object, "cafe_bag"); }};
}

// Puts up the building first, because every later step hangs its objects on it, and adds the
// CafeManager next, because most steps record their results there. Customers and staff have
// managers of their own on the same building, which is why those two calls do not take the cafe.
void BuildCafe(MapSite& map) {
    const Plot& plot = map.plots.Get(PlotId::Cafe);
    Object& building = kit::Building(
        map.root, plot, {.sign = "CAFE", .walls = {kit::Surface::Stripes, palette::kCream}, .floor = kBareFloor});
    auto& cafe = building.Add<CafeManager>();
    cafe.basePrice = kCafePrice;
    cafe.requiredLevel = kCafeLevel;
    cafe.cafeProperties.placedItemParent = building.AddChild("PlacedItems");
    cafe.cafeProperties.cafePlacedItems = {{CategoryName::Cafe, cafe_items::kFurniture, -1},
                                           {CategoryName::Cafe, cafe_items::kMachines, -1}};
    LoadCafeMenu(cafe);

    Object& board = AddPremises(cafe, building, plot, AreaType::Cafe, ObjectRelavance::Cafe, "Cafe");
    // AddPremises leaves the board without a purchase script. This adds the cafe's own and ties it
    // to the manager that holds the price and level set above.
    board.Add<CafeUnlockCollider>().business = cafe;
    AddDirtAndMusic(cafe, building, plot);
    AddPaintableTiles(cafe, building, plot);
    AddCashCounter(cafe, building);
    AddDeliveryCounter(cafe, building);
    AddCustomers(map, building, plot);
    AddStaff(map, building);
    AddCameras(cafe, building, plot, {{plot.size.width / 2 - 0.8f, 0, 5.4f}, -90});
    AddOffers(cafe, building);
    // The passengers who ask for a cafe are put only on the beach map; elsewhere the cafe's list
    // of them stays as it was.
    if (map.isBeach) {
        AddAskingPassengers(cafe, building);
    }
    Furnish(building, plot);
    BuildCafeScreens(map);
}
