/*
 * Hides labels in the world that nearer ones overlap in the window. The first label to update in a
 * frame decides for all those in the roster, by projecting their plates to rectangles and letting
 * the nearest claim their room first; each label then fades itself towards the result. OnEnable
 * gathers the plates, fades and solid parts that the rest works on, so parts added later are not
 * known until the label is enabled again.
 */
#include "game/ui/clear_of_labels.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"

namespace {

constexpr float kFadeSeconds = 0.25f;
/// A label that gave way comes back before the one over it only once it is this much nearer, so that two labels about
/// as far away do not take turns.
constexpr float kComebackShare = 0.8f;
/// A label that gave way stays out this long after it was last covered, so that one that jitters over it does not
/// make it blink.
constexpr float kStaysCovered = 0.4f;
/// Labels whose edges only touch, in canvas units, still read.
constexpr float kTouching = 4;
/// Below this share of a label shown, its solid parts are not drawn.
constexpr float kSolidShare = 0.5f;

// Lets a rectangle grow from nothing: without a first one, the second is the result.
Rect Union(const std::optional<Rect>& a, const Rect& b) {
    return a ? Rect{glm::min(a->min, b.min), glm::max(a->max, b.max)} : b;
}

} // namespace

void ClearOfLabels::OnEnable() {
    Roster<ClearOfLabels>::Join(this);
    plates.clear();
    fades.clear();
    for (Canvas* plate : GetObject().GetAllInChildren<Canvas>(Search::All)) {
        if (plate->inWorld) {
            plates.emplace_back(*plate);
            Object& root = plate->GetObject();
            fades.push_back(root.Get<Fade>() ? root.Get<Fade>() : Ref<Fade>(root.Add<Fade>()));
        }
    }
    solids.clear();
    for (MeshRenderer* solid : GetObject().GetAllInChildren<MeshRenderer>(Search::All)) {
        // A part that is switched off now is left out, so that Show never switches it on.
        if (solid->IsEnabled()) {
            solids.emplace_back(*solid);
        }
    }
    isCovered = false;
    coveredAt = -1;
    Show(1);
}

void ClearOfLabels::OnDisable() {
    Roster<ClearOfLabels>::Leave(this);
    isCovered = false;
    coveredAt = -1;
    // Solid parts that a fade had switched off must be on again, or the next OnEnable would leave
    // them out.
    Show(1);
}

void ClearOfLabels::OnLateUpdate() {
    PlaceAll();
    const float target = isCovered ? 0 : 1;
    if (shown != target) {
        const float step = Time::Delta() / kFadeSeconds;
        // Steps of 0.05 s change the share by 0.2, so a full fade takes five. The bounds make it
        // land exactly on the target, which ends the fade.
        Show(isCovered ? std::max(target, shown - step) : std::min(target, shown + step));
    }
}

void ClearOfLabels::PlaceAll() {
    static int placedIn = -1;
    // The exchange stores this frame's number and returns the one before, so only the first call
    // in a frame goes on.
    if (std::exchange(placedIn, Time::Frame()) == Time::Frame()) {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    struct Seen {
        ClearOfLabels* label;
        Rect at;
        float rank;
    };
    std::vector<Seen> seen;
    for (ClearOfLabels* label : Roster<ClearOfLabels>::All()) {
        // Cleared for labels out of view too, which are skipped below and so fade back in unseen.
        const bool wasCovered = std::exchange(label->isCovered, false);
        const std::optional<Rect> at = camera ? label->SeenAt(*camera) : std::nullopt;
        if (at) {
            const float distance = Distance(label->Position(), camera->Position());
            // A covered label 9 m away ranks as 9 / 0.8 = 11.25 and stays behind one at 10 m; at
            // 7.9 m it ranks as 9.875 and goes first.
            seen.push_back({label, *at, wasCovered ? distance / kComebackShare : distance});
        }
    }
    std::ranges::sort(seen, {}, &Seen::rank);
    const Vec2 touching(kTouching * Canvas::ScreenScale());
    std::vector<Rect> taken;
    for (const Seen& label : seen) {
        const Rect within{label.at.min + touching, label.at.max - touching};
        ClearOfLabels& it = *label.label;
        if (std::ranges::any_of(taken, [&](const Rect& nearer) { return within.Overlaps(nearer); })) {
            it.coveredAt = Time::Now();
        }
        // Last covered at 10.0 s, it stays out until 10.4 s, even if nothing lies over it in
        // between.
        it.isCovered = it.coveredAt >= 0 && Time::Now() - it.coveredAt < kStaysCovered;
        if (!it.isCovered) {
            // Only labels that stay claim room, so a hidden one does not hide those behind it.
            taken.push_back(label.at);
        }
    }
}

// Fading is not looked at, so a label that is faded out still has a place and can win it back.
std::optional<Rect> ClearOfLabels::SeenAt(const Camera& camera) const {
    const Object& eye = camera.GetObject();
    std::optional<Rect> at;
    for (const Ref<Canvas>& held : plates) {
        const Canvas* plate = held.Get();
        if (!plate || !plate->IsRunning()) {
            continue;
        }
        const Object& object = plate->GetObject();
        const Vec3 way = object.Position() - eye.Position();
        if (Length(way) > plate->cullDistance) {
            continue;
        }
        // Half the plate's size in metres: 200 units at 100 to the metre reach 1 m to each side.
        const Vec2 half = plate->worldSize / plate->unitsPerMetre / 2.0f;
        std::array<Vec3, 4> corners;
        if (plate->faceCamera) {
            const Vec3 scale = object.WorldScale();
            const Vec3 right = eye.Right() * half.x * scale.x;
            const Vec3 up = eye.Up() * half.y * scale.y;
            corners = {object.Position() - right - up, object.Position() + right - up, object.Position() - right + up,
                       object.Position() + right + up};
        } else if (Dot(object.Forward(), way) > 0) {
            corners = {object.ToWorld({-half.x, -half.y, 0}), object.ToWorld({half.x, -half.y, 0}),
                       object.ToWorld({-half.x, half.y, 0}), object.ToWorld({half.x, half.y, 0})};
        } else {
            continue; // Its back is turned, and its face is not drawn.
        }
        std::optional<Rect> plateAt;
        for (const Vec3& corner : corners) {
            const Vec3 point = camera.WorldToScreen(corner);
            if (point.z <= 0) {
                // A point behind the camera has no usable place in the window, so one such corner
                // drops the whole plate.
                plateAt.reset();
                break;
            }
            plateAt = Union(plateAt, {Vec2(point), Vec2(point)});
        }
        if (plateAt && plateAt->Overlaps({{}, Screen::Size()})) {
            at = Union(at, *plateAt);
        }
    }
    return at;
}

void ClearOfLabels::Show(float share) {
    shown = share;
    for (const Ref<Fade>& fade : fades) {
        if (fade) {
            fade->alpha = share;
        }
    }
    for (const Ref<MeshRenderer>& solid : solids) {
        if (solid) {
            // These parts are switched rather than faded, and are still drawn at a share of
            // exactly one half.
            solid->SetEnabled(share >= kSolidShare);
        }
    }
}
