/*
 * Puts up the fixed shell of a building on its plot, either open inside with walls, floor and
 * lamps, or as a solid block with a painted front. In a plot's coordinates the front wall stands
 * at z = 0, the street lies towards negative z, and x = 0 is the middle of the front. Building and
 * ClosedBuilding share the livery, window layout and Frontage, so a plot keeps its look when it
 * opens. Both gather their shapes in one batch and call Frontage last, because the roof switches
 * the batch's lamplight off. Doors are separate objects, so they can move.
 */
#include "content/kit/building.h"

#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

namespace kit {
namespace {

constexpr float kFrontLamplight = 0.45f;
constexpr float kParapetHeight = 1.1f;
constexpr float kLampSpacing = 4.5f;
constexpr Color kLampColour = Color::Hex(0xfff8e4);
constexpr Color kDarkWindow = Color::Hex(0x4d7f9e);
constexpr Color kLitWindow = Color::Hex(0xffd98a);

/// A building's outside.
struct Livery {
    Finish wall;
    Color accent;
};

// Plots without a case of their own, such as a guest room, get the default plaster and teal.
Livery LiveryAshore(PlotId id) {
    const auto plaster = [](uint32_t wall, Color accent) {
        return Livery{{Surface::Plaster, Color::Hex(wall)}, accent};
    };
    switch (id) {
        case PlotId::Lobby:
            return plaster(0xfdf0d5, palette::kTeal);
        case PlotId::Supermarket:
            return plaster(0xfbe3a1, palette::kLeaf);
        case PlotId::ClothStore:
            return plaster(0xf9d3d6, palette::kPlum);
        case PlotId::Storage:
            return {{Surface::Bricks, Color::Hex(0xdf9a72)}, palette::kSlate};
        case PlotId::Cafe:
            return plaster(0xc5ead8, palette::kRed);
        case PlotId::Laundry:
            return plaster(0xcbe6f7, palette::kBlue);
        case PlotId::Gym:
            return plaster(0xf0e6d8, palette::kOrange);
        case PlotId::CarWash:
            return {{Surface::Tiles, palette::kWhite}, palette::kBlue};
        case PlotId::Cinema:
        case PlotId::CinemaTeaser:
            return {{Surface::Bricks, Color::Hex(0xe6b98d)}, palette::kWine};
        default:
            return plaster(0xffd9b8, palette::kTeal);
    }
}

Livery LiveryOf(const Plot& plot) {
    const Livery ashore = LiveryAshore(plot.id);
    if (!plot.aboard) {
        return ashore;
    }
    // Aboard, the walls are white panels whatever the plot, and the accent carries over. Teal
    // becomes navy: the lobby turns navy, while the cafe stays red.
    return {{Surface::Panels, palette::kWhite}, ashore.accent == palette::kTeal ? palette::kNavy : ashore.accent};
}

// As many shop windows as fit on each side of the door.
std::vector<Opening> FrontWindows(const Plot& plot) {
    if (plot.id == PlotId::Room) {
        // The same opening that Curtains is given, so the curtains fit the hole in the wall.
        return {kRoomWindow};
    }
    if (plot.id == PlotId::Cinema) {
        return {};
    }
    constexpr float kPier = 0.7f;
    // The width on one side of the door, less one pier. A front 16 wide with a door of 2 leaves
    // 6.3: two windows at a pitch of 3.15, each 2.45 wide, centred at 2.925 and 6.075. That keeps
    // 0.7 of wall beside the door, between the windows and at the corner.
    const float room = (plot.size.width - plot.size.doorWidth) / 2 - kPier;
    // At least one window, even on a narrow front. The wall on each side of the door has to be
    // wider than 1.4, or the window's width would not be positive.
    const int count = std::max(1, int(room / 3));
    const float pitch = room / float(count);
    const float sill = plot.id == PlotId::Storage ? 1.8f : 0.8f;
    std::vector<Opening> windows;
    for (int i = 0; i < count; ++i) {
        const float x = plot.size.doorWidth / 2 + kPier / 2 + pitch * (float(i) + 0.5f);
        windows.insert(windows.end(), {{x, pitch - kPier, sill}, {-x, pitch - kPier, sill}});
    }
    return windows;
}

void Awning(Batch& batch, const Opening& window, Color colour) {
    // Always odd, so the stripes centre on the window and both ends have the accent colour. A
    // window 2.45 wide gets 2 * 2 + 1 = 5 stripes of 0.55.
    const int stripes = 2 * int(window.width / 0.9f) + 1;
    const float width = (window.width + 0.3f) / float(stripes);
    const Shape stripe = PrismShape({{0, 0.6f}, {-1.1f, 0.12f}, {-1.1f, -0.08f}, {-1.06f, 0.08f}, {0, 0.54f}}, width);
    for (int i = 0; i < stripes; ++i) {
        const float x = window.x + width * float(i - stripes / 2);
        // The turn points the profile's negative x out over the street and lays the stripe's width
        // along the wall.
        batch.Add(stripe, {Surface::Plain, i % 2 == 0 ? colour : palette::kWhite},
                  Compose({x, window.top + 0.1f, 0}, Euler(0, -90, 0)));
    }
}

// A flat roof behind a parapet, stepped up over the door to carry the sign.
void Roof(Batch& batch, const Plot& plot, const Livery& livery) {
    const float width = plot.size.width, depth = plot.size.depth;
    const float top = kCeilingHeight + kParapetHeight;
    const Finish accent{Surface::Plain, livery.accent};
    batch.Box({0, kCeilingHeight + kParapetHeight / 2, depth / 2}, {width, kParapetHeight, depth}, livery.wall);
    batch.Box({0, kCeilingHeight + 0.1f, -0.05f}, {width, 0.16f, 0.1f}, accent);
    batch.Box({0, top + 0.1f, depth / 2}, {width - 0.02f, 0.2f, depth + 0.4f}, accent);
    // Lies 1 cm above the capping, whose top is at top + 0.2, and is smaller, so a rim of accent
    // colour shows round it.
    batch.Patch({0, top + 0.21f, depth / 2}, {width - 0.8f, depth - 0.5f}, {Surface::Plain, palette::kLinen});
    const std::vector<Vec2> gable{{-4.6f, 0},   {4.6f, 0},     {4.6f, 1.7f},  {3.6f, 1.7f},
                                  {3.2f, 2.3f}, {-3.2f, 2.3f}, {-3.6f, 1.7f}, {-4.6f, 1.7f}};
    batch.Add(PrismShape(gable, 0.6f), livery.wall, Compose({0, kCeilingHeight + 0.2f, 0}));
    // Thinner than the gable in front but 3.5% wider and 6% taller, so it shows as a coloured edge
    // round it.
    batch.Add(PrismShape(gable, 0.5f), accent, Compose({0, kCeilingHeight + 0.22f, 0}, {}, {1.035f, 1.06f, 1}));
    // Lamps at the front do not reach the roof. The setting stays at 0 afterwards, so anything
    // that needs the front's light has to be added before Roof.
    batch.SetLamplight(0);
    batch.Prop("air_conditioner", {width / 4, top + 0.2f, depth * 0.6f}, {.solid = false, .shadow = false});
}

void Frontage(Object& building, Batch& batch, const Plot& plot, std::string_view sign) {
    const Livery livery = LiveryOf(plot);
    if (!sign.empty()) {
        // The large sign sits on the gable, which Roof builds ashore for everything but a guest
        // room. The others get a small sign over the door, which may be off centre.
        const bool isLarge = !plot.aboard && plot.id != PlotId::Room;
        const Vec3 place = isLarge ? Vec3(0, 4.95f, -0.36f) : Vec3(plot.size.doorX, 3.13f, -0.06f);
        const Vec2 size = isLarge ? Vec2(6.2f, 1.35f) : Vec2(plot.size.doorWidth * 1.4f, 0.72f);
        Sign(building, {place, 180}, sign, size, livery.accent);
    }
    if (plot.aboard && plot.id != PlotId::Room && plot.id != PlotId::Cinema) {
        // Along a promenade a shop's front is seen edge on, so a second sign hangs across the way.
        for (const float side : {-1.0f, 1.0f}) {
            // Two signs back to back, 8 cm apart, so that the name can be read from both
            // directions.
            Sign(building, {{side * 0.04f, 3.25f, -1.9f}, side * 90}, sign, {2.6f, 0.6f}, livery.accent);
        }
    }
    if (plot.id == PlotId::Room) {
        batch.Prop("wall_lamp", {-0.55f, 2.2f, 0}, {.yaw = 180, .solid = false});
        // A guest room stops here, without awnings or a roof of its own.
        return;
    }
    if (plot.aboard) {
        // Aboard, a coloured band above the door replaces the awnings and the roof.
        batch.Box({0, 3.13f, 0}, {plot.size.width, 0.4f, 0.04f}, {Surface::Plain, livery.accent});
        return;
    }
    if (plot.id != PlotId::Storage) {
        for (const Opening& window : FrontWindows(plot)) {
            Awning(batch, window, livery.accent);
        }
    }
    Roof(batch, plot, livery);
}

// Drawn curtains, seen from outside only: a room's inside is not drawn while its door is shut.
void Curtains(Batch& batch, const Opening& window) {
    constexpr int kFolds = 10;
    const Vec2 size{window.width / kFolds, window.top - window.bottom};
    for (int i = 0; i < kFolds; ++i) {
        // Centres the ten folds on the window: i - 4.5 runs from -4.5 to 4.5 fold widths.
        const float x = window.x + size.x * (float(i) - (kFolds - 1) / 2.0f);
        // Alternate shades make the folds visible, since a glow of 1 leaves them evenly lit.
        batch.Pane({x, window.bottom + size.y / 2, 0.08f}, size, kLitWindow.Shaded(i % 2 == 0 ? 1 : 0.86f), 180, 1);
    }
}

void Line(Batch& batch, const Plot& plot, const Finish& floor) {
    const Vec3 inside = Interior(plot).size;
    const Shape face = FaceShape({inside.x, inside.z});
    batch.Add(face, floor, Compose({0, 0.01f, kWallThickness}, Euler(90, 0, 0)));
    // The opposite turn from the floor's makes the face look down, but also makes it run towards
    // the front. It therefore starts at the back wall, where the floor starts at the front one.
    batch.Add(face, {Surface::Panels, Color{}},
              Compose({0, kCeilingHeight - 0.02f, kWallThickness + inside.z}, Euler(-90, 0, 0)));
    // Lamps per direction, to the nearest whole number. An inside of 15 by 9 gets 3 by 2, with
    // columns at x = -5, 0 and 5. If either side is under 2.25, its count is 0 and the room gets
    // no lamps.
    const Vec2 lamps = glm::round(Vec2(inside.x, inside.z) / kLampSpacing);
    for (float column = 0.5f; column < lamps.x; ++column) {
        for (float row = 0.5f; row < lamps.y; ++row) {
            const Vec3 at{(column / lamps.x - 0.5f) * inside.x, kCeilingHeight - 0.05f,
                          row / lamps.y * plot.size.depth};
            batch.Box(at, {1.5f, 0.06f, 0.7f}, {Surface::Plain, palette::kSteel});
            // Smaller in plan than the casing but 4 cm thicker, so the light shows 2 cm below it.
            batch.Glow(at, {1.38f, 0.1f, 0.58f}, kLampColour);
        }
    }
}

Object& DoorLeaf(Object& door, std::string_view name, Vec3 position, Vec3 scale, std::string_view model, Color colour) {
    Object& leaf = door.AddChild(name, position);
    Object& looks = leaf.AddChild(model);
    // The scale goes on the model's object and not on the leaf, so the leaf can be moved or turned
    // without it. The collider sits on the leaf and therefore multiplies the scale in by hand.
    looks.SetLocalScale(scale);
    Dress(looks, model, {{"teal", colour}});
    const Bounds bounds = ModelBounds(model);
    leaf.Add<BoxCollider>(Vec3(bounds.Size().x * scale.x, kDoorHeight, 0.08f),
                          Vec3(bounds.Center().x * scale.x, kDoorHeight / 2, 0))
        .shapesNavigation = false;
    return leaf;
}

} // namespace

Object& PlotObject(Object& map, const Plot& plot) {
    return Point(map, plot.name, plot.origin);
}

Object& Building(Object& map, const Plot& plot, const BuildingStyle& style) {
    Object& building = PlotObject(map, plot);
    const Livery livery = LiveryOf(plot);
    const WallStyle walls{.outside = livery.wall, .inside = style.walls, .trim = livery.accent};
    const float half = plot.size.width / 2, depth = plot.size.depth, inset = kWallThickness / 2;

    Batch shell(building, "Shell");
    shell.AllowMerging();
    // The four walls are given in one circuit, right side, back, left side, front, so the outside
    // is on the same hand for each. Keep the order of the ends when changing one. The side walls
    // stop a thickness short at both ends, because the front and back walls fill the corners.
    Wall(shell, {half - inset, 0, kWallThickness}, {half - inset, 0, depth - kWallThickness}, walls);
    Wall(shell, {half, 0, depth - inset}, {-half, 0, depth - inset}, walls);
    Wall(shell, {inset - half, 0, depth - kWallThickness}, {inset - half, 0, kWallThickness}, walls);
    if (style.lined) {
        Line(shell, plot, style.floor);
    }
    // Only what follows is lit by the lamps at the front; the side walls, back wall and lining
    // above stay at 0.
    shell.SetLamplight(kFrontLamplight);
    std::vector<Opening> openings = FrontWindows(plot);
    // The door joins the windows as one more hole in the front wall, given by position and width
    // alone.
    openings.push_back({plot.size.doorX, plot.size.doorWidth});
    Wall(shell, {-half, 0, inset}, {half, 0, inset}, walls, openings);
    if (plot.id == PlotId::Room) {
        Curtains(shell, kRoomWindow);
    }
    Frontage(building, shell, plot, style.sign);

    const Volume inside = Interior(plot);
    // Turns the size into the map's axes, and abs removes the signs that the turn brings. At a yaw
    // of 90, a size of (10, 3, 6) becomes (6, 3, 10). This holds for quarter turns; at other
    // angles the result is not the box round the room. The margin adds 8 cm on each side.
    const Vec3 lit = glm::abs(Euler(0, plot.origin.yaw, 0) * (inside.size + Vec3(0.16f, 0.1f, 0.16f)));
    building.AddChild("Indoors", inside.centre).Add<IndoorVolume>(lit);
    return building;
}

// One solid block with a front made of thin layers, so there is no inside to line, light or enter.
Object& ClosedBuilding(Object& map, const Plot& plot, std::string_view sign) {
    Object& building = PlotObject(map, plot);
    const Livery livery = LiveryOf(plot);
    const Finish accent{Surface::Plain, livery.accent};
    Batch shell(building, "Shell");
    shell.AllowMerging();
    shell.SetLamplight(plot.aboard ? kFrontLamplight : kFrontLamplight / 2);
    shell.Block({0, kCeilingHeight / 2, plot.size.depth / 2}, {plot.size.width, kCeilingHeight, plot.size.depth},
                livery.wall);
    shell.Box({0, 0.1f, -0.01f}, {plot.size.width, 0.2f, 0.04f}, accent);
    for (const Opening& window : FrontWindows(plot)) {
        const Vec2 size{window.width, window.top - window.bottom};
        const Vec3 middle{window.x, window.bottom + size.y / 2, 0};
        shell.Box(middle, {size + 0.2f, 0.08f}, accent);
        for (const float side : {-1.0f, 1.0f}) {
            // Stands 1 cm in front of the frame. For a window 2.45 wide, each pane is 1.185 wide
            // and centred 0.6225 from the middle, which leaves a 6 cm bar of the frame between
            // them.
            shell.Pane(middle + Vec3(side * (size.x / 4 + 0.01f), 0, -0.05f), {size.x / 2 - 0.04f, size.y}, kDarkWindow,
                       180);
        }
    }
    // Side windows, ashore only, every 3 from the front and none in the last 2 before the back. A
    // depth of 10 gives them at 3 and 6.
    for (float z = 3; !plot.aboard && z < plot.size.depth - 2; z += 3) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * plot.size.width / 2;
            shell.Pane({x + side * 0.02f, 2, z}, {1.6f, 1.3f}, livery.accent, side * 90);
            // Another 2 cm further out than the accent pane, which shows round it as a frame 10 cm
            // wide.
            shell.Pane({x + side * 0.04f, 2, z}, {1.4f, 1.1f}, kDarkWindow, side * 90);
        }
    }
    const float doorWidth = plot.size.doorWidth;
    shell.Box({0, kDoorHeight / 2, 0}, {doorWidth + 0.24f, kDoorHeight + 0.2f, 0.1f}, accent);
    // Deeper than the surround, so the planks stand 2 cm in front of it. The notice at z = -0.1 is
    // clear of both.
    shell.Box({0, kDoorHeight / 2, 0}, {doorWidth, kDoorHeight, 0.14f}, {Surface::Planks, palette::kSilver});
    Sign(building, {{0, 1.6f, -0.1f}, 180}, "Opening soon", {1.9f, 0.5f}, livery.accent);
    Frontage(building, shell, plot, sign);
    return building;
}

