#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"

class Animator;
class Image;
class Text;
class UiRect;
struct TutorialSubTask;

/// On a thing that is used from one side only, such as a counter served from behind or a machine cooked at from its
/// front: where the player stands to use it. Until they stand there, the pointer of the area's line stands over that
/// spot and the marker leads along the walkable way to it, round the thing itself; then the pointer shows the thing.
class UseSpot : public Component {
public:
    Ref<Object> spot;
    /// Whether the thing serves from its other sides too, as a counter that trays are put on: the crosshair on it from
    /// anywhere then ends the walk, as it ends the walk from the spot's side for anything else.
    bool isUsedFromAnySide = false;
};

/// Shows one step of the tutorial: its words, the hand on the button to press, and the pointer over the place to go.
/// It looks for both afresh in every frame, so they follow the player through panels that open and close.
class TutorialGuide : public Component {
public:
    Ref<Image> tutorialOverlayPanel;
    Ref<Object> overlayTapPanel;
    /// The frame round the button.
    Ref<UiRect> cutOutObject;
    Ref<UiRect> animHandObj;
    /// Its animations are "Tap" and "Point".
    Ref<Animator> handAnimator;
    Ref<UiRect> overlayInstructionCntnr;
    Ref<Text> overlayInstructionTxt;
    Ref<Text> overlayInstructionTapPress;

    /// The HUD's offers, which wait until a lesson that leads the player by the hand is over.
    Ref<Object> offers;

    Ref<Object> targetPointer;
    /// Stands in for the pointer while that is far away or out of view.
    Ref<UiRect> screenMarker;
    /// Turns the way the player must go, while the place lies out of view: up for ahead, down for behind.
    Ref<Object> screenMarkerArrow;
    /// Stands over the place itself, while that is in view.
    Ref<Object> screenMarkerPin;
    Ref<Text> screenMarkerDistance;
    /// Shows nothing, and lies round where the pointer shows, so that the toasts leave that in sight.
    Ref<UiRect> pointedPlace;

    void OnLateUpdate() override;

    /// The step must outlive its showing.
    void Show(const TutorialSubTask& subTask, bool isHighPriority);
    void Hide();
    bool IsShowing(const TutorialSubTask& subTask) const { return step == &subTask; }

    // Each adds to what the step itself names, until the next step.
    void PutHandOn(Ref<Object> button) { extraButton = button; }
    void PointAt(Ref<Object> target) { extraTarget = target; }
    /// Until the next step: other words in place of the step's, and the pointer over another place, for while the
    /// step waits on something that the player must bring about first. Empty words go back to the step's own.
    void Redirect(std::string_view words, Ref<Object> target);

    /// What the hand is on, and what the pointer is over; empty while they are hidden.
    Ref<Object> PointedButton() const { return pointedButton; }
    Ref<Object> PointedObject() const { return pointedObject; }
    /// Where the marker stands in the world: the pointer's place, or the next corner of the way there.
    Vec3 LedTo() const { return ledTo; }

private:
    Ref<Object> ChooseButton() const;
    void ShowHand();
    /// Turns the hand by the button's pivot and the animation, unless the hand would then hide what is round the
    /// button or be cut by the screen's edge: then it lies on the side where it hides least.
    void SetHandAnimToTarget(const UiRect& target, const Rect& rect, std::string_view animToPlay);
    void PlaceInstruction() const;
    /// Round where the pointer stands on the screen, while it shows.
    std::optional<Rect> PointedPlace() const;
    void ShowPointer();
    void MarkPointedPlace();
    Ref<Object> StepTarget();
    /// Where the marker stands, and how far the player has to go.
    struct Lead {
        Vec3 point;
        float distance;
    };
    Lead LeadTowards(Vec3 point, Vec3 eye);
    /// The spot where the player is to stand to use the pointed thing, while they are not there yet.
    Ref<Object> SpotToWalkTo(Vec3 feet, bool isOnThing);
    /// To the next corner of the walkable way to the spot, or to the pointer over it once the way there is straight.
    Lead LeadAlongTheWay(Vec3 point, Vec3 spot, Vec3 eye);
    /// Stands in for the pointer, also where that would lie under the HUD; not once the crosshair is on the thing, nor
    /// while the player works in the view of a counter or a machine.
    void ShowScreenMarker(Vec3 target, Lead lead, bool isUnderHud, bool isAimedAt) const;
    /// Whether a card or a button of the HUD lies at this point of the screen.
    bool IsUnderHud(Vec2 point) const;
    /// Whether the world, rather than a panel, lies in the middle of the screen.
    bool IsWorldInView() const;
    void TeachFastTravel() const;

    const TutorialSubTask* step = nullptr;
    Ref<Object> stepObject;
    Ref<Object> extraButton;
    Ref<Object> extraTarget;
    std::string redirectWords;
    Ref<Object> redirectTarget;
    Ref<Object> pointedButton;
    Ref<Object> pointedObject;
    Vec3 ledTo{0};
    std::vector<Vec3> wayCorners;
    float nextWaySearch = 0;
    /// The pointed thing's spot to use it from, looked up when the pointed thing changes, and whether the player has
    /// come to it.
    Ref<Object> spotOwner;
    Ref<Object> useSpot;
    bool isSpotOnAnySide = false;
    bool isAtSpot = false;
    /// The step's target, looked up anew when the step names another or a little later, not in every frame.
    std::string foundTargetName;
    Ref<Object> foundTarget;
    float nextTargetSearch = 0;
    /// From the pointed button towards the hand, which lies on that side of it, turned so many degrees.
    Vec2 handSide{0, -1};
    float handTurn = 90;
    /// Round the pointed button, looked at when its hand is placed: how far its own key reaches past its edges, and
    /// where the keys of the other buttons lie.
    Rect ownKeyReach{Vec2(0), Vec2(0)};
    std::vector<Rect> otherKeys;

    /// When a place chosen for the hand or the instruction is to be looked for again.
    struct Placing {
        const Object* of = nullptr;
        Rect at;
        Vec2 sizeAt{0};
        float until = 0;
        /// Whether to look again, and if so, from now on for this button at this place.
        bool IsDue(const Object* button, const Rect& rect, Vec2 size);
    };
    struct HudLook {
        Vec2 at{0};
        float until = 0;
        bool isUnder = false;
    };
    mutable HudLook hudLook;
    struct WorldLook {
        unsigned revision = 0;
        float until = 0;
        bool inView = false;
    };
    mutable WorldLook worldLook;
    Placing handPlacing;
    mutable Placing instructionPlacing;
    mutable Vec2 instructionCentre{0};
};

/// Completes a step when the player walks into it.
class TutorialTriggerDetecter : public Component {
public:
    std::string areaId;
    std::string taskId;
    std::string subTaskId;

    void OnTriggerEnter(Collider& other) override;
};
