// A yard of the test's own, with nothing of the game in it, played through the engine's input.

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "content/kit/surfaces.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/navigation/nav_world.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_motor.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/video.h"
#include "engine/ui/controls.h"
#include "support/player.h"

namespace {

// The near face of the wall, whose blocks are 0.2 thick and centred 0.1 beyond it.
constexpr float kWallZ = 12;
// Height of the terrace's top: its slab is 0.2 thick and centred 0.1 lower.
constexpr float kTerraceHeight = 2;

constexpr int kMaskSize = 64;
// Radius of the brush. A full circle of it covers about 113 texels, the number that the wiping
// test builds its limits on.
constexpr int kBrushTexels = 6;

/// A board under dirt, which is the overlay wherever the mask is green. A click wipes it clean round the spot.
class DirtyBoard : public Component {
public:
    // The board's material holds the same texture as its overlay mask, so a wipe shows on the
    // board without anything being copied.
    std::shared_ptr<Texture> mask;

    // Paints a disc of black round the spot, given in texture coordinates from 0 to 1: 0.5, 0.5
    // becomes texel 32, 32.
    void Wipe(Vec2 uv) {
        Pixels& pixels = mask->EditPixels();
        const glm::ivec2 middle(uv * float(kMaskSize));
        for (int y = middle.y - kBrushTexels; y <= middle.y + kBrushTexels; ++y) {
            for (int x = middle.x - kBrushTexels; x <= middle.x + kBrushTexels; ++x) {
                // The bounds are checked for each texel, so a wipe near the edge loses the part
                // that falls outside. The length test turns the square of 13 by 13 into a disc.
                if (x >= 0 && y >= 0 && x < kMaskSize && y < kMaskSize &&
                    Length(Vec2(x - middle.x, y - middle.y)) <= kBrushTexels) {
                    pixels.Set(x, y, Color{0, 0, 0});
                }
            }
        }
        // Names the first row touched and the number of rows, without which the edit would stay in
        // memory and not reach the picture. For a middle of 32 these are the 13 rows from 26 to
        // 38.
        mask->Changed(std::max(middle.y - kBrushTexels, 0), 2 * kBrushTexels + 1);
    }

    int DirtyTexels() const {
        const Pixels texels = mask->ReadTexels();
        int dirty = 0;
        // Four bytes make a texel, and the green one is the second, so the count starts at 1 and
        // goes on by 4.
        for (size_t green = 1; green < texels.bytes.size(); green += 4) {
            dirty += texels.bytes[green] > 0;
        }
        return dirty;
    }
};

/// Counts the drops of the spray that land on it.
class Bucket : public Component, public ParticleHitHandler {
public:
    std::vector<Vec3> drops;

    // The hits come in batches, so they are added to those of earlier frames and the whole spray
    // can be counted at the end.
    void OnParticleHits(Particles&, std::span<const Vec3> points) override {
        drops.insert(drops.end(), points.begin(), points.end());
    }
};

/// Walks, looks, and throws what it aims at, or wipes it when it is dirty.
class Walker : public Component, public MotorDriver {
public:
    // BuildYard fills in these three before the first update. They are used without a check.
    Ref<Joystick> joystick;
    Ref<Touchpad> touchpad;
    Ref<Object> eye;
    int zonesEntered = 0;

    // Acts on the first thing within 3 units along the view. A dirty board is wiped at the point
    // hit, and anything else is pushed if it has a body. Walls and floors have neither, so nothing
    // happens.
    void Throw() {
        const auto hit = Physics::Raycast({eye->Position(), eye->Forward()}, 3);
        if (hit && hit->object->Get<DirtyBoard>()) {
            hit->object->Get<DirtyBoard>()->Wipe(hit->uv);
        } else if (hit && hit->collider->AttachedBody()) {
            // The view's downward part is dropped before the push, so a crate looked down upon
            // still flies forward and up instead of being pressed into the floor.
            hit->collider->AttachedBody()->AddImpulse(Flat(eye->Forward()) * 5.0f + kUp * 3.0f);
        }
    }

    void OnUpdate() override {
        // The angles are summed up here and the rotation is built anew from the sum. Reading the
        // angles back from the rotation would bring in wrapping at full turns.
        view += touchpad->Delta();
        eye->SetRotation(Euler(-view.y, view.x, 0));
    }

    void UpdateVelocity(Vec3& velocity, float seconds) override {
        // Pushing sets the horizontal speed outright, up to 6.5 units a second, so the walker
        // stops when the stick is let go. Turning by the yaw alone keeps the pace the same when
        // looking down. The vertical speed is kept and lowered by 30 a second each second, so that
        // steps and falls work.
        const Vec2 push = joystick->Direction() * 6.5f;
        velocity = Euler(0, view.x, 0) * Vec3(push.x, 0, push.y) + kUp * (velocity.y - 30 * seconds);
    }

