// The test player on its feet: looking, walking, aiming.

#include "engine/navigation/navigation.h"
#include "engine/physics/character_motor.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "support/player_state.h"

namespace {

using EventType = InputEvent::Type;

// The two fingers keep separate numbers so that the stick can be held while the view is being
// dragged.
constexpr int kStickFinger = 0;
constexpr int kLookFinger = 1;
// Pixels the stick finger is dragged per unit of direction: Push({0, 1}) puts it 400 pixels from
// where it came down.
constexpr float kFullTiltPixels = 400;
// Degrees of turn still left at which aiming at a point stops. Over 60 units, 0.15 degrees is
// about 0.16 units to the side, so small targets need the finer turn in AimAt(const Target&).
constexpr float kAimTolerance = 0.15f;
// Added to a spot on the floor to judge what could be seen from there before walking to it.
constexpr float kEyeHeight = 1.8f;
constexpr float kSightRange = 60;
/// How long the body goes on gliding once the keys are let go.
constexpr float kGlideSeconds = 0.08f;
// A path corner nearer than this across the floor counts as passed, and Walk heads for the next
// one.
constexpr float kCornerReach = 0.3f;
// 7200 turns of the walking loop, 120 seconds at 60 frames a second. Frames spent stepping aside
// are not counted.
constexpr int kLongestWalkFrames = 120 * 60;
constexpr int kStuckCheckFrames = 30;
constexpr int kMostTimesStuck = 10;

// Keeps the motor between calls and searches again when the reference tests empty. A motor must be
// in the scene, as the result is dereferenced unchecked.
CharacterMotor& Motor() {
    static Ref<CharacterMotor> motor;
    if (!motor) {
        motor = Scene::Find<CharacterMotor>(Search::All);
    }
    return *motor;
}

// The first point at which some control of this type can be touched, or nothing if none can be
// reached. AwaitControl takes an empty answer to mean that a touch player has no control.
template <class T>
std::optional<Vec2> PointOn() {
    for (const T* control : Scene::FindAll<T>()) {
        if (const std::optional<Vec2> point = UiSystem::ReachablePoint(control->GetObject())) {
            return point;
        }
    }
    return std::nullopt;
}

/// Degrees to the right and up from the view to a direction.
Vec2 TurnTo(Vec3 direction) {
    // Heading and height in degrees: (0, 0, 1) gives 0 and 0, (1, 0, 0) gives 90 and 0, and (0, 1,
    // 1) gives 0 and 45.
    const auto angles = [](Vec3 way) {
        return Vec2(std::atan2(way.x, way.z), std::atan2(way.y, Length(Flat(way)))) * kRadToDeg;
    };
    const Object& view = Camera::Main()->GetObject();
    Vec2 now = angles(view.Forward());
    // Straight down, only the sideways axis still tells which way it faces.
    now.x = angles(Cross(view.Right(), kUp)).x;
    const Vec2 wanted = angles(direction);
    // Headings wrap round and heights do not. From 170 to -170 a plain subtraction would turn 340
    // degrees back instead of 20 onwards.
    return {DeltaAngle(now.x, wanted.x), wanted.y - now.y};
}

// The running colliders of the object and its children that an aiming ray can meet, each judged by
// its own layer. An empty list makes AimAt and WalkTo settle for the object's position.
std::vector<Collider*> AimableColliders(const Object& object) {
    std::vector<Collider*> colliders = object.GetAllInChildren<Collider>();
    std::erase_if(colliders, [](const Collider* collider) {
        return !collider->IsRunning() || !(layers::kAimMask & layers::Bit(collider->GetObject().Layer()));
    });
    return colliders;
}

/// A point at which the object is the first thing that an eye here sees, within reach.
std::optional<Vec3> SightOf(const Object& object, Vec3 eye, float reach) {
    for (const Collider* collider : AimableColliders(object)) {
        const Object& owner = collider->GetObject();
        const Vec3 center = collider->Center();
        // 0.4 of the size rather than half of it keeps the tried points inside the shape, where a
        // ray cannot slip past the edge.
        const Vec3 half = collider->Size() * 0.4f;
        // The middle is tried first, then the point of the shrunken box nearest the eye, then its
        // top. All are in the owner's local space, so a rotated object needs no special care.
        std::vector<Vec3> points{center, glm::clamp(owner.ToLocal(eye), center - half, center + half),
                                 center + kUp * half};
        // The three bits of the number choose the sides, upper corners first: 0 is (-1, 1, -1) and
        // 5 is (1, 1, 1).
        for (int corner = 0; corner < 8; ++corner) {
            points.push_back(center +
                             half * Vec3(corner & 1 ? 1 : -1, corner & 2 ? -1 : 1, corner & 4 ? 1 : -1) * 0.8f);
        }
        for (const Vec3& local : points) {
            const Vec3 point = owner.ToWorld(local);
            const std::optional<RayHit> hit = PlayerInteraction::AimAlong({eye, point - eye}, reach, layers::kAimMask);
            // Hitting any part of the object will do, even a different collider from the one aimed
            // at. Something else in front rejects the point.
            if (hit && hit->object->IsWithin(object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

float LengthOf(const Navigation::Path& path) {
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        length += Distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

/// The spot with the shortest walk from which the object is in sight and within reach.
std::optional<Vec3> SpotFacing(const Object& object, float reach) {
    Bounds bounds;
    for (const Collider* collider : AimableColliders(object)) {
        bounds.Include(collider->WorldBounds());
    }
    if (bounds.IsEmpty()) {
        return std::nullopt;
    }
    std::optional<Vec3> best;
    float shortest = 1e9f;
    // Distances are tried in order of preference, and the shortest walk is chosen only among spots
    // at the same one. With a reach of 3 they are 1.8, 1.05, 2.55 and 0.
    for (const float gap : {reach * 0.6f, reach * 0.35f, reach * 0.85f, 0.0f}) {
        for (float angle = 0; angle < 360; angle += 22.5f) {
            const Vec3 way = Euler(0, angle, 0) * kForward;
            // Going out from the center by the full diagonal is sure to leave the box, so the
            // closest point lies on its surface. The gap is then added outwards from there.
            const Vec3 around = bounds.ClosestPoint(bounds.Center() + way * Length(bounds.Size())) + way * gap;
            // An object on a shelf or a wall has its floor further down. If the ray finds none,
            // the bottom of the bounds stands in for it.
            const auto floor = Physics::Raycast({around, -kUp}, 6, layers::kPlacingMask, Physics::Triggers::Ignore);
            const auto spot = Navigation::Sample(floor ? floor->point : Vec3(around.x, bounds.min.y, around.z), 0.8f);
            if (!spot || !SightOf(object, *spot + kUp * kEyeHeight, reach)) {
                continue;
            }
            const Navigation::Path path = Navigation::FindPath(Motor().Position(), *spot);
            // An incomplete path stops short of the spot, so its length must not compete.
            if (path.complete && LengthOf(path) < shortest) {
                shortest = LengthOf(path);
                best = spot;
            }
        }
        if (best) {
            break;
        }
    }
    return best;
}

void Touch(EventType type, int finger, Vec2 position) {
    Input::Push({.type = type, .position = position, .finger = finger});
}

} // namespace

// Turns degrees into the pixels that the touchpad's sensitivity asks for, with the mouse as well,
// so a Touchpad must exist in either mode. The event takes effect only once the caller runs a
// frame.
void Player::State::Look(Vec2 degrees) {
    static Ref<Touchpad> touchpad;
    if (!touchpad) {
        touchpad = Scene::Find<Touchpad>(Search::All);
    }
    const Vec2 pixels = degrees / (Touchpad::kDegreesPerPixel * touchpad->sensitivity);
    if (!touch) {
        Input::Push({.type = EventType::MouseMove, .position = Input::MousePosition(), .delta = pixels});
        return;
    }
    // The finger comes down on the first look and stays down until LiftFingers. If no touchpad can
    // be reached, the turn is dropped.
    if (!lookFinger && (lookFinger = PointOn<Touchpad>())) {
        Touch(EventType::TouchDown, kLookFinger, *lookFinger);
        // A finger that has moved is neither a tap nor a hold.
        lookFinger->x += Length(pixels) < 1 ? 2 : 0;
    }
    if (lookFinger) {
        Touch(EventType::TouchMove, kLookFinger, *lookFinger += pixels);
    }
}

// Keys get events only for what changed: from (0, 1) to (1, 1) just D goes down, and from (0, 1)
// to (0, -1) W goes up and S down.
void Player::State::Push(Vec2 direction) {
    const Vec2 before = std::exchange(pushed, direction);
    if (touch) {
        // The stick is touched only for a real direction. A later Push({}) brings the finger back
        // to the middle but leaves it on the screen.
        if (!stickFinger && direction != Vec2() && (stickFinger = PointOn<Joystick>())) {
            Touch(EventType::TouchDown, kStickFinger, *stickFinger);
        }
        if (stickFinger) {
            // Measured from where the finger came down, so repeating a direction does not drag it
            // further. The look finger, by contrast, adds up its moves.
            Touch(EventType::TouchMove, kStickFinger, *stickFinger + direction * kFullTiltPixels);
        }
        return;
    }
    const auto set = [](Key key, bool was, bool is) {
        if (was != is) {
            Input::Push({is ? EventType::KeyDown : EventType::KeyUp, key});
        }
    };
    set(Key::W, before.y > 0, direction.y > 0);
    set(Key::S, before.y < 0, direction.y < 0);
    set(Key::D, before.x > 0, direction.x > 0);
    set(Key::A, before.x < 0, direction.x < 0);
}

// Lets go of everything that Look and Push hold. Clearing the stored fingers makes a second call
// harmless, and a mouse player only has keys to release.
void Player::State::LiftFingers() {
    Push({});
    if (const auto at = std::exchange(stickFinger, std::nullopt)) {
        Touch(EventType::TouchUp, kStickFinger, *at);
    }
    if (const auto at = std::exchange(lookFinger, std::nullopt)) {
        Touch(EventType::TouchUp, kLookFinger, *at);
    }
}

Vec3 Player::Position() const {
    return Motor().Position();
}

// What the middle of the view hits, or null without a camera or a hit. It may be a child of the
// object meant, so compare it with IsWithin.
Ref<Object> Player::Aimed() const {
    const Ref<Camera> camera = Camera::Main();
    const auto hit =
        camera ? PlayerInteraction::AimAlong(camera->CenterRay(), kSightRange, layers::kAimMask) : std::nullopt;
    return hit ? hit->object : nullptr;
}

void Player::WhenInterrupted(std::function<void()> react) {
    state->onInterrupted = std::move(react);
}

// Called before looking, walking or clicking in the world. It waits for the view to be the
// player's again and fails if that does not happen.
void Player::AwaitControl() {
    // An empty mouse move lets Input hear from the mouse again before the captured cursor is asked
    // for.
    if (!state->touch && Input::IsTouchMode()) {
        state->Look({});
    }
    const auto hasControl = [&] {
        return Camera::Main() && (state->touch ? bool(PointOn<Touchpad>()) : Input::IsCursorCaptured());
    };
    if (state->onInterrupted && !hasControl()) {
        // The reaction may throw to abandon the chore, so nothing may still be held down when it
        // runs.
        state->LiftFingers();
        state->onInterrupted();
    }
    if (!Eventually(hasControl, 10)) {
        const Ref<FreeCursor> panel = Scene::Find<FreeCursor>();
        Fail("has no control of the view" + (panel ? ": the cursor is freed by " + panel->GetObject().Path() : ""));
    }
}

Player& Player::Turn(float right, float up) {
    AwaitControl();
    state->Look({right, up});
    Frames();
    state->LiftFingers();
    return Frames();
}

// Measures the remaining turn afresh after each frame, up to 12 times. Running out of tries is not
// a failure here; the overload for targets checks what is under the crosshair.
Player& Player::AimAt(Vec3 point) {
    AwaitControl();
    for (int tries = 0; tries < 12 && Camera::Main(); ++tries) {
        const Vec2 turn = TurnTo(point - Camera::Main()->Position());
        if (Length(turn) < kAimTolerance) {
            break;
        }
        state->Look(turn);
        Frames();
    }
    state->LiftFingers();
    return Frames(2);
}

Player& Player::AimAt(const Target& target) {
    const Ref<Object> object = Find(target);
    if (AimableColliders(*object).empty()) {
        // Without an aimable collider nothing could ever be under the crosshair, so facing its
        // position has to do.
        return AimAt(object->Position());
    }
    for (int tries = 0; tries < 20 && object; ++tries) {
        AwaitControl();
        // Chosen anew on each try, because the target or something in front of it may have moved.
        const Vec3 point = SightOf(*object, Camera::Main()->Position(), kSightRange).value_or(object->Position());
        AimAt(point);
        if (tries > 0 && Camera::Main()) {
            // Only a sliver of it may show, so nearly right is not enough.
            const Vec2 rest = TurnTo(point - Camera::Main()->Position());
            Turn(rest.x, rest.y);
        }
        // The object is tested again because it may have vanished during the frames just run.
        if (Aimed() && object && Aimed()->IsWithin(*object)) {
            return *this;
        }
    }
    Fail("cannot get " + target.Name() + " under the crosshair");
}

Player& Player::Hold(float seconds) {
    AwaitControl();
    if (!state->touch) {
        return HoldKey(Key::MouseLeft, seconds);
    }
    // Pressing uses the look finger's number, so that finger must be up already. Turn, AimAt and
    // Walk all end by lifting it.
    Touch(EventType::TouchDown, kLookFinger, Screen::Size() * 0.5f);
    Frames().Wait(seconds);
    Touch(EventType::TouchUp, kLookFinger, Screen::Size() * 0.5f);
    return Frames(2);
}

Player& Player::Click() {
    // One frame's worth: about 0.017 seconds at 60 frames a second, 0.05 at 20.
    return Hold(1.0f / state->framesPerSecond);
}

Player& Player::ClickOn(const Target& target) {
    const Object& object = Find(target);
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point =
        camera->WorldToScreen(SightOf(object, camera->Position(), kSightRange).value_or(object.Position()));
    // A point behind the camera can still land inside the screen's rectangle, so its depth is
    // checked too.
    if (point.z <= 0 || !Rect{{}, Screen::Size()}.Contains(point)) {
        Fail("cannot click on " + object.Path() + ", which is out of view");
    }
    return PressAt(point);
}

// Steers frame by frame towards a goal that is asked for again every 30 frames, so it can follow
// something moving. It returns whether it arrived and leaves failing to the caller.
bool Player::Walk(const std::function<Vec3()>& goal, float tolerance, const std::function<bool()>& nearEnough) {
    AwaitControl();
    std::vector<Vec3> corners;
    Vec3 destination;
    // One unit off the real position, so that the first check, on frame 0, does not count as being
    // stuck.
    Vec3 checkpoint = Position() + kUp;
    int timesStuck = 0;
    bool arrived = false;
    for (int frame = 0; frame < kLongestWalkFrames && timesStuck < kMostTimesStuck && Camera::Main(); ++frame) {
        if (state->onInterrupted) {
            AwaitControl();
        }
        if (frame % kStuckCheckFrames == 0) {
            if (Distance(std::exchange(checkpoint, Position()), Position()) < 0.15f) {
                // Somebody may be in the way: try round them, on each side in turn.
                ++timesStuck;
                // The first time goes right for 11 frames, the second left for 14, the third right
                // and backwards for 17.
                state->Push({timesStuck % 2 ? 1 : -1, timesStuck % 3 ? 0 : -1});
                Frames(8 + 3 * timesStuck);
                // Measured from after the sidestep, which must not pass for progress.
                checkpoint = Position();
            }
            destination = goal();
            corners = Navigation::FindPath(Position(), destination).corners;
            // Keeps the list from ever being empty, and leads straight to the goal where no path
            // was found.
            corners.push_back(destination);
        }
        const Vec3 left = destination - Position();
        // The height check keeps a goal on another floor, right overhead, from counting as
        // reached. The caller's own test runs on every sixth frame only.
        if ((arrived = (Length(Flat(left)) <= tolerance && std::abs(left.y) < 2) || (frame % 6 == 0 && nearEnough()))) {
            break;
        }
        while (corners.size() > 1 && Length(Flat(corners.front() - Position())) < kCornerReach) {
            corners.erase(corners.begin());
        }
        const Vec3 ahead = Flat(corners.front() - Position());
        const Vec2 turn = TurnTo(ahead);
        // At speed 5 with a tolerance of 0.15 the keys are let go 0.475 units before the goal: 0.4
        // for gliding and 0.075 for half the tolerance.
        const bool glidesThere = Length(Flat(left)) < Length(Flat(Motor().Velocity())) * kGlideSeconds + tolerance / 2;
        state->Look(turn);
        // With the next corner more than 60 degrees to the side the player turns on the spot, as
        // walking on would lead away from it.
        state->Push({0, glidesThere || std::abs(turn.x) > 60 ? 0 : 1});
        Frames();
    }
    state->LiftFingers();
    // Callers look at the position and the view next, so the body has to come to rest first.
    Eventually([] { return Length(Flat(Motor().Velocity())) < 0.05f; }, 1);
    Frames();
    return arrived;
}

bool Player::TryWalkTo(Vec3 place, float tolerance) {
    return Walk([place] { return place; }, tolerance, [] { return false; });
}

Player& Player::WalkTo(Vec3 place, float tolerance) {
    if (!TryWalkTo(place, tolerance)) {
        Fail(fmt::format("cannot walk to ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z));
    }
    return *this;
}

// Walks to a spot that SpotFacing picks, then aims. Success is judged by what the camera really
// sees, so the result of Walk itself is ignored.
Player& Player::WalkTo(const Target& target, float reach) {
    const Ref<Object> object = Find(target);
    if (AimableColliders(*object).empty()) {
        return WalkTo(Navigation::Sample(object->Position(), 2).value_or(object->Position()));
    }
    const auto inSight = [&](float within) {
        return Camera::Main() && object && SightOf(*object, Camera::Main()->Position(), within);
    };
    std::optional<Vec3> spot;
    Vec3 seenAt;
    float range = reach;
    const auto goal = [&] {
        // The search is repeated only when there is no spot yet or the object has moved more than
        // 0.3 units. Until one is found, the walk heads for the object itself.
        if (object && (!spot || Distance(seenAt, object->Position()) > 0.3f)) {
            seenAt = object->Position();
            spot = SpotFacing(*object, range);
        }
        return spot.value_or(seenAt);
    };
    for (int tries = 0; tries < 3 && !inSight(reach); ++tries) {
        // Forces a new search with the shorter range: for a reach of 3, that is 3, then 2.7, then
        // 2.43.
        spot.reset();
        Walk(goal, 0.15f, [&] { return inSight(reach * 0.9f); });
        // A spot at the very edge of reach is missed by stopping a little short of it.
        range *= 0.9f;
    }
    // A guest walking out of a room crosses the dirt by its door for a second or two.
    for (int waits = 0; waits < 3 && !inSight(reach); ++waits) {
        Wait(1);
    }
    if (!inSight(reach)) {
        const Vec3 at = object ? object->Position() : Vec3();
        Fail(fmt::format("cannot get within reach and sight of {} at ({:.1f}, {:.1f}, {:.1f})", target.Name(), at.x,
                         at.y, at.z));
    }
    return AimAt(object);
}
