// The guide's pointer and marker in the world: where the pointer stands over the place that a step or the area's line
// names, the walkable way there round walls and round a thing used from one side, and the marker that stands in for
// the pointer on the screen.

#include <algorithm>

#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/core/localization.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "game/progression/tutorial_guide.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/hud_messages.h"
#include "game/ui/offer_panels.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"

namespace {

/// Half the marker, with its arrow.
constexpr float kMarkerRoom = 40;
/// Keeps the marker between the cards on either side of the HUD, and below the guest's card and the toasts.
constexpr Vec2 kMarkerInset{436, 222};

// In metres.
constexpr float kTallTarget = 2.2f;
/// Between the words that a thing carries and the pointer above them, in metres.
constexpr float kClearOfWords = 0.2f;
constexpr float kFullSizeDistance = 5;
constexpr float kMarkerDistance = 7;
/// The way round a wall is looked for again this often, as the player walks it.
constexpr float kWaySearchSeconds = 0.5f;
constexpr float kEyeHeight = 1.7f;
/// A corner of the way this near is as good as reached, and the marker leads on to the next.
constexpr float kNearCorner = 1.5f;
constexpr float kCornerMarkerHeight = 1.2f;
/// Where the player counts as standing at the spot to use a thing from, and, once there, as having left it.
constexpr float kAtTheSpot = 1.0f;
constexpr float kLeftTheSpot = 2.0f;
/// Below this the view's forward has nothing level left to go by.
constexpr float kLevelEnough = 0.01f;
/// An arrow's turn on the screen, in degrees from the right, that points up.
constexpr float kQuarterTurn = 90;
/// What may stand right before the pointer without hiding it.
constexpr float kMarkerClearance = 0.5f;
/// How far to either side of the way to the pointer a post leaves the view clear, in metres.
constexpr float kPastAPost = 0.4f;

/// Beyond this the marker's way is long enough to teach fast travel.
constexpr float kLongWalk = 30;

constexpr float kSmallestPointer = 0.16f;
constexpr float kLargestPointer = 1.3f;

/// Half the place that the pointer shows, in canvas units, and what keeps it off the words below it.
constexpr float kPlaceRoom = 28;
constexpr float kPlaceGap = 8;

/// The top of the words that a thing carries in the world, such as a board's price or a machine's display. Words that
/// step out from under the HUD count where they stand in their place: the pointer above them is part of the HUD that
/// they step away from, and would follow them.
std::optional<float> TopOfWords(const Object& target) {
    std::optional<float> top;
    for (const Canvas* plate : target.GetAllInChildren<Canvas>()) {
        if (plate->inWorld) {
            const Object& object = plate->GetObject();
            const Ref<ClearOfHud> bubble = object.GetInParent<ClearOfHud>();
            const float stepped = bubble ? bubble->Position().y - bubble->HomePosition().y : 0;
            const float plateTop = object.Position().y - stepped + plate->worldSize.y / plate->unitsPerMetre / 2;
            top = std::max(top.value_or(plateTop), plateTop);
        }
    }
    return top;
}

/// Just above a small thing and the words it carries, with the place that it shows clear of them, as seen from the
/// camera; before the middle of a wall or anything else that is tall.
Vec3 PointerPosition(const Object& target, const Camera& camera) {
    const Vec3 eye = camera.Position();
    const Ref<Collider> collider = target.Get<Collider>();
    if (!collider || !collider->IsRunning()) {
        return target.Position();
    }
    const Bounds bounds = collider->WorldBounds();
    const Vec3 centre = bounds.Center();
    // Before a tall thing, unless it carries words, such as a board its price, which the pointer would hide.
    const std::optional<float> words = TopOfWords(target);
    if ((bounds.Size().y > kTallTarget && !words) || bounds.min.y > eye.y + 1) {
        return MoveTowards(centre, eye, 0.9f) - kUp * 0.3f;
    }
    if (!words) {
        return {centre.x, bounds.max.y + kClearOfWords, centre.z};
    }
    const float metresPerUnit = 2 * std::tan(camera.fieldOfView / 2 * kDegToRad) * Distance(eye, centre) /
                                Screen::Size().y * Canvas::ScreenScale();
    const float clearance = std::max(kClearOfWords, (kPlaceRoom + kPlaceGap) * metresPerUnit);
    return {centre.x, std::max(bounds.max.y, *words + clearance), centre.z};
}

/// The box of the label that names what is aimed at.
Ref<UiRect> HoverLabel() {
    const Ref<UIController> hud = UIController::instance;
    const Ref<Object> box = hud && hud->messages ? hud->messages->hoverItemNameText->GetObject().Parent() : nullptr;
    return box ? box->Get<UiRect>() : nullptr;
}

/// Whether something stands on the straight way from the eye to the pointer.
bool IsCutOff(Vec3 eye, Vec3 point, const Object& target) {
    const float distance = Distance(eye, point);
    const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, distance, layers::Bit(layers::kDefault),
                                      Physics::Triggers::Ignore);
    return hit && hit->distance < distance - kMarkerClearance && !hit->object->IsWithin(target);
}