    void OnTriggerEnter(Collider&) override { ++zonesEntered; }

private:
    Vec2 view;
};

// Makes a box whose mesh and collider have the same size and centre, so that what is seen is what
// stops the player. Tests use it for things of their own as well.
Object& Block(Object& root, std::string_view name, Vec3 center, Vec3 size, uint32_t rgb, Vec3 euler = {}) {
    Object& block = root.AddChild(name, center, euler);
    const auto mesh = std::make_shared<Mesh>();
    mesh->AddBox({}, size, Color::Hex(rgb));
    block.Add<MeshRenderer>(mesh);
    block.Add<BoxCollider>(size);
    return block;
}

// Lays out the floor, steps, wall, stair and terrace on which the walking and path tests base
// their numbers. Moving a block means checking those numbers too.
void BuildGrounds(Object& root) {
    Block(root, "Ground", {0, -0.5f, 0}, {60, 1, 60}, 0xe6c98f);
    // Three boxes that all stand on the ground and end at the wall, with tops at 0.25, 0.5 and
    // 0.75. Their near edges are at z = 4.8, 5.6 and 6.4, so each tread is 0.8 deep and the
    // highest meets the wall.
    for (int step = 1; step <= 3; ++step) {
        const float height = 0.25f * float(step);
        Block(root, "Step", {0, height / 2, 8 + 0.4f * float(step)}, {4, height, 8 - 0.8f * float(step)}, 0xd98f6a);
    }
    // A wall right across, with one door at x = 10, and a stair behind it up to a terrace.
    Block(root, "Wall", {-10.4f, 2, kWallZ + 0.1f}, {39.2f, 4, 0.2f}, 0x4fb3ab);
    // This half begins at x = 10.8 and the other ends at 9.2, which leaves a door 1.6 wide with
    // its middle at x = 10.
    Block(root, "Wall", {20.4f, 2, kWallZ + 0.1f}, {19.2f, 4, 0.2f}, 0x4fb3ab);
    // Tilted by 26.6 degrees, the 4.6 long slab rises about 2.06 over a run of about 4.1, from the
    // ground near z = 16 to the terrace's edge at z = 20.
    Block(root, "Stair", {10, 0.9f, 18}, {2.4f, 0.2f, 4.6f}, 0xd98f6a, {-26.6f, 0, 0});
    Block(root, "Terrace", {10, kTerraceHeight - 0.1f, 24}, {16, 0.2f, 8}, 0xd98f6a);
    // A trigger cube 2 units wide that the player walks through. It only counts entries.
    root.AddChild("Zone", {-8, 1, 0})
        .Add<BoxCollider>(Vec3(2))
        .SetTrigger(true)
        .GetObject()
        .SetLayer(Physics::kUnseenLayer);

    // Created above the ground, it first has to fall. At rest its centre is at 0.35, half its
    // size, so tests let some time pass before they measure it.
    Object& crate = Block(root, "Crate", {-3, 1.5f, 4}, Vec3(0.7f), 0xb07a45);
    crate.Add<Body>();
    crate.Add<Outline>().SetEnabled(true);
    // Built after the blocks, since the walkable mesh is made from what stands in the yard.
    Navigation::Build(root, {{{-30, -1, -30}, {30, 6, 30}}, 1});
}

/// Moving stripes that change colour halfway through.
std::shared_ptr<VideoClip> StripesClip() {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Stripes";
    clip->length = 2;
    clip->loop = true;
    clip->width = 64;
    clip->height = 36;
    clip->soundtrack = "music";
    // Fills the whole picture for a given time, with no state of its own, so looping needs no
    // reset. The ink changes at 1 second, the middle of the clip.
    clip->paint = [](float seconds, Pixels& picture) {
        const Color ink = seconds < 1 ? Color::Hex(0xf2694f) : Color::Hex(0x4fb3ab);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Stripes 8 pixels wide that move 40 pixels a second. At half a second the shift
                // is 20, so x = 0 gives 20 / 8 = 2, which is even and light, and x = 4 gives 3,
                // which is ink.
                picture.Set(x, y, (x + int(seconds * 40)) / 8 % 2 ? ink : Color::Hex(0xfff6e2));
            }
        }
    };
    return clip;
}

/// A board under dirt, a bucket under a spray and a screen with its buttons, by the west side of the yard.
void BuildFixtures(Object& root) {
    Object& board = Block(root, "Board", {-8, 1.2f, 6}, {2, 1.6f, 0.1f}, 0xffffff);
    auto& dirtyBoard = board.Add<DirtyBoard>();
    // Every byte is 255, so green is set all over and the board starts with 4096 dirty texels.
    Pixels dirt{kMaskSize, kMaskSize, std::vector<uint8_t>(4 * kMaskSize * kMaskSize, 255)};
    dirtyBoard.mask = Texture::FromPixels(std::move(dirt));
    // A material of the board's own, so that the overlay does not turn up on other blocks.
    auto& paint = board.Get<MeshRenderer>()->OwnMaterial();
    paint.color = Color::Hex(0x2e93de);
    auto mud = std::make_shared<Material>();
    mud->color = Color::Hex(0x7a5a3a);
    paint.overlay = mud;
    paint.overlayMask = dirtyBoard.mask;

    Block(root, "Bucket", {-14, 0.4f, 6}, {1, 0.8f, 1}, 0xd8443e).Add<Bucket>();
    // Straight above the bucket and turned upside down, so the spray goes down. Even without
    // gravity a drop needs about 0.9 seconds for the 2.7 units to the rim and drifts less than 0.4
    // sideways, inside the bucket's half width of 0.5.
    Object& nozzle = root.AddChild("Nozzle", {-14, 3.5f, 6}, {180, 0, 0});
    nozzle.Add<Particles>(Particles::Style{.shape = Particles::Shape::Round,
                                           .colors = {Color::Hex(0x9fe3ff)},
                                           .burst = 60,
                                           .lifetime = 2,
                                           .startSize = 0.14f,
                                           .endSize = 0.1f,
                                           .speed = 3,
                                           .spreadDegrees = 8,
                                           .gravity = Physics::kGravity,
                                           .hitLayers = Physics::kDefaultLayers});

    // White, so that the material alone gives it its colour.
    Object& screen = Block(root, "Screen", {-11, 1.6f, 11}, {3.2f, 1.8f, 0.1f}, 0xffffff);
    screen.Add<VideoPlayer>().clip = StripesClip();
    // A material shared by everything of the same finish. The video test and the shared material
    // test both rely on that.
    screen.Get<MeshRenderer>()->material = kit::SurfaceMaterial({kit::Surface::Plain, Color::Hex(0x20252b)});
}

