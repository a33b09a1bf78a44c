#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

View::View(const Camera& camera, Vec2 pixels)
    : View(camera.GetObject().GetPose(), camera.fieldOfView, camera.nearPlane, camera.farPlane, pixels) {
    layers = camera.layers;
    layerCullDistances = camera.layerCullDistances;
}

View::View(Pose pose, float fieldOfView, float nearPlane, float farPlane, Vec2 pixels)
    : eye(pose.position),
      rotation(pose.rotation),
      pixels(pixels),
      halfView(pixels / pixels.y * std::tan(fieldOfView * kDegToRad / 2)),
      viewProjection(glm::perspective(fieldOfView * kDegToRad, pixels.x / pixels.y, nearPlane, farPlane) *
                     glm::translate(glm::mat4_cast(Inverse(rotation)), -eye)),
      frustum(viewProjection) {}

bool View::IsInRange(float distance, int layer, float ownLimit) const {
    const float layerLimit = layerCullDistances[layer];
    return (layerLimit <= 0 || distance <= layerLimit) && (ownLimit <= 0 || distance <= ownLimit);
}
