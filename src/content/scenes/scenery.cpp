/*
 * Builds the land, sea and closed buildings of a map, and makes the passes that need the map
 * complete: drawing ranges and navigation. The second half holds the helpers that the scenery's
 * other files share. Most of them add to a batch the caller owns, and lights go to the separate
 * night batch of the Site. Night lights and seasonal ground are registered with the
 * EnvironmentManager, which must exist first.
 */
#include "content/scenes/scenery.h"

#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/scenes/scenery_parts.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/environment/business_name_sign.h"
#include "game/environment/environment_manager.h"

void BuildScenery(MapSite& map) {
    Object& parent = map.root.AddChild("Scenery");
    kit::Batch night(parent, "NightLights");
    scenery::ShowOnlyAtNight(map, night);
    if (map.isBeach) {
        scenery::BuildShip({map, parent, night});
        scenery::BuildHarbour({map, parent, night});
    } else {
        scenery::BuildDesert({map, parent, night});
    }
}

void LimitInteriorRange(MapSite& map) {
    constexpr float kWidestInterior = 20; // a whole deck may have its middle in a room too
    std::vector<Bounds> rooms;
    // A map need not have all four plots; one that is absent is skipped, and with none of them no
    // range changes.
    for (const PlotId id : {PlotId::Lobby, PlotId::Supermarket, PlotId::ClothStore, PlotId::Storage}) {
        const Plot* plot = map.plots.Find(id);
        if (!plot) {
            continue;
        }
        const Volume inside = kit::Interior(*plot);
        // The interior is measured from the plot's own origin, while the renderers' bounds are in
        // the map's coordinates.
        const Mat4 toMap = Compose(plot->origin.position, Euler(0, plot->origin.yaw, 0));
        rooms.push_back(Bounds::Around(inside.centre, inside.size).Transformed(toMap));
    }
    for (MeshRenderer* renderer : map.root.GetAllInChildren<MeshRenderer>(Search::All)) {
        // A range that a builder has already set is kept, and static meshes are left alone.
        if (!renderer->mesh || renderer->isStatic || renderer->cullDistance > 0) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        const auto holds = [&](const Bounds& room) {
            // A mesh counts as furniture if its centre is in the room and it is under 20 m wide in
            // x: a 3 m counter does, a 100 m deck centred on the lobby does not.
            return room.Contains(bounds.Center()) && bounds.Size().x < kWidestInterior;
        };
        if (std::ranges::any_of(rooms, holds)) {
            renderer->cullDistance = scenery::kFurnitureRange;
        }
    }
}

void BuildNavigation(MapSite& map) {
    // Guests step out of a lift's car on every floor, so for the length of the survey each shaft has floors.
    Object& carFloors = map.root.AddChild("LiftCarFloors");
    {
        kit::Batch batch(carFloors, "Floors");
        for (const LiftShaft& shaft : map.plots.lifts) {
            for (const Plot& stop : shaft.stops) {
                // Half of its 0.2 m thickness below the stop, so that its top is level with the
                // storey.
                batch.Floor(stop.At({0, -0.1f, kLiftSize.depth / 2}), {kLiftSize.width, 0.2f, kLiftSize.depth});
            }
        }
    }
    const float groundFloor = map.plots.floorHeights.front();
    const float top = map.plots.floorHeights.back() + 3;
    // A tile of the mesh cannot join floors that lie above each other, so a row of tiles ends halfway up the stairs.
    const float halfwayUp = map.plots.rooms.front().origin.position.z + scenery::kStairwell.Middle(0).z;
    // On the ship four rows of tiles reach the road; in the desert a fifth takes in the backs of the businesses across
    // the road, up to the fence behind them, where their workers rest and work.
    const int rowsToTheFront = map.isBeach ? 4 : 5;
    // Lies a whole number of tiles before the middle of the stairs, so that a border between rows
    // falls there. The middle is 6 m behind the hall's front, as the stairwell runs from 2 to 10.
    const float near = halfwayUp - float(rowsToTheFront) * NavLayers::kTileCells * NavLayers::kCell;
    const Bounds bounds = map.isBeach ? Bounds{{-76, 17, near}, {80, top, 18}} : Bounds{{-76, -1, near}, {88, top, 16}};
    Navigation::Build(map.root, {bounds, groundFloor + 1.5f});
    // Only after the survey, which has to find these floors; left on, they would stay in the
    // shafts during play.
    carFloors.SetActive(false);
}

namespace scenery {

// Hides the batch's object at once and hands it to the manager's list of night lights, so the
// batch can still be filled afterwards.
void ShowOnlyAtNight(MapSite& map, kit::Batch& batch) {
    batch.GetObject().SetActive(false);
    batch.SetLamplight(1);
    map.Find<EnvironmentManager>().nightLights.push_back(batch.GetObject());
}

// Overwrites any range set before, and reaches only the renderers that exist when it is called.
// LimitInteriorRange later respects a range above 0.
void DrawWithin(Object& object, float metres) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->cullDistance = metres;
    }
}

kit::PropStyle Unreachable(float yaw, float scale) {
    return {.yaw = yaw, .scale = scale, .solid = false, .shadow = false};
}

// Adds the surface only; Quay and Slab add the floor beneath it separately.
void Pave(kit::Batch& batch, const Area& area, float y, const kit::Finish& finish) {
    batch.Patch(area.Middle(y), area.Size(), finish);
}