// Puts together the yard, the walker and the controls. It is given to Player::InScene as the
// scene's builder and is registered a second time by the test that loads another scene.
void BuildYard(Object& root) {
    BuildGrounds(root);
    BuildFixtures(root);
    Object& body = root.AddChild("Player");
    body.Add<CharacterMotor>();
    Walker& walker = body.Add<Walker>();
    walker.eye = body.AddChild("Eye", {0, 1.8f, 0});
    walker.eye->Add<Camera>();

    Object& canvas = AddCanvas(root, "Hud");
    // Covers the whole canvas and comes first, so that the stick and the buttons added after it
    // lie on top and get their own presses.
    walker.touchpad = AddRect(canvas, "Look").Add<Touchpad>();
    walker.joystick = AddRect(canvas, "Move", Place::Left(300)).Add<Joystick>();
    AddRect(canvas, "Greeting", Place::Top(80, 20))
        .Add<Text>("<b>Welcome</b> · مرحبا بكم · 🌵🛳️", 44)
        .outlineWidth = 3;
    Object& face = AddRect(canvas, "Throw", Place::At(Anchor::kBottomRight, {-30, 30}, {160, 70}));
    face.Add<Image>(Color::Hex(0xff7a66), Sprite::Rounded(18));
    AddRect(face, "Label").Add<Text>("Throw", 30);
    Button& button = face.Add<Button>();
    // The left mouse button also presses this one, so a click made by a test ends in
    // Walker::Throw.
    button.keys = {Key::MouseLeft};
    button.onClick.Connect(&walker, &Walker::Throw);

    Object& buttons = AddRect(canvas, "Fixtures", Place::At(Anchor::kTopRight, {-30, -120}, {160, 330}));
    // The buttons are 60 high and placed 70 apart, which leaves a gap of 10. The name serves as
    // both the object's name and the label.
    const auto addButton = [&](std::string_view name, float y, std::function<void()> pressed) {
        Object& fixture = AddRect(buttons, name, Place::At(Anchor::kTop, {0, y}, {160, 60}));
        fixture.Add<Image>(Color::Hex(0x2b7180), Sprite::Rounded(14));
        AddRect(fixture, "Label").Add<Text>(std::string(name), 26);
        fixture.Add<Button>().onClick.Connect(&walker, std::move(pressed));
    };
    // The lambdas below copy these references, as they run long after this function and its locals
    // are gone.
    const Ref<Object> nozzle = root.Find("Nozzle");
    const Ref<Object> screen = root.Find("Screen");
    addButton("Spray", 0, [nozzle] { nozzle->Get<Particles>()->Play(); });
    addButton("Play", -70, [screen] { screen->Get<VideoPlayer>()->Play(); });
    addButton("Pause", -140, [screen] { screen->Get<VideoPlayer>()->Pause(); });
    addButton("Stop", -210, [screen] { screen->Get<VideoPlayer>()->Stop(); });

    Object& overlay = AddRect(canvas, "Overlay");
    // Wholly transparent, yet it takes the presses meant for what lies under it. It is last on the
    // canvas, and so on top, and stays inactive until a test wants the buttons covered.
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
        // Odd figures trade start and goal, so ten go each way and they meet in the one door. The
        // random places come from the scene's seed.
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

/// Whether a way straight across a thing has to go round it.
bool IsInTheWay(const Object& thing) {
    const Vec3 at = thing.Position();
    // A free way between the two points is 4 long. Round the end of furniture 3 wide it is about
    // 5, as half of it is the long side of a triangle with sides 2 and 1.5. The limit of 4.5 lies
    // between the two. No path at all gives length 0 and counts as not in the way.
    const std::vector<Vec3> way = Navigation::FindPath(at - Vec3(0, 0, 2), at + Vec3(0, 0, 2)).corners;
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) {
        length += Distance(way[i - 1], way[i]);
    }
    return length > 4.5f;
}

// The flag is held by reference across the wait, so it has to outlive the routine.
Routine SetLater(bool& flag) {
    co_await Seconds(0.5f);
    flag = true;
}

// Brings chance, crowd, walking and physics together, then returns where everything directly under
// the root ended up. Two runs can be compared by that list.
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
    // At 6.5 units a second, three seconds would carry the player 19.5 units, well past the wall.
    // The player must end on the top step, with its centre 0.35 short of the wall.
    player.HoldKey(Key::W, 3);
    EXPECT_NEAR(player.Position().y, 0.75f, 0.01f);
    EXPECT_NEAR(player.Position().z, kWallZ - 0.35f, 0.02f);

    // A single frame of five seconds asks for a move of 32.5 units. Taken in one leap without a
    // check on the way, it would end behind the wall.
    player.KeyDown(Key::W).GetEngine().Step(5);
    EXPECT_LT(player.KeyUp(Key::W).Position().z, kWallZ) << "a frame of five seconds went through the wall";

    player.WalkTo("Zone").WalkTo({10, kTerraceHeight, 24});
    EXPECT_EQ(player.Find("Player").Get<Walker>()->zonesEntered, 1);
    EXPECT_NEAR(player.Position().y, kTerraceHeight, 0.01f);
}

TEST(PlayEngine, TheButtonThrowsTheCrateUnlessItIsCovered) {
    Player player = Player::InScene(BuildYard);
    // The two seconds let the crate land before its place is noted. The way there is walked by
    // touch, and the aiming is done with the mouse.
    player.Wait(2).Turn(-20, -8).Picture("engine_yard").UseTouch().WalkTo("Crate").UseTouch(false).AimAt("Crate");
    const Object& crate = player.Find("Crate");
    const Vec3 atRest = crate.Position();
    EXPECT_NEAR(atRest.y, 0.35f, 0.02f);

    const Ref<Object> overlay = Scene::Root().Find("Overlay");
    overlay->SetActive(true);
    // Both ways to the button are tried under the cover: a press on the screen, which the player
    // helper refuses by throwing, and the key bound to the button, which must leave the crate
    // where it lies.
    EXPECT_THROW(player.Press("Throw"), std::runtime_error);
    player.Tap(Key::MouseLeft).Wait(1);
    EXPECT_LT(Distance(crate.Position(), atRest), 0.01f);

    overlay->SetActive(false);
    player.Press("Throw").Wait(3);
    EXPECT_GT(Distance(crate.Position(), atRest), 2);
    // The same height as before the throw means that the crate has landed and lies flat on a face.
    EXPECT_NEAR(crate.Position().y, 0.35f, 0.02f);
}

TEST(PlayEngine, TwentyFiguresCrossInOneDoorAndAllArrive) {
    Player player = Player::InScene(BuildYard);
    // Stands right before the door and is 3 wide, so the way in leads round one of its ends.
    Object& wardrobe = Scene::Root().AddChild("Wardrobe", {10, 0, 10.2f});
    wardrobe.Add<NavObstacle>(Vec3(3, 2, 0.6f), kUp);
    // Gives the obstacle time to be cut out of the walkable mesh before paths are asked for.
    player.Wait(0.5f);
    const std::vector<Errand> errands = SendCrowd();

    // Checks the figure's way as well as its arrival: whoever is level with the wall's face must
    // be within 0.8 of the door's middle, and nobody may be inside the wardrobe.
    const auto hasArrived = [](const Errand& errand) {
        const Vec3 at = errand.figure->Position();
        EXPECT_TRUE(std::abs(at.z - kWallZ) > 0.1f || std::abs(at.x - 10) < 0.8f) << "through the wall at x = " << at.x;
        EXPECT_FALSE(std::abs(at.z - 10.2f) < 0.1f && std::abs(at.x - 10) < 1.3f) << "through the wardrobe";
        return Distance(at, errand.goal) < 0.1f;
    };
    // count_if looks at all twenty whenever the condition is asked, so the checks inside
    // hasArrived cover the whole crossing, including figures that have arrived.
    player.WaitUntil(
        "everybody", [&] { return std::ranges::count_if(errands, hasArrived) == 20; }, 20);
}