/// Whether a wall stands between the eye and the pointer, which would hide the pointer. A post, such as a pillar or a
/// pump, hides the pointer only from straight behind it, and the player sees past it a step to either side.
bool IsBehindAWall(Vec3 eye, Vec3 point, const Object& target) {
    if (!IsCutOff(eye, point, target)) {
        return false;
    }
    const Vec3 aside = Normalized(Cross(kUp, point - eye)) * kPastAPost;
    return IsCutOff(eye + aside, point + aside, target) && IsCutOff(eye - aside, point - aside, target);
}

/// The way ahead of the eye, along the ground. Looking straight down, the top of the window is the way ahead.
Vec3 FlatAhead(const Object& eye) {
    return Normalized(Length(Flat(eye.Forward())) > kLevelEnough ? Flat(eye.Forward()) : Flat(eye.Up()));
}

/// The way from the middle of the window to its edge toward a point behind the eye. What lies beyond the width of the
/// view takes a turn to find, however the player looks up or down, and the marker stands at that side; anything else,
/// a look up or down.
Vec2 TowardsBehind(const Camera& camera, Vec3 point) {
    const Object& eye = camera.GetObject();
    const Vec3 ahead = FlatAhead(eye);
    const Vec3 way = point - eye.Position();
    const float across = Dot(Normalized(Flat(eye.Right())), way);
    const float halfWidth =
        std::atan(std::tan(camera.fieldOfView / 2 * kDegToRad) * Screen::Size().x / Screen::Size().y);
    if (std::abs(std::atan2(across, Dot(ahead, way))) > halfWidth) {
        return {std::copysign(1.0f, across), 0};
    }
    return {0, std::copysign(1.0f, eye.ToLocal(point).y)};
}

/// The way to a point round the player, as an arrow's turn on the screen in degrees from the right: up is ahead, down
/// behind and a side that side, as on a map that turns with the player.
float WayRound(const Camera& camera, Vec3 point) {
    const Object& eye = camera.GetObject();
    const Vec3 ahead = FlatAhead(eye);
    const Vec3 way = point - eye.Position();
    const float across = Dot(Normalized(Flat(eye.Right())), way);
    return kQuarterTurn - std::atan2(across, Dot(ahead, way)) * kRadToDeg;
}

/// The marker's place, moved beside the words where it would hide them: the instruction, or the label of what is aimed
/// at. Above or below the instruction, it would hide that label.
Vec2 ClearOf(const UiRect& words, Vec2 at) {
    if (!words.GetObject().IsActiveInScene()) {
        return at;
    }
    const Rect box = words.ScreenRect();
    const float room = kMarkerRoom * Canvas::ScreenScale();
    if (at.x < box.min.x - room || at.x > box.max.x + room || at.y < box.min.y - room || at.y > box.max.y + room) {
        return at;
    }
    const float before = box.min.x - room, after = box.max.x + room;
    return {at.x - before < after - at.x ? before : after, at.y};
}

} // namespace

