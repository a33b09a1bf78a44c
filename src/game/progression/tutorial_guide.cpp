#include "game/progression/tutorial_guide.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/localization.h"
#include "game/player/controlsmanager.h"
#include "game/player/layers.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_targets.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

constexpr float kOverlayAlpha = 0.6f;

// In canvas units.
/// Wide enough to take in the key cap on a button's corner.
constexpr float kFrameMargin = 12;
constexpr float kHandRoom = 92;
constexpr float kScreenMargin = 16;
/// Half the marker, with its arrow.
constexpr float kMarkerRoom = 40;
/// Keeps the marker between the cards on either side of the HUD, and below the guest's card and the toasts.
constexpr Vec2 kMarkerInset{436, 222};

// Where on the screen the instruction sits when it has no button to stand beside: clear of the hands' buttons while
// walking, and of the goods at a counter.
constexpr Vec2 kWalkingPlace{0.46f, 0.27f};
constexpr Vec2 kCounterPlace{0.5f, 0.86f};

// In metres.
constexpr float kTallTarget = 2.2f;
constexpr float kFullSizeDistance = 5;
constexpr float kMarkerDistance = 7;
/// The way round a wall is looked for again this often, as the player walks it.
constexpr float kWaySearchSeconds = 0.5f;
constexpr float kEyeHeight = 1.7f;
/// A corner of the way this near is as good as reached, and the marker leads on to the next.
constexpr float kNearCorner = 1.5f;
constexpr float kCornerMarkerHeight = 1.2f;
/// What may stand right before the pointer without hiding it.
constexpr float kMarkerClearance = 0.5f;

/// Beyond this the marker's way is long enough to teach fast travel.
constexpr float kLongWalk = 30;
constexpr std::string_view kFastTravelTaught = "FastTravelTaught";

constexpr float kSmallestPointer = 0.16f;
constexpr float kLargestPointer = 1.3f;

/// The hand reaches up from below, so as to hide nothing that leads to the button, unless there is no room for it.
bool IsPointedAtFromAbove(const Rect& button) {
    return button.Center().y < Screen::Size().y / 3;
}

/// The least share of the hand that must be on the screen, where the edge would cut it.
constexpr float kHandInSight = 0.6f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The share of an area that lies on the screen.
float InSight(const Rect& area) {
    const Vec2 low = glm::max(area.min, Vec2(0)), high = glm::min(area.max, Screen::Size());
    const Vec2 seen = glm::max(high - low, Vec2(0));
    const Vec2 size = area.Size();
    return size.x * size.y > 0 ? seen.x * seen.y / (size.x * size.y) : 0;
}

/// Whether words that a player can see, other than the guide's own and the button's, lie in the area. Words under
/// another panel are not seen; the touchpad under the HUD's buttons hides nothing.
bool HidesWords(const Rect& area, const Object& guide, const Object& button) {
    for (const Text* text : Scene::FindAll<Text>()) {
        const Object& object = text->GetObject();
        const Ref<Canvas> canvas = object.GetInParent<Canvas>();
        if (text->text.empty() || !canvas || canvas->inWorld || object.IsWithin(guide) || object.IsWithin(button)) {
            continue;
        }
        const Rect words = object.Get<UiRect>()->ScreenRect();
        if (!Overlap(area, words) || !UiSystem::IsShown(object)) {
            continue;
        }
        // What is topmost there is the words' own button or card, the guide, or something over them.
        const Ref<Object> top = UiSystem::HitTest(words.Center());
        if (!top || object.IsWithin(*top) || (object.Parent() && top->IsWithin(*object.Parent())) ||
            top->IsWithin(guide) || top->Get<Touchpad>()) {
            return true;
        }
    }
    return false;
}

/// What a hand of the given size covers, lying on a side of the button with its fingertip at the button's edge.
Rect HandArea(const Rect& button, Vec2 side, float size) {
    const Vec2 tip = button.Center() + side * button.Size() / 2.0f;
    const Vec2 across = Vec2(std::abs(side.y), std::abs(side.x)) * size / 2.0f;
    const Vec2 far = tip + side * size;
    return {glm::min(tip, far) - across, glm::max(tip, far) + across};
}

/// A box of the given half size on a side of a rectangle, the gap away from it.
Rect Beside(const Rect& rect, Vec2 side, Vec2 half, float gap) {
    const Vec2 centre = rect.Center() + side * (rect.Size() / 2.0f + gap + half);
    return {centre - half, centre + half};
}