// The middle of the front wall's thickness, in the building's coordinates.
Spot Doorway(const Plot& plot) {
    return {{plot.size.doorX, 0, kWallThickness / 2}};
}

Object& HingedDoor(Object& parent, const Spot& doorway, float width, Color colour) {
    Object& door = Point(parent, "Door", doorway);
    // The leaf's origin is at the edge of the doorway, so turning the leaf swings it about that
    // edge while the door object stays in the middle. The scale stretches the model to the width
    // asked for.
    DoorLeaf(door, "Leaf", {-width / 2, 0, 0}, {width / ModelBounds("door_leaf").Size().x, 1, 1}, "door_leaf", colour);
    return door;
}

Object& SlidingDoor(Object& parent, const Spot& doorway, float width, Color colour) {
    Object& door = Point(parent, "Door", doorway);
    const Vec3 scale{width / 2 / ModelBounds("door_glazed").Size().x, 1, 1};
    DoorLeaf(door, "Left", {-width / 4, 0, 0}, scale, "door_glazed", colour);
    // Turns the model alone, so the right half mirrors the left one while both leaves keep the
    // same axes for sliding. Child(0) is the model's object, so DoorLeaf has to add that child
    // first.
    DoorLeaf(door, "Right", {width / 4, 0, 0}, scale, "door_glazed", colour).Child(0).SetLocalEuler({0, 180, 0});
    return door;
}

} // namespace kit
