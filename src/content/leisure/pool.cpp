// The pool: an open deck behind railings with a raised tank in its middle, climbed into by steps at its near end.
// Swimmers walk the tank's floor with the water at their chests. The deck's tiles and the tank's floor are painted;
// loungers stand on the deck.

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/kit/building.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/shapes.h"
#include "content/kit/signs.h"
#include "content/kit/surfaces.h"
#include "content/leisure/leisure_parts.h"
#include "content/player/fixtures.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/cruise/hint_passenger.h"
#include "game/leisure/leisure_tile.h"
#include "game/leisure/leisure_unlock_points.h"
#include "game/leisure/pool_customer_manager.h"
#include "game/leisure/pool_manager.h"
#include "game/player/layers.h"

namespace {

// The tank, in the plot's coordinates.
constexpr float kTankHalfWidth = 3;
constexpr float kTankNear = 5.6f;
constexpr float kTankFar = 14.6f;
constexpr float kTankWall = 0.3f;
constexpr float kTankHeight = 1;
constexpr float kWaterFull = 0.85f;
// Just above the tiles, whose tops are at 0.017, so the drained water still lies over the floor
// and does not cut through it.
constexpr float kWaterEmpty = 0.04f;
// The length of one flight. There are two, one up from the deck and one down into the tank, and
// the inner one takes its length from the floor that is left for tiles and water.
constexpr float kStairRun = 1.9f;
constexpr float kStairWidth = 1.4f;

constexpr Spot kCounter{{4.6f, 0, 2.2f}, 180};
constexpr Vec3 kLitter[] = {{-4.6f, 0, 3}, {5.2f, 0, 8.6f}};
constexpr Vec3 kDust[] = {{-5, 0, 12}, {4.8f, 0, 14.4f}};

constexpr Color kDirtyWater = Color::Hex(0x7f9a52);
constexpr Color kCleanWater = Color::Hex(0x5fe3f5);

// Finishes a tile whose paint component the caller has already added, since the inner and outer
// tiles have different classes. The caller still has to set SubCatId on what is returned.
PaintTile& AddTile(Object& parent, Vec3 middle, Vec2 size, PaintTile& tile, std::string_view name,
                   const std::shared_ptr<Material>& bare) {
    Object& object = tile.GetObject();
    object.SetLocalPosition(middle);
    object.tag = tags::kFloor;
    tile.mainCat = CategoryName::Pool;
    tile.itemId = -1;
    tile.itemName = name;
    // The mesh is 0.02 smaller than the tile each way, which leaves a thin joint between
    // neighbours. The collider below keeps the full size, so there is no gap in it at the joints.
    tile.tileRenderer = object.Add<MeshRenderer>(kit::BoxMesh({size.x - 0.02f, 0.01f, size.y - 0.02f}), bare);
    object.Add<BoxCollider>(Vec3{size.x, 0.02f, size.y}).shapesNavigation = false;
    return tile;
}

void AddTiles(PoolManager& pool, Object& grounds, const Plot& plot) {
    Object& inner = grounds.AddChild("InnerTiles");
    pool.innerTilesParent = inner;
    const auto innerBare = kit::SurfaceMaterial({kit::Surface::Tiles, palette::kWhite});
    const float innerWidth = 2 * (kTankHalfWidth - kTankWall);
    // 9 long, less two walls of 0.3 and a flight of 1.9, leaves 6.5. With a width of 5.4 this
    // gives four tiles of 2.7 by 3.25, counted from the far wall so that what is left over lies
    // under the steps.
    const float innerDepth = kTankFar - kTankNear - 2 * kTankWall - kStairRun;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Vec3 middle{(float(column) - 0.5f) * innerWidth / 2, 0.012f,
                              kTankFar - kTankWall - (float(row) + 0.5f) * innerDepth / 2};
            Object& tile = inner.AddChild("Tile");
            auto& paint = AddTile(inner, middle, {innerWidth / 2, innerDepth / 2}, tile.Add<PoolInnerTiles>(),
                                  "Pool Inner Tile", innerBare);
            paint.SubCatId = 0;
        }
    }
    Object& outer = grounds.AddChild("OuterTiles");
    pool.outerTilesParent = outer;
    const auto outerBare = kit::SurfaceMaterial({kit::Surface::Paving, palette::kLinen});
    const float side = plot.size.width / 2;
    // The strip on either side of the tank runs from 3.15 to 0.15 short of the plot's edge: the
    // 0.3 taken off here is shared out as 0.15 on each side.
    const float stripWidth = side - kTankHalfWidth - 0.3f;
    for (const float x : {-1.0f, 1.0f}) {
        for (int row = 0; row < 4; ++row) {
            // Four tiles of 3 follow one another from z = 4, with their middles at 5.5, 8.5, 11.5
            // and 14.5, and end at 16.
            const Vec3 middle{x * (side - 0.15f - stripWidth / 2), 0.012f, 4 + 3 * float(row) + 1.5f};
            Object& tile = outer.AddChild("Tile");
            auto& paint =
                AddTile(outer, middle, {stripWidth, 3}, tile.Add<PoolOuterTiles>(), "Pool Outer Tile", outerBare);
            paint.SubCatId = 1;
        }
    }
}