constexpr Vec2 kSides[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

/// Just above a small thing; before the middle of a wall or anything else that is tall.
Vec3 PointerPosition(const Object& target, Vec3 eye) {
    const Ref<Collider> collider = target.Get<Collider>();
    if (!collider || !collider->IsRunning()) {
        return target.Position();
    }
    const Bounds bounds = collider->WorldBounds();
    const Vec3 centre = bounds.Center();
    if (bounds.Size().y > kTallTarget || bounds.min.y > eye.y + 1) {
        return MoveTowards(centre, eye, 0.9f) - kUp * 0.3f;
    }
    return {centre.x, bounds.max.y, centre.z};
}

/// Whether a wall stands between the eye and the pointer, which would hide the pointer.
bool IsBehindAWall(Vec3 eye, Vec3 point, const Object& target) {
    const float distance = Distance(eye, point);
    const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, distance, layers::Bit(layers::kDefault),
                                      Physics::Triggers::Ignore);
    return hit && hit->distance < distance - kMarkerClearance && !hit->object->IsWithin(target);
}

/// The marker's place, moved beside the instruction where that would hide it. Above or below, it would hide the label
/// of what is aimed at.
Vec2 ClearOf(const UiRect& instruction, Vec2 at) {
    if (!instruction.GetObject().IsActive()) {
        return at;
    }
    const Rect box = instruction.ScreenRect();
    const float room = kMarkerRoom * Canvas::ScreenScale();
    if (at.x < box.min.x - room || at.x > box.max.x + room || at.y < box.min.y - room || at.y > box.max.y + room) {
        return at;
    }
    const float before = box.min.x - room, after = box.max.x + room;
    return {at.x - before < after - at.x ? before : after, at.y};
}

} // namespace

void TutorialGuide::Show(const TutorialSubTask& subTask, bool isHighPriority) {
    Hide();
    step = &subTask;
    Localize(overlayInstructionTxt, subTask.taskInstruction);
    Localize(overlayInstructionTapPress, subTask.overlayTapInstruction);
    overlayInstructionTapPress->SetActive(subTask.enableScreenTap);
    overlayTapPanel->SetActive(subTask.enableScreenTap);
    tutorialOverlayPanel->color = {0, 0, 0, subTask.fadeOverlayScreen ? kOverlayAlpha : 0};
    if (!subTask.subTaskUIObject.empty()) {
        stepObject = TutorialTargets::FindObject(subTask.subTaskUIObject);
        stepObject->SetActive(true);
    }
    if (!subTask.questInstruction.empty()) {
        const bool atOnce = isHighPriority || !GameObjectiveManager::instance->IsAnyActiveObjective();
        UIController::instance->DisplayQuestInstruction(subTask.questInstruction, subTask.questHeading, true,
                                                        subTask.displayQuestOnTop, atOnce);
        if (atOnce) {
            GameObjectiveUIManager::instance->HideObjectivesVisibility();
        }
    }
}

void TutorialGuide::Hide() {
    if (step && !step->questInstruction.empty()) {
        UIController::instance->RemoveQuestInstruction(true);
    }
    if (stepObject) {
        stepObject->SetActive(false);
    }
    step = nullptr;
    stepObject = extraButton = extraTarget = redirectTarget = nullptr;
    redirectWords.clear();
    overlayTapPanel->SetActive(false);
}

void TutorialGuide::Redirect(std::string_view words, Ref<Object> target) {
    redirectTarget = target;
    if (!step || words == redirectWords) {
        return;
    }
    redirectWords = words;
    Localize(overlayInstructionTxt, words.empty() ? std::string_view(step->taskInstruction) : words);
}

void TutorialGuide::OnLateUpdate() {
    offers->SetActive(GameTutorialManager::instance->IsAnyActiveTutorial() != GameTutorialManager::Priority::High);
    ShowHand();
    ShowPointer();
    PlaceInstruction();
}

Ref<Object> TutorialGuide::ChooseButton() const {
    if (!step) {
        return nullptr;
    }
    std::vector<Ref<Object>> buttons{extraButton};
    for (const std::string& name : step->btnToBeCutOut) {
        std::ranges::copy(TutorialTargets::FindButtons(name), std::back_inserter(buttons));
    }
    for (const Ref<Object>& button : buttons | std::views::reverse) {
        if (button && button->IsActiveInScene() && !TutorialTargets::Refuses(*button) &&
            UiSystem::ReachablePoint(*button)) {
            return button;
        }
    }
    return nullptr;
}

