#pragma once

#include <memory>
#include <string_view>

#include "content/kit/models.h"
#include "content/kit/surfaces.h"

namespace kit {

struct Shape;

/// Gathers things that never move, and draws all of one surface at once. Positions are in the parent's coordinates.
class Batch {
public:
    /// Makes a child of this name, which gets its meshes when the batch goes out of scope.
    Batch(Object& parent, std::string_view name);
    ~Batch();

    Object& GetObject() const;
    /// Lets the map merge this batch with its neighbours. It can then no longer be hidden or moved.
    void AllowMerging();
    /// How brightly, from 0 to 1, whatever is added from now on is lit at night by lamps nearby.
    void SetLamplight(float amount);

    /// A box that is only seen.
    void Box(Vec3 centre, Vec3 size, const Finish& finish, Quat rotation = {});
    /// A box that is seen and collides.
    void Block(Vec3 centre, Vec3 size, const Finish& finish, Quat rotation = {});
    /// A box that only collides: something to walk against, or a floor to walk and put things on.
    Object& Barrier(Vec3 centre, Vec3 size, Quat rotation = {});
    Object& Floor(Vec3 centre, Vec3 size, Quat rotation = {});
    /// A level rectangle seen from above.
    void Patch(Vec3 centre, Vec2 size, const Finish& finish, float yaw = 0);
    /// An upright rectangle seen from where its yaw points.
    void Pane(Vec3 centre, Vec2 size, Color colour, float yaw, float glow = 0);
    void Glow(Vec3 centre, Vec3 size, Color colour, Quat rotation = {});
    void Glass(Vec3 centre, Vec3 size, Quat rotation = {});
    /// A model with its parts frozen.
    void Prop(std::string_view model, Vec3 position, const PropStyle& style = {});
    void Add(const Shape& shape, const Finish& finish, const Mat4& placement = Mat4(1));
    /// A soft shadow on the floor under something of this size.
    void Shadow(Vec3 centre, Vec2 size, float yaw = 0);
    /// The pool of light on the floor under a lamp.
    void LightPool(Vec3 centre, float radius, Color colour);

private:
    struct Gathered;
    std::unique_ptr<Gathered> gathered;
};

} // namespace kit
