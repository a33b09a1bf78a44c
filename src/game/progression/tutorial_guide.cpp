#include "game/progression/tutorial_guide.h"

#include <limits>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/player/controlsmanager.h"
#include "game/player/layers.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_screen.h"
#include "game/progression/tutorial_targets.h"
#include "game/ui/offer_panels.h"
#include "game/ui/reward_panel.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

using namespace guide_screen;

namespace {

constexpr float kOverlayAlpha = 0.6f;

// In canvas units.
constexpr float kFrameMargin = 6;
constexpr float kHandRoom = 92;
constexpr float kScreenMargin = 16;

// Where on the screen the instruction sits when it has no button to stand beside: clear of the hands' buttons while
// walking, and of the goods at a counter.
constexpr Vec2 kWalkingPlace{0.46f, 0.27f};
constexpr Vec2 kCounterPlace{0.5f, 0.86f};

constexpr float kTargetSearchSeconds = 0.25f;
constexpr std::string_view kFastTravelTaught = "FastTravelTaught";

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
