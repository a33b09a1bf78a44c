#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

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
    const Vec2 across = (screenPoint / Screen::Size() * 2.0f - 1.0f) * View::HalfViewOf(fieldOfView, Screen::Size());
    return {Position(), Rotation() * glm::normalize(Vec3(across, 1))};
}

Ray Camera::CenterRay() const {
    return {Position(), Rotation() * kForward};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Inverse(Rotation()) * (point - Position());
    const Vec2 across = Vec2(seen) / (seen.z == 0 ? 1e-6f : seen.z) / View::HalfViewOf(fieldOfView, Screen::Size());
    return {(across + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

bool Camera::Sees(const Bounds& bounds) const {
    return View(*this, Screen::Size()).frustum.Touches(bounds);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}