// Builds the walls, the steps over the near wall and the water, and gives the manager the water's
// two materials and its two heights.
void AddTank(PoolManager& pool, Object& grounds) {
    kit::Batch batch(grounds, "Tank");
    const kit::Finish rim{kit::Surface::Tiles, palette::kWhite};
    const float middleZ = (kTankNear + kTankFar) / 2;
    const float length = kTankFar - kTankNear;
    for (const float x : {-1.0f, 1.0f}) {
        batch.Block({x * (kTankHalfWidth - kTankWall / 2), kTankHeight / 2, middleZ}, {kTankWall, kTankHeight, length},
                    rim);
    }
    batch.Block({0, kTankHeight / 2, kTankFar - kTankWall / 2}, {2 * kTankHalfWidth, kTankHeight, kTankWall}, rim);
    // The near wall leaves room for the landing between the two flights.
    for (const float x : {-1.0f, 1.0f}) {
        // Each piece is 3 - 0.7 = 2.3 wide with its middle at 1.85, so it runs from 0.7 to 3 and
        // leaves the 1.4 of the stairs open between the two.
        const float width = kTankHalfWidth - kStairWidth / 2;
        batch.Block({x * (kStairWidth / 2 + width / 2), kTankHeight / 2, kTankNear + kTankWall / 2},
                    {width, kTankHeight, kTankWall}, rim);
    }
    // Fills the opening up to 0.9 only; the landing's slab of 0.1 on top brings it level with the
    // rim at 1.
    batch.Block({0, kTankHeight / 2 - 0.05f, kTankNear + kTankWall / 2}, {kStairWidth, kTankHeight - 0.1f, kTankWall},
                rim);
    // The slab is 0.2 deeper than the wall and so stands out by 0.1 on each side, from z = 5.5 to
    // 6. That is where the two flights end, so a change to this overhang has to be made in the 0.1
    // of both flights as well.
    batch.Floor({0, kTankHeight - 0.05f, kTankNear + kTankWall / 2}, {kStairWidth, 0.1f, kTankWall + 0.2f});
    batch.Patch({0, kTankHeight, kTankNear + kTankWall / 2}, {kStairWidth, kTankWall + 0.2f}, rim);
    const kit::Finish treads{kit::Surface::Planks, palette::kSand};
    // The outer flight starts on the deck at 5.6 - 0.1 - 1.9 = 3.6. The inner one is turned round
    // and starts on the tank's floor at 5.6 + 0.3 + 0.1 + 1.9 = 7.9, and both climb to the
    // landing.
    kit::Stairs(batch, {{0, 0, kTankNear - 0.1f - kStairRun}, 0}, {kStairWidth, kTankHeight, kStairRun}, treads,
                palette::kSilver);
    kit::Stairs(batch, {{0, 0, kTankNear + kTankWall + 0.1f + kStairRun}, 180}, {kStairWidth, kTankHeight, kStairRun},
                treads, palette::kSilver);

    Object& water = grounds.AddChild("Water", {0, kWaterFull, (kTankNear + kTankFar) / 2 + kTankWall});
    // 9 - 0.6 - 1.9 - 0.1 = 6.4, so the water reaches from the foot of the inner flight at 7.9 to
    // the far wall at 14.3.
    const float waterDepth = length - 2 * kTankWall - kStairRun - 0.1f;
    // Replaces the position given when the object was added: the middle of the water is at 14.3 -
    // 3.2 = 11.1.
    water.SetLocalPosition({0, kWaterFull, kTankFar - kTankWall - waterDepth / 2});
    pool.cleanWaterMaterial = kit::SurfaceMaterial({kit::Surface::Water, kCleanWater});
    pool.dirtyWaterMaterial = kit::SurfaceMaterial({kit::Surface::Water, kDirtyWater});
    // The water starts with the dirty material.
    water.Add<MeshRenderer>(kit::BoxMesh({2 * (kTankHalfWidth - kTankWall), 0.02f, waterDepth}),
                            pool.dirtyWaterMaterial);
    pool.waterObj = water;
    // Both points are read from the water's position, so they have to come after it is final. They
    // share its x and z and differ only in height, 0.85 against 0.04, so a move from one to the
    // other is straight up or down.
    pool.waterFilledPos = kit::Point(grounds, "WaterFull", {water.LocalPosition()});
    pool.waterEmptyPos = kit::Point(grounds, "WaterEmpty", {{0, kWaterEmpty, water.LocalPosition().z}});
}

