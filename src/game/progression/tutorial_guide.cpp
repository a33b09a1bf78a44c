#include "game/progression/tutorial_guide.h"

#include <limits>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/player/controlsmanager.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_screen.h"
#include "game/progression/tutorial_targets.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/hud_messages.h"
#include "game/ui/offer_panels.h"
#include "game/ui/reward_panel.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

using namespace guide_screen;

namespace {

constexpr float kOverlayAlpha = 0.6f;

// In canvas units.
constexpr float kFrameMargin = 6;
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
/// Between the words that a thing carries and the pointer above them, in metres.
constexpr float kClearOfWords = 0.2f;
constexpr float kFullSizeDistance = 5;
constexpr float kMarkerDistance = 7;
/// The way round a wall is looked for again this often, as the player walks it.
constexpr float kWaySearchSeconds = 0.5f;
constexpr float kTargetSearchSeconds = 0.25f;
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
constexpr std::string_view kFastTravelTaught = "FastTravelTaught";

constexpr float kSmallestPointer = 0.16f;
constexpr float kLargestPointer = 1.3f;

/// The hand reaches up from below, so as to hide nothing that leads to the button, unless there is no room for it.
bool IsPointedAtFromAbove(const Rect& button) {
    return button.Center().y < Screen::Size().y / 3;
}

/// The least share of the hand that must be on the screen, where the edge would cut it.
constexpr float kHandInSight = 0.6f;
/// What a hand cut by the edge costs, as against the words that it might hide.
constexpr float kOutOfSight = 4;
/// Differences of cost below this are none, so that the first of equal places is kept.
constexpr float kNegligible = 0.01f;
/// The instruction may stand at the middle of any cell of a grid this fine, in shares of the screen.
constexpr float kGridStep = 0.1f;
/// What a place across the whole screen from the button costs, as against a word that it hides.
constexpr float kFarCost = 0.5f;
/// The hand's side and the instruction's place are looked for again this often, and at once when the button moves.
constexpr float kPlacingSeconds = 0.25f;
constexpr float kPlacingSlack = 12;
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
    if (stepObject) {
        // A step's own panel, such as the captain's words, waits while the payout is shown, and would cover it.
        stepObject->SetActive(!UIController::instance->rewardPanel->inGameRewardPanel->IsActive());
    }
    ShowHand();
    ShowPointer();
    MarkPointedPlace();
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
    // The hole takes in the button's key, as the frame does.
    tutorialOverlayPanel->cutOut = cutOutObject;

    const bool isTap = pointedButton == extraButton || step->isTapPressedAnim;
    SetHandAnimToTarget(*target, rect, isTap ? "Tap" : "Point");
    // In every frame, as the button pulses.
    const Rect frame = FrameAround(rect, {ownKeyReach, otherKeys}, kFrameMargin * Canvas::ScreenScale());
    cutOutObject->place.size = frame.Size() / Canvas::ScreenScale();
    cutOutObject->MoveToScreenPoint(frame.Center());
    animHandObj->GetObject().SetLocalEuler({0, 0, handTurn});
    animHandObj->MoveToScreenPoint(EdgeToward(rect, handSide));
    tutorialOverlayPanel->blocksPresses = true;
}

void TutorialGuide::SetHandAnimToTarget(const UiRect& target, const Rect& rect, std::string_view animToPlay) {
    if (handAnimator->State() != animToPlay) {
        handAnimator->Play(animToPlay);
    }
    if (!handPlacing.IsDue(&target.GetObject(), rect, {})) {
        return;
    }
    Keys keys = KeysRound(target.GetObject(), rect);
    ownKeyReach = keys.ownReach;
    otherKeys = std::move(keys.others);
    const Object& guide = *animHandObj->GetObject().Parent();
    const float size = animHandObj->place.size.y * Canvas::ScreenScale();
    Sight sight(guide, &target.GetObject());
    const auto cost = [&](Vec2 side) {
        const Rect area = HandArea(rect, side, size);
        return sight.Hidden(area) + (InSight(area) >= kHandInSight ? 0 : kOutOfSight);
    };
    handTurn = HandAngle(target.place.pivot, animToPlay);
    handSide = HandSideAt(handTurn);
    float least = cost(handSide);
    if (least <= kNegligible) {
        return;
    }
    const Vec2 usual = IsPointedAtFromAbove(rect) ? Vec2(0, 1) : Vec2(0, -1);
    for (const Vec2& side : {usual, Vec2(1, 0), Vec2(-1, 0), -usual}) {
        if (const float hidden = cost(side); hidden < least - kNegligible) {
            least = hidden;
            handSide = side;
            handTurn = std::atan2(-side.y, -side.x) * kRadToDeg;
        }
    }
}

