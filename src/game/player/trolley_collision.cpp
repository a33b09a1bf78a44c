/*
 * Sets the player's speed while this trolley is ridden, stops them when something is in its way,
 * and tilts it in tilt zones. The trigger callbacks collect the blocking colliders, and OnUpdate
 * turns that list into a speed or a stop. Once the trolley is no longer ridden, the next update
 * empties the list and undoes the tilt.
 */
#include "game/player/trolley_collision.h"

#include "engine/physics/collider.h"
#include "game/player/controlsmanager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"

namespace {

constexpr float kPushingSpeed = 4.5f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kTiltedHeight = 1.1f;
constexpr float kTiltedDegrees = -45;
constexpr float kTiltedScale = 0.6f;

bool StandsInTheWay(const Collider& other) {
    const std::string& tag = other.Tag();
    const bool isHarmless = tag == tags::kTrolley || tag == tags::kPlayer || tag == tags::kFloor;
    // What has a body is loose or bought, like an item or a money box.
    return !other.IsTrigger() && !isHarmless && !other.AttachedBody();
}

} // namespace

bool TrolleyCollision::IsRidden() const {
    return Controlsmanager::instance->playervehicleInteraction->GetRidingVehicle() == vehicle;
}

void TrolleyCollision::OnTriggerEnter(Collider& other) {
    // The stay handler does the same work, so a trolley mounted while it already touches a wall is
    // blocked too, though its enter came before the ride and was ignored.
    OnTriggerStay(other);
}

void TrolleyCollision::OnTriggerStay(Collider& other) {
    if (!IsRidden()) {
        return;
    }
    if (other.Tag() == tags::kTiltTrolley) {
        Tilt(true);
    } else if (StandsInTheWay(other) && std::ranges::count(invalidColliders, Ref<Collider>(other)) == 0) {
        invalidColliders.emplace_back(other);
    }
}

void TrolleyCollision::OnTriggerExit(Collider& other) {
    // Runs whether or not the trolley is ridden; erasing a collider that is not listed does
    // nothing.
    std::erase(invalidColliders, Ref<Collider>(other));
    if (other.Tag() == tags::kTiltTrolley) {
        Tilt(false);
    }
}

void TrolleyCollision::Tilt(bool tilted) {
    // Stores the new state and compares the old one. OnTriggerStay keeps calling this inside a
    // zone, and without the early return the tweens would start over each time.
    if (std::exchange(isTilted, tilted) == tilted) {
        return;
    }
    Object& attachPoint = *Controlsmanager::instance->playervehicleInteraction->trollyParent;
    Vec3 position = attachPoint.LocalPosition();
    position.y = tilted ? kTiltedHeight : 0;
    // Stops a tilt that is still running, so that leaving a zone within the half second turns back
    // from the present pose without two tweens pulling at once.
    Tween::StopAll(attachPoint);
    Tween::MoveLocal(attachPoint, position, kTiltSeconds);
    Tween::RotateLocal(attachPoint, Euler(tilted ? kTiltedDegrees : 0, 0, 0), kTiltSeconds);
    Tween::Scale(attachPoint, Vec3(tilted ? kTiltedScale : 1), kTiltSeconds);
}

void TrolleyCollision::OnUpdate() {
    if (!IsRidden()) {
        invalidColliders.clear();
        Tilt(false);
        return;
    }
    // A collider that is switched off, or a door that opens, sends no exit.
    std::erase_if(invalidColliders, [](const Ref<Collider>& collider) {
        return !collider || !collider->IsRunning() || collider->IsTrigger();
    });
    // Tested after the clean-up above, or a collider that has gone would hold the player in place.
    if (invalidColliders.empty()) {
        Controlsmanager::instance->UpdateCharacterSpeed(kPushingSpeed);
    } else {
        Controlsmanager::instance->StopPlayer();
    }
}
