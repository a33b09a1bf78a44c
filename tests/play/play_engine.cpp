// A yard of the test's own, with nothing of the game in it, played through the engine's input.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_motor.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "support/player.h"

namespace {

constexpr float kWallZ = 12;
constexpr float kTerraceHeight = 2;

/// Walks, looks, and throws what it aims at.
class Walker : public Component, public MotorDriver {
public:
    Ref<Joystick> joystick;
    Ref<Touchpad> touchpad;
    Ref<Object> eye;
    int zonesEntered = 0;

    void Throw() {
        const auto hit = Physics::Raycast({eye->Position(), eye->Forward()}, 3);
        if (hit && hit->collider->AttachedBody()) {
            hit->collider->AttachedBody()->AddImpulse(Flat(eye->Forward()) * 5.0f + kUp * 3.0f);
        }
    }

    void OnUpdate() override {
        view += touchpad->Delta();
        eye->SetRotation(Euler(-view.y, view.x, 0));
    }

    void UpdateVelocity(Vec3& velocity, float seconds) override {
        const Vec2 push = joystick->Direction() * 6.5f;
        velocity = Euler(0, view.x, 0) * Vec3(push.x, 0, push.y) + kUp * (velocity.y - 30 * seconds);
    }

    void OnTriggerEnter(Collider&) override { ++zonesEntered; }

private:
    Vec2 view;
};

Object& Block(Object& root, std::string_view name, Vec3 center, Vec3 size, uint32_t rgb, Vec3 euler = {}) {
    Object& block = root.AddChild(name, center, euler);
    const auto mesh = std::make_shared<Mesh>();
    mesh->AddBox({}, size, Color::Hex(rgb));
    block.Add<MeshRenderer>(mesh);
    block.Add<BoxCollider>(size);
    return block;
}

void BuildGrounds(Object& root) {
    Block(root, "Ground", {0, -0.5f, 0}, {60, 1, 60}, 0xe6c98f);
    for (int step = 1; step <= 3; ++step) {
        const float height = 0.25f * float(step);
        Block(root, "Step", {0, height / 2, 8 + 0.4f * float(step)}, {4, height, 8 - 0.8f * float(step)}, 0xd98f6a);
    }
    // A wall right across, with one door at x = 10, and a stair behind it up to a terrace.
    Block(root, "Wall", {-10.4f, 2, kWallZ + 0.1f}, {39.2f, 4, 0.2f}, 0x4fb3ab);
    Block(root, "Wall", {20.4f, 2, kWallZ + 0.1f}, {19.2f, 4, 0.2f}, 0x4fb3ab);
    Block(root, "Stair", {10, 0.9f, 18}, {2.4f, 0.2f, 4.6f}, 0xd98f6a, {-26.6f, 0, 0});
    Block(root, "Terrace", {10, kTerraceHeight - 0.1f, 24}, {16, 0.2f, 8}, 0xd98f6a);
    root.AddChild("Zone", {-8, 1, 0})
        .Add<BoxCollider>(Vec3(2))
        .SetTrigger(true)
        .GetObject()
        .SetLayer(Physics::kUnseenLayer);

    Object& crate = Block(root, "Crate", {-3, 1.5f, 4}, Vec3(0.7f), 0xb07a45);
    crate.Add<Body>();
    crate.Add<Outline>().SetEnabled(true);
    Navigation::Build(root, {{{-30, -1, -30}, {30, 6, 30}}, 1});
}

void BuildYard(Object& root) {
    BuildGrounds(root);
    Object& body = root.AddChild("Player");
    body.Add<CharacterMotor>();
    Walker& walker = body.Add<Walker>();
    walker.eye = body.AddChild("Eye", {0, 1.8f, 0});
    walker.eye->Add<Camera>();

    Object& canvas = AddCanvas(root, "Hud");
    walker.touchpad = AddRect(canvas, "Look").Add<Touchpad>();
    walker.joystick = AddRect(canvas, "Move", Place::Left(300)).Add<Joystick>();
    AddRect(canvas, "Greeting", Place::Top(80, 20))
        .Add<Text>("<b>Welcome</b> · مرحبا بكم · 🌵🛳️", 44)
        .outlineWidth = 3;
    Object& face = AddRect(canvas, "Throw", Place::At(Anchor::kBottomRight, {-30, 30}, {160, 70}));
    face.Add<Image>(Color::Hex(0xff7a66), Sprite::Rounded(18));
    AddRect(face, "Label").Add<Text>("Throw", 30);
    Button& button = face.Add<Button>();
    button.keys = {Key::MouseLeft};
    button.onClick.Connect(&walker, &Walker::Throw);

    Object& overlay = AddRect(canvas, "Overlay");
    overlay.Add<Image>(Color{0, 0, 0, 0}).blocksPresses = true;
    overlay.SetActive(false);
}

struct Errand {
    Ref<NavAgent> figure;
    Vec3 goal;
};

/// Half go up to the terrace and half come down from it.
std::vector<Errand> SendCrowd() {
    std::vector<Errand> errands;
    for (int i = 0; i < 20; ++i) {
        Vec3 start{Random::Range(4.0f, 16.0f), 0, Random::Range(2.0f, 9.0f)};
        Vec3 goal{Random::Range(4.0f, 16.0f), kTerraceHeight, Random::Range(22.0f, 27.0f)};
        if (i % 2) {
            std::swap(start, goal);
        }
        NavAgent& figure = Scene::Root().AddChild("Figure", start).Add<NavAgent>();
        figure.agentType = Navigation::kAllFloors;
        figure.SetDestination(goal);
        errands.push_back({figure, goal});
    }
    return errands;
}

Routine SetLater(bool& flag) {
    co_await Seconds(0.5f);
    flag = true;
}

std::vector<Vec3> PlayAWhile(uint64_t seed) {
    Player player = Player::InScene(BuildYard, seed);
    SendCrowd();
    player.Wait(1).WalkTo("Crate").Click().Wait(3);
    std::vector<Vec3> places;
    for (const Object* object : Scene::Root().Children()) {
        places.push_back(object->Position());
    }
    return places;
}

} // namespace

