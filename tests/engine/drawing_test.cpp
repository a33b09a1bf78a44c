/*
 * Draws small scenes and checks them in two ways: by the colours of captured pixels, and by the
 * draws and triangles counted for the last frame. The fixture's tests capture through the engine.
 * The loading picture and frame tests drive a renderer of their own on an offscreen window, to see
 * when a frame must be redrawn and when textures are painted. The sky and scenery tests build
 * closed rooms from slabs and compare the counts with one slab moved or switched off. The scene
 * and the graphics settings are reached through static calls, so an engine must exist before
 * anything is put into the scene.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace {

// Has no green, so any green in a pixel comes from something else, such as the fog or an
// uncoloured wall.
constexpr Color kRed{1, 0, 0};
/// One draw of one triangle puts the world's picture on the screen.
constexpr int kPresenting = 1;

class Drawing : public testing::Test {
protected:
    // The body runs after `engine` has been constructed, which gives it a scene to fill. The eye
    // is at height 2 and looks along +z, so things put at y = 2 with a positive z show up in the
    // middle of the picture. The black background adds no colour of its own.
    Drawing() {
        Camera& camera = Scene::Create("Camera").Add<Camera>();
        camera.background = Color{0, 0, 0};
        camera.GetObject().SetPosition({0, 2, 0});
    }

    static std::shared_ptr<Mesh> Box(Vec3 size, Color color = {}) {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddBox({}, size, color);
        return mesh;
    }
    static MeshRenderer& Put(std::shared_ptr<Mesh> mesh, Vec3 position) {
        return Scene::Root().AddChild("Thing", position).Add<MeshRenderer>(std::move(mesh));
    }
    // The centre of the 320 x 180 picture. Each call captures a new frame, so the statistics read
    // after it belong to that frame.
    Color Middle() { return engine.Capture().At(160, 90); }

    Engine engine{{.width = 320, .height = 180}};
};

TEST_F(Drawing, RepeatsShareADrawAndWhatIsHiddenIsNotDrawn) {
    const auto crate = Box(Vec3(1), kRed);
    for (int i = -2; i <= 2; ++i) {
        Put(crate, {float(i), 2, 10});
        // Behind the eye. These five must not be counted, which is why 5 * 12 triangles are
        // expected below and not 10 * 12.
        Put(crate, {float(i), 2, -10});
    }
    EXPECT_GT(Middle().r, 0.5f);
    EXPECT_EQ(Graphics::LastFrame().draws, 1 + kPresenting);
    // A box has 12 triangles. The five visible crates share one mesh, so they need a single draw,
    // and presenting adds one draw and one triangle.
    EXPECT_EQ(Graphics::LastFrame().triangles, 5 * 12 + kPresenting);

    // Stands between the eye and the crates and is wide enough to cover all five, so only its own
    // 12 triangles are left.
    MeshRenderer& wall = Put(Box({8, 4, 0.2f}), {0, 2, 5});
    EXPECT_GT(Middle().g, 0.5f);
    EXPECT_EQ(Graphics::LastFrame().triangles, 12 + kPresenting);

    // Now behind the crates, so the middle shows pure red again.
    wall.GetObject().SetPosition({0, 2, 15});
    EXPECT_EQ(Middle().g, 0);
}

TEST_F(Drawing, OnlyWhatReachesIntoTheFogTakesItsColour) {
    // Two, so that one draw shows both.
    const auto block = Box(Vec3(40), kRed);
    MeshRenderer& far = Put(block, {0, 2, 350});
    Put(block, {80, 2, 350});
    const Color fogged = Middle();
    EXPECT_GT(fogged.g, 0.4f) << "far off, the fog's blue and green show";
    far.material = std::make_shared<Material>(Material{.fog = false});
    EXPECT_LT(Middle().g, 0.1f) << "a material without fog keeps its colour";

    far.material = nullptr;
    // Only this block comes nearer; the other stays at 350 in the fog with the same mesh and
    // material. Whether fog applies therefore has to be decided for each block, not for the mesh
    // as a whole.
    far.GetObject().SetPosition({0, 2, 40});
    const Color near = Middle();
    far.material = std::make_shared<Material>(Material{.fog = false});
    EXPECT_EQ(Middle(), near) << "what is nearer than the fog begins shows as it would without it";
}

TEST_F(Drawing, SceneryTakesTheFogWhereItsFarthestPieceReachesIt) {
    // One mesh, near at the side and far off in the middle: once it has stood still, it is scenery.
    auto mesh = std::make_shared<Mesh>();
    mesh->AddBox({-12, 0, 20}, Vec3(6), kRed);
    // The far box fills the middle. If the near one at z = 20 decided for the whole mesh, the
    // middle would stay red without fog.
    mesh->AddBox({0, 0, 350}, Vec3(40), kRed);
    Put(mesh, {0, 2, 0});
    // Gives the mesh time to count as still; the test depends on it being treated as scenery when
    // captured.
    for (int frame = 0; frame < 40; ++frame) {
        engine.Step();
    }
    EXPECT_GT(Middle().g, 0.4f) << "its far part shows the fog's blue and green";
}

TEST_F(Drawing, ARoofShadesTheGroundUntilItIsGone) {
    Put(Box({40, 0.1f, 40}), {0, 0, 0});
    MeshRenderer& roof = Put(Box({30, 0.2f, 30}), {0, 4, 0});
    // This pixel shows the ground, which reaches 20 m from the eye to each side. The roof above
    // reaches 15 m, and switching it off is the only change between the two captures.
    const float shaded = engine.Capture().At(160, 20).r;
    roof.SetActive(false);
    EXPECT_GT(engine.Capture().At(160, 20).r, shaded + 0.2f);
}

TEST_F(Drawing, TheInterfaceShowsModelsAndOtherCamerasAndKeepsToItsMasks) {
    Object& mask = AddRect(AddCanvas(Scene::Root(), "Screen"), "Mask", Place::Sized(200, 200));
    mask.Add<Mask>();
    Image& image = AddRect(mask, "Picture", Place::Sized(700, 700)).Add<Image>();
    image.sprite = Sprite::OfModel("crate", [](Object& model) { model.Add<MeshRenderer>(Box(Vec3(1), kRed)); });
    EXPECT_GT(Middle().r, 0.5f);
    // Thirty pixels right of the middle is beyond the 200-unit mask, so the 700-unit picture has
    // to be cut off there.
    EXPECT_EQ(engine.Capture().At(190, 90).r, 0);

    Camera& watcher = Scene::Create("Watcher").Add<Camera>();
    // This camera draws into a texture, not onto the screen. The sprite then shows that texture,
    // and the exact comparison below allows no tint or lighting on the way.
    watcher.target = Texture::Target(64, 64);
    watcher.background = Color{0, 1, 0};
    image.sprite = Sprite(watcher.target);
    EXPECT_EQ(Middle(), (Color{0, 1, 0}));
}

TEST_F(Drawing, TheInterfaceTakesADrawForEachLayerOfOneKindAndKeepsWhatLiesOnTop) {
    Object& screen = AddCanvas(Scene::Root(), "Screen");
    std::vector<Object*> cards;
    for (int i = 0; i < 4; ++i) {
        // Cards are 220 wide and 280 apart, so they do not overlap. That is what allows all cards,
        // and then all words, to be drawn together without changing the picture.
        Object& card = AddRect(screen, "Card", Place::At(Anchor::kCenter, {(float(i) - 1.5f) * 280, 0}, {220, 160}));
        card.Add<Image>(Color{0, 0, 1}, Sprite::Rounded(30));
        AddRect(card, "Label").Add<Text>("MWM", 90, Color{1, 1, 1});
        cards.push_back(&card);
    }
    // Over the second card's words.
    Object& note = AddRect(*cards[1], "Note", Place::Sized(100, 80));
    note.Add<Image>(Color{1, 0, 0});

    const Pixels picture = engine.Capture();
    // Leaves out a border of at least one pixel, because pixels at the edge may be only partly
    // covered and would have mixed colours.
    const auto pixelsIn = [&](const Object& object) {
        const Rect rect = object.Get<UiRect>()->ScreenRect();
        std::vector<Color> pixels;
        for (int y = CeilToInt(rect.min.y) + 1; y < int(rect.max.y) - 1; ++y) {
            for (int x = CeilToInt(rect.min.x) + 1; x < int(rect.max.x) - 1; ++x) {
                pixels.push_back(picture.At(x, y));
            }
        }
        return pixels;
    };
    // If the words were drawn together after the note, white letters would show through here.
    EXPECT_TRUE(std::ranges::all_of(pixelsIn(note), [](Color pixel) { return pixel == Color{1, 0, 0}; }));
    // The card is pure blue, so a pixel strong in both red and blue must belong to a white letter.
    EXPECT_TRUE(std::ranges::any_of(pixelsIn(*cards[0]), [](Color pixel) { return pixel.r > 0.9f && pixel.b > 0.9f; }));
    // The cards, all words, and the note.
    EXPECT_EQ(Graphics::LastFrame().draws, kPresenting + 3);
}

} // namespace

namespace {

TEST(LoadingPicture, IsRedrawnOnlyWhenItChangesOrTheWorldShows) {
    Engine engine{{.width = 320, .height = 180}};
    // The window comes before the renderer, which draws with OpenGL and needs a context. Being
    // declared later, the renderer is also destroyed first.
    const Window window({.width = 320, .height = 180, .offscreen = true});
    const std::unique_ptr<Renderer> renderer = Renderer::OpenGl();
    Scene::Create("Camera").Add<Camera>();
    Object& panel = AddRect(AddCanvas(Scene::Root(), "Loading"), "Panel");
    panel.Add<Image>(Color{0.2f, 0.3f, 0.4f});
    Text& words = AddRect(panel, "Words", Place::Sized(200, 40)).Add<Text>("Loading 10%");
    EXPECT_FALSE(renderer->WouldRepeatLastFrame()) << "nothing was drawn yet";
    renderer->DrawFrame([] {});
    EXPECT_TRUE(renderer->WouldRepeatLastFrame());

    words.text = "Loading 40%";
    EXPECT_FALSE(renderer->WouldRepeatLastFrame());
    renderer->DrawFrame([] {});
    EXPECT_TRUE(renderer->WouldRepeatLastFrame());

    // Nothing visible changes, and yet the next frame may not be skipped, or the world behind the
    // panel would never be prepared.
    Graphics::PrepareWorld();
    EXPECT_FALSE(renderer->WouldRepeatLastFrame()) << "the world behind is still to be drawn unseen";
    renderer->DrawFrame([] {});
    // Two frames have been drawn and nothing has moved since, but with the panel gone a repeat can
    // no longer be assumed.
    panel.SetActive(false);
    renderer->DrawFrame([] {});
    EXPECT_FALSE(renderer->WouldRepeatLastFrame()) << "the world shows, and may have moved";
}

TEST(Frames, TheOneBeforeIsShownOnceBeforeAnythingIsDrawnIntoTheWindow) {
    Engine engine{{.width = 320, .height = 180}};
    const Window window({.width = 320, .height = 180, .offscreen = true});
    const std::unique_ptr<Renderer> renderer = Renderer::OpenGl();
    Scene::Create("Camera").Add<Camera>();
    auto crate = std::make_shared<Mesh>();
    crate->AddBox({}, Vec3(0.2f), kRed);
    Scene::Root().AddChild("Crate", {0, 0, 3}).Add<MeshRenderer>(std::move(crate));
    Object& panel = AddRect(AddCanvas(Scene::Root(), "Loading"), "Panel");
    panel.Add<Image>(Color{0.2f, 0.3f, 0.4f});
    panel.SetActive(false);
    // At the lowest quality the world is drawn straight into the window.
    const int quality = std::exchange(Graphics::CurrentSettings().quality, 0);

    int shown = 0;
    // The callback runs inside `DrawFrame`. Zero draws at that moment show that it comes before
    // any drawing of the new frame, and the count of 1 that it is not called twice. The check
    // after the frame makes sure that something was then drawn.
    const auto drawAndCount = [&] {
        shown = 0;
        renderer->DrawFrame([&] {
            ++shown;
            EXPECT_EQ(Graphics::LastFrame().draws, 0);
        });
        EXPECT_GT(Graphics::LastFrame().draws, 0);
        return shown;
    };
    EXPECT_EQ(drawAndCount(), 1) << "the world shows";
    panel.SetActive(true);
    EXPECT_EQ(drawAndCount(), 1) << "the interface hides the world";
    Graphics::PrepareWorld();
    EXPECT_EQ(drawAndCount(), 1) << "the world is drawn unseen behind it";
    Graphics::CurrentSettings().quality = quality;
}

TEST(Frames, WhatThePreparedWorldHoldsOutOfSightIsPaintedBeforeItIsFirstSeen) {
    Engine engine{{.width = 320, .height = 180}};
    const Window window({.width = 320, .height = 180, .offscreen = true});
    const std::unique_ptr<Renderer> renderer = Renderer::OpenGl();
    Object& eye = Scene::Create("Camera");
    eye.Add<Camera>();
    int painted = 0;
    auto crate = std::make_shared<Mesh>();
    crate->AddBox({}, Vec3(0.5f));
    MeshRenderer& behind = Scene::Root().AddChild("Crate", {0, 0, -3}).Add<MeshRenderer>(std::move(crate));
    behind.material = std::make_shared<Material>();
    // The painter is called once for each pixel, 8 * 8 = 64 times, when the texture is first
    // needed and not on this line. The counter therefore tells both when and how often it was
    // painted.
    behind.material->texture = Texture::Painted(8, 8, [&](Vec2) {
        ++painted;
        return kRed;
    });
    Object& panel = AddRect(AddCanvas(Scene::Root(), "Loading"), "Panel");
    panel.Add<Image>(Color{0.2f, 0.3f, 0.4f});

    renderer->DrawFrame([] {});
    EXPECT_EQ(painted, 0) << "a hidden world is not drawn";
    Graphics::PrepareWorld();
    renderer->DrawFrame([] {});
    EXPECT_EQ(painted, 64) << "the crate behind the eye is made ready too";

    panel.SetActive(false);
    // Turns the eye towards -z, where the crate stands.
    eye.SetLocalEuler({0, 180, 0});
    renderer->DrawFrame([] {});
    // Proves that the crate really was drawn. Without this, an unchanged count could simply mean
    // that it was still out of sight.
    EXPECT_GT(Graphics::LastFrame().draws, kPresenting);
    EXPECT_EQ(painted, 64) << "its texture is not painted again when it comes into view";
}

TEST(Frames, ALookPreparedBeforeAnythingWearsItIsPaintedInTheNextFrameAndOnlyThen) {
    Engine engine{{.width = 320, .height = 180}};
    const Window window({.width = 320, .height = 180, .offscreen = true});
    const std::unique_ptr<Renderer> renderer = Renderer::OpenGl();
    Scene::Create("Camera").Add<Camera>();
    int painted = 0;
    // Each texture gets a different size, so the total tells which were painted: 64 for the look,
    // 16 for its overlay and 4 for the mask. Leaving out the mask, for example, would give 80.
    const auto counted = [&](int size) {
        return Texture::Painted(size, size, [&](Vec2) {
            ++painted;
            return kRed;
        });
    };
    auto dirt = std::make_shared<Material>();
    dirt->texture = counted(4);
    auto look = std::make_shared<Material>();
    look->texture = counted(8);
    look->overlay = dirt;
    look->overlayMask = counted(2);

    // No object uses the look yet, so the next frame can learn of it only through this call.
    Graphics::PrepareLook(*look);
    renderer->DrawFrame([] {});
    EXPECT_EQ(painted, 64 + 16 + 4) << "its own texture, its overlay's and the mask";

    auto crate = std::make_shared<Mesh>();
    crate->AddBox({}, Vec3(0.5f));
    Scene::Root().AddChild("Crate", {0, 0, 3}).Add<MeshRenderer>(std::move(crate), look);
    renderer->DrawFrame([] {});
    EXPECT_GT(Graphics::LastFrame().draws, kPresenting);
    EXPECT_EQ(painted, 64 + 16 + 4) << "nothing is painted again when the first crate to wear it comes into view";
}

TEST(Sky, IsNotDrawnWhereTheWallsHideAllOfIt) {
    Engine engine{{.width = 320, .height = 180}};
    Scene::Create("Camera").Add<Camera>().GetObject().SetPosition({0, 2, 0});
    const auto slab = [](Vec3 center, Vec3 size) {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddBox({}, size, Color{0.8f, 0.7f, 0.6f});
        return &Scene::Root().AddChild("Slab", center).Add<MeshRenderer>(mesh).GetObject();
    };
    // Floor, ceiling and four walls close off a room of 12 x 12 x 5 around the eye, leaving no gap
    // for the sky.
    slab({0, -0.1f, 0}, {12, 0.2f, 12});
    slab({0, 5.1f, 0}, {12, 0.2f, 12});
    slab({-6, 2.5f, 0}, {0.2f, 5, 12});
    slab({6, 2.5f, 0}, {0.2f, 5, 12});
    slab({0, 2.5f, -6}, {12, 5, 0.2f});
    Object& front = *slab({0, 2.5f, 6}, {12, 5, 0.2f});
    const auto draws = [&] {
        // Big still things become walls once they have settled.
        for (int frame = 0; frame < 40; ++frame) {
            engine.Step();
            engine.Capture();
        }
        return Graphics::LastFrame().draws;
    };
    const int inside = draws();
    // Moved away and not switched off: the wall still takes its own draw, so the difference of one
    // is the sky's alone.
    front.SetPosition({0, 2.5f, 60});
    EXPECT_EQ(draws(), inside + 1) << "the sky is drawn once the front wall stands far off";
}

TEST(Scenery, ALongSlabThatPassesOverTheEyeIsHiddenByTheCeilingBelowIt) {
    Engine engine{{.width = 320, .height = 180}};
    Scene::Create("Camera").Add<Camera>().GetObject().SetPosition({0, 2, 0});
    const auto slab = [](Vec3 center, Vec3 size) {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddBox({}, size, Color{0.8f, 0.7f, 0.6f});
        return &Scene::Root().AddChild("Slab", center).Add<MeshRenderer>(mesh).GetObject();
    };
    // The room is closed like the one in the sky test, but lower: the ceiling spans heights 3 to
    // 3.2, and the deck starts at 3.5, above it.
    slab({0, -0.1f, 0}, {12, 0.2f, 12});
    Object& ceiling = *slab({0, 3.1f, 0}, {12, 0.2f, 12});
    for (const float x : {-6.0f, 6.0f}) {
        slab({x, 1.5f, 0}, {0.2f, 3, 12});
    }
    for (const float z : {-6.0f, 6.0f}) {
        slab({0, 1.5f, z}, {12, 3, 0.2f});
    }
    // The deck above: its box takes in the eye, so only its own triangles can tell that the ceiling hides them.
    Object& deck = *slab({0, 3.6f, 0}, {100, 0.2f, 40});
    const auto triangles = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            engine.Step();
            engine.Capture();
        }
        return Graphics::LastFrame().triangles;
    };
    // Compared with the count after the deck is switched off. Equal numbers mean that none of the
    // deck's triangles were drawn while the ceiling was there.
    const int withDeck = triangles();
    deck.SetActive(false);
    EXPECT_EQ(triangles(), withDeck) << "the deck is hidden above the ceiling";
    deck.SetActive(true);
    ceiling.SetActive(false);
    // The same comparison without the ceiling, to show that the deck was left out because it was
    // hidden and not because it is never drawn.
    const int open = triangles();
    deck.SetActive(false);
    EXPECT_GT(open, triangles()) << "the deck is drawn once the ceiling is gone";
}

} // namespace
