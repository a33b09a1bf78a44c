#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

/// Draws a mesh at its object's pose. Renderers with the same mesh and material are drawn together.
class MeshRenderer : public Component {
public:
    using Cloneable = void;
    static constexpr int kMaxJoints = 24;

    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {}, std::shared_ptr<Material> material = {});

    std::shared_ptr<const Mesh> mesh;
    /// Plain vertex colours when empty.
    std::shared_ptr<Material> material;
    /// Costs no extra draw, unlike a material of its own.
    Color tint;
    /// It never moves, hides or changes apart from the tree that MergeStaticMeshes is given.
    bool isStatic = false;
    /// Not drawn from further away; 0 for no limit.
    float cullDistance = 0;
    /// With joints, each vertex is given in the space of its joint and follows it, and the whole is one draw.
    std::vector<Ref<Object>> joints;

    /// Replaces a shared material by a copy, to change for this object alone.
    Material& OwnMaterial();
    Bounds WorldBounds() const;

    // For the engine.
    static const std::vector<MeshRenderer*>& Running() { return runningRenderers; }
    /// Whether it has left the place where it was enabled.
    bool HasMoved() const { return hasMoved; }
    /// The object whose pose a joint's vertices follow, and the bounds of each joint's vertices in that space.
    const Object& Carrier(size_t joint) const;
    const std::vector<Bounds>& JointBounds() const;
    /// The frame in which a camera last found it in view; -1 when none has.
    int LastDrawnFrame() const { return lastDrawnFrame; }
    void MarkDrawn() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    /// In no order, so that any of thousands can leave at once.
    static inline std::vector<MeshRenderer*> runningRenderers;

    size_t runningIndex = 0;
    bool hasMoved = false;
    mutable std::shared_ptr<const Mesh> measuredMesh;
    mutable std::vector<Bounds> jointBounds;
    mutable Bounds worldBounds;
    mutable bool boundsAreStale = true;
    mutable int lastDrawnFrame = -1;
};

/// Draws a line round the meshes on and below its object while enabled. It starts disabled.
class Outline : public Component {
public:
    using Cloneable = void;
    Outline();

    Color color = Color::Hex(0xffe27a);
    /// In pixels of a 720-line picture.
    float width = 3;

    void OnEnable() override;
    void OnDisable() override;
};

/// Replaces the static renderers below an object by a few merged children of it, by material, layer and neighbourhood.
/// Objects that are switched off below it are left alone.
void MergeStaticMeshes(Object& root);
/// Around all the meshes on and below an object, in its own space.
Bounds LocalBoundsOfTree(const Object& root);
/// The enabled renderers on and below an object, without what is switched off below it.
std::vector<const MeshRenderer*> ShownRenderers(const Object& root);
