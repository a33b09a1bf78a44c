#pragma once

// The models of assets/models, described in docs/models.md. An unknown name is a FatalError.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/palette.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

struct Mesh;

namespace kit {

/// Paints whatever a model has in one palette colour, with its lighter and darker steps, in another.
struct Recolour {
    std::string from;
    Color to;
};

struct PropStyle {
    float yaw = 0;
    float scale = 1;
    bool solid = true;  // it gets its colliders
    bool shadow = true; // a soft shadow lies under it, if it stands on y = 0 and is large enough to need one
    std::vector<Recolour> recolour;
};

/// A model as a new child named after it. Its parts and points are objects below it, found by their names.
Object& Prop(Object& parent, std::string_view model, Vec3 position = {}, const PropStyle& style = {});

/// Gives an existing object a model's looks, parts and points: no collider and no shadow. The object's own
/// MeshRenderer draws all that is in no part.
void Dress(Object& object, std::string_view model, const std::vector<Recolour>& recolour = {});
/// Adds the model's box colliders: its `solid` lines, or else its bounds.
void AddColliders(Object& object, std::string_view model);
/// A soft shadow on the floor, as a child named "Shadow".
Object& Shadow(Object& parent, Vec2 size, Vec3 position = {});

bool HasModel(std::string_view model);
Bounds ModelBounds(std::string_view model);
/// The whole model, parts and glass too, as one opaque mesh.
std::shared_ptr<const Mesh> ModelMesh(std::string_view model, const std::vector<Recolour>& recolour = {});
/// The model's picture for the interface, rendered when first shown.
Sprite Picture(std::string_view model, const std::vector<Recolour>& recolour = {});

} // namespace kit