void Slab(kit::Batch& batch, const Area& area, float y, const kit::Finish& finish) {
    const Vec3 size{area.Size().x, kSlabThickness, area.Size().y};
    // Made 0.01 m thinner and lowered by half of that, so its top stays just under the finish
    // while its underside is flush with the floor's, at the ceiling of the storey below.
    batch.Box(area.Middle(y - kSlabThickness / 2 - 0.005f), size - Vec3(0, 0.01f, 0), Paint(palette::kWhite));
    batch.Floor(area.Middle(y - kSlabThickness / 2), size);
    Pave(batch, area, y, finish);
}

// The walls are 1 m thick and stand wholly outside the area, so none of it is lost. The side walls
// run 1 m past both ends to close the corners: for the quay, the left one fills x = -77 to -76 and
// z = -66 to -19.
void Enclose(kit::Batch& batch, const Area& area, float y, bool openAtFar) {
    constexpr float kHeight = 12;
    const Vec3 middle = area.Middle(y + kHeight / 2);
    for (const float x : {area.left - 0.5f, area.right + 0.5f}) {
        batch.Barrier({x, middle.y, middle.z}, {1, kHeight, area.Size().y + 2});
    }
    batch.Barrier({middle.x, middle.y, area.near - 0.5f}, {area.Size().x, kHeight, 1});
    if (!openAtFar) {
        batch.Barrier({middle.x, middle.y, area.far + 0.5f}, {area.Size().x, kHeight, 1});
    }
}

void CeilingLamp(const Site& site, kit::Batch& batch, Vec3 floor) {
    batch.Prop("ceiling_lamp", floor + kUp * kCeilingHeight, Unreachable());
    site.night.LightPool(floor, 1.7f, kLamplight.WithAlpha(0.2f));
}

void StreetLamp(const Site& site, kit::Batch& batch, const Spot& spot) {
    batch.Prop("street_lamp", spot.position, {.yaw = spot.yaw});
    // Placed through the spot, so the pool of light turns with the lamp and stays 1.5 m in front
    // of it.
    site.night.LightPool(spot.At({0, 0, 1.5f}), 5.5f, kLamplight);
}

Text& NameLettering(Object& parent, const Spot& spot, Vec2 size, Color colour) {
    Text& name = kit::PlainLettering(parent, spot, size, colour);
    // The name is the player's own, so characters that look like markup must show as they are.
    name.markup = false;
    name.GetObject().Add<BusinessNameSign>();
    return name;
}

void SeasonalGround(const Site& site, const kit::Shape& shape, const kit::Finish& finish) {
    auto mesh = std::make_shared<Mesh>();
    kit::AddToMesh(*mesh, shape, {});
    const auto material = std::make_shared<Material>(Material{.texture = kit::SurfaceTexture(finish)});
    site.parent.AddChild("Ground").Add<MeshRenderer>(mesh, material);
    const auto snow = kit::SurfaceTexture({kit::Surface::Sand, Color::Hex(0xf6faff)});
    // The renderer and the manager share one material, so a texture swapped there shows on this
    // ground and nowhere else. The original texture goes along so that it can be put back.
    site.map.Find<EnvironmentManager>().meshesToChange.push_back({material, snow, material->texture});
}

// Builds a rough cone from rings of 11 corners, one ring for each stratum, closed by a peak at the
// full height. `strata` must not be empty, as the peak takes the last one's colour. With three
// strata it draws 55 numbers from the caller's stream, so a change here also alters the hills
// after it.
void Hill(kit::Batch& batch, Vec3 foot, Vec3 size, std::span<const Stratum> strata, RandomStream& random) {
    constexpr int kSides = 11;
    std::vector<Vec3> plan;
    for (int i = 0; i < kSides; ++i) {
        // Corners are 32.7 degrees apart and stray by at most 0.3 of that, so neighbours keep at
        // least 13 degrees between them and the outline cannot cross itself.
        const float bearing = 360.0f / kSides * (float(i) + random.Range(-0.3f, 0.3f));
        plan.push_back(Euler(0, bearing, 0) * kForward * size / 2.0f * random.Range(0.75f, 1.1f));
    }
    std::vector<Vec3> lower = plan;
    for (const Stratum& stratum : strata) {
        std::vector<Vec3> upper;
        for (const Vec3& edge : plan) {
            // Measured from the foot's outline, not from the ring below, so the shares do not
            // multiply. A green hill 50 m high has rings at 17, 36 and 47.5 m, at 0.72, 0.42 and
            // 0.16 of the foot's radius, give or take 5%.
            upper.push_back(edge * stratum.radius * random.Range(0.95f, 1.05f) + kUp * size.y * stratum.height);
        }
        batch.Add(kit::BandShape(lower, upper), Paint(stratum.colour), Compose(foot));
        lower = upper;
    }
    kit::Shape summit;
    for (size_t i = 0; i < lower.size(); ++i) {
        // The remainder joins the last corner to the first, which closes the ring.
        summit.AddFace({lower[i], lower[(i + 1) % lower.size()], kUp * size.y}, kUp);
    }
    batch.Add(summit, Paint(strata.back().colour), Compose(foot));
}

} // namespace scenery