/// The overlay shows only round a button that can be pressed, so it never shuts the player in.
void TutorialGuide::ShowHand() {
    tutorialOverlayPanel->blocksPresses = false;
    pointedButton = ChooseButton();
    tutorialOverlayPanel->blocksPresses = true;

    tutorialOverlayPanel->SetActive(pointedButton && step->displayUIOverlayScreen);
    cutOutObject->SetActive(bool(pointedButton));
    animHandObj->SetActive(bool(pointedButton));
    if (!pointedButton) {
        return;
    }
    // The overlay's hole is not yet where the hand is being placed.
    tutorialOverlayPanel->blocksPresses = false;
    const Ref<UiRect> target = pointedButton->Get<UiRect>();
    const Rect rect = target->ScreenRect();
    tutorialOverlayPanel->cutOut = target;
    cutOutObject->place.size = rect.Size() / Canvas::ScreenScale() + 2 * kFrameMargin;
    cutOutObject->MoveToScreenPoint(rect.Center());

    // Where it would hide words, it comes from another side that leaves it in sight.
    const Object& guide = *animHandObj->GetObject().Parent();
    const float size = animHandObj->place.size.y * Canvas::ScreenScale();
    const Vec2 usual = IsPointedAtFromAbove(rect) ? Vec2(0, 1) : Vec2(0, -1);
    handSide = usual;
    for (const Vec2& side : {usual, Vec2(1, 0), Vec2(-1, 0), -usual}) {
        const Rect area = HandArea(rect, side, size);
        if (InSight(area) >= kHandInSight && !HidesWords(area, guide, *pointedButton)) {
            handSide = side;
            break;
        }
    }
    animHandObj->GetObject().SetLocalEuler({0, 0, std::atan2(handSide.y, handSide.x) * kRadToDeg + 90});
    animHandObj->MoveToScreenPoint(rect.Center() + handSide * rect.Size() / 2.0f);
    tutorialOverlayPanel->blocksPresses = true;
}

void TutorialGuide::PlaceInstruction() const {
    // Over a panel that the step has nothing to do with, its words would only be in the way.
    const bool isInPlace = pointedButton || TutorialTargets::IsWorldInView();
    const bool hasWords = step && !(step->taskInstruction.empty() && redirectWords.empty());
    overlayInstructionCntnr->SetActive(hasWords && (isInPlace || step->enableScreenTap));
    if (!overlayInstructionCntnr->IsActive()) {
        return;
    }
    const float scale = Canvas::ScreenScale();
    const Vec2 screen = Screen::Size();
    const Vec2 half = overlayInstructionCntnr->Size() * scale / 2.0f;
    const bool isWalking = UIController::instance->fpsModePanel->IsActive();
    Vec2 centre = screen * (step->enableScreenTap ? Anchor::kCenter : isWalking ? kWalkingPlace : kCounterPlace);
    const bool isAtCounter = !isWalking && TutorialTargets::IsWorldInView();
    const Vec2 margin = half + kScreenMargin * scale;
    if (pointedButton && !Input::IsCursorCaptured() && !isAtCounter) {
        const Rect rect = cutOutObject->ScreenRect();
        // Beyond the hand; where that hides words or leaves the screen, on another side of the button.
        const Rect beyond = Beside(rect, handSide, half, kHandRoom * scale);
        centre = beyond.Center();
        const Object& guide = *overlayInstructionCntnr->GetObject().Parent();
        const Rect hand = HandArea(rect, handSide, animHandObj->place.size.y * scale);
        const float edge = kScreenMargin * scale;
        const auto fits = [&](const Rect& box) {
            return box.min.x >= edge && box.min.y >= edge && box.max.x <= screen.x - edge &&
                   box.max.y <= screen.y - edge && !HidesWords(box, guide, *pointedButton);
        };
        tutorialOverlayPanel->blocksPresses = false;
        if (!fits(beyond)) {
            // Failing all, above or below as the button's height suggests.
            centre = {rect.Center().x, IsPointedAtFromAbove(rect) ? rect.max.y + kHandRoom * scale + half.y
                                                                  : rect.min.y - kHandRoom * scale - half.y};
            for (const Vec2& side : kSides) {
                const Rect box = Beside(rect, side, half, edge);
                if (side != handSide && !Overlap(box, hand) && fits(box)) {
                    centre = box.Center();
                    break;
                }
            }
        }
        tutorialOverlayPanel->blocksPresses = true;
    }
    overlayInstructionCntnr->MoveToScreenPoint(glm::clamp(centre, margin, screen - margin));
}

