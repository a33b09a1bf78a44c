#include <algorithm>
#include <span>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/toast_placement.h"

namespace {

/// Between a bubble and a part of the HUD that it steps aside from, in canvas units.
constexpr float kGap = 6;
/// The share of a bubble that the HUD may hide before it is better not drawn.
constexpr float kMostHidden = 0.25f;
/// The most of the window's width and height that a bubble over a person or a thing may take, seen close up: as large
/// as it reads well, and never filling the view.
constexpr Vec2 kMostOfTheWindow{0.3f, 0.12f};
/// How far towards the eye a bubble that steps aside comes, in metres, so that what stands near its place, as the head
/// of the one it hangs over or the end of a wall beside it, is behind it; and the most of its way to the eye that it
/// comes, so that what stands well before its place still stands before it.
constexpr float kComesNearer = 1.5f;
constexpr float kMostOfTheWayNearer = 0.5f;
/// It stands no nearer than this many times the camera's near plane, which would cut it.
constexpr float kBeyondTheNearPlane = 2;

} // namespace

std::optional<Vec2> LeastStepClear(const Rect& shown, std::span<const Rect> taken, const Rect& window, float gap) {
    const auto isClear = [&](Vec2 step) {
        const Rect moved{shown.min + step, shown.max + step};
        return moved.min.x >= window.min.x && moved.min.y >= window.min.y && moved.max.x <= window.max.x &&
               moved.max.y <= window.max.y &&
               std::ranges::none_of(taken, [&](const Rect& part) { return moved.Overlaps(part); });
    };
    if (std::ranges::none_of(taken, [&](const Rect& part) { return shown.Overlaps(part); })) {
        return Vec2(0);
    }
    // Each way it may go stops just past an edge of a part: across, up or down, or both.
    std::vector<float> across{0}, up{0};
    for (const Rect& part : taken) {
        across.insert(across.end(), {part.max.x + gap - shown.min.x, part.min.x - gap - shown.max.x});
        up.insert(up.end(), {part.max.y + gap - shown.min.y, part.min.y - gap - shown.max.y});
    }
    std::optional<Vec2> least;
    for (const float x : across) {
        for (const float y : up) {
            const Vec2 step(x, y);
            if ((!least || Length(step) < Length(*least)) && isClear(step)) {
                least = step;
            }
        }
    }
    return least;
}

void ClearOfHud::OnEnable() {
    isPut = false;
    home = GetObject().LocalPosition();
    movedTo.reset();
    homeScale = GetObject().LocalScale();
    scaledTo.reset();
}

Vec3 ClearOfHud::HomePosition() const {
    const Ref<Object> parent = GetObject().Parent();
    return !movedTo ? Position() : parent ? parent->ToWorld(home) : home;
}

void ClearOfHud::OnDisable() {
    isPut = false;
    Show();
    // Stepped aside, it goes back home, so that it comes out there when next shown rather than where it stepped to.
    if (movedTo && GetObject().LocalPosition() == *movedTo) {
        GetObject().SetLocalPosition(home);
    }
    movedTo.reset();
    if (scaledTo) {
        GetObject().SetLocalScale(homeScale);
        scaledTo.reset();
    }
}

void ClearOfHud::KeepSize() {
    Object& bubble = GetObject();
    if (scaledTo && bubble.LocalScale() != *scaledTo) {
        homeScale = bubble.LocalScale(); // Whoever sized it last chose its size.
    }
    const Vec3 scale = homeScale * shrink * nearer;
    if (bubble.LocalScale() != scale) {
        bubble.SetLocalScale(scale);
    }
    scaledTo = scale;
}

void ClearOfHud::Show() {
    if (hidden.empty()) {
        return;
    }
    for (const Ref<Canvas>& canvas : std::exchange(hidden, {})) {
        if (canvas) {
            canvas->SetEnabled(true);
        }
    }
}