// Makes either of the two valves from one model. The flag sets the name and the pump's direction,
// and gives the filling valve a blue wheel to tell them apart.
PoolWaterPump& AddValve(Object& grounds, const Spot& spot, bool fills) {
    Object& valve = kit::Prop(grounds, "pool_valve", spot.position, {.yaw = spot.yaw});
    valve.name = fills ? "FillValve" : "DrainValve";
    valve.Add<Outline>();
    auto& pump = valve.Add<PoolWaterPump>();
    pump.isThisWaterFillPump = fills;
    pump.wheel = valve.Find("Wheel");
    pump.pointerArrow = valve.Find("Arrow");
    pump.pointerArrow->SetActive(false);
    if (fills) {
        kit::Dress(*pump.wheel, "pool_valve_wheel_blue");
    }
    return pump;
}

void AddCounter(PoolManager& pool, Object& grounds) {
    Object& counter = kit::Prop(grounds, "pool_counter", kCounter.position, {.yaw = kCounter.yaw});
    counter.name = "PoolCounter";
    counter.Add<Outline>();
    counter.Add<PoolCounter>();
    Object& lock = kit::Prop(counter, "pool_counter_lock", {}, {.solid = false, .shadow = false});
    lock.name = "CounterLock";
    pool.poolCounterLockObj = lock;
    // The price hangs from the lock and not from the counter, so hiding the lock hides the price
    // with it.
    pool.counterPriceTexts = {kit::Sign(lock, {{0, 1.45f, 0.5f}}, "", {1.1f, 0.36f}, palette::kCoral)};
    // Read from the gate and from inside the fence, where the player comes to the counter. It stands on the counter's
    // top rail, whose white beam would hide the middle of the words on one face or the other were it hung before it.
    kit::TwoSidedSign(counter, {{0, 2.78f, 0.1f}}, "PAY HERE", {1.2f, 0.4f}, palette::kSky);
}

