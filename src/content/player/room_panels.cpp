// The paintable lining of a room.

#include "content/kit/building.h"
#include "content/player/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/environment/paint_panels.h"

namespace {

/// How far the lining stands off the shell; less than the skirting and the frames do.
constexpr float kSkin = 0.01f;
constexpr float kColliderDepth = 0.06f;
/// A floor is never hidden, and is not worth drawing through a far window.
constexpr float kFloorDrawDistance = 16;

/// A part of a surface: from `min` to `max` along its two axes.
struct Span {
    Vec2 min;
    Vec2 max;
};

/// A surface of the room. It faces along Cross(up, across).
struct Plane {
    Vec3 origin;
    Vec3 across;
    Vec3 up;

    Vec3 At(Vec2 point) const { return origin + across * point.x + up * point.y; }
    Vec3 Normal() const { return Cross(up, across); }
};

/// What is left of a wall's span round a hole that lies within it.
std::vector<Span> Around(const Span& wall, const Span& hole) {
    std::vector<Span> pieces{{wall.min, {hole.min.x, wall.max.y}},
                             {{hole.max.x, wall.min.y}, wall.max},
                             {{hole.min.x, wall.min.y}, {hole.max.x, hole.min.y}},
                             {{hole.min.x, hole.max.y}, {hole.max.x, wall.max.y}}};
    std::erase_if(pieces, [](const Span& piece) { return piece.max.x <= piece.min.x || piece.max.y <= piece.min.y; });
    return pieces;
}

template <class Panel>
MeshRenderer& AddPanel(Object& parent, const char* tag, const std::shared_ptr<Material>& bare, const Plane& plane,
                       const Span& whole, const std::vector<Span>& pieces) {
    const Vec3 middle = plane.At((whole.min + whole.max) / 2.0f);
    Object& panel = parent.AddChild("Panel", middle);
    panel.tag = tag;

    auto mesh = std::make_shared<Mesh>();
    for (const Span& piece : pieces) {
        const Vec2 corners[] = {piece.min, {piece.min.x, piece.max.y}, piece.max, {piece.max.x, piece.min.y}};
        const auto at = [&](int corner) { return plane.At(corners[corner]) - middle; };
        mesh->AddQuad(at(0), at(1), at(2), at(3));
        // Measured from the surface's corner, so that a pattern runs on from panel to panel.
        for (size_t corner = 0; corner < std::size(corners); ++corner) {
            mesh->vertices[mesh->vertices.size() - std::size(corners) + corner].uv =
                corners[corner] / kit::kSurfaceSpan;
        }
        Bounds solid;
        solid.Include(at(0));
        solid.Include(at(2) - plane.Normal() * kColliderDepth);
        panel.Add<BoxCollider>(solid).shapesNavigation = false;
    }

    Object& sparkle = panel.AddChild("Sparkle", plane.Normal() * 0.1f);
    sparkle.Add<Particles>(Particles::Style{.shape = Particles::Shape::Star,
                                            .colors = {palette::kWhite, palette::kYellow},
                                            .burst = 22,
                                            .lifetime = 0.8f,
                                            .startSize = 0.18f,
                                            .endSize = 0.03f,
                                            .speed = 0.4f,
                                            .spreadDegrees = 180,
                                            .area = mesh->GetBounds().Size(),
                                            .spin = 160});
    auto& renderer = panel.Add<MeshRenderer>(std::move(mesh), bare);
    panel.Add<Panel>();
    return renderer;
}

/// Two panels to a wall, each with its opening if it has one.
void LineWall(Object& walls, const Plane& plane, float length, float seam, std::optional<Span> firstHole = {},
              std::optional<Span> secondHole = {}) {
    const auto add = [&](const Span& half, const std::optional<Span>& hole) {
        AddPanel<Walls>(walls, tags::kRoomWall, UnpaintedMaterials().wall, plane, half,
                        hole ? Around(half, *hole) : std::vector{half});
    };
    add({{0, 0}, {seam, kCeilingHeight}}, firstHole);
    add({{seam, 0}, {length, kCeilingHeight}}, secondHole);
}

std::vector<Span> Quarters(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{{0, 0}, half}, {{half.x, 0}, {size.x, half.y}}, {{0, half.y}, {half.x, size.y}}, {half, size}};
}

} // namespace

BareRoomMaterials UnpaintedMaterials() {
    const auto bare = [](kit::Surface surface, uint32_t colour) {
        return std::make_shared<Material>(Material{.texture = kit::SurfaceTexture({surface, Color::Hex(colour)})});
    };
    return {bare(kit::Surface::Concrete, 0xe8e0d0), bare(kit::Surface::Concrete, 0xbdb6aa),
            bare(kit::Surface::Concrete, 0xa9a294)};
}

PaintablePanels AddRoomPanels(Object& room, const Plot& plot) {
    const PaintablePanels panels{room.AddChild("Walls"), room.AddChild("Floor"), room.AddChild("Ceiling")};
    const float inset = kWallThickness + kSkin;
    const float right = plot.size.width / 2 - inset, back = plot.size.depth - inset;
    const Vec2 size{2 * right, back - inset};

    // The front wall is measured from the right, as someone inside the room sees it.
    const auto hole = [&](const kit::Opening& opening) {
        const float middle = right - opening.x;
        return Span{{middle - opening.width / 2, opening.bottom}, {middle + opening.width / 2, opening.top}};
    };
    const Span window = hole(kit::kRoomWindow), door = hole({plot.size.doorX, plot.size.doorWidth});
    LineWall(panels.walls, {{-right, 0, back}, kRight, kUp}, size.x, size.x / 2);
    LineWall(panels.walls, {{right, 0, back}, -kForward, kUp}, size.y, size.y / 2);
    LineWall(panels.walls, {{right, 0, inset}, -kRight, kUp}, size.x, (window.max.x + door.min.x) / 2, window, door);
    LineWall(panels.walls, {{-right, 0, inset}, kForward, kUp}, size.y, size.y / 2);

    const BareRoomMaterials bare = UnpaintedMaterials();
    const Plane floor{{-right, kSkin, inset}, kRight, kForward};
    const Plane ceiling{{right, kCeilingHeight - kSkin, inset}, -kRight, kForward};
    for (const Span& quarter : Quarters(size)) {
        AddPanel<Floor>(panels.floor, tags::kRoomFloor, bare.floor, floor, quarter, {quarter}).cullDistance =
            kFloorDrawDistance;
        AddPanel<Ceiling>(panels.ceiling, tags::kRoomCeiling, bare.ceiling, ceiling, quarter, {quarter});
    }
    return panels;
}
