/*
 * Small self-contained motions, each driven by its own component's callbacks.
 */
#include "game/ui/small_motions.h"

void Moveup::OnFirstFrame() {
    GetObject().Destroy(1);
}

void Moveup::OnUpdate() {
    // Clamped, so that one long frame lifts it by at most one unit.
    GetObject().SetPosition(Position() + kUp * Clamp01(Time::Delta() * speed));
}

void Rotaterays::OnUpdate() {
    GetObject().Rotate({0, 0, rotationSpeed * Time::RealDelta()});
}

void Rotatereward::OnUpdate() {
    GetObject().Rotate({0, rotationSpeed * Time::Delta(), 0});
}

void AnimateFootSteps::OnEnable() {
    // An earlier walk may have been cut off with a footprint still lit.
    for (Object* footprint : GetObject().Children()) {
        footprint->SetActive(false);
    }
    Start(Walk());
}

Routine AnimateFootSteps::Walk() {
    // Without the check for children, an empty trail would loop forever without reaching a wait.
    while (loop && GetObject().ChildCount() > 0) {
        for (int i = 0; i < GetObject().ChildCount(); ++i) {
            const Ref<Object> footprint = GetObject().Child(i);
            footprint->SetActive(true);
            co_await Seconds(stepDelay);
            footprint->SetActive(false);
        }
    }
}

void CruiseMenuMotion::OnFirstFrame() {
    shipStartPos = ship->LocalPosition();
    shipStartRot = ship->LocalRotation();
}

void CruiseMenuMotion::OnUpdate() {
    Vec3 sea = ocean->Position() + kForward * (oceanSpeed * Time::Delta());
    if (sea.z >= oceanTileLength) {
        // With tiles of 200, a sea at 201 goes back to -199.
        sea.z -= 2 * oceanTileLength;
    }
    ocean->SetPosition(sea);

    const float phase = Time::Now() * floatSpeed;
    // Worked out from the starting pose each time, so that the rocking never adds up to a drift.
    ship->SetLocalPosition(shipStartPos + kUp * (floatHeight * std::sin(phase)));
    ship->SetLocalRotation(shipStartRot *
                           Euler(tiltAmountX * std::cos(0.8f * phase), 0, tiltAmountZ * std::sin(phase)));
}
