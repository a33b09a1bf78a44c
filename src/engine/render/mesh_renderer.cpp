/*
 * Keeps the list of running renderers and their world bounds, and folds static renderers into
 * merged ones. Bounds are worked out when asked for, in two stages: JointBounds measures the mesh
 * in joint space, and WorldBounds places those shares by the pose of each carrier and may keep the
 * result until a move, a new mesh or a new enabling makes it stale. Merging, tree bounds and the
 * list of shown renderers share one walk over the tree, which passes over renderers without a
 * mesh.
 */
#include "engine/render/mesh_renderer.h"

#include <map>
#include <tuple>

#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace {

/// Static meshes are merged within squares of this many metres.
constexpr float kNeighbourhood = 40;

/// The bounds of each joint's share of a mesh; a mesh without joints has only the first.
std::vector<Bounds> MeasureJoints(const Mesh& mesh) {
    std::vector<Bounds> shares;
    for (const Vertex& vertex : mesh.vertices) {
        // Joints may come in any order, so the list only grows: joint 2 first makes three shares,
        // and those that no vertex uses stay empty.
        shares.resize(std::max<size_t>(shares.size(), vertex.joint + 1));
        shares[vertex.joint].Include(vertex.position);
    }
    return shares;
}

/// Calls `visit` for the enabled renderers on and below an object, leaving out whatever is switched off below it.
template <class Visit>
void ForShownRenderers(const Object& object, Visit&& visit) {
    for (MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->mesh) {
            visit(*renderer);
        }
    }
    for (const Object* child : object.ChildrenInPlace()) {
        if (child->IsActive()) {
            ForShownRenderers(*child, visit);
        }
    }
}

/// From an object's space to that of one of its parents, whatever that parent's own scale.
Mat4 ToAncestor(const Object& object, const Object& ancestor) {
    // When the ancestor is never met, the walk ends at the topmost object, whose own pose is left
    // out.
    if (&object == &ancestor || !object.Parent()) {
        return Mat4(1);
    }
    return ToAncestor(*object.Parent(), ancestor) *
           Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

} // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

void MeshRenderer::MarkDrawn() const {
    lastDrawnFrame = Time::Frame();
}

Material& MeshRenderer::OwnMaterial() {
    // An empty pointer counts 0 and gets a default material; a count of 2 or more gets a copy,
    // whose textures are still shared. Later calls return the same one while nothing else holds
    // it.
    if (material.use_count() != 1) {
        material = std::make_shared<Material>(material ? *material : Material());
    }
    return *material;
}

const std::vector<Bounds>& MeshRenderer::JointBounds() const {
    // Only a different mesh pointer is noticed, not a change within the same mesh.
    if (measuredMesh != mesh) {
        measuredMesh = mesh;
        jointBounds = mesh ? MeasureJoints(*mesh) : std::vector<Bounds>();
        boundsAreStale = true;
    }
    return jointBounds;
}

const Object& MeshRenderer::Carrier(size_t joint) const {
    return joint < joints.size() && joints[joint] ? *joints[joint] : GetObject();
}

Bounds MeshRenderer::WorldBounds() const {
    // This must come before the test below, since a new mesh sets `boundsAreStale` here.
    const std::vector<Bounds>& shares = JointBounds();
    if (boundsAreStale || !joints.empty() || !IsRunning()) {
        boundsAreStale = false;
        worldBounds = {};
        for (size_t joint = 0; joint < shares.size(); ++joint) {
            if (!shares[joint].IsEmpty()) {
                worldBounds.Include(shares[joint].Transformed(Carrier(joint).WorldMatrix()));
            }
        }
    }
    return worldBounds;
}

void MeshRenderer::OnEnable() {
    runningIndex = runningRenderers.size();
    runningRenderers.push_back(this);
    boundsAreStale = true;
    hasMoved = false;
}

void MeshRenderer::OnDisable() {
    // The last renderer fills the gap and learns its new place: removing A from A, B, C leaves C,
    // B.
    runningRenderers[runningIndex] = runningRenderers.back();
    runningRenderers[runningIndex]->runningIndex = runningIndex;
    runningRenderers.pop_back();
}

void MeshRenderer::OnMoved() {
    boundsAreStale = true;
    hasMoved = true;
}

Outline::Outline() {
    SetEnabled(false);
}

void Outline::OnEnable() {
    Roster<Outline>::Join(this);
}

void Outline::OnDisable() {
    Roster<Outline>::Leave(this);
}

void MergeStaticMeshes(Object& root) {
    struct Merged {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        int layer;
        float cullDistance;
    };
    std::vector<Merged> merged;
    std::map<std::tuple<const Material*, int, float, int, int>, size_t> positions;
    ForShownRenderers(root, [&](MeshRenderer& renderer) {
        if (!renderer.isStatic || !renderer.joints.empty()) {
            return;
        }
        const Mat4 toRoot = ToAncestor(renderer.GetObject(), root);
        const Vec3 square = renderer.mesh->GetBounds().Transformed(toRoot).Center() / kNeighbourhood;
        const int layer = renderer.GetObject().Layer();
        // Rounding down puts an x of 50 in square 1 and an x of -10 in square -1; height is not
        // part of the key. A new key is given the index that its piece is about to take in
        // `merged`.
        const auto [position, isNew] = positions.try_emplace(
            {renderer.material.get(), layer, renderer.cullDistance, FloorToInt(square.x), FloorToInt(square.z)},
            merged.size());
        if (isNew) {
            merged.push_back({std::make_shared<Mesh>(), renderer.material, layer, renderer.cullDistance});
        }
        // The tint goes into the vertex colours, so renderers that differ only in tint can share a
        // piece.
        merged[position->second].mesh->Append(*renderer.mesh, toRoot, renderer.tint);
        renderer.mesh = nullptr;
        renderer.Remove();
    });
    // The holders are added after the walk, which goes through the very list of children that they
    // extend.
    for (const Merged& piece : merged) {
        Object& holder = root.AddChild("Merged");
        holder.SetLayer(piece.layer);
        MeshRenderer& renderer = holder.Add<MeshRenderer>(piece.mesh, piece.material);
        renderer.isStatic = true;
        renderer.cullDistance = piece.cullDistance;
    }
}

Bounds LocalBoundsOfTree(const Object& root) {
    Bounds bounds;
    ForShownRenderers(root, [&](const MeshRenderer& renderer) {
        const std::vector<Bounds>& shares = renderer.JointBounds();
        for (size_t joint = 0; joint < shares.size(); ++joint) {
            if (!shares[joint].IsEmpty()) {
                bounds.Include(shares[joint].Transformed(ToAncestor(renderer.Carrier(joint), root)));
            }
        }
    });
    return bounds;
}

std::vector<const MeshRenderer*> ShownRenderers(const Object& root) {
    std::vector<const MeshRenderer*> shown;
    ForShownRenderers(root, [&](const MeshRenderer& renderer) { shown.push_back(&renderer); });
    return shown;
}