std::optional<Rect> TutorialGuide::PointedPlace() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !targetPointer->IsActive()) {
        return std::nullopt;
    }
    const Vec3 seen = camera->WorldToScreen(targetPointer->Position());
    const Vec2 half(kPlaceRoom * Canvas::ScreenScale());
    if (seen.z <= 0) {
        return std::nullopt;
    }
    return Rect{Vec2(seen) - half, Vec2(seen) + half};
}

void TutorialGuide::MarkPointedPlace() {
    std::optional<Rect> shown = PointedPlace();
    if (shown && !IsWorldInView()) {
        shown.reset();
    }
    pointedPlace->GetObject().SetActive(shown.has_value());
    if (shown) {
        pointedPlace->place.size = shown->Size() / Canvas::ScreenScale();
        pointedPlace->MoveToScreenPoint(shown->Center());
    }
}

void TutorialGuide::ShowPointer() {
    pointedObject = redirectTarget ? redirectTarget : StepTarget();
    if (!pointedObject) {
        pointedObject = extraTarget;
    }
    // Past the lessons, the line that says what the area needs next shows the place that it names.
    const bool isAreaPlace = !pointedObject && !step;
    if (isAreaPlace) {
        pointedObject = UIController::instance->areaProgress->Place();
    }
    const Ref<Camera> camera = Camera::Main();
    // What the player holds goes where the eye goes: a marker on it would stand still on the screen, and the player
    // has it already.
    const bool isHeld = camera && pointedObject && pointedObject->IsWithin(camera->GetObject());
    if (!camera || !pointedObject || isHeld || !pointedObject->IsActiveInScene() || tutorialOverlayPanel->IsActive()) {
        pointedObject = nullptr;
        targetPointer->SetActive(false);
        screenMarker->SetActive(false);
        return;
    }
    // A thing used from one side, as a counter served from behind, is led to by the way that a person walks, to where
    // they stand to use it: the pointer stands over that spot until they are there.
    const Vec3 eye = camera->Position();
    const Ref<PlayerInteraction> aim = PlayerInteraction::instance;
    const bool isOnThing = aim && aim->interactingObj && aim->interactingObj->IsWithin(*pointedObject);
    const Ref<Object> spot = isAreaPlace ? SpotToWalkTo(eye - kUp * kEyeHeight, isOnThing) : nullptr;
    const Vec3 point = spot ? spot->Position() + kUp * kCornerMarkerHeight : PointerPosition(*pointedObject, *camera);
    const float distance = Distance(point, eye);
    // Once the crosshair is on the thing itself, the pointer has led the player there, and would only hide it, as it
    // hides a narrow strip of bare wall.
    const bool isAimedAt = !spot && isOnThing;
    targetPointer->SetPosition(point);
    targetPointer->SetLocalScale(std::clamp(distance / kFullSizeDistance, kSmallestPointer, kLargestPointer));
    const Lead lead = spot ? LeadAlongTheWay(point, spot->Position(), eye) : LeadTowards(point, eye);
    // The pointer gives way to the marker where it would stand under the HUD's cards and buttons, and where the way to
    // its spot turns: the marker leads to the corner, and the pointer beyond it would lead straight across the thing.
    const Vec3 seen = camera->WorldToScreen(point + kUp * targetPointer->LocalScale().y / 2.0f);
    const bool isUnderHud = lead.point == point && seen.z > 0 && IsUnderHud(Vec2(seen));
    targetPointer->SetActive(!isAimedAt && !isUnderHud && (!spot || lead.point == point));
    ShowScreenMarker(point, lead, isUnderHud, isAimedAt);
    ledTo = lead.point;
    if (screenMarker->IsActive() && distance > kLongWalk) {
        TeachFastTravel();
    }
}