void TutorialGuide::ShowPointer() {
    pointedObject = redirectTarget                      ? redirectTarget
                    : step && !step->taskTarget.empty() ? TutorialTargets::FindObject(step->taskTarget)
                                                        : nullptr;
    if (!pointedObject) {
        pointedObject = extraTarget;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !pointedObject || !pointedObject->IsActiveInScene() || tutorialOverlayPanel->IsActive()) {
        pointedObject = nullptr;
        targetPointer->SetActive(false);
        screenMarker->SetActive(false);
        return;
    }
    const Vec3 point = PointerPosition(*pointedObject, camera->Position());
    const float distance = Distance(point, camera->Position());
    targetPointer->SetActive(true);
    targetPointer->SetPosition(point);
    targetPointer->SetLocalScale(std::clamp(distance / kFullSizeDistance, kSmallestPointer, kLargestPointer));
    ShowScreenMarker(point, LeadTowards(point, camera->Position()));
    if (screenMarker->IsActive() && distance > kLongWalk) {
        TeachFastTravel();
    }
}

/// Once, at the first long walk that the marker leads.
void TutorialGuide::TeachFastTravel() const {
    Preferences& preferences = Preferences::Current();
    const Ref<Object> travel = TutorialTargets::FindObject("FastTravelButton");
    if (preferences.GetInt(kFastTravelTaught) != 0 || !travel || !UiSystem::IsShown(*travel)) {
        return;
    }
    preferences.SetInt(kFastTravelTaught, 1);
    UIController::instance->DisplayInstructions("A long walk? Press M, or Travel, to get there at once.");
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
    return next ? Lead{*next, length + Distance(Flat(eye), Flat(*next))} : Lead{point, Distance(point, eye)};
}

void TutorialGuide::ShowScreenMarker(Vec3 target, Lead lead) const {
    const Camera& camera = *Camera::Main();
    const Vec3 point = lead.point;
    const bool isOnTheWay = point != target;
    const Vec3 seen = camera.WorldToScreen(point + kUp * (isOnTheWay ? 0 : targetPointer->LocalScale().y / 2.0f));
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec2 reach = middle - kMarkerInset * Canvas::ScreenScale();
    const Vec3 local = camera.GetObject().ToLocal(point);

    Vec2 offset = Vec2(seen) - middle;
    if (seen.z <= 0) {
        // What lies at the player's back takes a turn to find; anything else, a look up or down.
        const bool isAtBack = Dot(Flat(camera.GetObject().Forward()), point - camera.Position()) < 0;
        offset =
            Screen::Size() * (isAtBack ? Vec2(std::copysign(1.0f, local.x), 0) : Vec2(0, std::copysign(1.0f, local.y)));
    }
    const float overshoot = std::max(std::abs(offset.x) / reach.x, std::abs(offset.y) / reach.y);
    const bool isOutOfView = overshoot > 1;
    const bool isHidden = isOutOfView || isOnTheWay || lead.distance > kMarkerDistance ||
                          IsBehindAWall(camera.Position(), target, *pointedObject);
    screenMarker->SetActive(isHidden && TutorialTargets::IsWorldInView());
    if (isOutOfView) {
        offset /= overshoot;
    }
    screenMarker->MoveToScreenPoint(ClearOf(*overlayInstructionCntnr, middle + offset));
    screenMarkerArrow->SetLocalEuler({0, 0, isOutOfView ? std::atan2(offset.y, offset.x) * kRadToDeg : -90});
    // In the player's language and script, as an Arabic reader would have the unit.
    screenMarkerDistance->text = ReplaceAll(Translate("{} m"), "{}", std::to_string(RoundToInt(lead.distance)));
}

void TutorialTriggerDetecter::OnTriggerEnter(Collider& other) {
    if (other.Tag() == tags::kPlayer) {
        GameTutorialManager::instance->OnSubTaskComplete(taskId, subTaskId, areaId,
                                                         [] { Controlsmanager::instance->StopMovementAndRotation(); });
    }
}
