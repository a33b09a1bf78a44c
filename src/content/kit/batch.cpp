/*
 * Merges many small shapes into one mesh per surface, so that a whole group of fixed things needs
 * few draw calls. The adding methods write vertices, already placed and lit, into the shared
 * Gathered state, while colliders become child objects at once. The renderers appear only when the
 * destructor hands the meshes over, so a batch has to go out of scope before its contents can be
 * seen. Lamplight is a running setting that affects later additions, so the order of calls
 * matters.
 */
#include "content/kit/batch.h"

#include <map>

#include "content/kit/model_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/layers.h"

namespace kit {
namespace {

constexpr Color kGlassTint = Color::Hex(0xb5e2f0);

Mat4 Turned(Vec3 position, float yaw) {
    return Compose(position, Euler(0, yaw, 0));
}

} // namespace

struct Batch::Gathered {
    // A reference to the child that the parent owns; the batch must not outlive it.
    Object& object;
    std::map<Surface, Mesh> surfaces;
    Mesh glass;
    Mesh shadows;
    Mesh lightPools;
    float lamplight = 0;
    bool mayMerge = false;

    // Moves the mesh out, so it can be shown once. An empty mesh adds no renderer, which matters
    // because looking up a surface creates its entry even if nothing is then drawn on it.
    void Show(Mesh& mesh, std::shared_ptr<Material> material) {
        if (!mesh.indices.empty()) {
            auto shared = std::make_shared<const Mesh>(std::move(mesh));
            object.Add<MeshRenderer>(std::move(shared), std::move(material)).isStatic = mayMerge;
        }
    }
};

Batch::Batch(Object& parent, std::string_view name) : gathered(new Gathered{parent.AddChild(name)}) {}

Batch::~Batch() {
    for (auto& [surface, mesh] : gathered->surfaces) {
        gathered->Show(mesh, SurfaceMaterial({surface, {}}));
    }
    gathered->Show(gathered->shadows, ShadowMaterial());
    gathered->Show(gathered->lightPools, LightMaterial());
    gathered->Show(gathered->glass, GlassMaterial());
}

Object& Batch::GetObject() const {
    return gathered->object;
}

// Read when the renderers are made, so it covers the whole batch, including what was added before
// the call.
void Batch::AllowMerging() {
    gathered->mayMerge = true;
}

// Baked into the vertices as they are added. Earlier shapes keep their light, and the setting
// holds until the next call.
void Batch::SetLamplight(float amount) {
    gathered->lamplight = amount;
}

void Batch::Add(const Shape& shape, const Finish& finish, const Mat4& placement) {
    AddToMesh(gathered->surfaces[finish.surface], shape.Transformed(placement), finish.colour, gathered->lamplight);
}

void Batch::Box(Vec3 centre, Vec3 size, const Finish& finish, Quat rotation) {
    Add(BoxShape(size), finish, Compose(centre, rotation));
}

void Batch::Block(Vec3 centre, Vec3 size, const Finish& finish, Quat rotation) {
    Box(centre, size, finish, rotation);
    // Tagged here because Barrier itself leaves the tag to its caller; Floor sets a different one.
    Barrier(centre, size, rotation).tag = tags::kWall;
}

Object& Batch::Barrier(Vec3 centre, Vec3 size, Quat rotation) {
    Object& barrier = gathered->object.AddChild("Barrier", centre);
    barrier.SetLocalRotation(rotation);
    barrier.Add<BoxCollider>(size);
    return barrier;
}

Object& Batch::Floor(Vec3 centre, Vec3 size, Quat rotation) {
    Object& floor = Barrier(centre, size, rotation);
    floor.name = "Floor";
    floor.tag = tags::kFloor;
    return floor;
}

void Batch::Patch(Vec3 centre, Vec2 size, const Finish& finish, float yaw) {
    const Vec2 half = size / 2.0f;
    Shape patch;
    patch.AddFace({{-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}}, kUp);
    Add(patch, finish, Turned(centre, yaw));
}

void Batch::Pane(Vec3 centre, Vec2 size, Color colour, float yaw, float glow) {
    const Vec2 half = size / 2.0f;
    Shape pane;
    pane.AddFace({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}, kForward);
    AddToMesh(gathered->surfaces[Surface::Plain], pane.Transformed(Turned(centre, yaw)), colour,
              std::max(glow, gathered->lamplight));
}

void Batch::Glow(Vec3 centre, Vec3 size, Color colour, Quat rotation) {
    // Full glow, whatever the lamplight.
    AddToMesh(gathered->surfaces[Surface::Plain], BoxShape(size).Transformed(Compose(centre, rotation)), colour, 1);
}

void Batch::Glass(Vec3 centre, Vec3 size, Quat rotation) {
    AddToMesh(gathered->glass, BoxShape(size).Transformed(Compose(centre, rotation)), kGlassTint);
}

void Batch::Prop(std::string_view name, Vec3 position, const PropStyle& style) {
    const Model& model = ModelLibrary::Shipped().Get(name);
    const Mat4 placement = Compose(position, Euler(0, style.yaw, 0), Vec3(style.scale));
    Mesh& opaque = gathered->surfaces[Surface::Plain];
    // Marks where this prop's vertices begin, so that the loop below raises the glow of these
    // alone and leaves earlier shapes as they were. Glass pieces go to another mesh and are not
    // raised.
    const size_t first = opaque.vertices.size();
    for (const Model::Piece& piece : model.pieces) {
        AddPiece(piece.isGlass ? gathered->glass : opaque, piece, style.recolour, placement);
    }
    for (Vertex& vertex : std::span(opaque.vertices).subspan(first)) {
        vertex.glow = std::max(vertex.glow, gathered->lamplight);
    }
    if (style.shadow) {
        AddShadowOf(gathered->shadows, model, placement);
    }
    if (style.solid) {
        // The visible mesh is already placed in the batch, so the colliders need an object of
        // their own with the same position, yaw and scale.
        Object& solid = gathered->object.AddChild(name, position, {0, style.yaw, 0});
        solid.SetLocalScale(style.scale);
        AddColliders(solid, name);
    }
}

void Batch::Shadow(Vec3 centre, Vec2 size, float yaw) {
    AddShadow(gathered->shadows, size, Turned(centre, yaw));
}

void Batch::LightPool(Vec3 centre, float radius, Color colour) {
    // Raised 3 cm, so that the floor and thin markings on it do not hide the light.
    AddSoftPatch(gathered->lightPools, Vec2(radius / 4), radius, colour, Compose(centre + Vec3(0, 0.03f, 0)));
}

} // namespace kit
