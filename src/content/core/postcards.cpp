/*
 * Draws two flat pictures, a motel in the desert and a ship at sea, out of rectangles, polygons
 * and emoji. A Painter lays down sky, sun and clouds when it is constructed, and the shapes that
 * follow are placed from the middle of the horizon. Later shapes cover earlier ones, so the order
 * of the calls decides what stands in front.
 */
#include "content/core/postcards.h"

#include "content/kit/palette.h"
#include "content/kit/widgets.h"

namespace {

/// Where the ground meets the sky, from the bottom.
constexpr float kHorizon = 0.42f;

/// Paints shapes that stand on the horizon; x counts from the picture's middle and y up from the horizon.
class Painter {
public:
    Painter(Object& parent, std::string_view name, const Daylight& hour)
        : picture(AddRect(parent, name)), light(hour.light) {
        AddRect(picture, "Sky", {.anchorMin = {0, kHorizon}, .anchorMax = {1, 1}}).Add<Image>(hour.skyTop).bottomColor =
            hour.horizon;
        // The halo starts 45 lower than the sun because it is 200 across against 110: (200 - 110)
        // / 2 = 45 gives both the same centre.
        kit::Disc(picture, "Halo", At(400, hour.sunHeight - 45, 200, 200), hour.sun.WithAlpha(0.18f));
        kit::Disc(picture, "Sun", At(400, hour.sunHeight, 110, 110), hour.sun);
        for (const Vec2& cloud : {Vec2(-470, 290), Vec2(-330, 235), Vec2(520, 330), Vec2(-760, 200), Vec2(780, 250)}) {
            Block(cloud.x, cloud.y, 170, 34, {1, 1, 1, 0.5f}, 17);
            Block(cloud.x + 16, cloud.y + 34, 90, 20, {1, 1, 1, 0.5f}, 10);
        }
    }

    void Ground(Color far, Color near) {
        AddRect(picture, "Ground", {.anchorMin = {0, 0}, .anchorMax = {1, kHorizon}})
            .Add<Image>(far * light)
            .bottomColor = near * light;
    }

    void Block(float x, float y, float width, float height, Color color, float radius = 2) {
        kit::Card(picture, "Block", At(x, y, width, height), color * light, radius);
    }

    /// Shines whatever the hour.
    void Window(float x, float y, float width, float height, float radius = 3) {
        // Noon's light has a red of 1 and gives sky-coloured panes; sunset (0xf2) and night (0x78)
        // fall below 1 and turn them yellow. Unlike in Block and Shape, the colour is not
        // multiplied by the light.
        kit::Card(picture, "Window", At(x, y, width, height), light.r < 1 ? palette::kYellow : palette::kSky, radius);
    }

    void Shape(float x, float y, float width, float height, Color color, const Sprite& outline) {
        AddRect(picture, "Shape", At(x, y, width, height)).Add<Image>(color * light, outline);
    }

    void Pictogram(float x, float y, float size, std::string_view emoji) {
        kit::Icon(picture, "Pictogram", emoji, At(x, y, size, size)).color = light;
    }

    static Place At(float x, float y, float width, float height) {
        // The pivot is the bottom edge, so y is where a shape stands and x is its middle: y = -50
        // with a height of 150 spans -50 to 100.
        return {{0.5f, kHorizon}, {0.5f, kHorizon}, Anchor::kBottom, {x, y}, {width, height}};
    }

