// Both stores share one plan: the counters stand inside the front wall, the floor behind them is the player's to fill
// with racks, and two expansions are fenced off at the back.

#include "content/retail/retail_content.h"

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/kit/building.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/player/fixtures.h"
#include "content/retail/checkout.h"
#include "content/staff/staff_content.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/cruise/hint_passenger.h"
#include "game/player/layers.h"
#include "game/retail/cashier.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/store_counters.h"
#include "game/retail/store_options.h"
#include "game/retail/store_restocker.h"
#include "game/retail/store_unlock_points.h"
#include "game/retail/super_store_customer.h"
#include "game/retail/super_store_manager.h"

namespace {

// The line on which the counters stand, in the building's coordinates; the counters' speaker is
// placed on it too.
constexpr float kCounterZ = 2.5f;
// A spot out in front of the building, from which both cashiers and restockers come in.
constexpr Spot kStaffEntrance{{0, 0, -2}, 0};
// Both stores use these positions for litter, and those below for dust, so they have to suit both
// floors.
constexpr Vec3 kLitter[] = {{0.8f, 0, 3.6f}, {-1.2f, 0, 6.2f}, {2.6f, 0, 6.6f}, {-4.8f, 0, 6.9f}};
constexpr Vec3 kDust[] = {{-0.4f, 0, 4.9f}, {1.2f, 0, 7}, {4.6f, 0, 6.2f}};

// Where a counter stands along the front, what it costs and the level it requires. The first
// counter of each store costs 0 at level 1.
struct CounterPlan {
    float x;
    int cost;
    int level;
};

/// What differs between the stores' shared fittings.
struct StorePlan {
    // Handed to the planks, the litter, the dust and both kinds of worker, to tell which store
    // they belong to.
    ObjectRelavance relation;
    EmployeeType restocker;
    Color colour;
    /// Of a cart's items on the counter.
    float itemScale;
    // Both rows have to be given. A row left out would be filled with zeros and still be built, as
    // a counter at x 0 that costs nothing.
    CounterPlan counters[2];
};

// The classes in which the stores differ.
struct SupermarketParts {
    using Counter = CashCounterManager;
    using Stand = SuperStorePOS;
    using CounterBoard = CashCounterUnlockCollider;
    using Visitor = SuperStoreCustomer;
};

// The same four names as in SupermarketParts, since FitOut and AddCounters look them up by name
// when they are compiled. A further store would need all four.
struct ClothStoreParts {
    using Counter = ClothStoreCashCounterManager;
    using Stand = ClothStorePOS;
    using CounterBoard = ClothStoreCashCounterUnlockCollider;
    using Visitor = ClothStoreCustomer;
};

// Boards up the entrance and spreads the dirt that has to be cleared. The planks hang on the
// lock's image and are hidden along with it, while litter and dust belong to the building. The
// image must exist by now, so AddPremises has to run before FitOut.
void AddDirt(Store& store, Object& building, ObjectRelavance relation) {
    store.storeWoodsLockContainer = store.lockBoard.lockImage->AddChild("Planks");
    // The first pair spells out its type and the others take theirs from it. The tilts alternate
    // in sign, so that the planks lie crooked.
    for (const auto& [height, tilt] : {std::pair{0.7f, 6.0f}, {1.35f, -8.0f}, {2.0f, 5.0f}}) {
        AddPlank(*store.storeWoodsLockContainer, {{0, height, -0.08f}, 180}, 3.4f, tilt, relation);
    }
    store.storeTrashContainer = building.AddChild("Litter");
    for (const Vec3& position : kLitter) {
        AddTrash(*store.storeTrashContainer, position, relation);
    }
    store.storeDustContainer = building.AddChild("DustPatches");
    for (const Vec3& position : kDust) {
        AddDust(*store.storeDustContainer, position, relation);
    }
}

// Gives the store one speaker shared by its counters, near the first of them, and looping music
// halfway into the building.
void AddSound(Store& store, Object& building, const Plot& plot) {
    store.counterSoundPlayer = building.AddChild("CounterSpeaker", {-3.6f, 1, kCounterZ}).Add<AudioSource>();
    store.counterSoundPlayer->range = 18;
    auto& music = building.AddChild("Music", {0, 3, plot.size.depth / 2}).Add<AudioSource>("store_music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.range = 13;
    store.marketMusicAudioSource = {music};
}

template <class Parts>
void AddCounters(MapSite& map, Store& store, Object& building, const StorePlan& plan) {
    // The relation is copied out of the plan because the plan is a temporary of the FitOut call,
    // and the function is kept for dressing figures later.
    SetWorkerClass(map, store.options.cashier,
                   [relation = plan.relation](Object& figure) { figure.Add<Cashier>(relation); });
    for (const CounterPlan& terms : plan.counters) {
        // Taken before the entry is added, so it is the entry's own index. The object is called
        // "Counter0" while the player reads "Cash Counter 1".
        const int id = int(store.posCounters.size());
        const Spot spot{{terms.x, 0, kCounterZ}};
        Object& desk = kit::Point(building, fmt::format("Counter{}", id), spot);
        auto& counter = desk.Add<typename Parts::Counter>();
        // The stand is made as a child of the desk, so that BuildCheckout finds the model's parts
        // by searching the desk.
        BuildCheckout(counter, desk.AddChild("Stand").Add<typename Parts::Stand>(), plan.colour, plan.itemScale);
        // The spots are given relative to the counter and turned into the building's coordinates.
        // For the counter at x -3.3, work is at (-3.6, 0, 1.65), behind the counter, and rest at
        // (-4.3, 0, 0.8).
        counter.rvCashier = AddWorkplace(map, building, store.options.cashier,
                                         {.work = spot.At(Spot{{-0.3f, 0, -0.85f}}),
                                          .rest = spot.At(Spot{{-1, 0, -1.7f}}),
                                          .entrance = kStaffEntrance,
                                          .unlocked = false});

        // The reference is good until the list grows again, so pos must not be used beyond this
        // round.
        PosCounters& pos = store.posCounters.emplace_back();
        pos.counterName = fmt::format("Cash Counter {}", id + 1);
        pos.displayImg = kit::Picture("checkout_counter", {{"teal", plan.colour}});
        pos.counter = counter;
        pos.Cost = terms.cost;
        pos.requiredLevelToUnlock = terms.level;
        // "Display" is the canvas that BuildRegister puts on the register, so BuildCheckout has to
        // come first.
        pos.counterMeshes = {desk.Find("Display")};
        pos.lockImage = desk.AddChild("Lock");
        Object& board = AddLockBoard(pos, {{0, 0, 0.65f}}, pos.counterName);
        board.name = "CounterBoard";
        auto& unlock = board.Add<typename Parts::CounterBoard>();
        unlock.business = store;
        // The board finds its counter by this index, so the order of posCounters must not change
        // afterwards.
        unlock.unlockIndex = id;
    }
}

// Sets up the delivery corner by the right wall and the restocker's place near it. The worker's
// class is set before the workplace is added, as with the cashiers.
void AddRestocker(MapSite& map, Store& store, Object& building, const Plot& plot, const StorePlan& plan) {
    SetWorkerClass(map, plan.restocker, [relation = plan.relation](Object& figure) {
        figure.Add<StoreRestocker>(relation).stockerItemPickingPoint = figure.Find("Carry");
    });
    // The inner face of the side wall, measured from the building's middle.
    const float wall = plot.size.width / 2 - kWallThickness;
    kit::Prop(building, "delivery_pallet", {wall - 0.7f, 0, 0.9f});
    store.stockPoint = building.AddChild("StockPoint", {wall - 0.7f, 0, 1.2f});
    // Turned by -90, the restocker looks away from the wall into the room. Work and rest share the
    // spot, so there is no walk between them.
    const Spot post{{wall - 0.7f, 0, 3.2f}, -90};
    AddWorkplace(map, building, plan.restocker, {.work = post, .rest = post, .entrance = kStaffEntrance});
}

// Adds what both stores have in common; Parts supplies the classes and plan the numbers. The store
// needs its premises first, because the dirt is hung on its lock board.
template <class Parts>
void FitOut(MapSite& map, Store& store, const Plot& plot, const StorePlan& plan, std::string_view bagModel) {
    Object& building = store.GetObject();
    AddDirt(store, building, plan.relation);
    AddSound(store, building, plot);
    AddCounters<Parts>(map, store, building, plan);
    AddRestocker(map, store, building, plot, plan);
    AddUnlockOffer(store, building, {{2.4f, 0, -0.6f}, 180});
    AddDoubleEarningOffer(store, building, {{-2.1f, 0, 0.7f}, 25});
    AddCameras(store, building, plot, {{plot.size.width / 2 - 0.8f, 0, 4.7f}, -90});

    // Shoppers are kept under the map's root and not in the building, so hiding the building does
    // not hide them.
    store.customersPool.parent = map.root.AddChild(plot.name + "Shoppers");
    for (const std::string& look : kit::GuestLooks()) {
        // One template for each guest look. The look is copied, but bagModel is a view of text
        // owned elsewhere, so callers must pass text that lasts, as the literals in this file do.
        store.customersPool.templates.push_back({look, [look, bagModel](Object& person) {
                                                     BuildShopper(person.Add<typename Parts::Visitor>(), look,
                                                                  bagModel);
                                                 }});
    }
}

/// Panelling and a coloured band round the walls, with posters of what is sold.
void Decorate(kit::Batch& batch, const Plot& plot, const kit::Finish& panelling, Color band,
              std::initializer_list<const char*> pictured, float scale) {
    const float side = plot.size.width / 2 - kWallThickness;
    const float back = plot.size.depth - kWallThickness;
    // Lays one strip along the back wall and one along each side wall, and leaves the front free.
    // Moving the centre in by half the depth puts the strip's outer face flush with the wall.
    const auto runRound = [&](float middle, float height, float depth, const kit::Finish& finish) {
        batch.Box({0, middle, back - depth / 2}, {2 * side, height, depth}, finish);
        for (const float x : {-side + depth / 2, side - depth / 2}) {
            // The length is the plot's depth less two walls, so the strip runs between the inner
            // faces of front and back.
            batch.Box({x, middle, plot.size.depth / 2}, {depth, height, back - kWallThickness}, finish);
        }
    };
    // The panelling reaches from the floor to 1.2. The first band covers 1.195 to 1.265, so it
    // hides the panelling's upper edge and stands out further, at 0.05 against 0.02.
    runRound(0.6f, 1.2f, 0.02f, panelling);
    runRound(1.23f, 0.07f, 0.05f, {.colour = band});
    runRound(3.25f, 0.4f, 0.04f, {.colour = band});
    constexpr Color kGrounds[] = {palette::kCoral, palette::kAqua, palette::kYellow, palette::kMint};
    // Four places and four ground colours, so at most four models may be pictured.
    const Spot places[] = {{{-side, 2.25f, 6}, 90},
                           {{-side / 2, 2.25f, back}, 180},
                           {{side / 2, 2.25f, back}, 180},
                           {{side, 2.25f, 6.6f}, -90}};
    int index = 0;
    for (const char* model : pictured) {
        const Spot& place = places[index];
        // The place was chosen before index moves on here, so poster, ground and model stay
        // together.
        batch.Prop("store_poster", place.At(Vec3{0, 0, 0.02f}),
                   {.yaw = place.yaw, .solid = false, .shadow = false, .recolour = {{"coral", kGrounds[index++]}}});
        // Models have their centres at different heights, so each is lowered by its own scaled
        // centre. With a centre of 0.5 and a scale of 2 it is put at 0.12 - 1 = -0.88, and its
        // middle ends up 0.12 above the poster's.
        const float middle = kit::ModelBounds(model).Center().y * scale;
        batch.Prop(model, place.At(Vec3{0, 0.12f - middle, 0.07f}),
                   {.yaw = place.yaw, .scale = scale, .solid = false, .shadow = false});
    }
}

/// Pennants under the ceiling, and the words over the back wall.
void Festoon(kit::Batch& batch, Object& building, const Plot& plot, std::string_view slogan, Color board) {
    constexpr float kBuntingLength = 4;
    // A part length is dropped: a width of 18 would give 4 lengths.
    const int lengths = int(plot.size.width / kBuntingLength);
    for (const float z : {5.2f, 8.2f}) {
        for (int i = 0; i < lengths; ++i) {
            // Centres the row on the building. Four lengths stand at -6, -2, 2 and 6.
            const float x = kBuntingLength * (float(i) - float(lengths - 1) / 2);
            batch.Prop("store_bunting", {x, kCeilingHeight, z}, {.solid = false, .shadow = false});
        }
    }
    kit::Sign(building, {{0, 2.45f, plot.size.depth - kWallThickness - 0.06f}, 180}, slogan, {4, 0.8f}, board);
}

// Puts two inactive figures by the entrance, at x 4.2 and 5.4. They take the first two guest
// looks, so there must be at least two.
void AddSnackPersons(SuperStoreManager& store) {
    for (int i = 0; i < 2; ++i) {
        Object& person = kit::Point(store.GetObject(), "SnackPerson", {{4.2f + 1.2f * float(i), 0, 1.6f}, -50});
        person.SetActive(false);
        kit::Figure(person, kit::GuestLooks().at(i));
        person.Add<CapsuleCollider>().SetTrigger(true);
        person.Add<SnacksDemanading>();
        // Set after the figure is in place, so that its parts get the layer as well.
        person.SetLayerOfTree(layers::kFigure);
        store.snacksPersons.push_back(person);
    }
}

// Builds the supermarket from the outside in. Premises come before the entrance trigger and the
// fittings, because both use the lock board's image.
void BuildSupermarket(MapSite& map) {
    const Plot& plot = map.plots.Get(PlotId::Supermarket);
    Object& building = kit::Building(map.root, plot,
                                     {.sign = SuperStoreSavableData::kDefaultName,
                                      .walls = {kit::Surface::Plaster, palette::kCream},
                                      .floor = {kit::Surface::Tiles, Color::Hex(0xc9dccb)}});
    auto& store = building.Add<SuperStoreManager>();
    store.basePrice = 500;
    store.requiredLevel = 1;
    store.fruitRackIds = {0, 1};
    // The store keeps the text of its sign, which starts with the default name, so that it can be
    // reached later. The sign therefore has to contain a Text.
    store.superStoreNameTxts = {building.Find("Sign")->GetInChildren<Text>(Search::All)};
    // With markup off, the characters of a name are shown as they are and not read as formatting.
    store.superStoreNameTxts[0]->markup = false;
    store.initialRacks = {{{CategoryName::Racks, 0, 9}, 0, kit::Point(building, "InitialRack", {{3, 0, 8}, 180})}};

    Object& board =
        AddPremises(store, building, plot, AreaType::SuperStore, ObjectRelavance::SuperStore, "Super Store");
    auto& unlock = board.Add<StoreUnlockCollider>();
    unlock.business = store;
    // So shallow that only someone who walks right into the planks touches it.
    const Volume entrance{{plot.size.doorX, 1, -0.1f}, {plot.size.doorWidth / 2, 2, 0.3f}};
    // The trigger hangs on the lock's image, so it goes when the image is hidden. It passes its
    // touches to the board's unlock component.
    kit::AreaVolume(*store.lockBoard.lockImage, "Entrance", entrance, tags::kDoorZone)
        .Add<SuperstoreunlockTrigger>()
        .board = unlock;
    AddExpansions<SuperMarketExpensionUnlockCollider>(store, building, plot, 9.6f,
                                                      {{"Left Aisle", 1500, 4}, {"Right Aisle", 3000, 7}});
    FitOut<SupermarketParts>(map, store, plot,
                             {.relation = ObjectRelavance::SuperStore,
                              .restocker = EmployeeType::StoreRestocker,
                              .colour = palette::kTeal,
                              .itemScale = 1,
                              .counters = {{-3.3f, 0, 1}, {-7.1f, 1200, 5}}},
                             "grocery_bag");
    // Snack customers are for the beach map alone.
    if (map.isBeach) {
        AddSnackPersons(store);
    }

    kit::Batch batch(building, "Furnishing");
    Festoon(batch, building, plot, "Fresh every day", palette::kLeaf);
    Decorate(batch, plot, {kit::Surface::Tiles, palette::kMint}, palette::kLeaf,
             {"product_watermelon", "product_chips", "product_donut", "product_cookies"}, 2.4f);
    batch.Prop("basket_stack", {3.5f, 0, 0.6f});
    batch.Prop("store_plant", {6.6f, 0, 0.6f});
    // The carpet lies 0.014 above the floor, because two surfaces at the same height would
    // flicker.
    batch.Patch({0, 0.014f, 1}, {2.8f, 1.4f}, {kit::Surface::Carpet, palette::kLeaf});
}

// Follows the supermarket's plan with its own classes, prices and finishes. It has no entrance
// trigger on the planks, and it sets spawn points of its own.
void BuildClothStore(MapSite& map) {
    const Plot& plot = map.plots.Get(PlotId::ClothStore);
    Object& building = kit::Building(map.root, plot,
                                     // The store's own name stays unshown; its board names it as every screen does.
                                     {.sign = "CLOTHING STORE",
                                      .walls = {kit::Surface::Stripes, palette::kCream},
                                      .floor = {kit::Surface::Parquet, palette::kPine}});
    auto& store = building.Add<ClothStoreManager>();
    store.basePrice = 3000;
    store.requiredLevel = 4;
    store.appproxCustomerSpawnDelay = 25;
    store.initialRacks = {{{CategoryName::Racks, 2, 0}, 0, kit::Point(building, "InitialRack", {{0, 0, 7}, 180})}};
    // Shoppers start on the street, 12 to either side of the door's front, and each point is
    // turned towards the middle.
    for (const float x : {-12.0f, 12.0f}) {
        store.customerSpawnPoints.push_back(kit::Point(building, "Street", {{x, 0, -2}, x < 0 ? 90.0f : -90.0f}));
    }

    Object& board =
        AddPremises(store, building, plot, AreaType::ClothStore, ObjectRelavance::ClothStore, "Cloth Store");
    // Both branches must yield one type, so unlock refers to the common base of the two colliders,
    // whichever was added.
    auto& unlock = map.isBeach ? board.Add<BusinessUnlockCollider>() : board.Add<ClothStoreUnlockCollider>();
    unlock.business = store;
    AddExpansions<ClothStoreExpensionUnlockCollider>(store, building, plot, 8.4f,
                                                     {{"Left Showroom", 2500, 7}, {"Right Showroom", 4500, 10}});
    FitOut<ClothStoreParts>(map, store, plot,
                            {.relation = ObjectRelavance::ClothStore,
                             .restocker = EmployeeType::ClothingRestocker,
                             .colour = palette::kPlum,
                             .itemScale = 0.45f,
                             .counters = {{-3.3f, 0, 1}, {3.6f, 2000, 8}}},
                            "boutique_bag");
    // This has to follow FitOut, which makes the counters and, through BuildCheckout, the point
    // that the bag hangs on.
    for (ClothStoreCashCounterManager* counter : building.GetAllInChildren<ClothStoreCashCounterManager>(Search::All)) {
        counter->shopingBag = counter->CustomerCartItemsDestructionPoint->AddChild("Bag");
        // The bag stays hidden until it is shown at the counter; it is the same model that the
        // shoppers carry.
        counter->shopingBag->SetActive(false);
        kit::Dress(*counter->shopingBag, "boutique_bag");
    }

    kit::Batch batch(building, "Furnishing");
    Festoon(batch, building, plot, "New this season", palette::kPlum);
    Decorate(batch, plot, {kit::Surface::Planks, palette::kWhite}, palette::kPink,
             {"garment_blazer", "garment_sundress", "garment_jeans", "garment_gown"}, 0.9f);
    batch.Prop("fitting_room", {-6.15f, 0, 4.2f}, {.yaw = 90});
    batch.Prop("mannequin", {-6.1f, 0, 0.9f}, {.yaw = 150});
    batch.Prop("store_plant", {-6.3f, 0, 2.6f});
    batch.Patch({0, 0.014f, 1}, {2.8f, 1.4f}, {kit::Surface::Carpet, palette::kPlum});
}

} // namespace

// The panel is built once for both stores, on an object under the map's root, so it belongs to
// neither building.
void BuildRetail(MapSite& map) {
    BuildCounterPanel(map, map.root.AddChild("StoreCounters"));
    BuildSupermarket(map);
    BuildClothStore(map);
}
