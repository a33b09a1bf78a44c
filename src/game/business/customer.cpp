/*
 * Gives customers a name for each visit and the means to walk. A visit starts when the component
 * is enabled and lasts until EndVisit, with the roster of customers serving as the list of names
 * in use. WalkTo leaves the path to the navigation agent, while StepTo moves the object itself,
 * frame by frame. Both set `destination`, which HasArrived measures against.
 */
#include "game/business/customer.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/roster.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr std::string_view kMoveParameter = "move";
constexpr float kTurnDegreesPerSecond = 540;

} // namespace

void Customer::OnCreate() {
    agent = Get<NavAgent>();
    anim = Get<Animator>();
    agent->speed = customerSpeed;
}

void Customer::OnEnable() {
    // A customer who waits out of sight, as a laundry's does for its order, comes back under the same name.
    if (isVisiting) {
        return;
    }
    if (isNamedApart) {
        NameApart();
    }
    Roster<Customer>::Join(this);
    isVisiting = true;
}

void Customer::OnDestroy() {
    EndVisit();
}

void Customer::EndVisit() {
    if (isVisiting) {
        Roster<Customer>::Leave(this);
        isVisiting = false;
    }
}

void Customer::NameApart() {
    // Kept from the first visit only, so that a later one starts from "Amelia" and not from
    // "Amelia B.".
    if (givenName.empty()) {
        givenName = customerName;
    }
    const auto isTaken = [this](const std::string& name) {
        return std::ranges::any_of(Roster<Customer>::All(),
                                   [&](const Customer* other) { return other != this && other->customerName == name; });
    };
    customerName = givenName;
    // With "Amelia" and "Amelia B." about, the next is "Amelia C.". The loop stops after Z, so
    // with all of those taken the name "Amelia Z." is shared.
    for (char letter = 'B'; letter <= 'Z' && isTaken(customerName); ++letter) {
        customerName = fmt::format("{} {}.", givenName, letter);
    }
}

void Customer::OnHoverItems() {
    UIController::instance->DisplayHoverObjectName(customerName, true, HoverInstructionType::Unknown);
}

void Customer::WalkTo(Vec3 point) {
    destination = point;
    anim->SetInteger(kMoveParameter, 1);
    // StopWalking and StepTo leave the agent off, so it must be turned on again here.
    agent->SetEnabled(true);
    agent->SetDestination(point);
}

void Customer::StopWalking() {
    anim->SetInteger(kMoveParameter, 0);
    agent->SetEnabled(false);
}

bool Customer::HasArrived(float within) const {
    return Distance(Position(), destination) <= within;
}

Routine Customer::StepTo(Vec3 point) {
    agent->SetEnabled(false);
    anim->SetInteger(kMoveParameter, 1);
    destination = point;
    // Taken once, since the path is straight, and flattened so that a point higher or lower does
    // not tilt the body.
    const Quat heading = LookRotation(Flat(point - Position()));
    while (!HasArrived(0.01f)) {
        GetObject().SetRotation(RotateTowards(Rotation(), heading, kTurnDegreesPerSecond * Time::Delta()));
        GetObject().SetPosition(MoveTowards(Position(), point, customerSpeed * Time::Delta()));
        co_await NextFrame();
    }
    anim->SetInteger(kMoveParameter, 0);
}