void AddSwimmers(MapSite& map, PoolManager& pool, Object& grounds, const Plot& plot) {
    auto& swimmers = grounds.AddChild("Swimmers").Add<PoolCustomerManager>();
    pool.poolCustomerManager = swimmers;
    // Comes out at z = 2.2 + 0.9 = 3.1, on the deck side of the counter.
    swimmers.counterPoint = kit::Point(grounds, "CounterPoint", kCounter.At(Spot{{0, 0, -0.9f}, 180}));
    for (const float x : {-8.5f, 8.5f}) {
        Object& street = kit::Point(grounds, "Street", {{x, 0, -2.4f}, x < 0 ? 90.0f : -90.0f});
        swimmers.customerSpawnPoints.push_back(street);
        // The same two street points serve for arriving and for leaving.
        swimmers.poolExitPaths.push_back(street);
    }
    // The routes keep 0.6 away from the walls and the steps. That leaves x from -2.1 to 2.1 and z
    // from 8.4 to 13.7 for the swimmers.
    const float inner = kTankHalfWidth - kTankWall - 0.6f;
    const float near = kTankNear + kTankWall + kStairRun + 0.6f;
    const float far = kTankFar - kTankWall - 0.6f;
    // One round on the left, one on the right and one down the middle, each with its own resting
    // place. The heights are 0 because swimmers walk on the tank's floor and not at the water's
    // surface.
    const std::vector<std::vector<Vec3>> rounds{
        {{-inner, 0, near}, {-inner, 0, far}, {0, 0, far}, {-inner / 2, 0, (near + far) / 2}},
        {{inner, 0, near}, {inner, 0, far}, {0, 0, far - 1}, {inner / 2, 0, (near + far) / 2}},
        {{0, 0, near}, {-inner / 2, 0, far - 0.5f}, {inner / 2, 0, far - 0.5f}, {0, 0, near + 1.5f}}};
    // Read with the same index as the rounds, so a new round needs a new entry here too.
    const Vec3 rests[] = {{-5.2f, 0, 4.6f}, {5.2f, 0, 5.6f}, {-5.2f, 0, 9}};
    for (int path = 0; path < int(rounds.size()); ++path) {
        Object& swim = kit::Route(grounds, fmt::format("SwimPath{}", path), rounds[path]);
        Object& rest = kit::Route(grounds, fmt::format("RestPoint{}", path), {rests[path]});
        swimmers.customerPoolPaths.push_back({fmt::format("Path {}", path + 1), false, swim, rest});
    }
    swimmers.customersPool.parent = map.root.AddChild(plot.name + "Swimmers");
    for (const std::string& look : kit::GuestLooks()) {
        // As with the laundry's customers, the builder keeps its own copy of the look, and the
        // swimmer's rules go on before MakeVisitor.
        swimmers.customersPool.templates.push_back({look, [look](Object& person) {
                                                        auto& swimmer = person.Add<PoolCustomer>();
                                                        MakeVisitor(person, look);
                                                        swimmer.customerName = look;
                                                        swimmer.customerSpeed = 2.6f;
                                                    }});
    }
}

void AddDirt(PoolManager& pool, Object& grounds) {
    pool.poolTrashContainer = grounds.AddChild("Litter");
    for (const Vec3& position : kLitter) {
        AddTrash(*pool.poolTrashContainer, position, ObjectRelavance::Pool);
    }
    pool.poolDustContainer = grounds.AddChild("DustPatches");
    for (const Vec3& position : kDust) {
        AddDust(*pool.poolDustContainer, position, ObjectRelavance::Pool);
    }
    pool.poolWoodsContainer = grounds.AddChild("Planks");
    for (const float z : {8.0f, 11.5f}) {
        // The planks lie across the tank on its rim, at a height of 1.05. At 6.2 long they reach
        // 0.1 past the outer wall on either side.
        AddPlank(*pool.poolWoodsContainer, {{0, kTankHeight + 0.05f, z}, 90}, 2 * kTankHalfWidth + 0.2f, 3,
                 ObjectRelavance::Pool);
    }
}

