#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

struct RayHit {
    Ref<Collider> collider;
    /// The collider's.
    Ref<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    /// A mesh's texture coordinates, or from 0 to 1 across a box's face.
    Vec2 uv;
};

/// Questions about the colliders as they stand now. A ray does not hit a shape that it starts inside.
///
/// Trigger callbacks fire between a trigger and any other collider, as long as one of the two is a mover: it has a
/// Body, or it is on or below a CharacterMotor's or a NavAgent's object.
namespace Physics {

constexpr int kUnseenLayer = 2;
constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}
constexpr uint32_t kDefaultLayers = ~LayerBit(kUnseenLayer);
constexpr Vec3 kGravity{0, -9.81f, 0};

enum class Triggers { Hit, Ignore };

std::optional<RayHit> Raycast(Ray ray, float distance, uint32_t layers = kDefaultLayers, Triggers = Triggers::Hit);
/// What Raycast gives for each ray, each with its own distance; quicker for many short rays close together.
std::vector<std::optional<RayHit>> RaycastEach(std::span<const Ray> rays, std::span<const float> distances,
                                               uint32_t layers = kDefaultLayers, Triggers = Triggers::Hit);
/// Nearest first.
std::vector<RayHit> RaycastAll(Ray ray, float distance, uint32_t layers = kDefaultLayers, Triggers = Triggers::Hit);
std::optional<RayHit> SphereCast(Ray ray, float radius, float distance, uint32_t layers = kDefaultLayers,
                                 Triggers = Triggers::Hit);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layers = kDefaultLayers,
                                     Triggers = Triggers::Hit);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {}, uint32_t layers = kDefaultLayers,
                                  Triggers = Triggers::Hit);

void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
/// Colliders on these two layers pass through each other and fire no triggers.
void IgnoreLayerCollision(int a, int b, bool ignore = true);

} // namespace Physics

/// A component whose object moves by itself, so that the colliders on and below it set off triggers.
class Mover {
public:
    virtual ~Mover() = default;
};