/// Where the marker leads: straight to the place while nothing stands in the way, and otherwise to the next corner of
/// the walkable way there, so that it never points through a wall.
TutorialGuide::Lead TutorialGuide::LeadTowards(Vec3 point, Vec3 eye) {
    if (!IsBehindAWall(eye, point, *pointedObject)) {
        return {point, Distance(point, eye)};
    }
    if (Time::RealNow() >= nextWaySearch || wayCorners.empty()) {
        nextWaySearch = Time::RealNow() + kWaySearchSeconds;
        const std::optional<Vec3> feet = Navigation::Sample(eye - kUp * kEyeHeight, kEyeHeight);
        wayCorners = feet ? Navigation::FindPath(*feet, point).corners : std::vector<Vec3>();
    }
    float length = 0;
    std::optional<Vec3> next;
    Vec3 from = eye - kUp * kEyeHeight;
    for (const Vec3& corner : wayCorners) {
        if (!next && Distance(Flat(corner), Flat(eye)) > kNearCorner) {
            next = corner + kUp * kCornerMarkerHeight;
        }
        length += next ? Distance(from, corner) : 0;
        from = next ? corner : from;
    }
    // The length runs from the feet through the next corner to the end of the way: its first leg is in it already.
    return next ? Lead{*next, length} : Lead{point, Distance(point, eye)};
}

Ref<Object> TutorialGuide::SpotToWalkTo(Vec3 feet, bool isOnThing) {
    // Looked up only when the pointed thing changes: it is a walk up the tree.
    if (pointedObject.Get() != spotOwner.Get()) {
        spotOwner = pointedObject;
        const Ref<UseSpot> use = pointedObject ? pointedObject->GetInParent<UseSpot>() : nullptr;
        useSpot = use ? use->spot : nullptr;
        isSpotOnAnySide = use && use->isUsedFromAnySide;
        isAtSpot = false;
        wayCorners.clear();
    }
    if (!useSpot || !useSpot->IsActiveInScene()) {
        return nullptr;
    }
    // Once there, a step or two aside to aim at the thing does not send the player back.
    // So is the crosshair on the thing from the spot's side of it, as past a chef who stands before a machine.
    const bool wasAtSpot = isAtSpot;
    const Vec3 thing = pointedObject->Position();
    const bool isOnItsSide = isSpotOnAnySide || Dot(Flat(feet - thing), Flat(useSpot->Position() - thing)) > 0;
    isAtSpot = Distance(Flat(feet), Flat(useSpot->Position())) < (isAtSpot ? kLeftTheSpot : kAtTheSpot) ||
               (isOnThing && isOnItsSide);
    if (isAtSpot != wasAtSpot) {
        wayCorners.clear();
    }
    return isAtSpot ? nullptr : useSpot;
}

TutorialGuide::Lead TutorialGuide::LeadAlongTheWay(Vec3 point, Vec3 spot, Vec3 eye) {
    const Vec3 feet = eye - kUp * kEyeHeight;
    if (Time::RealNow() >= nextWaySearch || wayCorners.empty()) {
        nextWaySearch = Time::RealNow() + kWaySearchSeconds;
        const std::optional<Vec3> from = Navigation::Sample(feet, kEyeHeight);
        const std::optional<Vec3> to = Navigation::Sample(spot, kEyeHeight);
        wayCorners = from && to ? Navigation::FindPath(*from, *to).corners : std::vector<Vec3>();
    }
    float length = 0;
    std::optional<Vec3> next;
    bool isLast = false;
    Vec3 from = feet;
    for (std::size_t i = 0; i < wayCorners.size(); ++i) {
        const Vec3& corner = wayCorners[i];
        if (!next && Distance(Flat(corner), Flat(eye)) > kNearCorner) {
            next = corner;
            isLast = i + 1 == wayCorners.size();
        }
        length += next ? Distance(from, corner) : 0;
        from = next ? corner : from;
    }
    // The last leg is the straight walk to the spot, which the pointer over it shows.
    if (!next || isLast) {
        return {point, Distance(Flat(point), Flat(eye))};
    }
    return {*next + kUp * kCornerMarkerHeight, length};
}