void AddSounds(PoolManager& pool, Object& grounds) {
    auto& music = grounds.AddChild("Music", {0, 2.5f, 9}).Add<AudioSource>("pool_music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.range = 14;
    pool.poolMusicAudioSource = {music};
    auto& pump = grounds.AddChild("Pump", {-4.6f, 1, 5}).Add<AudioSource>("pool_pump");
    pump.loop = true;
    pump.range = 12;
    pool.waterFillingAudioSource = pump;
}

/// The railings round the deck, open at its gate.
void Enclose(Object& grounds, const Plot& plot) {
    kit::Batch batch(grounds, "Railings");
    const float half = plot.size.width / 2 - 0.1f, depth = plot.size.depth - 0.1f;
    const float gate = plot.size.doorWidth / 2 + 0.2f;
    // The line starts at one side of the gate, goes round the whole deck and ends at the other
    // side. It is not closed, and the stretch left out is the entrance, 0.2 wider than the plot's
    // door on each side.
    kit::Railing(
        batch,
        {{-gate, 0, 0.1f}, {-half, 0, 0.1f}, {-half, 0, depth}, {half, 0, depth}, {half, 0, 0.1f}, {gate, 0, 0.1f}},
        palette::kTeal);
    for (const float x : {-gate, gate}) {
        batch.Block({x, 1.4f, 0.1f}, {0.24f, 2.8f, 0.24f}, {kit::Surface::Plain, palette::kWhite});
    }
    // Lies at 0.008, under the tops of the paint tiles at 0.017, so it shows only where there are
    // no tiles.
    batch.Patch({0, 0.008f, plot.size.depth / 2}, {plot.size.width, plot.size.depth},
                {kit::Surface::Tiles, palette::kCream});
    batch.Prop("parasol", {-5.2f, 0, 6.6f}, {.solid = false});
    batch.Prop("parasol", {5.2f, 0, 12.6f}, {.solid = false});
    batch.Prop("pool_buoy_ring", {kTankHalfWidth + 0.05f, 0.6f, 9}, {.yaw = 90, .solid = false});
    kit::Sign(grounds, {{0, 3.0f, -0.08f}, 180}, "POOL", {3.6f, 0.8f}, palette::kTeal);
}

} // namespace

// Unlike the laundry, the pool stands on a bare plot object without walls or a roof, and Enclose
// puts the railings round it. The manager comes first, since the helpers fill in its fields.
void BuildPool(MapSite& map) {
    const Plot& plot = map.plots.Get(PlotId::Pool);
    Object& grounds = kit::PlotObject(map.root, plot);
    auto& pool = grounds.Add<PoolManager>();
    pool.basePrice = 3500;
    pool.requiredLevel = 5;
    pool.counterPrice = 800;

    Object& board = AddPremises(pool, grounds, plot, AreaType::Pool, ObjectRelavance::Pool, "Pool");
    board.Add<PoolUnlockCollider>().business = pool;
    AddUnlockOffer(pool, grounds, {{3.4f, 0, -0.8f}, 180});
    AddDoubleEarningOffer(pool, grounds, {{6.6f, 0, 3.4f}, -90});
    AddCameras(pool, grounds, plot, {{plot.size.width / 2 - 0.8f, 0, 16.4f}, -90});
    Enclose(grounds, plot);
    AddTank(pool, grounds);
    AddTiles(pool, grounds, plot);
    // The two valves stand side by side in front of the tank's near wall, to the left of the
    // steps. The flag tells draining from filling, and has to agree with the field that each pump
    // is stored in.
    pool.waterOutPump = AddValve(grounds, {{-2.2f, 0, 4.4f}, 180}, false);
    pool.waterFillPump = AddValve(grounds, {{-3.3f, 0, 4.4f}, 180}, true);
    AddCounter(pool, grounds);
    AddSwimmers(map, pool, grounds, plot);
    AddDirt(pool, grounds);
    AddSounds(pool, grounds);
    pool.askingPoolCustomers = AddAskingPassengers<PessengerAskingPool>(map, grounds, {6.2f, 0, -2.0f}, "🏊");
}
