#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/frustum.h"
#include "engine/scene/roster.h"

namespace {

/// Half the width and height of the window's picture, one metre ahead.
Vec2 HalfView(const Camera& camera) {
    return Screen::Size() / Screen::Size().y * std::tan(camera.fieldOfView * kDegToRad / 2);
}

} // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        if (!camera->target && (!main || camera->priority >= main->priority)) {
            main = camera;
        }
    }
    return main;
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Vec2 across = (screenPoint / Screen::Size() * 2.0f - 1.0f) * HalfView(*this);
    return {Position(), Rotation() * glm::normalize(Vec3(across, 1))};
}

Ray Camera::CenterRay() const {
    return {Position(), Rotation() * kForward};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Inverse(Rotation()) * (point - Position());
    const Vec2 across = Vec2(seen) / (seen.z == 0 ? 1e-6f : seen.z) / HalfView(*this);
    return {(across + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(ViewProjection(Screen::Size().x / Screen::Size().y)).Touches(bounds);
}

Mat4 Camera::ViewProjection(float aspect) const {
    return glm::perspective(fieldOfView * kDegToRad, aspect, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(Inverse(Rotation())), -Position());
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}
