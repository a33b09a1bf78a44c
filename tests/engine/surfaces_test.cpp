/*
 * Builds small scenes, lets the engine draw them into a 320 by 180 picture, and judges materials,
 * masks, video screens and signs by the colours read back from it; a spray of particles is judged
 * by the hits it reports. The fixture sets a red board before a blue background, so the middle
 * pixel tells the board, what is laid over it, and a miss apart. A change to a material, clip or
 * look shows in the next capture, so a test captures again after each change it wants to judge.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/video.h"
#include "engine/ui/graphic.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A flat board straight ahead of a camera at the origin, filling the middle of the picture.
class Surfaces : public testing::Test {
protected:
    // The engine is a member and exists before this body runs, so the scene can be filled here.
    Surfaces() {
        Camera& camera = Scene::Create("Camera").Add<Camera>();
        camera.background = Color{0, 0, 1};
        auto mesh = std::make_shared<Mesh>();
        mesh->AddBox({}, {4, 3, 0.1f});
        board = &Scene::Root().AddChild("Board", Vec3(0, 0, 4)).Add<MeshRenderer>(mesh);
        board->material = std::make_shared<Material>();
        board->material->color = kRed;
        // Unlit, so the colour in the picture is the material's own and does not depend on lights.
        board->material->unlit = true;
    }

    // Captures a new picture at each call and reads its centre, half of 320 by 180.
    Color Middle() { return engine.Capture().At(160, 90); }

    Engine engine{{.width = 320, .height = 180}};
    MeshRenderer* board;
};

TEST_F(Surfaces, AMaskRewrittenByCodeShowsTheOverlayWhereItIsGreen) {
    auto dirt = std::make_shared<Material>();
    dirt->color = kGreen;
    const auto mask = Texture::Blank(8, 8);
    board->material->overlay = dirt;
    board->material->overlayMask = mask;
    // The mask is still blank, so the overlay does not show and the board is red.
    EXPECT_GT(Middle().r, 0.9f);

    Pixels& pixels = mask->EditPixels();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            pixels.Set(x, y, kGreen);
        }
    }
    // Names the rows that were rewritten, here the full height of 8, so that the texture takes
    // over the edited pixels.
    mask->Changed(0, 8);
    EXPECT_GT(Middle().g, 0.9f);
    EXPECT_LT(Middle().r, 0.1f);

    const Pixels texels = mask->ReadTexels();
    int green = 0;
    // A texel has four bytes, and the walk begins at 1 to look at the green one of each. All 8 by
    // 8 texels must have it set, which gives 64.
    for (size_t i = 1; i < texels.bytes.size(); i += 4) {
        green += texels.bytes[i] > 0;
    }
    EXPECT_EQ(green, 64);
    EXPECT_EQ(Texture::Painted(2, 2, [](Vec2) { return kRed; })->ReadTexels().At(1, 1), kRed);
}

TEST_F(Surfaces, AnEmissionTextureLightsWhereItIsBright) {
    // With a black colour of its own, whatever the lit board shows must come from its emission.
    // White emission through a green texture leaves just green.
    board->material->color = Color{0, 0, 0};
    board->material->unlit = false;
    board->material->emission = Color{1, 1, 1};
    board->material->emissionTexture = Texture::Painted(4, 4, [](Vec2) { return kGreen; });
    const Color shown = Middle();
    EXPECT_GT(shown.g, 0.9f);
    EXPECT_LT(shown.r, 0.1f);
}

struct Catcher : Component, ParticleHitHandler {
    void OnParticleHits(Particles& effect, std::span<const Vec3> points) override {
        from = &effect;
        // The points are copied, as a span does not own what it shows.
        for (const Vec3& point : points) {
            hits.push_back(point);
        }
    }
    Particles* from = nullptr;
    std::vector<Vec3> hits;
};

TEST(ParticleHits, ASprayEndsOnABoxAndItsHandlerHearsWhere) {
    Engine engine{{}};
    Object& box = Scene::Root().AddChild("Box", Vec3(0, 0, 3));
    Catcher& catcher = box.Add<Catcher>();
    // The collider sits on a child while the handler sits on the parent, so a hit has to find its
    // way up to it.
    box.AddChild("Side").Add<BoxCollider>(Vec3(2, 2, 0.2f));
    Object& nozzle = Scene::Root().AddChild("Nozzle");
    // Points the nozzle's up axis along +z, towards the box. That is the axis the spray leaves by.
    nozzle.SetRotation(LookRotation({0, -1, 0}, {0, 0, 1}));
    Particles& spray = nozzle.Add<Particles>(Particles::Style{
        .burst = 50, .lifetime = 2, .speed = 10, .spreadDegrees = 5, .hitLayers = Physics::kDefaultLayers});
    spray.Play();
    // 30 steps of 0.02 make 0.6 seconds, enough for 6 units at speed 10. The lifetime of 2 is not
    // reached, so the particles that are gone were ended by the box and not by age.
    for (int i = 0; i < 30; ++i) {
        engine.Step(0.02f);
    }
    EXPECT_EQ(catcher.from, &spray);
    EXPECT_EQ(catcher.hits.size(), 50u);
    for (const Vec3& hit : catcher.hits) {
        // The side is 0.2 thick around z = 3, so its near face lies at 2.9.
        EXPECT_NEAR(hit.z, 2.9f, 0.01f);
    }
    EXPECT_TRUE(spray.InFlight().empty());
}

TEST_F(Surfaces, AVideoPaintsItsScreenWithSoundAndStopsWithIt) {
    auto clip = std::make_shared<VideoClip>();
    clip->length = 1;
    clip->loop = true;
    clip->width = clip->height = 4;
    clip->soundtrack = "click";
    // Paints 4 by 4 pixels green in the first half second and white in the second. The red channel
    // thus tells which half is on the screen.
    clip->paint = [](float seconds, Pixels& picture) {
        for (int i = 0; i < 16; ++i) {
            picture.Set(i % 4, i / 4, seconds < 0.5f ? kGreen : Color{1, 1, 1});
        }
    };
    VideoPlayer& player = board->GetObject().Add<VideoPlayer>();
    player.clip = clip;
    // High enough that steps of 0.1 seconds are not held back by the limit on frames.
    player.maxFrameRate = 1000;
    const auto authored = board->material;

    Middle();
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // The player puts a material of its own on the board, which leaves the authored one untouched
    // for others that share it.
    EXPECT_NE(board->material, authored);
    engine.Step(0.1f);
    EXPECT_GT(Middle().g, 0.9f);
    EXPECT_LT(Middle().r, 0.1f);
    EXPECT_TRUE(board->GetObject().Get<AudioSource>()->IsPlaying());
    // Five more steps bring the clip from 0.1 to 0.6 seconds, into its white half.
    for (int i = 0; i < 5; ++i) {
        engine.Step(0.1f);
        Middle();
    }
    EXPECT_GT(Middle().r, 0.9f);
    // Six more make 1.2 seconds. The clip is 1 long and loops, so it stands at about 0.2.
    for (int i = 0; i < 6; ++i) {
        engine.Step(0.1f);
    }
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_LT(player.Time(), 0.5f);

    player.Pause();
    const float held = player.Time();
    engine.Step(0.1f);
    EXPECT_EQ(player.Time(), held);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());

    player.Stop();
    EXPECT_EQ(board->material, authored);
    EXPECT_FALSE(board->GetObject().Get<AudioSource>()->IsPlaying());

    player.Play();
    // Destroyed while it plays, without a Stop. The pointer to the authored material is still held
    // here, so the test can see that no picture was left on it.
    board->GetObject().Destroy();
    engine.Step();
    EXPECT_FALSE(authored->texture);
}

} // namespace

namespace {

TEST_F(Surfaces, AFilmedClipShowsItsSetAndTakesItAwayWhenItStops) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Green room";
    clip->length = 1;
    clip->width = clip->height = 16;
    clip->camera = {{0, 0, -3}, {}};
    clip->buildSet = [](Object& set) {
        auto wall = std::make_shared<Mesh>();
        wall->AddBox({}, {20, 20, 0.1f}, kGreen);
        set.AddChild("Wall", Vec3(0, 0, 2)).Add<MeshRenderer>(wall);
    };
    // Starts below zero, so that an act called with a time of 0 still counts as called.
    float acted = -1;
    clip->act = [&acted](Object&, float seconds) { acted = seconds; };
    VideoPlayer& player = board->GetObject().Add<VideoPlayer>();
    player.clip = clip;

    Middle();
    player.Play();
    engine.Step(0.1f);
    EXPECT_GE(acted, 0);
    EXPECT_TRUE(Scene::Root().Find("Green room set"));
    const Color shown = Middle();
    EXPECT_GT(shown.g, 0.5f);
    EXPECT_LT(shown.r, 0.2f);

    player.Stop();
    // The set goes at the end of a frame, so a step has to pass before it can no longer be found.
    engine.Step();
    EXPECT_FALSE(Scene::Root().Find("Green room set"));
}

} // namespace

namespace {

/// How many pixels of the picture's left or right half are close to this colour.
int CountOf(const Pixels& picture, bool rightHalf, Color color) {
    // The left half runs from 0 to width / 2 and the right half from there to the width. The
    // differences of the three channels are summed and must stay below 0.15, which leaves out
    // pixels blended at the edges of letters.
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = rightHalf ? picture.width / 2 : 0; x < (rightHalf ? picture.width : picture.width / 2); ++x) {
            const Color seen = picture.At(x, y);
            count += std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 0.15f;
        }
    }
    return count;
}

TEST_F(Surfaces, SignsWearOneLookInPlaceOfTheirOwnColoursUntilItIsSwapped) {
    constexpr Color kWhite{1, 1, 1};
    constexpr Color kYellow{1, 1, 0};
    std::vector<Text*> signs;
    for (const float x : {-1.0f, 1.0f}) {
        // Each sign is 1.8 wide around x = -1 or 1, so it stays within its own half of the
        // picture. At z = 3.9 it stands just before the board, whose near face is at 3.95.
        Object& sign = AddWorldCanvas(Scene::Root(), "Sign", {x, 0, 3.9f}, {1.8f, 1.2f});
        signs.push_back(&AddRect(sign, "Words", Place::Fill()).Add<Text>("MOTEL", 80, kWhite));
    }
    // Both signs share this one look. Swapping it on one sign below must not change the other.
    const auto day = std::make_shared<const TextLook>(TextLook{.face = kGreen});
    for (Text* sign : signs) {
        sign->look = day;
    }
    Pixels picture = engine.Capture();
    for (const bool right : {false, true}) {
        EXPECT_GT(CountOf(picture, right, kGreen), 40) << "the sign on the " << (right ? "right" : "left");
        EXPECT_EQ(CountOf(picture, right, kWhite), 0);
    }

    // The night's look comes in one swap, outline and all; a sign that takes it off shows its own colour again.
    const auto night =
        std::make_shared<const TextLook>(TextLook{.face = kYellow, .outline = kWhite, .outlineWidth = 10});
    signs[0]->look = night;
    signs[1]->look = nullptr;
    picture = engine.Capture();
    EXPECT_GT(CountOf(picture, false, kYellow), 40);
    EXPECT_GT(CountOf(picture, false, kWhite), 20) << "the outline";
    EXPECT_EQ(CountOf(picture, false, kGreen), 0);
    EXPECT_GT(CountOf(picture, true, kWhite), 40);
    EXPECT_EQ(CountOf(picture, true, kGreen), 0);
}

} // namespace