TEST(PlayEngine, AWalkingFigureStandsOnWhatIsUnderItsFeet) {
    Player player = Player::InScene(BuildYard);
    Object& platform = Block(Scene::Root(), "Platform", {-10, 0.05f, -4}, {3, 0.1f, 3}, 0xd98f6a);
    player.Wait(0.5f);
    const std::vector<std::pair<Vec3, Vec3>> walks = {
        {{0, 0, 2}, {0, 0.75f, 10}},             // up the steps, each a box on the ground
        {{-14, 0, -4}, {-6, 0, -4}},             // over the platform, which rises under it
        {{25, 0, -25}, {-25, 0, -20}},           // far over the open ground
        {{10, 0, 14}, {10, kTerraceHeight, 24}}, // up the sloping stair
    };
    std::vector<Ref<NavAgent>> figures;
    for (const auto& [from, to] : walks) {
        NavAgent& figure = Scene::Root().AddChild("Figure", from).Add<NavAgent>();
        figure.agentType = Navigation::kAllFloors;
        figure.SetDestination(to);
        figures.emplace_back(figure);
    }
    for (int frame = 0; frame < 60 * 16; ++frame) {
        // Lifts the platform by 0.07 while the second figure is a unit onto it. The test of the
        // height makes this happen once, since 0.12 is no longer below 0.1.
        if (figures[1]->Position().x > -10.5f && platform.Position().y < 0.1f) {
            platform.SetPosition({-10, 0.12f, -4});
        }
        player.Frames(1);
        for (size_t i = 0; i < walks.size(); ++i) {
            const Vec3 at = figures[i]->Position();
            // Close to its goal a figure is left out of the floor check. Its final place is
            // checked after the loop.
            if (Length(Flat(walks[i].second - at)) < 0.6f) {
                continue;
            }
            // The ray starts half a unit above the feet and is 1 long, so it finds a floor
            // slightly above them as well as below. Triggers are ignored, as nobody can stand on
            // one.
            const auto floor =
                Physics::Raycast({at + kUp * 0.5f, -kUp}, 1, Physics::kDefaultLayers, Physics::Triggers::Ignore);
            ASSERT_TRUE(floor);
            ASSERT_NEAR(at.y, floor->point.y, 1e-3f) << "walk " << i << " at frame " << frame << ", at x = " << at.x
                                                     << ", z = " << at.z << ", on " << floor->object->Path();
        }
    }
    for (size_t i = 0; i < walks.size(); ++i) {
        EXPECT_LT(Distance(figures[i]->Position(), walks[i].second), 0.01f) << "walk " << i;
    }
}

/// Counts the triggers that its object's colliders enter and leave.
class TriggerCount : public Component {
public:
    // Entries less exits give the number of triggers the object is in at the moment.
    int entered = 0;
    int left = 0;

    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++left; }
};

TEST(PlayEngine, AMeshIsInATriggerFromTouchingItUntilItIsWhollyOut) {
    Player player = Player::InScene(BuildYard);
    Scene::Root().AddChild("Bay", {20, 1.5f, -10}).Add<BoxCollider>(Vec3(3, 3, 8)).SetTrigger(true);
    Object& car = Scene::Root().AddChild("Car", {20, 1, -20});
    const auto mesh = std::make_shared<Mesh>();
    mesh->AddBox({}, {2, 1.5f, 4.5f});
    car.Add<MeshCollider>(mesh);
    // A body that stays where the test puts it and does not fall, so the stops below are exact.
    car.Add<Body>(true);
    const TriggerCount& count = car.Add<TriggerCount>();

    // From outside, to half in, deep inside, half out at the far end, and out.
    const std::pair<float, int> stops[] = {{-17, 0}, {-13, 1}, {-10, 1}, {-7, 1}, {-3, 1}};
    for (const auto& [z, inside] : stops) {
        car.SetPosition({20, 1, z});
        player.Frames(3);
        EXPECT_EQ(count.entered, inside ? 1 : 0) << "at z = " << z;
        EXPECT_EQ(count.left, z > -5 ? 1 : 0) << "at z = " << z;
    }
}

TEST(PlayEngine, ABallThatWandersRoundAMeshIsInItsTriggerWhereverAnOverlapFindsIt) {
    Player player = Player::InScene(BuildYard);
    // A car of three blocks, one of them tilted, so that the ball meets faces, edges and corners at many slants.
    const auto mesh = std::make_shared<Mesh>();
    // A unit cube, scaled and turned anew for each of the three parts.
    Mesh block;
    block.AddBox({}, {1, 1, 1});
    mesh->Append(block, Compose({0, 0.5f, 0}, {}, {2, 1, 4.5f}));
    mesh->Append(block, Compose({0, 1.3f, -0.4f}, Euler({25, 10, 0}), {1.6f, 0.6f, 2.2f}));
    mesh->Append(block, Compose({0.9f, 0.3f, 1.8f}, Euler({0, 40, 15}), {0.5f, 0.5f, 0.5f}));
    // Up in the air, where nothing else is.
    Object& car = Scene::Root().AddChild("Car", {20, 8, 20}, {0, 20, 0});
    Collider& body = car.Add<MeshCollider>(mesh);
    Object& ball = Scene::Root().AddChild("Ball", {20, 8, 14});
    ball.Add<SphereCollider>(0.35f).SetTrigger(true);
    ball.Add<Body>(true);
    const TriggerCount& count = ball.Add<TriggerCount>();
    player.Frames(2);

    // Mostly a few centimetres at a time, so that it stays in touch with the same faces, and now and then a jump.
    RandomStream random(11);
    Vec3 at = ball.Position();
    int inside = 0;
    for (int step = 0; step < 600; ++step) {
        // Every twentieth step jumps anywhere in a space a little larger than the car, which makes
        // thirty jumps. The others move by at most 6 centimetres along each axis.
        at = step % 20 == 0
                 ? Vec3(random.Range(18.0f, 22.0f), random.Range(7.7f, 10.2f), random.Range(17.0f, 23.0f))
                 : at + Vec3(random.Range(-0.06f, 0.06f), random.Range(-0.06f, 0.06f), random.Range(-0.06f, 0.06f));
        ball.SetPosition(at);
        player.Frames(2);
        // The same radius as the ball's collider, so the overlap search and the trigger messages
        // answer the same question by two routes.
        const auto near = Physics::OverlapSphere(at, 0.35f);
        const bool found = std::ranges::find(near, &body) != near.end();
        ASSERT_EQ(count.entered - count.left, found ? 1 : 0) << "step " << step;
        inside += found;
    }
    // Both limits guard the test itself: a ball that was nearly always outside, or nearly always
    // inside, would agree with the search without showing much.
    EXPECT_GT(inside, 100);
    EXPECT_LT(inside, 500);
}

