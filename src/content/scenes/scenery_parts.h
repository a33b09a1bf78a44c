#pragma once

// What the files that build the scenery share.

#include "content/kit/building.h"
#include "content/kit/map_site.h"
#include "engine/math/random.h"

class Text;

namespace scenery {

constexpr float kSlabThickness = kStoreyHeight - kCeilingHeight;
constexpr float kWalkwayLamplight = 0.45f;
/// Furniture is not drawn from further away than this.
constexpr float kFurnitureRange = 42;
constexpr Color kLamplight = Color::Hex(0xffc878, 0.34f);

/// A rectangle on the plan.
struct Area {
    float left = 0, right = 0;
    float near = 0, far = 0;

    Vec2 Size() const { return {right - left, far - near}; }
    Vec3 Middle(float y) const { return {(left + right) / 2, y, (near + far) / 2}; }
    Area Moved(Vec3 by) const { return {left + by.x, right + by.x, near + by.z, far + by.z}; }
};

/// Measured from the middle of the hall's front.
constexpr Area kStairwell{5, 8, 2, 10};

/// Where one part of the scenery goes.
struct Site {
    MapSite& map;
    Object& parent;
    /// Shown only at night.
    kit::Batch& night;
};

void BuildDesert(const Site& site);
void BuildShip(const Site& site);
void BuildHarbour(const Site& site);

constexpr kit::Finish Paint(Color colour) {
    return {kit::Surface::Plain, colour};
}

void ShowOnlyAtNight(MapSite& map, kit::Batch& batch);
void DrawWithin(Object& object, float metres);
/// Something too high or too far to walk into.
kit::PropStyle Unreachable(float yaw = 0, float scale = 1);
void Pave(kit::Batch& batch, const Area& area, float y, const kit::Finish& finish);
/// A floor to walk on, with a white underside.
void Slab(kit::Batch& batch, const Area& area, float y, const kit::Finish& finish);
/// Unseen walls around where the player may go, except along the far side if it is `openAtFar`.
void Enclose(kit::Batch& batch, const Area& area, float y, bool openAtFar = false);
void CeilingLamp(const Site& site, kit::Batch& batch, Vec3 floor);
void StreetLamp(const Site& site, kit::Batch& batch, const Spot& spot);
/// A plate that shows the name of the player's business.
Text& NameLettering(Object& parent, const Spot& spot, Vec2 size, Color colour);
/// Ground of its own material, which the holiday season covers in snow.
void SeasonalGround(const Site& site, const kit::Shape& shape, const kit::Finish& finish);

/// One band of a hill's side: it ends at this share of the hill's radius and height.
struct Stratum {
    float radius = 0;
    float height = 0;
    Color colour;
};
void Hill(kit::Batch& batch, Vec3 foot, Vec3 size, std::span<const Stratum> strata, RandomStream& random);

// The parts that both maps have.

/// One floor of the hall, between x = -8 and 8 and 13 m deep from `front`: its slab if it is upstairs, and its stairs.
void HallFloor(const Site& site, kit::Batch& batch, int floor, const kit::Finish& finish, Color rail);
/// The car park, the delivery bay and the road, before the pavement's edge at `kerb`.
void Forecourt(const Site& site, Vec3 kerb, const Area& carPark, float roadReach);
/// A fenced pool that is not yet open.
void ClosedPool(Object& parent, const Plot& plot, Color rail);
/// A fence round an open-air plot, with a shut gate under a sign.
void FenceOff(Object& grounds, kit::Batch& batch, const Plot& plot, std::string_view sign, Color colour);

} // namespace scenery