Ref<Canvas> ClearOfHud::Plate() {
    if (plate && plate->GetObject().IsActiveInScene()) {
        return plate;
    }
    // A plate comes and goes with its rectangle, so one that is missing is looked for again only once one has.
    if (plateSought == UiRect::Revision()) {
        return nullptr;
    }
    plateSought = UiRect::Revision();
    plate = Get<Canvas>() ? Get<Canvas>() : GetObject().GetInChildren<Canvas>();
    return plate;
}

void ClearOfHud::OnMoved() {
    isPut = false;
}

bool ClearOfHud::StandsAsPut() {
    if (!isPut) {
        return false;
    }
    const Camera* const camera = Camera::Main().Get();
    const Canvas* const canvas = plate.Get();
    if (!camera || camera != seenFrom.camera || !canvas || canvas != seenFrom.plate ||
        !canvas->GetObject().IsActiveInScene()) {
        return false;
    }
    if (camera->Position() != seenFrom.eye || camera->Rotation() != seenFrom.turn ||
        camera->fieldOfView != seenFrom.fieldOfView || Screen::Size() != seenFrom.window ||
        canvas->worldSize != seenFrom.plateSize || canvas->unitsPerMetre != seenFrom.unitsPerMetre ||
        canvas->cullDistance != seenFrom.cullDistance) {
        return false;
    }
    if (partsSeen && *partsSeen != KeptInSight::Generation()) {
        return false;
    }
    // Put out, its plates stay out until a rectangle comes or goes, or one of them is drawn again.
    const auto isOut = [](const Ref<Canvas>& held) { return held && !held->IsEnabled(); };
    return placeSeen || (!hidden.empty() && hiddenRevision == UiRect::Revision() && std::ranges::all_of(hidden, isOut));
}

void ClearOfHud::NotePut() {
    // Reading its pose lets its next move, or that of anything above it, be heard.
    [[maybe_unused]] const Mat4& pose = GetObject().WorldMatrix();
    isPut = placedFromSight;
}

void ClearOfHud::OnLateUpdate() {
    // Placing it again would put it where it stands.
    if (StandsAsPut()) {
        return;
    }
    PutInPlace();
    NotePut();
}

void ClearOfHud::PutInPlace() {
    Object& bubble = GetObject();
    if (movedTo && bubble.LocalPosition() != *movedTo) {
        home = bubble.LocalPosition(); // Whoever moved it last chose its place.
    }
    movedTo.reset();
    // Where it stands at home; it is put there only if it stays there, so that a bubble stepped aside moves only once.
    const bool isHome = bubble.LocalPosition() == home;
    const Vec3 at = isHome ? bubble.Position() : bubble.Parent() ? bubble.Parent()->ToWorld(home) : home;
    const std::optional<Vec3> place = ClearPlace(at);
    KeepSize();
    if (!place) {
        // Those already out stay out, rather than being drawn again and put out again in every frame; they are looked
        // for again only once a rectangle has come or gone.
        const auto isOut = [](const Ref<Canvas>& canvas) { return canvas && !canvas->IsEnabled(); };
        if (!hidden.empty() && hiddenRevision == UiRect::Revision() && std::ranges::all_of(hidden, isOut)) {
            bubble.SetLocalPosition(home);
            return;
        }
        hiddenRevision = UiRect::Revision();
        const std::vector<Canvas*> plates = bubble.GetAllInChildren<Canvas>();
        for (const Ref<Canvas>& canvas : hidden) {
            if (canvas && std::ranges::find(plates, canvas.Get()) == plates.end()) {
                canvas->SetEnabled(true);
            }
        }
        hidden.assign(plates.begin(), plates.end());
        for (Canvas* canvas : plates) {
            canvas->SetEnabled(false);
        }
        bubble.SetLocalPosition(home);
        return;
    }
    Show();
    if (*place == at) {
        bubble.SetLocalPosition(home);
        return;
    }
    bubble.SetPosition(*place);
    movedTo = bubble.LocalPosition();
}