TEST(PlayEngine, ThePlayerClimbsStepsAndIsStoppedByTheWall) {
    Player player = Player::InScene(BuildYard);
    player.HoldKey(Key::W, 3);
    EXPECT_NEAR(player.Position().y, 0.75f, 0.01f);
    EXPECT_NEAR(player.Position().z, kWallZ - 0.35f, 0.02f);

    player.KeyDown(Key::W).GetEngine().Step(5);
    EXPECT_LT(player.KeyUp(Key::W).Position().z, kWallZ) << "a frame of five seconds went through the wall";

    player.WalkTo("Zone").WalkTo({10, kTerraceHeight, 24});
    EXPECT_EQ(player.Find("Player").Get<Walker>()->zonesEntered, 1);
    EXPECT_NEAR(player.Position().y, kTerraceHeight, 0.01f);
}

TEST(PlayEngine, TheButtonThrowsTheCrateUnlessItIsCovered) {
    Player player = Player::InScene(BuildYard);
    player.Wait(2).Turn(-20, -8).Picture("engine_yard").UseTouch().WalkTo("Crate").UseTouch(false).AimAt("Crate");
    const Object& crate = player.Find("Crate");
    const Vec3 atRest = crate.Position();
    EXPECT_NEAR(atRest.y, 0.35f, 0.02f);

    const Ref<Object> overlay = Scene::Root().Find("Overlay");
    overlay->SetActive(true);
    EXPECT_THROW(player.Press("Throw"), std::runtime_error);
    player.Tap(Key::MouseLeft).Wait(1);
    EXPECT_LT(Distance(crate.Position(), atRest), 0.01f);

    overlay->SetActive(false);
    player.Press("Throw").Wait(3);
    EXPECT_GT(Distance(crate.Position(), atRest), 2);
    EXPECT_NEAR(crate.Position().y, 0.35f, 0.02f);
}

TEST(PlayEngine, TwentyFiguresCrossInOneDoorAndAllArrive) {
    Player player = Player::InScene(BuildYard);
    Object& wardrobe = Scene::Root().AddChild("Wardrobe", {10, 0, 10.2f});
    wardrobe.Add<NavObstacle>(Vec3(3, 2, 0.6f), kUp);
    player.Wait(0.5f);
    const std::vector<Errand> errands = SendCrowd();

    const auto hasArrived = [](const Errand& errand) {
        const Vec3 at = errand.figure->Position();
        EXPECT_TRUE(std::abs(at.z - kWallZ) > 0.1f || std::abs(at.x - 10) < 0.8f) << "through the wall at x = " << at.x;
        EXPECT_FALSE(std::abs(at.z - 10.2f) < 0.1f && std::abs(at.x - 10) < 1.3f) << "through the wardrobe";
        return Distance(at, errand.goal) < 0.1f;
    };
    player.WaitUntil(
        "everybody", [&] { return std::ranges::count_if(errands, hasArrived) == 20; }, 20);
}

TEST(PlayEngine, WhatADestroyedObjectHadPendingNeverFires) {
    Player player = Player::InScene(BuildYard);
    Object& crate = player.Find("Crate");
    bool fired = false;
    crate.Get<Body>()->Start(SetLater(fired));
    crate.Get<Body>()->After(0.5f, [&] { fired = true; });
    Tween::Scale(crate, Vec3(2), 0.5f).Then([&] { fired = true; });
    player.Wait(0.25f);
    crate.Destroy();
    player.Wait(1);
    EXPECT_FALSE(fired);
}

TEST(PlayEngine, TheSameSeedPlaysTheSameGame) {
    const std::vector<Vec3> first = PlayAWhile(7);
    EXPECT_EQ(PlayAWhile(7), first);
    EXPECT_NE(PlayAWhile(8), first);
}