void TutorialGuide::PlaceInstruction() const {
    // Over a panel that the step has nothing to do with, its words would only be in the way.
    const bool hasWords = step && !(step->taskInstruction.empty() && redirectWords.empty());
    // Asked only when there are words to show: the question looks through every screen.
    const bool isInPlace = hasWords && (pointedButton || IsWorldInView());
    overlayInstructionCntnr->SetActive(hasWords && (isInPlace || step->enableScreenTap));
    if (!overlayInstructionCntnr->IsActive()) {
        return;
    }
    const float scale = Canvas::ScreenScale();
    const Vec2 screen = Screen::Size();
    const Vec2 half = overlayInstructionCntnr->Size() * scale / 2.0f;
    const bool isWalking = UIController::instance->fpsModePanel->IsActive();
    const Vec2 usual = screen * (step->enableScreenTap ? Anchor::kCenter : isWalking ? kWalkingPlace : kCounterPlace);
    const Vec2 margin = half + kScreenMargin * scale;
    if (step->enableScreenTap) {
        overlayInstructionCntnr->MoveToScreenPoint(usual);
        return;
    }

    const Rect button = pointedButton ? cutOutObject->ScreenRect() : Rect{};
    if (!instructionPlacing.IsDue(pointedButton.Get(), button, half + usual)) {
        overlayInstructionCntnr->MoveToScreenPoint(instructionCentre);
        return;
    }
    // Where it hides least of what can be seen, and never the button, the hand or what the pointer shows; of places
    // that hide nothing, the nearest to the button, or else to its usual place.
    tutorialOverlayPanel->blocksPresses = false;
    const Object& guide = *overlayInstructionCntnr->GetObject().Parent();
    Sight sight(guide, pointedButton.Get());
    std::vector<Rect> shunned;
    std::vector<Vec2> places{usual};
    Vec2 near = usual;
    if (pointedButton) {
        const Rect& rect = button;
        const Rect hand = HandArea(rect, handSide, animHandObj->place.size.y * scale);
        shunned = {rect, hand};
        near = rect.Center();
        places.insert(places.begin(), Beside(rect, handSide, half, kHandRoom * scale).Center());
        for (const Vec2& side : kSides) {
            places.push_back(Beside(rect, side, half, kScreenMargin * scale).Center());
            places.push_back(Beside(hand, side, half, kScreenMargin * scale).Center());
        }
    }
    if (const std::optional<Rect> shown = PointedPlace()) {
        sight.Keep(*shown);
    }
    for (float y = kGridStep / 2; y < 1; y += kGridStep) {
        for (float x = kGridStep / 2; x < 1; x += kGridStep) {
            places.push_back(screen * Vec2(x, y));
        }
    }
    Vec2 centre = glm::clamp(usual, margin, screen - margin);
    float least = std::numeric_limits<float>::max();
    for (Vec2 place : places) {
        place = glm::clamp(place, margin, screen - margin);
        const Rect box{place - half, place + half};
        if (std::ranges::any_of(shunned, [&](const Rect& other) { return box.Overlaps(other); })) {
            continue;
        }
        const float cost = sight.Hidden(box) + kFarCost * Distance(place, near) / glm::length(screen);
        if (cost < least - kNegligible) {
            least = cost;
            centre = place;
        }
    }
    tutorialOverlayPanel->blocksPresses = true;
    instructionCentre = centre;
    overlayInstructionCntnr->MoveToScreenPoint(centre);
}

bool TutorialGuide::Placing::IsDue(const Object* button, const Rect& rect, Vec2 size) {
    // A button that pulses or sways a little keeps its place; one that moves away is followed at once.
    const float slack = kPlacingSlack * Canvas::ScreenScale();
    const bool isNear = Distance(rect.min, at.min) <= slack && Distance(rect.max, at.max) <= slack;
    const bool isSame = button == of && isNear && size == sizeAt;
    if (isSame && Time::RealNow() < until) {
        return false;
    }
    *this = {button, rect, size, Time::RealNow() + kPlacingSeconds};
    return true;
}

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

Ref<Object> TutorialGuide::StepTarget() {
    if (!step || step->taskTarget.empty()) {
        return nullptr;
    }
    // A search of the whole scene costs too much to make in every frame. An object named by its path stays the
    // target for as long as it is there; what a lookup finds changes with the game, and is looked for again.
    const bool isSame = step->taskTarget == foundTargetName;
    const bool isKept = isSame && !foundTargetName.starts_with('@') && foundTarget && foundTarget->IsActiveInScene();
    if (!isKept && (!isSame || Time::RealNow() >= nextTargetSearch)) {
        foundTargetName = step->taskTarget;
        foundTarget = TutorialTargets::FindObject(foundTargetName);
        nextTargetSearch = Time::RealNow() + kTargetSearchSeconds;
    }
    return foundTarget;
}

/// Once, at the first long walk that the marker leads.
void TutorialGuide::TeachFastTravel() const {
    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(kFastTravelTaught) != 0) {
        return;
    }
    // A player who has travelled knows the way already, and would read the hint just after arriving.
    if (GameController::instance->gameData.fastTravelCount > 0) {
        preferences.SetInt(kFastTravelTaught, 1);
        return;
    }
    const Ref<Object> travel = TutorialTargets::FindObject("FastTravelButton");
    if (!travel || !UiSystem::IsShown(*travel)) {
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

bool TutorialGuide::IsUnderHud(Vec2 point) const {
    // Looked at a few times a second: it takes a look through the whole screen.
    if (Time::RealNow() < hudLook.until && Distance(point, hudLook.at) <= kPlacingSlack * Canvas::ScreenScale()) {
        return hudLook.isUnder;
    }
    const Ref<Object> over = UiSystem::HitTest(point);
    const Object& guide = *screenMarker->GetObject().Parent();
    const bool isUnder = over && !over->Get<Touchpad>() && !over->IsWithin(guide);
    hudLook = {point, Time::RealNow() + kTargetSearchSeconds, isUnder};
    return isUnder;
}

bool TutorialGuide::IsWorldInView() const {
    // Looked at a few times a second, and at once when a panel opens or closes: it takes a look through the whole
    // screen.
    if (Time::RealNow() < worldLook.until && worldLook.revision == UiRect::Revision()) {
        return worldLook.inView;
    }
    worldLook = {UiRect::Revision(), Time::RealNow() + kTargetSearchSeconds, TutorialTargets::IsWorldInView()};
    return worldLook.inView;
}

void TutorialTriggerDetecter::OnTriggerEnter(Collider& other) {
    if (other.Tag() == tags::kPlayer) {
        GameTutorialManager::instance->OnSubTaskComplete(taskId, subTaskId, areaId,
                                                         [] { Controlsmanager::instance->StopMovementAndRotation(); });
    }
}