std::optional<Vec3> ClearOfHud::ClearPlace(const Vec3& at) {
    Camera* const camera = Camera::Main().Get();
    Canvas* const canvas = Plate().Get();
    placedFromSight = camera && canvas;
    if (!placedFromSight) {
        return at;
    }
    const Sight sight{camera, camera->Position(), camera->Rotation(),    camera->fieldOfView,  Screen::Size(),
                      canvas, canvas->worldSize,  canvas->unitsPerMetre, canvas->cullDistance, at};
    // One far off or out of the window is placed without asking where the parts lie.
    if (sight != seenFrom || (partsSeen && *partsSeen != KeptInSight::Generation())) {
        seenFrom = sight;
        partsSeen.reset();
        placeSeen = WorkOutPlace(*camera, *canvas, at);
    }
    return placeSeen;
}

std::optional<Vec3> ClearOfHud::WorkOutPlace(const Camera& camera, const Canvas& canvas, const Vec3& at) {
    shrink = 1;
    nearer = 1;
    const Vec3 seen = camera.WorldToScreen(at);
    if (seen.z <= 0 || seen.z > canvas.cullDistance) {
        return at;
    }
    // Window pixels to a metre across the view and up it, where the bubble is.
    const Object& eye = camera.GetObject();
    const float across = Length(Vec2(camera.WorldToScreen(at + eye.Right())) - Vec2(seen));
    const float up = Length(Vec2(camera.WorldToScreen(at + eye.Up())) - Vec2(seen));
    if (across <= 0 || up <= 0) {
        return at;
    }
    Vec2 half = canvas.worldSize / canvas.unitsPerMetre / 2.0f * Vec2(across, up);
    // Close up, as a worker's tag beside the player, it keeps to a size that reads.
    const Vec2 largest = Screen::Size() * kMostOfTheWindow / 2.0f;
    shrink = std::min({1.0f, largest.x / half.x, largest.y / half.y});
    half *= shrink;
    Rect shown{Vec2(seen) - half, Vec2(seen) + half};
    const Rect window{{}, Screen::Size()};
    if (!shown.Overlaps(window)) {
        return at;
    }
    const std::vector<Rect>& taken = KeptInSight::DrawnRects();
    partsSeen = KeptInSight::Generation();
    // The least step clear of every part, as between two parts one above the other, such as the level's bar and the
    // objectives, where stepping off the one alone would put it under the other.
    const std::optional<Vec2> clear = LeastStepClear(shown, taken, window, kGap * Canvas::ScreenScale());
    const Vec2 step = clear.value_or(Vec2(0));
    shown = {shown.min + step, shown.max + step};
    // One too near to step aside, as a worker's beside the player, is not drawn while the HUD would hide much of what
    // the window shows of it.
    const Rect seenPart{glm::max(shown.min, window.min), glm::min(shown.max, window.max)};
    const float area = std::max(0.0f, seenPart.Size().x) * std::max(0.0f, seenPart.Size().y);
    float covered = 0;
    for (const Rect& part : taken) {
        const Vec2 least = glm::max(seenPart.min, part.min);
        const Vec2 most = glm::min(seenPart.max, part.max);
        covered += std::max(0.0f, most.x - least.x) * std::max(0.0f, most.y - least.y);
        if (part.Contains(seenPart.Center())) {
            covered = area;
        }
    }
    if (covered > kMostHidden * area) {
        return std::nullopt;
    }
    if (step == Vec2(0)) {
        return at;
    }
    // Stepped aside at its depth, it would lie in the world where it does not stand, behind whatever stands in front of
    // that place. It comes towards the eye along the line to where it is seen, and is drawn smaller by as much, so that
    // it shows the same and in the same place, in front of what stands near its own place.
    const Vec3 stepped = at + eye.Right() * (step.x / across) + eye.Up() * (step.y / up);
    const float depth = camera.WorldToScreen(stepped).z;
    const float nearest = std::max(depth * (1 - kMostOfTheWayNearer), kBeyondTheNearPlane * camera.nearPlane);
    const float pulledTo = std::max(depth - kComesNearer, nearest);
    if (pulledTo >= depth) {
        return stepped;
    }
    nearer = pulledTo / depth;
    const Vec3 from = camera.Position();
    return from + (stepped - from) * nearer;
}