    Object& picture;

private:
    Color light;
};

void PaintMotel(Painter& paint) {
    paint.Block(-20, -50, 520, 150, palette::kCream);
    paint.Shape(-20, 98, 570, 38, palette::kTeal, Sprite::Polygon({{0, 0}, {1, 0}, {0.94f, 1}, {0.06f, 1}}));
    paint.Block(-20, 20, 540, 9, palette::kTeal);
    // Doors stand at x = -250, -166 and so on up to 170. The upper floor's 29 is the top edge of
    // the teal strip, 20 + 9.
    for (int room = 0; room < 6; ++room) {
        const float x = -250 + 84 * float(room);
        for (const float y : {-50.0f, 29.0f}) {
            paint.Block(x, y, 24, 52, palette::kCoral);
            paint.Window(x + 36, y + 22, 30, 28);
        }
    }
    paint.Block(345, -56, 10, 190, palette::kSlate);
    // Goes straight to the kit and not through Block, so the sign keeps its full colour at any
    // hour.
    kit::Card(paint.picture, "Sign", Painter::At(345, 112, 132, 54), palette::kCoral, 14);
    kit::Readout(paint.picture, "Name", "MOTEL", Painter::At(345, 112, 132, 54), {.size = 30});
}

void PaintShip(Painter& paint) {
    const Sprite raked = Sprite::Polygon({{0, 0}, {1, 0}, {0.9f, 1}, {0.02f, 1}});
    // The funnel is painted first so that the top deck, which reaches 94 + 39 = 133, hides its
    // foot at 130.
    paint.Shape(-110, 130, 76, 62, palette::kCoral, Sprite::Polygon({{0.1f, 0}, {1, 0}, {0.75f, 1}, {0, 1}}));
    for (int deck = 0; deck < 3; ++deck) {
        const float width = 540 - 90 * float(deck);
        // Decks rise by 38 but are 39 high, so neighbours overlap by 1 and no gap shows between
        // them.
        const float y = 18 + 38 * float(deck);
        paint.Shape(-40, y, width, 39, deck == 1 ? palette::kCream : palette::kWhite, raked);
        for (float x = -width / 2; x < width / 2 - 100; x += 38) {
            paint.Window(x, y + 12, 24, 16);
        }
    }
    paint.Shape(0, -60, 720, 80, palette::kNavy, Sprite::Polygon({{0.04f, 0}, {0.88f, 0}, {1, 1}, {0, 1}}));
    // The stripe covers the top 12 of the hull's 80, so its lower corners must lie on the hull's
    // slanted ends at 68 / 80 = 0.85 of the height: 0.04 * 0.15 = 0.006 on the left and 0.88 +
    // 0.12 * 0.85 = 0.982 on the right.
    paint.Shape(0, 8, 720, 12, palette::kCoral, Sprite::Polygon({{0.006f, 0}, {0.982f, 0}, {1, 1}, {0, 1}}));
    for (float x = -290; x < 260; x += 48) {
        paint.Window(x, -24, 16, 16, 8);
    }
}

} // namespace

Object& AddDesertPostcard(Object& parent, const Daylight& hour) {
    Painter paint(parent, "DesertPostcard", hour);
    const Sprite mesa = Sprite::Polygon({{0, 0}, {1, 0}, {0.8f, 0.45f}, {0.74f, 1}, {0.3f, 1}, {0.22f, 0.45f}});
    // Here x is the middle, y the width and z the height. The foot lies 1 below the horizon, where
    // Ground, painted afterwards, covers it.
    for (const Vec3& rock : {Vec3(-820, 420, 150), Vec3(-300, 300, 95), Vec3(640, 380, 110)}) {
        paint.Shape(rock.x, -1, rock.y, rock.z, palette::kClay, mesa);
    }
    for (const Vec3& rock : {Vec3(-520, 400, 170), Vec3(860, 360, 180)}) {
        paint.Shape(rock.x, -1, rock.y, rock.z, palette::kTerracotta, mesa);
    }
    paint.Ground(palette::kSand, palette::kClay);
    PaintMotel(paint);
    paint.Block(0, -140, 4000, 62, palette::kSlate);
    for (float x = -900; x <= 900; x += 120) {
        paint.Block(x, -112, 56, 5, palette::kCream);
    }
    paint.Pictogram(-180, -124, 84, "🚗");
    paint.Pictogram(-430, -66, 120, "🌵");
    paint.Pictogram(470, -60, 90, "🌵");
    paint.Pictogram(560, -40, 56, "🌵");
    return paint.picture;
}

Object& AddBeachPostcard(Object& parent, const Daylight& hour) {
    Painter paint(parent, "BeachPostcard", hour);
    paint.Ground(palette::kAqua, palette::kBlue);
    paint.Block(-520, -14, 260, 30, palette::kSand, 15);
    paint.Pictogram(-550, 4, 110, "🌴");
    paint.Pictogram(-470, 4, 74, "🌴");
    PaintShip(paint);
    // Foam from -66 to -55 covers the hull's lower edge at -60, so the ship sits in the water.
    paint.Block(-30, -66, 680, 11, {1, 1, 1, 0.8f}, 5);
    for (const Vec2& wave : {Vec2(-460, -100), Vec2(-150, -125), Vec2(210, -105), Vec2(500, -70), Vec2(620, -130)}) {
        paint.Block(wave.x, wave.y, 110, 6, {1, 1, 1, 0.45f}, 3);
    }
    paint.Pictogram(540, -20, 64, "⛵");
    return paint.picture;
}
