/*
 * Works out once, from a pose and a lens, the matrix, frustum and half extents for one picture.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

View::View(const Camera& camera, Vec2 pixels)
    : View(camera.GetObject().GetPose(), camera.fieldOfView, camera.nearPlane, camera.farPlane, pixels) {
    // Replaces the defaults, which show all layers without limits.
    layers = camera.layers;
    layerCullDistances = camera.layerCullDistances;
}

// Members are initialised in the order the struct declares them: frustum must stay after
// viewProjection, and that after eye and rotation.
View::View(Pose pose, float fieldOfView, float nearPlane, float farPlane, Vec2 pixels)
    : eye(pose.position),
      rotation(pose.rotation),
      pixels(pixels),
      halfView(HalfViewOf(fieldOfView, pixels)),
      viewProjection(glm::perspective(fieldOfView * kDegToRad, pixels.x / pixels.y, nearPlane, farPlane) *
                     glm::translate(glm::mat4_cast(Inverse(rotation)), -eye)),
      frustum(viewProjection) {}

// The field of view is vertical: 90 degrees at 1600 by 900 gives about (1.78, 1).
Vec2 View::HalfViewOf(float fieldOfView, Vec2 pixels) {
    return pixels / pixels.y * std::tan(fieldOfView * kDegToRad / 2);
}

bool View::IsInRange(float distance, int layer, float ownLimit) const {
    const float layerLimit = layerCullDistances[layer];
    return (layerLimit <= 0 || distance <= layerLimit) && (ownLimit <= 0 || distance <= ownLimit);
}