/// Writes down the triggers its object's colliders enter and leave, and counts the steps they stay in each.
class TriggerLog : public Component {
public:
    std::string events;
    std::map<std::string, int> stays;
    // Physics steps and not frames, as a frame need not hold exactly one step.
    int steps = 0;

    void OnFixedUpdate() override { ++steps; }
    void OnTriggerEnter(Collider& other) override { events += "+" + other.GetObject().name + " "; }
    void OnTriggerStay(Collider& other) override { ++stays[other.GetObject().name]; }
    void OnTriggerExit(Collider& other) override { events += "-" + other.GetObject().name + " "; }
};

/// Hears stays only, through the class it comes from.
class StayCount : public Component {
public:
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};
// Adds nothing of its own. It shows that a handler overridden in a base class is still called.
class InheritedStayCount : public StayCount {};

TEST(PlayEngine, AMoverHearsEachTriggerItEntersEveryStepItStaysAndItsExit) {
    Player player = Player::InScene(BuildYard);
    Object& root = Scene::Root();
    // The box reaches from x = -22 to -18 and the ball from -18.5 to -15.5, so a crate 1 wide at
    // -18 touches both. Neither of the two has a body, and the ball hears of the crate alone.
    root.AddChild("Box", {-20, 1, -20}).Add<BoxCollider>(Vec3(4, 2, 4)).SetTrigger(true);
    Object& ball = root.AddChild("Ball", {-17, 1, -20});
    ball.Add<SphereCollider>(1.5f).SetTrigger(true);
    const InheritedStayCount& ballStays = ball.Add<InheritedStayCount>();
    Object& crate = root.AddChild("Crate", {-26, 1, -20});
    crate.Add<BoxCollider>(Vec3(1));
    crate.Add<Body>(true);
    const TriggerLog& log = crate.Add<TriggerLog>();
    player.Frames(2);

    // The crate stands still at each stop: outside, in the box, in both, in the ball, back in the box (out of the ball
    // and into the box in one step), outside. Then the ball is carried to the crate.
    std::map<std::string, int> steps;
    const std::pair<float, std::string> stops[] = {
        {-20, "Box"}, {-18, "Box Ball"}, {-16, "Ball"}, {-20, "Box"}, {-12, ""}};
    for (const auto& [x, inside] : stops) {
        crate.SetPosition({x, 1, -20});
        const int before = log.steps;
        player.Frames(30);
        for (const std::string name : {"Box", "Ball"}) {
            // Credits the steps of this stop to every trigger named for it. The step of entry is
            // among them, so a stay is expected in that step too.
            steps[name] += inside.find(name) != std::string::npos ? log.steps - before : 0;
        }
    }
    ball.SetPosition({-12, 1, -20});
    const int before = log.steps;
    player.Frames(3);
    steps["Ball"] += log.steps - before;
    // The fourth and fifth events come from one move, straight out of the ball into the box, and
    // the exit is told before the entry.
    EXPECT_EQ(log.events, "+Box +Ball -Box -Ball +Box -Box +Ball ");
    EXPECT_EQ(log.stays.at("Box"), steps["Box"]);
    EXPECT_EQ(log.stays.at("Ball"), steps["Ball"]);
    // The crate and the ball are told equally often, whichever of them has the body.
    EXPECT_EQ(ballStays.stays, log.stays.at("Ball"));
}

