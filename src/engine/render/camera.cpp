#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace {

/// Half the window's width and height, one metre ahead, for this field of view. Points are placed in the window many
/// times a frame, and the field of view and the window seldom change.
Vec2 HalfWindow(float fieldOfView) {
    struct Known {
        float fieldOfView = -1;
        Vec2 pixels{};
        Vec2 halfView{};
    };
    thread_local Known known;
    const Vec2 pixels = Screen::Size();
    if (known.fieldOfView != fieldOfView || known.pixels != pixels) {
        known = {fieldOfView, pixels, View::HalfViewOf(fieldOfView, pixels)};
    }
    return known.halfView;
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
    const Vec2 across = (screenPoint / Screen::Size() * 2.0f - 1.0f) * HalfWindow(fieldOfView);
    return {Position(), Rotation() * glm::normalize(Vec3(across, 1))};
}

Ray Camera::CenterRay() const {
    return {Position(), Rotation() * kForward};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Inverse(Rotation()) * (point - Position());
    const Vec2 across = Vec2(seen) / (seen.z == 0 ? 1e-6f : seen.z) / HalfWindow(fieldOfView);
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
