#pragma once

#include <string>
#include <vector>

#include "content/kit/batch.h"
#include "content/kit/plots.h"
#include "content/kit/shapes.h"

namespace kit {

/// A gap in a wall. One that starts above the floor is a window, with frame and glass.
struct Opening {
    float x = 0; // its middle, measured from the wall's middle
    float width = 0;
    float bottom = 0;
    float top = kDoorHeight;
};

/// The window beside every room's door.
constexpr Opening kRoomWindow{1.3f, 2.6f, 1.0f, kDoorHeight};

struct WallStyle {
    Finish outside{Surface::Plaster, palette::kCream};
    Finish inside{Surface::Plaster, palette::kCream};
    Color trim = palette::kTeal; // frames and skirting
    float height = kCeilingHeight;
};

/// A solid wall, kWallThickness thick, along a line on the floor. Its inside is on the left going from `from` to `to`.
void Wall(Batch& batch, Vec3 from, Vec3 to, const WallStyle& style, std::vector<Opening> openings = {});
/// A Wall's face alone, `size` wide and high, darker towards its edges. It stands on the origin and is seen from -z.
Shape FaceShape(Vec2 size, const std::vector<Opening>& openings = {});
/// A handrail that nobody can jump.
void Railing(Batch& batch, const std::vector<Vec3>& path, Color colour);
/// A straight flight that climbs away from `foot`, with its handrails.
void Stairs(Batch& batch, const Spot& foot, Vec3 size, const Finish& treads, Color rail);

/// The inside of a building. The outside takes the colours that the map has for the plot.
struct BuildingStyle {
    std::string sign; // over the door; localised
    Finish walls{Surface::Plaster, palette::kCream};
    Finish floor{Surface::Tiles, palette::kLinen};
    /// False leaves out the floor finish, the ceiling and its lamps, for an owner that lays its own.
    bool lined = true;
};

/// An empty object with the plot's name, in whose coordinates its owner builds.
Object& PlotObject(Object& map, const Plot& plot);
/// A PlotObject with four walls, an empty doorway, windows in the front (a room's is kRoomWindow), a floor finish whose
/// top is at y = 0.01, a lit ceiling and the sign.
Object& Building(Object& map, const Plot& plot, const BuildingStyle& style = {});

/// A finished building with its shutters down, for a plot that is not in use.
Object& ClosedBuilding(Object& map, const Plot& plot, std::string_view sign);

/// The middle of a plot's doorway, in the plot's coordinates.
Spot Doorway(const Plot& plot);

/// An object "Door" whose child "Leaf" is hinged at its -x edge and has a collider. A yaw of -90 opens it towards +z.
Object& HingedDoor(Object& parent, const Spot& doorway, float width, Color colour);
/// An object "Door" whose glass children "Left" and "Right" have colliders and slide apart along x, by width / 2 each.
Object& SlidingDoor(Object& parent, const Spot& doorway, float width, Color colour);

} // namespace kit