void TutorialGuide::ShowScreenMarker(Vec3 target, Lead lead, bool isUnderHud, bool isAimedAt) const {
    const Camera& camera = *Camera::Main();
    const Vec3 point = lead.point;
    const bool isOnTheWay = point != target;
    const Vec3 seen = camera.WorldToScreen(point + kUp * (isOnTheWay ? 0 : targetPointer->LocalScale().y / 2.0f));
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec2 reach = middle - kMarkerInset * Canvas::ScreenScale();

    const Vec2 offset = seen.z > 0 ? Vec2(seen) - middle : Screen::Size() * TowardsBehind(camera, point);
    // Past its reach the marker stands at the reach's edge and points the way. The pointer is out of sight only past
    // the window's edge: between that and the reach, as over a counter seen from near by, it shows the thing itself.
    const float overshoot = std::max(std::abs(offset.x) / reach.x, std::abs(offset.y) / reach.y);
    const bool isPastReach = overshoot > 1;
    const Vec2 edge(kPlaceRoom * Canvas::ScreenScale());
    const bool isOutOfView = seen.z <= 0 || !Rect{edge, Screen::Size() - edge}.Contains(Vec2(seen));
    const bool isHidden = isOutOfView || isOnTheWay || isUnderHud || lead.distance > kMarkerDistance ||
                          IsBehindAWall(camera.Position(), target, *pointedObject);
    // On the thing itself, as on a till seen past its screen, it would only hide what the player looks at; nor does
    // it show at a counter's or a machine's own view, where the player walks nowhere and works with what lies before
    // them, as the cheese and the tomato of a burger machine.
    const bool isOnFoot = UIController::instance->fpsModePanel->IsActive();
    screenMarker->SetActive(isHidden && !isAimedAt && isOnFoot && IsWorldInView());
    Vec2 at = ClearOf(*overlayInstructionCntnr, middle + (isPastReach ? offset / overshoot : offset));
    if (const Ref<UiRect> label = HoverLabel()) {
        at = ClearOf(*label, at);
    }
    // Nor does it hide a card that the aim has opened.
    if (const Ref<OfferPanels> offers = UIController::instance ? UIController::instance->offers : nullptr) {
        for (const OfferCard* card : {&offers->hiringRvPanel, &offers->storeRestokerHiringPanel,
                                      &offers->clothingRestokerHiringPanel, &offers->cafeRestokerHiringPanel,
                                      &offers->vehicleRVPanel, &offers->moneyBoxPanel, &offers->gameBoostersRVPanel}) {
            if (const Ref<UiRect> box = card->panel ? card->panel->Get<UiRect>() : nullptr) {
                at = ClearOf(*box, at);
            }
        }
    }
    screenMarker->MoveToScreenPoint(at);
    // Over a place in view the pin shows where it is; past the reach the arrow turns towards it on the screen, and
    // round the player, for a place behind the eye, the way to turn.
    const bool isInView = seen.z > 0 && !isPastReach;
    screenMarkerPin->SetActive(isInView);
    screenMarkerArrow->SetActive(!isInView);
    screenMarkerArrow->SetLocalEuler(
        {0, 0, seen.z > 0 ? std::atan2(offset.y, offset.x) * kRadToDeg : WayRound(camera, point)});
    // In the player's language and script, as an Arabic reader would have the unit.
    screenMarkerDistance->text = ReplaceAll(Translate("{} m"), "{}", std::to_string(RoundToInt(lead.distance)));
}
