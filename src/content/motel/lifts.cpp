// The two lifts: a shaft with doors and call buttons on every floor, and a car.

#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/motel/motel_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/motel/lift.h"

namespace {

constexpr int kGuestLift = 1;
// Stops and car share one frame: x 0 is the middle of the doorway, z 0 the outer face of the front
// wall, and z grows into the shaft. The landing therefore lies at negative z.
constexpr float kHalfWidth = kLiftSize.width / 2;
constexpr float kHalfDoor = kLiftSize.doorWidth / 2;
constexpr float kCarSide = 3.4f;
constexpr float kCarHeight = 2.9f;
constexpr float kCarMiddle = kLiftSize.depth / 2;
// The car is centred in the depth of the shaft, so this is also the gap between the front of the
// shaft and the front of the car.
constexpr float kCarFront = kCarMiddle - kCarSide / 2;
constexpr kit::Finish kDoorMetal{kit::Surface::Plain, palette::kSilver};
constexpr kit::Finish kCarPanels{kit::Surface::Panels, palette::kOak};
constexpr kit::Finish kBrass{kit::Surface::Plain, palette::kBrass};

// Two rows of three places on the landing, the nearer row less than 2 in front of the doors.
constexpr Vec3 kQueuePlaces[] = {{0, 0, -1.9f},     {-1.2f, 0, -1.7f}, {1.2f, 0, -1.7f},
                                 {-1.2f, 0, -2.8f}, {0, 0, -3},        {1.2f, 0, -2.8f}};
// Two rows of three again, the back row first. Heights stay 0 here because AddPassengerPlaces
// raises them to the carpet.
constexpr Vec3 kCarPlaces[] = {{0, 0, 3.1f}, {-1, 0, 3.1f}, {1, 0, 3.1f}, {-1, 0, 2}, {1, 0, 2}, {0, 0, 1.9f}};

// Makes only the look of a button. The caller adds the component that acts on a press, which
// differs between landing and car.
Object& AddButton(Object& parent, std::string_view name, std::string_view model, const Spot& spot) {
    Object& button = kit::Prop(parent, model, spot.position, {.yaw = spot.yaw, .shadow = false});
    button.name = name;
    button.Add<Outline>();
    return button;
}

void BuildShaftWalls(Object& stop, bool aboard) {
    constexpr float kIn = kWallThickness / 2;
    constexpr float kDepth = kLiftSize.depth;
    const kit::WallStyle style{.outside = aboard ? kit::Finish{kit::Surface::Marble, palette::kWhite}
                                                 : kit::Finish{kit::Surface::Bricks, palette::kPeach},
                               .inside = {kit::Surface::Concrete, palette::kGrey},
                               .trim = aboard ? palette::kNavy : palette::kTeal,
                               .height = kStoreyHeight};
    kit::Batch batch(stop, "Shaft");
    // The four walls run head to tail round the shaft, so the same side of each one faces outward.
    kit::Wall(batch, {-kHalfWidth, 0, kIn}, {kHalfWidth, 0, kIn}, style, {{0, kLiftSize.doorWidth}});
    // The side walls stop one wall thickness short at both ends and fit between the front and back
    // walls, so the corners do not overlap.
    kit::Wall(batch, {kHalfWidth - kIn, 0, kWallThickness}, {kHalfWidth - kIn, 0, kDepth - kWallThickness}, style);
    kit::Wall(batch, {kHalfWidth, 0, kDepth - kIn}, {-kHalfWidth, 0, kDepth - kIn}, style);
    kit::Wall(batch, {-kHalfWidth + kIn, 0, kDepth - kWallThickness}, {-kHalfWidth + kIn, 0, kWallThickness}, style);
    // The sill bridges the gap from z 0 to the car. Its top is at -0.04 + 0.05 = 0.01, just under
    // the car's floor at 0.02.
    batch.Block({0, -0.04f, kCarFront / 2}, {kLiftSize.doorWidth, 0.1f, kCarFront}, kBrass);
    // Plate behind the call buttons. It covers y 0.95 to 1.85 at x 1.5, and BuildStop puts the
    // buttons at 1.6 and 1.2, so move them together.
    batch.Box({1.5f, 1.4f, -0.01f}, {0.46f, 0.9f, 0.03f}, {kit::Surface::Plain, style.trim});
}

// Builds one floor's stop and points its terminal at the car. The link back is made by BuildLift,
// which stores the returned terminal in the car's list.
LiftTerminalHandler& BuildStop(MapSite& map, const Plot& plot, LiftController& car, std::string_view title) {
    Object& stop = kit::PlotObject(map.root, plot);
    stop.name = fmt::format("{}Stop{}", plot.name, plot.floor);
    BuildShaftWalls(stop, plot.aboard);

    auto& terminal = stop.Add<LiftTerminalHandler>();
    terminal.assignedLift = car;
    terminal.floorNumber = plot.floor;
    terminal.landing = kit::Point(stop, "Landing", {{0, 0, -0.7f}});
    kit::Sign(stop, {{-0.35f, 3.05f, -0.06f}, 180}, title, {1.5f, 0.44f});
    terminal.floorDisplayText = kit::Sign(stop, {{0.8f, 3.05f, -0.06f}, 180}, "1", {0.6f, 0.44f}, palette::kCharcoal);

    for (const float side : {-1.0f, 1.0f}) {
        // The door's origin is at the jamb and its leaf reaches back to the middle. For side 1 the
        // origin is +kHalfDoor and the leaf's centre lies kHalfDoor / 2 inward, so it covers x 0
        // to kHalfDoor.
        Object& door = stop.AddChild("LiftDoor", {side * kHalfDoor, 0, kWallThickness / 2});
        kit::Batch leaf(door, "Leaf");
        const float middle = -side * kHalfDoor / 2;
        leaf.Block({middle, kDoorHeight / 2, 0}, {kHalfDoor, kDoorHeight, 0.08f}, kBrass);
        // The silver panels are 0.1 thick on a leaf of 0.08, so they stand out by 0.01 on both
        // faces and leave the brass as a frame.
        leaf.Box({middle, 1.75f, 0}, {kHalfDoor - 0.16f, 1.5f, 0.1f}, kDoorMetal);
        leaf.Box({middle, 0.5f, 0}, {kHalfDoor - 0.16f, 0.8f, 0.1f}, kDoorMetal);
        terminal.terminalDoors.push_back(door);
    }

    auto& up = AddButton(stop, "Up", "lift_button_up", {{1.5f, 1.6f, -0.02f}, 180}).Add<LiftTerminalButton>();
    auto& down = AddButton(stop, "Down", "lift_button_down", {{1.5f, 1.2f, -0.02f}, 180}).Add<LiftTerminalButton>();
    up.terminal = down.terminal = terminal;
    // The up button keeps the component's default type, so only this one is set.
    down.terminalButtonType = LiftTerminalButton::ButtonType::Down;
    return terminal;
}

void BuildCabin(Object& car, Color carpet) {
    constexpr float kEdge = kCarSide / 2;
    // Width of the front panel on each side of the doorway. It follows from the car's side and the
    // door, so the front stays closed if either changes.
    constexpr float kJamb = kEdge - kHalfDoor;
    kit::Batch batch(car, "Cabin");
    // The top of the floor is at -0.08 + 0.1 = 0.02, the height that AddPassengerPlaces adds to
    // each place.
    batch.Block({0, -0.08f, kCarMiddle}, {kCarSide, 0.2f, kCarSide}, {kit::Surface::Carpet, carpet});
    batch.Block({0, kCarHeight, kCarMiddle}, {kCarSide, 0.1f, kCarSide}, {kit::Surface::Plain, palette::kCream});
    batch.Glow({0, kCarHeight - 0.06f, kCarMiddle}, {1.6f, 0.04f, 1.6f}, palette::kCream);
    batch.Block({0, kCarHeight / 2, kCarMiddle + kEdge}, {kCarSide, kCarHeight, 0.08f}, kCarPanels);
    batch.Prop("lobby_picture_sea", {0, 1.85f, kCarMiddle + kEdge - 0.04f},
               {.yaw = 180, .solid = false, .shadow = false});
    // Strip behind the floor buttons, from z 0.47 to 2.37 on the right wall.
    batch.Box({kEdge - 0.04f, 1.5f, 1.42f}, {0.02f, 0.5f, 1.9f}, {kit::Surface::Plain, palette::kTeal});
    batch.Box({0, 1, kCarMiddle + kEdge - 0.1f}, {kCarSide - 0.3f, 0.06f, 0.06f}, kBrass);
    batch.Box({0, (kCarHeight + kDoorHeight) / 2, kCarFront}, {kLiftSize.doorWidth, kCarHeight - kDoorHeight, 0.08f},
              kCarPanels);
    for (const float side : {-1.0f, 1.0f}) {
        batch.Block({side * kEdge, kCarHeight / 2, kCarMiddle}, {0.08f, kCarHeight, kCarSide}, kCarPanels);
        batch.Block({side * (kEdge - kJamb / 2), kCarHeight / 2, kCarFront}, {kJamb, kCarHeight, 0.08f}, kCarPanels);
    }
}

LiftController& BuildLift(MapSite& map, const LiftShaft& shaft, bool isForGuests) {
    // The car starts at the first stop but hangs from the map's root, so it can move without
    // taking the landing along. A shaft needs at least one stop, since front() on an empty list is
    // undefined.
    Object& car = kit::PlotObject(map.root, shaft.stops.front());
    car.Add<Body>(true);
    BuildCabin(car, isForGuests ? palette::kWine : palette::kSlate);

    auto& lift = car.Add<LiftController>();
    lift.bell = car.Add<AudioSource>("ding");
    lift.bell->range = 14;
    Object& innerDoor = car.AddChild("InnerDoor");
    kit::Batch(innerDoor, "Leaf")
        .Block({0, kDoorHeight / 2, kCarFront}, {kLiftSize.doorWidth, kDoorHeight, 0.06f}, kDoorMetal);
    lift.innerDoors = {innerDoor};

    for (const Plot& plot : shaft.stops) {
        // The buttons step towards the doors as the floors rise: floor 0 is at z 2.1, floor 1 at
        // 1.65, floor 3 at 0.75. A floor 4 would be at 0.3, beyond the strip in BuildCabin.
        const Spot spot{{kCarSide / 2 - 0.04f, 1.5f, 2.1f - 0.45f * float(plot.floor)}, -90};
        // Floors count from 0 in the plots and from 1 on the buttons, so floor 0 reads "1".
        const std::string number = std::to_string(plot.floor + 1);
        Object& object = AddButton(car, "Floor" + number, "lift_button", spot);
        kit::Lettering(object, {{0, 0, 0.07f}}, number, {0.2f, 0.2f}, palette::kCharcoal);
        auto& button = object.Add<LiftButtons>();
        button.liftController = lift;
        button.associatedFloor = ButtonAssociatedFloor(plot.floor);
        lift.liftTerminals.push_back(BuildStop(map, plot, lift,
                                               !isForGuests  ? "Staff"
                                               : map.isBeach ? "Passengers"
                                                             : "Guests"));
    }
    return lift;
}

void AddPassengerPlaces(LiftController& lift) {
    for (const Vec3& place : kCarPlaces) {
        lift.liftPassengerPlacers.push_back({kit::Point(lift.GetObject(), "Place", {place + Vec3{0, 0.02f, 0}, 180})});
    }
    // BuildLift adds the terminals in the order of the shaft's stops, so the ground floor has to
    // be the first stop in the plots.
    LiftTerminalHandler& groundFloor = *lift.liftTerminals.front();
    // The places are added under this object before CounterQueue is made from it. Keep that order.
    Object& queue = groundFloor.GetObject().AddChild("Queue");
    for (const Vec3& place : kQueuePlaces) {
        kit::Point(queue, "Place", {place});
    }
    groundFloor.liftPassengerPlacers = CounterQueue(queue);
}

} // namespace

// The shaft at index kGuestLift serves guests and any other is a staff lift without places to wait
// or ride. With fewer than two shafts passengerLift stays unset.
void BuildLifts(MapSite& map, Object& managers) {
    auto& system = managers.Add<LiftSystemManager>();
    for (int index = 0; index < int(map.plots.lifts.size()); ++index) {
        LiftController& lift = BuildLift(map, map.plots.lifts[index], index == kGuestLift);
        if (index == kGuestLift) {
            AddPassengerPlaces(lift);
            system.passengerLift = lift;
        }
    }
}