TEST(PlayEngine, EachThingOfAPileHearsItStayAmongTheOthers) {
    constexpr int kThings = 400;
    constexpr int kFrames = 60;
    Player player = Player::InScene(BuildYard);
    Object& root = Scene::Root();
    std::vector<const StayCount*> things;
    // All are put in one spot, so at first each of the 400 touches all the others, which makes
    // 79800 pairs before the bodies push apart.
    for (int i = 0; i < kThings; ++i) {
        Object& thing = root.AddChild("Thing", {20, 1, 20});
        thing.Add<BoxCollider>(Vec3(0.5f));
        // Slightly larger than the solid box and on a child object, so it reaches the neighbours,
        // and what it meets is reported to the parent that has the body.
        thing.AddChild("Reach").Add<BoxCollider>(Vec3(0.6f)).SetTrigger(true);
        thing.Add<Body>();
        things.push_back(&thing.Add<StayCount>());
    }
    const auto start = std::chrono::steady_clock::now();
    player.Frames(kFrames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The time is printed and not checked, because it depends on the machine.
    std::printf("%d things in a pile: %.1f ms a frame\n", kThings, seconds * 1000 / kFrames);
    EXPECT_TRUE(std::ranges::all_of(things, [](const StayCount* thing) { return thing->stays > 0; }));
}

/// Keeps its object moving by a centimetre to and fro, so that its colliders are looked at in every step.
class Fidget : public Component {
public:
    // std::exchange gives the old direction and stores the opposite one, so the moves are +0.01,
    // -0.01, +0.01 and so on. The object stays within a centimetre of its start.
    void OnUpdate() override { GetObject().SetPosition(Position() + kRight * (std::exchange(way, -way) * 0.01f)); }

private:
    float way = 1;
};

TEST(PlayEngine, AMovingTriggerMeetsSceneryThatIsMovedToItAddedOrSwitchedBackOn) {
    Player player = Player::InScene(BuildYard);
    Object& root = Scene::Root();
    Object& probe = root.AddChild("Probe", {-20, 1, 20});
    probe.Add<SphereCollider>(0.5f).SetTrigger(true);
    probe.Add<Body>(true);
    probe.Add<Fidget>();
    const TriggerLog& log = probe.Add<TriggerLog>();
    Object& pillar = root.AddChild("Pillar", {-20, 1, 26});
    Collider& pillarCollider = pillar.Add<BoxCollider>(Vec3(0.4f, 2, 0.4f));
    player.Frames(10);

    // From afar to the probe; switched off, which tells nothing, and on again; a crate put there; the pillar taken
    // away.
    pillar.SetPosition({-20, 1, 20.6f});
    player.Frames(3);
    // Switching the collider off sends no exit, so switching it on again is told as a second
    // entry. The one exit in the list comes from moving the pillar away while it is on.
    pillarCollider.SetEnabled(false);
    player.Frames(3);
    pillarCollider.SetEnabled(true);
    player.Frames(3);
    root.AddChild("Crate", {-19.5f, 1, 20}).Add<BoxCollider>(Vec3(0.5f));
    player.Frames(3);
    pillar.SetPosition({-20, 1, 30});
    player.Frames(3);
    // The pillar at z = 20.6 has its near face at 20.4, inside the probe's reach of 0.5, and so
    // gives the first entry.
    EXPECT_EQ(log.events, "+Pillar +Pillar +Crate -Pillar ");
}

TEST(PlayEngine, RaysOverlapsAndSphereCastsFindAMovingTriggerWhereItHasGone) {
    Player player = Player::InScene(BuildYard);
    Object& probe = Scene::Root().AddChild("Probe", {-20, 1, 20});
    Collider& sphere = probe.Add<SphereCollider>(0.5f);
    sphere.SetTrigger(true);
    probe.Add<Body>(true);
    player.Frames(2);
    // No frame is played between this move and the searches, so they must take the new place into
    // account at once.
    probe.SetPosition({-14, 1, 20});

    // Asks the same question three ways, by ray, swept sphere and overlap, and returns the answers
    // in that order, so a failure shows which of them differs.
    const auto finds = [&](Vec3 at, Physics::Triggers triggers) {
        const Ray down{at + kUp * 3.0f, -kUp};
        const auto hit = Physics::Raycast(down, 5, Physics::kDefaultLayers, triggers);
        const auto swept = Physics::SphereCast(down, 0.2f, 5, Physics::kDefaultLayers, triggers);
        const auto near = Physics::OverlapSphere(at, 0.2f, Physics::kDefaultLayers, triggers);
        return std::vector<bool>{hit && hit->collider.Get() == &sphere, swept && swept->collider.Get() == &sphere,
                                 std::ranges::find(near, &sphere) != near.end()};
    };
    const struct {
        Vec3 at;
        Physics::Triggers triggers;
        bool found;
    } cases[] = {{{-14, 1, 20}, Physics::Triggers::Hit, true},
                 {{-20, 1, 20}, Physics::Triggers::Hit, false},
                 {{-14, 1, 20}, Physics::Triggers::Ignore, false}};
    for (const auto& [at, triggers, found] : cases) {
        EXPECT_EQ(finds(at, triggers), std::vector<bool>(3, found)) << at.x << (found ? " found" : " not found");
    }
}

TEST(PlayEngine, RaysCastTogetherHitWhatEachWouldHitAlone) {
    Player player = Player::InScene(BuildYard);
    Object& root = Scene::Root();
    root.AddChild("Ball", {2, 1, 6}).Add<SphereCollider>(0.8f);
    root.AddChild("Zone", {0, 1, 6}).Add<BoxCollider>(Vec3(3)).SetTrigger(true);
    const auto mesh = std::make_shared<Mesh>();
    mesh->AddBox({}, {1, 2, 1});
    root.AddChild("Pillar", {-2, 1, 7}, {0, 30, 0}).Add<MeshCollider>(mesh);
    player.Frames(2);

    // From round the steps, the ball, the pillar and the crate, some from inside the ball; then spread far apart.
    RandomStream random(7);
    // The near spread puts many rays among the same few things, and the far one scatters them over
    // the yard.
    for (const float spread : {4.0f, 40.0f}) {
        for (const Physics::Triggers triggers : {Physics::Triggers::Hit, Physics::Triggers::Ignore}) {
            std::vector<Ray> rays;
            std::vector<float> distances;
            for (int i = 0; i < 200; ++i) {
                const Vec3 from{random.Range(-spread, spread), random.Range(0.0f, 3.0f), 6 + random.Range(-3.0f, 3.0f)};
                rays.push_back(
                    {from, {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}});
                distances.push_back(random.Range(0.1f, 4.0f));
            }
            // Two special rays join the random ones: one that starts at the very centre of the
            // ball, and one with no direction at all.
            rays.push_back({{2, 1, 6}, kRight});
            distances.push_back(3);
            rays.push_back({{0, 1, 6}, {}});
            distances.push_back(3);
            const auto together = Physics::RaycastEach(rays, distances, Physics::kDefaultLayers, triggers);
            int hits = 0;
            for (size_t i = 0; i < rays.size(); ++i) {
                const auto alone = Physics::Raycast(rays[i], distances[i], Physics::kDefaultLayers, triggers);
                // This has to hold before the details are compared, since the lines below read
                // both results.
                ASSERT_EQ(bool(together[i]), bool(alone)) << "ray " << i << " spread " << spread;
                if (alone) {
                    ++hits;
                    EXPECT_EQ(together[i]->collider.Get(), alone->collider.Get()) << "ray " << i;
                    EXPECT_FLOAT_EQ(together[i]->distance, alone->distance) << "ray " << i;
                }
            }
            // Two rays that both miss agree trivially, so some hits are required among the 202.
            EXPECT_GT(hits, 20);
        }
    }
}

TEST(PlayEngine, RaysAndOverlapsFindSceneryWhereItIsAfterMuchOfItCameWentAndMoved) {
    Player player = Player::InScene(BuildYard);
    // A field of posts up in the air, where nothing else is; enough of them come and go that the searches' trees are
    // built anew several times.
    constexpr int kSide = 16;
    std::vector<Collider*> posts;
    for (int i = 0; i < kSide * kSide; ++i) {
        // A grid with 1.5 between posts: number 17 is in column 1 and row 1, at x = -28.5 and z =
        // -28.5.
        Object& post = Scene::Root().AddChild("Post", {-30 + (i % kSide) * 1.5f, 20, -30 + (i / kSide) * 1.5f});
        posts.push_back(&post.Add<BoxCollider>(Vec3(0.5f)));
    }
    player.Frames(2);
    RandomStream random(5);
    for (int round = 0; round < 6; ++round) {
        for (Collider* post : posts) {
            // 0 switches the post on or off and 1 shifts it along x by up to 0.4. The other
            // numbers leave it alone, so changed and unchanged posts are mixed in every round.
            const int deed = random.Range(0, 4);
            if (deed == 0) {
                post->SetEnabled(!post->IsEnabled());
            } else if (deed == 1) {
                post->GetObject().SetPosition(post->GetObject().Position() + Vec3(random.Range(-0.4f, 0.4f), 0, 0));
            }
        }
        player.Frames(2);
        for (Collider* post : posts) {
            const Vec3 at = post->GetObject().Position();
            const auto hit = Physics::Raycast({at + kUp * 2.0f, -kUp}, 3);
            const auto near = Physics::OverlapSphere(at, 0.1f);
            const bool found = std::ranges::find(near, post) != near.end();
            // Checks both directions: a post that is on must be found where it stands now, and one
            // that is off must be missed by the ray and the overlap alike.
            ASSERT_EQ(hit && hit->collider.Get() == post, post->IsEnabled()) << "round " << round;
            ASSERT_EQ(found, post->IsEnabled()) << "round " << round;
        }
    }
}

TEST(PlayEngine, FurnitureHiddenWithItsRoomStillStandsInTheWay) {
    Player player = Player::InScene(BuildYard);
    Object& room = Scene::Root().AddChild("Room");
    Object& bed = room.AddChild("Bed", {-10, 0, -10});
    bed.Add<NavObstacle>(Vec3(3, 1, 0.6f), Vec3(0, 0.5f, 0));
    Object& sofa = room.AddChild("Sofa", {10, 0, -10});
    sofa.Add<NavObstacle>(Vec3(3, 1, 0.6f), Vec3(0, 0.5f, 0));
    player.Wait(0.5f);
    ASSERT_TRUE(IsInTheWay(bed) && IsInTheWay(sofa));

    // The version tells whether the walkable mesh was made again. Hiding a room and showing it
    // must leave it as it is.
    const int version = NavWorld::Current().Version();
    room.SetActive(false);
    player.Frames(2);
    room.SetActive(true);
    player.Wait(0.5f);
    EXPECT_EQ(NavWorld::Current().Version(), version) << "nothing was rebuilt";
    EXPECT_TRUE(IsInTheWay(bed) && IsInTheWay(sofa));

    // Taken away while the room is hidden, they are gone from the way.
    room.SetActive(false);
    player.Frames(2);
    // Switched off in its own right, unlike the hiding that comes from its parent, so it no longer
    // blocks the way. The sofa is destroyed instead, to cover both ways of taking furniture away.
    bed.SetActive(false);
    sofa.Destroy();
    player.Frames(2);
    EXPECT_FALSE(IsInTheWay(bed));
    // The sofa is gone, so an empty object at its place stands in for the position that the path
    // is asked about.
    EXPECT_FALSE(IsInTheWay(Scene::Root().AddChild("WhereTheSofaWas", {10, 0, -10})));
}

TEST(PlayEngine, AWayRoundFurnitureSeesWhatStandsThereNowThroughEveryComingAndGoing) {
    Player player = Player::InScene(BuildYard);
    // Both on one tile of the mesh, so that it is made again with each.
    Object& bed = Scene::Root().AddChild("Bed", {-25, 0, -20});
    Object& sofa = Scene::Root().AddChild("Sofa", {-21, 0, -20});
    // Both start hidden, so the steps begin with a free floor.
    for (Object* thing : {&bed, &sofa}) {
        thing->Add<NavObstacle>(Vec3(3, 1, 0.6f), Vec3(0, 0.5f, 0));
        thing->SetActive(false);
    }
    // Leads through bed, both, sofa, neither, bed, both, sofa and both. Arrangements come back
    // after others have been in between, and a mesh left over from an earlier one would be
    // noticed.
    const struct {
        Object* thing;
        bool shown;
    } steps[] = {{&bed, true}, {&sofa, true}, {&bed, false}, {&sofa, false},
                 {&bed, true}, {&sofa, true}, {&bed, false}, {&bed, true}};
    for (const auto& [thing, shown] : steps) {
        thing->SetActive(shown);
        player.Wait(0.5f);
        // Both are checked after each step, so a change to one must not disturb the other.
        EXPECT_EQ(IsInTheWay(bed), bed.IsActive()) << thing->name << (shown ? " shown" : " hidden");
        EXPECT_EQ(IsInTheWay(sofa), sofa.IsActive()) << thing->name << (shown ? " shown" : " hidden");
    }
}

TEST(PlayEngine, WhatADestroyedObjectHadPendingNeverFires) {
    Player player = Player::InScene(BuildYard);
    Object& crate = player.Find("Crate");
    bool fired = false;
    // A routine, a delayed call and a tween are all due at half a second. The crate goes at a
    // quarter, and the second played after that takes the time well past the moment at which they
    // would have set the flag.
    crate.Get<Body>()->Start(SetLater(fired));
    crate.Get<Body>()->After(0.5f, [&] { fired = true; });
    Tween::Scale(crate, Vec3(2), 0.5f).Then([&] { fired = true; });
    player.Wait(0.25f);
    crate.Destroy();
    player.Wait(1);
    EXPECT_FALSE(fired);
}

TEST(PlayEngine, ASprayFillsTheBucketAndAWipeCleansTheBoard) {
    Player player = Player::InScene(BuildYard);
    const Bucket& bucket = *player.Find("Bucket").Get<Bucket>();
    player.WalkTo(Vec3(-12, 0, 1))
        .AimAt(Vec3(-14, 1.5f, 6))
        .Press("Spray")
        .Wait(0.4f)
        .Picture("engine_spray")
        .Wait(1.5f);
    EXPECT_EQ(bucket.drops.size(), 60u) << "every drop falls into the bucket";
    for (const Vec3& drop : bucket.drops) {
        EXPECT_NEAR(drop.y, 0.8f, 0.01f);
    }
    // The waits since the press add up to 1.9 seconds and a drop lives for 2, so the drops ended
    // by landing and not by age.
    EXPECT_TRUE(player.Find("Nozzle").Get<Particles>()->InFlight().empty()) << "a drop that hits ends there";

    const DirtyBoard& board = *player.Find("Board").Get<DirtyBoard>();
    EXPECT_EQ(board.DirtyTexels(), kMaskSize * kMaskSize);
    player.WalkTo(Vec3(-8, 0, 4)).Picture("engine_dirty");
    for (const float x : {-8.5f, -8.0f, -7.5f}) {
        // The aim is at z = 5.95, the board's front face. From z = 4 it is within the 3 units that
        // Walker::Throw reaches.
        player.AimAt(Vec3(x, 1.2f, 5.95f)).Click();
    }
    const int wiped = kMaskSize * kMaskSize - board.DirtyTexels();
    // Three full discs would be about 339 texels, and the limits of 300 and 360 leave room for how
    // the circles fall on the grid.
    EXPECT_GT(wiped, 3 * 100) << "three wipes of a brush of about 113 texels, a little overlapping";
    EXPECT_LT(wiped, 3 * 120);
    player.Picture("engine_wiped");
}

TEST(PlayEngine, AVideoPlaysLoopsPausesAndStopsWithItsScreen) {
    Player player = Player::InScene(BuildYard);
    // Kept from before the first play, to show at the end that the video was drawn on another
    // material and that stopping puts this one back.
    const auto authored = player.Find("Screen").Get<MeshRenderer>()->material;
    // Its pictures are painted only once the screen has been drawn.
    player.WalkTo(Vec3(-11, 0, 6)).AimAt("Screen").Press("Play").Wait(0.5f).Picture("engine_video_first");
    player.Frames(2).Picture("engine_video");
    VideoPlayer& video = *player.Find("Screen").Get<VideoPlayer>();
    const AudioSource& sound = *player.Find("Screen").Get<AudioSource>();
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_GT(video.PaintedFrames(), 0) << "pictures are painted while the screen is seen";
    player.Wait(2);
    EXPECT_TRUE(video.IsPlaying()) << "it loops";
    // After about 2.5 seconds of a clip 2 seconds long, the time has started over and is near 0.5.
    EXPECT_LT(video.Time(), 1);

    player.Press("Pause");
    const float held = video.Time();
    player.Wait(1);
    EXPECT_EQ(video.Time(), held);
    EXPECT_TRUE(sound.paused);
    player.Press("Play").Wait(0.5f);
    EXPECT_GT(video.Time(), held);

    player.Press("Stop");
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(player.Find("Screen").Get<MeshRenderer>()->material, authored);

    player.Press("Play").Wait(0.2f);
    // Held as a reference that turns empty when its object is destroyed, so it can be asked after
    // the screen is gone.
    const Ref<AudioSource> heard = player.Find("Screen").Get<AudioSource>();
    EXPECT_TRUE(heard->IsPlaying());
    player.Find("Screen").Destroy();
    player.Wait(0.2f);
    EXPECT_FALSE(heard) << "its sound went with it";
    EXPECT_FALSE(authored->texture) << "the screen's own material never showed the video";
}

TEST(PlayEngine, ASharedMaterialEditedInOneSceneIsAsAuthoredInTheNext) {
    Player player = Player::InScene(BuildYard);
    // The same finish as the yard's screen, so this yields the very material that the screen
    // wears. The next check relies on it.
    const kit::Finish finish{kit::Surface::Plain, Color::Hex(0x20252b)};
    kit::SurfaceMaterial(finish)->color = Color::Hex(0xff00ff);
    EXPECT_EQ(player.Find("Screen").Get<MeshRenderer>()->material->color, Color::Hex(0xff00ff));

    Scene::Register("Again", BuildYard);
    // The yard the player began in has index 0, so the newly registered scene is 1. The frames
    // after it let the change take place.
    Scene::Load(1);
    player.Frames(2);
    EXPECT_EQ(Scene::CurrentName(), "Again");
    EXPECT_EQ(player.Find("Screen").Get<MeshRenderer>()->material->color, Color::Hex(0x20252b));
    EXPECT_EQ(kit::SurfaceMaterial(finish)->color, Color::Hex(0x20252b));
}

TEST(PlayEngine, TheViewTurnsByTheMousesDistanceWhateverTheFrameTime) {
    Player player = Player::InScene(BuildYard);
    const Object& eye = player.Find("Player/Eye");
    for (const float seconds : {1.0f / 60, 1.0f / 20, 1.0f / 8}) {
        const float before = eye.WorldEuler().y;
        // 200 pixels in all, in moves of 10 spread over four frames.
        for (int frame = 0; frame < 4; ++frame) {
            for (int move = 0; move < 5; ++move) {
                // Five moves of 10 in each of four frames make 200 pixels, whatever the length of
                // a frame.
                Input::Push(
                    {.type = InputEvent::Type::MouseMove, .position = Input::MousePosition(), .delta = {10, 0}});
            }
            player.GetEngine().Step(seconds);
        }
        // One more frame without any input: the last movement must be used up and not be applied
        // twice.
        player.GetEngine().Step(seconds);
        // DeltaAngle takes the short way round, so a turn past 360 degrees does not upset the
        // difference.
        EXPECT_NEAR(DeltaAngle(before, eye.WorldEuler().y), 200 * Touchpad::kDegreesPerPixel, 0.01f)
            << "at frames of " << seconds << " s";
    }
}

TEST(PlayEngine, TheSameSeedPlaysTheSameGame) {
    const std::vector<Vec3> first = PlayAWhile(7);
    // The places must be equal to the last bit. The other seed has to differ, or equality would
    // say nothing about the seed.
    EXPECT_EQ(PlayAWhile(7), first);
    EXPECT_NE(PlayAWhile(8), first);
}
