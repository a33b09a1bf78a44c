/*
 * Tries out engine features by key press: lighting, a panel's corner, a walk to a target, a shrink
 * with its restore, and a scene load. On creation, Testing also writes a sample as JSON, parses it
 * back and logs each member. Its Shrink saves the pose that Restore needs, so R does nothing until
 * Space has been pressed.
 */
#include "game/workbench/trial_components.h"

#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_rect.h"
#include "game/base/game_types.h"

namespace {

constexpr float kPanelDrop = 80;
constexpr float kShrunkScale = 0.1f;

/// Moves the top right corner to this offset from its anchor, and leaves the bottom left one where it is.
void SetTopRightOffset(Place& place, Vec2 topRight) {
    // On one axis, offset 0, size 200 and pivot 0.5 put the bottom left at -100. A top right of
    // -80 then gives size 20 and offset -90.
    const Vec2 bottomLeft = place.offset - place.size * place.pivot;
    place.size = topRight - bottomLeft;
    place.offset = bottomLeft + place.size * place.pivot;
}

std::string Describe(const Value::Member& member) {
    if (member.name == "leagueId") {
        return member.value.AsString();
    }
    return member.name == "groupRank" ? std::to_string(member.value.AsInt()) : "value is===" + member.value.Json();
}

} // namespace

void EnvTesting::OnUpdate() {
    const auto& [day, night] = lightingData;
    if (Input::WasPressed(Key::A)) {
        Lighting::Current() = LightingOf(day);
    }
    if (Input::WasPressed(Key::S)) {
        Lighting::Current() = LightingOf(night);
    }
    if (Input::WasPressed(Key::D)) {
        SetTopRightOffset(panel->place, {0, -kPanelDrop});
    }
}

void TestAgent::OnUpdate() {
    if (Input::WasPressed(Key::Space)) {
        Get<NavAgent>()->SetDestination(target->Position());
    }
}

void Testing::OnCreate() {
    const std::string json = leagueJoinSample.Json();
    Log::Info("======================");
    Log::Info(json);
    const Value readBack = Value::Parse(json);
    for (const Value::Member& member : readBack.Members()) {
        Log::Info("Key is===" + member.name);
        Log::Info(Describe(member));
    }
}

void Testing::OnUpdate() {
    // Without the check on `animation`, another press could save an already shrunken scale as the
    // one to restore.
    if (Input::WasPressed(Key::Space) && !animation) {
        Shrink();
    }
    if (Input::WasPressed(Key::R) && localPose) {
        Restore();
    }
}

void Testing::Shrink() {
    Object& object = GetObject();
    parent = object.Parent();
    // Read before the object is detached, because local values are relative to the parent it has
    // now.
    localPose = {object.LocalPosition(), object.LocalRotation()};
    localScale = object.LocalScale();
    object.SetParent(nullptr);
    animation = Tween::Scale(object, object.LocalScale() * kShrunkScale, animationTime).With(easing);
}

void Testing::Restore() {
    // Stopped first, or a running tween would go on writing over the restored scale.
    animation.Stop();
    Object& object = GetObject();
    // The parent comes back before the pose, which was measured relative to it.
    object.SetParent(parent);
    object.SetLocalPosition(localPose->position);
    object.SetLocalRotation(localPose->rotation);
    object.SetLocalScale(localScale);
    object.SetActive(true);
    if (const Ref<Collider> collider = Get<Collider>()) {
        collider->SetEnabled(true);
    }
}

void BuildManager::OnUpdate() {
    if (Input::WasPressed(Key::F1)) {
        Scene::Load(kMenuScene);
    }
}
