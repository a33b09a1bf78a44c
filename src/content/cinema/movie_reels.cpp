// The cinema's movies: short scenes painted frame by frame, each with a tune of its own.

#include <cmath>

#include "content/cinema/cinema_content.h"
#include "engine/render/video.h"

namespace {

// Paints eight looping scenes from nothing but the time in seconds. A scene keeps no state between
// frames, so any frame can be painted alone and in any order. Canvas turns shapes given in picture
// units into opaque pixels; later shapes cover earlier ones, so the order of calls within a scene
// is its depth, from back to front. Cycle and Wrap make motions repeat. MovieReels turns each
// entry of kReels into a VideoClip whose callback puts a Canvas round the picture and calls the
// scene.
constexpr int kWidth = 256;
// The scenes use fixed coordinates for 256 by 144, such as a ground 256 wide or stripes 144 high,
// so another size would crop them or leave gaps, not scale them.
constexpr int kHeight = 144;
constexpr float kTau = 6.2831853f;

/// Paints into a picture whose origin is its bottom left corner, one shape at a time.
class Canvas {
public:
    explicit Canvas(Pixels& pixels) : pixels(pixels) {}

    /// From `bottom` at the foot of the picture to `top` at its head.
    void Sky(Color bottom, Color top) {
        // Dividing by height - 1 makes the last row exactly `top`: in 144 rows, row 143 gives 143
        // / 143 = 1. The picture needs at least two rows.
        for (int y = 0; y < pixels.height; ++y) {
            const Color row = Lerp(bottom, top, float(y) / float(pixels.height - 1));
            for (int x = 0; x < pixels.width; ++x) {
                pixels.Set(x, y, row);
            }
        }
    }

    // The right and top edges are exclusive, so rectangles that share an edge meet without
    // overlapping: 0 to 28 paints rows 0 to 27. Parts outside the picture are cut off, and
    // reversed edges paint nothing.
    void Rect(float x0, float y0, float x1, float y1, Color colour) {
        for (int y = Clamp(y0); y < Clamp(y1, pixels.height); ++y) {
            for (int x = Clamp(x0); x < Clamp(x1, pixels.width); ++x) {
                pixels.Set(x, y, colour);
            }
        }
    }

    void Disc(float cx, float cy, float radius, Color colour) { Ellipse(cx, cy, radius, radius, colour); }

    // The + 1 makes up for the exclusive end of the loops: with cy 28 and ry 8 they run over rows
    // 20 to 36. A clearly negative radius puts the start past the end and paints nothing, which
    // RocketPup's flame relies on.
    void Ellipse(float cx, float cy, float rx, float ry, Color colour) {
        for (int y = Clamp(cy - ry); y < Clamp(cy + ry + 1, pixels.height); ++y) {
            for (int x = Clamp(cx - rx); x < Clamp(cx + rx + 1, pixels.width); ++x) {
                const float dx = (float(x) - cx) / rx, dy = (float(y) - cy) / ry;
                if (dx * dx + dy * dy <= 1) {
                    pixels.Set(x, y, colour);
                }
            }
        }
    }

    // Paints the pixels whose centres lie inside or on the edge. The corners may come in either
    // order: each weight is divided by the signed area, so the signs cancel. For (0,0), (4,0),
    // (0,4) the area is 16 and the centre (0.5,0.5) gets 12/16, 2/16 and 2/16, all positive, so it
    // is painted.
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
        const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
        const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
        const auto edge = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        const float area = edge(a, b, c);
        // Corners in a line enclose nothing, and the weights below would be divided by nearly
        // zero.
        if (std::abs(area) < 1e-3f) {
            return;
        }
        // Only the triangle's bounding box is tested, cut to the picture.
        for (int y = Clamp(minY); y < Clamp(maxY + 1, pixels.height); ++y) {
            for (int x = Clamp(minX); x < Clamp(maxX + 1, pixels.width); ++x) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) {
                    pixels.Set(x, y, colour);
                }
            }
        }
    }

    /// A band whose top edge follows a wave.
    void Waves(float base, float height, float length, float phase, Color colour) {
        // Fills each column from the foot of the picture up to the wave, so it hides whatever was
        // painted lower down. `length` is the pixels from crest to crest and must not be zero. A
        // growing phase moves the crests left, a falling one moves them right.
        for (int x = 0; x < pixels.width; ++x) {
            const float top = base + height * std::sin(float(x) / length * kTau + phase);
            for (int y = 0; y < Clamp(top, pixels.height); ++y) {
                pixels.Set(x, y, colour);
            }
        }
    }

    int Width() const { return pixels.width; }

private:
    // Rounds down and keeps the result between 0 and `limit`. Loop starts use the huge default
    // limit: a start beyond the picture needs no cutting, because the loop's end is already below
    // it.
    static int Clamp(float value, int limit = 1 << 30) { return std::max(0, std::min(limit, int(std::floor(value)))); }

    // Borrowed, so a Canvas must not outlive the picture it paints.
    Pixels& pixels;
};

/// How far a loop of this many seconds has come, from 0 to 1.
float Cycle(float seconds, float period) {
    // For times from 0 up the result stays below 1 and drops back to 0 at each full period: 30
    // seconds in a period of 24 gives 6 / 24 = 0.25.
    return std::fmod(seconds, period) / period;
}

float Wrap(float x, float width) {
    // fmod keeps the sign of x, so the width is added and the remainder taken again to bring
    // leftward motion back in range: -10 in a width of 256 gives 246.
    return std::fmod(std::fmod(x, width) + width, width);
}

// A sailboat rides the swell under a slow sun, with gulls overhead.
void SeaBreeze(float t, Canvas& c) {
    c.Sky(Color::Hex(0xffd9a0), Color::Hex(0x6ec3f0));
    // The sun's period is the reel's length of 24 seconds, so its jump from (200, 80) back to (60,
    // 110) falls where the clip starts over.
    c.Disc(60 + 140 * Cycle(t, 24), 110 - 30 * Cycle(t, 24), 14, Color::Hex(0xfff2a8));
    for (int i = 0; i < 3; ++i) {
        // Runs from -20 to 280, so a gull, 6 units to each side, jumps back while it is out of the
        // picture.
        const float x = Wrap(40 * float(i) + 22 * t, 300) - 20;
        const float y = 120 - 8 * float(i) + 3 * std::sin(t * 3 + float(i));
        c.Triangle({x - 6, y}, {x, y - 2}, {x - 1, y + 3}, Color::Hex(0x33424a));
        c.Triangle({x + 6, y}, {x, y - 2}, {x + 1, y + 3}, Color::Hex(0x33424a));
    }
    // The far swell goes behind the boat; the two nearer ones are painted after it and cover the
    // foot of the hull. The middle one has a negative phase and so runs against the others.
    c.Waves(52, 4, 70, t * 1.6f, Color::Hex(0x2f7fb8));
    // Runs from -40 to 280, wide enough for the hull and sails to leave the picture completely
    // before the boat returns at the left.
    const float boatX = Wrap(30 + 16 * t, 320) - 40;
    const float bob = 4 * std::sin(t * 2.2f);
    c.Triangle({boatX - 22, 50 + bob}, {boatX + 22, 50 + bob}, {boatX + 14, 40 + bob}, Color::Hex(0x8a4b2a));
    c.Rect(boatX - 14, 40 + bob, boatX + 14, 44 + bob, Color::Hex(0x8a4b2a));
    c.Rect(boatX - 1, 50 + bob, boatX + 1, 92 + bob, Color::Hex(0x5a3a20));
    c.Triangle({boatX + 2, 54 + bob}, {boatX + 2, 90 + bob}, {boatX + 24, 56 + bob}, Color::Hex(0xfafafa));
    c.Triangle({boatX - 2, 58 + bob}, {boatX - 2, 84 + bob}, {boatX - 16, 58 + bob}, Color::Hex(0xf26a4f));
    c.Waves(36, 5, 50, -t * 2.3f, Color::Hex(0x1f5f94));
    c.Waves(18, 4, 36, t * 2.9f, Color::Hex(0x184b78));
}

// A little rocket with a dog at its window zooms through a field of stars past a ringed planet.
void RocketPup(float t, Canvas& c) {
    c.Sky(Color::Hex(0x140a33), Color::Hex(0x2b1660));
    for (int i = 0; i < 40; ++i) {
        const float speed = 20 + float(i % 5) * 18;
        // The start comes from the index, not from a random number, so a star is found again in
        // the next frame. Five speeds from 20 to 92 give depth, and the leftward drift makes the
        // rocket seem to fly right.
        const float x = Wrap(float(i * 67 % 256) - speed * t, 256);
        const float y = float((i * 37) % 140) + 2;
        c.Rect(x, y, x + (i % 3 == 0 ? 3 : 2), y + 2, Color::Hex(0xfff6c0));
    }
    // Within the reel's 16 seconds this goes from 220 to 92, so the planet does not reach the
    // point where it would wrap.
    const float planetX = Wrap(220 - 8 * t, 320);
    // The ring is painted in two parts, the far one before the planet and the near one after it,
    // so that it seems to go round.
    c.Ellipse(planetX, 40, 34, 6, Color::Hex(0xffb067));
    c.Disc(planetX, 40, 22, Color::Hex(0xe2574c));
    c.Ellipse(planetX, 36, 34, 4, Color::Hex(0xffd18a));
    const float x = 90 + 30 * std::sin(t * 0.9f), y = 78 + 22 * std::sin(t * 1.7f);
    for (int i = 0; i < 5; ++i) {
        // Swings between 2 and 10, and each puff further back loses one more unit. The last can
        // reach 2 - 4 = -2, for which nothing is painted, so the tail of the flame flickers out.
        const float flicker = 6 + 4 * std::sin(t * 30 + float(i));
        c.Disc(x - 34 - float(i) * 7, y + std::sin(t * 20 + float(i)) * 2, flicker - float(i), Color::Hex(0xffa62b));
    }
    c.Ellipse(x, y, 32, 13, Color::Hex(0xe8eef2));
    c.Triangle({x + 30, y + 9}, {x + 30, y - 9}, {x + 46, y}, Color::Hex(0xf2694f));
    c.Triangle({x - 24, y + 10}, {x - 34, y + 24}, {x - 12, y + 10}, Color::Hex(0xf2694f));
    c.Triangle({x - 24, y - 10}, {x - 34, y - 24}, {x - 12, y - 10}, Color::Hex(0xf2694f));
    c.Disc(x + 8, y + 2, 8, Color::Hex(0x7fd3f7));
    c.Disc(x + 8, y + 1, 5, Color::Hex(0xb07a48));
    c.Ellipse(x + 4, y + 6, 2, 4, Color::Hex(0x6a4326));
    c.Disc(x + 10, y + 2, 1.2f, Color::Hex(0x1c1c1c));
}

// A red car races along a desert road, the cacti flying past, a helicopter close behind.
void DesertChase(float t, Canvas& c) {
    c.Sky(Color::Hex(0xf7c678), Color::Hex(0x7fc2e8));
    for (int i = 0; i < 4; ++i) {
        // Depth comes from the speeds: the hills move at 10 units a second, the cacti at 90 and
        // the dashes on the road at 160.
        const float x = Wrap(float(i) * 90 - 10 * t, 360) - 50;
        c.Triangle({x, 52}, {x + 70, 52}, {x + 35, 92 + float(i % 2) * 10}, Color::Hex(0xc97b4a));
    }
    c.Rect(0, 0, 256, 52, Color::Hex(0xe3b873));
    c.Rect(0, 18, 256, 38, Color::Hex(0x4a4a50));
    for (int i = 0; i < 8; ++i) {
        // Eight dashes 40 apart fill the wrap of 320 exactly, so the spacing stays even across the
        // seam.
        const float x = Wrap(float(i) * 40 - 160 * t, 320) - 30;
        c.Rect(x, 27, x + 16, 29, Color::Hex(0xfff1b8));
    }
    for (int i = 0; i < 3; ++i) {
        const float x = Wrap(float(i) * 110 - 90 * t, 330) - 30;
        c.Rect(x, 40, x + 6, 70, Color::Hex(0x3f8f4a));
        c.Rect(x - 8, 52, x, 56, Color::Hex(0x3f8f4a));
        c.Rect(x - 8, 56, x - 4, 64, Color::Hex(0x3f8f4a));
        c.Rect(x + 6, 58, x + 14, 62, Color::Hex(0x3f8f4a));
        c.Rect(x + 10, 62, x + 14, 68, Color::Hex(0x3f8f4a));
    }
    // Only the body and what is fixed to it take the bounce, up to 1.5 units; the wheels keep
    // their height and stay on the road.
    const float x = 110 + 20 * std::sin(t * 0.8f), bounce = std::abs(std::sin(t * 9)) * 1.5f;
    for (int i = 0; i < 4; ++i) {
        c.Disc(x - 34 - float(i) * 9, 28 + float(i) * 2, 5 + float(i) * 1.5f, Color::Hex(0xd9b78a));
    }
    c.Rect(x - 28, 26 + bounce, x + 30, 38 + bounce, Color::Hex(0xd93a32));
    c.Rect(x - 14, 38 + bounce, x + 14, 48 + bounce, Color::Hex(0xb82e28));
    c.Rect(x - 10, 40 + bounce, x + 10, 46 + bounce, Color::Hex(0x9fd8f2));
    c.Disc(x - 16, 26, 6, Color::Hex(0x202020));
    c.Disc(x + 18, 26, 6, Color::Hex(0x202020));
    c.Rect(x + 26, 30 + bounce, x + 30, 34 + bounce, Color::Hex(0xfff0a0));
    const float hx = 40 + 10 * std::sin(t * 1.3f), hy = 112 + 6 * std::sin(t * 2.1f);
    c.Ellipse(hx, hy, 18, 8, Color::Hex(0x2d3d4a));
    c.Rect(hx - 36, hy - 1, hx - 14, hy + 2, Color::Hex(0x2d3d4a));
    // The rotor's half length swings between 0 and 26, which looks like a blade turning when seen
    // from the side.
    const float blade = 26 * std::abs(std::sin(t * 25));
    c.Rect(hx - blade, hy + 10, hx + blade, hy + 12, Color::Hex(0x1a1a1a));
}

// A crooked house on a hill; lightning lights it now and then, and a ghost drifts from window to window.
void MidnightManor(float t, Canvas& c) {
    // Two strokes in each 5 seconds: from 0 to 0.2 and from 0.35 to 0.5. The value is either 0 or
    // 1, so the Lerps below simply pick the dark or the lit colour.
    const float flash = Cycle(t, 5) < 0.04f || (Cycle(t, 5) > 0.07f && Cycle(t, 5) < 0.1f) ? 1.0f : 0.0f;
    c.Sky(Lerp(Color::Hex(0x141a33), Color::Hex(0xb8c4ff), flash),
          Lerp(Color::Hex(0x070912), Color::Hex(0xdde4ff), flash));
    c.Disc(206, 112, 16, Color::Hex(0xf3f0d2));
    // Covers part of the moon with a sky colour to leave a crescent. It has to change with the
    // flash too, or it would stand out as a dark disc against the lit sky.
    c.Disc(200, 116, 14, Lerp(Color::Hex(0x0d1226), Color::Hex(0xc9d2ff), flash));
    c.Ellipse(128, 0, 170, 44, Color::Hex(0x161c1a));
    c.Rect(84, 34, 172, 96, Color::Hex(0x2a2433));
    c.Triangle({76, 96}, {180, 96}, {128, 128}, Color::Hex(0x201a29));
    c.Rect(150, 100, 160, 124, Color::Hex(0x201a29));
    for (int i = 0; i < 3; ++i) {
        // The offset of 2 in the phase makes the three windows light up at different times.
        const bool lit = std::sin(t * 1.3f + float(i) * 2) > 0.2f;
        c.Rect(94 + float(i) * 28, 66, 110 + float(i) * 28, 84, lit ? Color::Hex(0xffd36b) : Color::Hex(0x101016));
    }
    c.Rect(118, 34, 138, 58, Color::Hex(0x0d0a10));
    // Swings between 68 and 188 and is painted after the house, so the ghost passes in front of
    // the walls.
    const float gx = 128 + 60 * std::sin(t * 0.6f), gy = 92 + 10 * std::sin(t * 1.9f);
    c.Disc(gx, gy, 10, Color::Hex(0xeef4ff));
    c.Rect(gx - 10, gy - 14, gx + 10, gy, Color::Hex(0xeef4ff));
    for (int i = 0; i < 3; ++i) {
        c.Disc(gx - 6 + float(i) * 6, gy - 14, 3.4f, Color::Hex(0xeef4ff));
    }
    c.Disc(gx - 4, gy + 2, 2, Color::Hex(0x20202a));
    c.Disc(gx + 4, gy + 2, 2, Color::Hex(0x20202a));
    c.Ellipse(gx, gy - 5, 2.5f, 3.5f, Color::Hex(0x20202a));
    // Runs from 300 down to -40, so the bat, 10 units to each side, is out of the picture when it
    // jumps back.
    const float bat = Wrap(300 - 50 * t, 340) - 40;
    c.Triangle({bat, 118}, {bat - 10, 124 + 4 * std::sin(t * 14)}, {bat - 3, 116}, Color::Hex(0x05050a));
    c.Triangle({bat, 118}, {bat + 10, 124 + 4 * std::sin(t * 14)}, {bat + 3, 116}, Color::Hex(0x05050a));
}

// A clown juggles three balls on a stage, and now and then a pie flies in from the wings.
void ClownCapers(float t, Canvas& c) {
    c.Sky(Color::Hex(0x7a1f3d), Color::Hex(0x3d0f22));
    for (int i = 0; i < 8; ++i) {
        c.Rect(float(i) * 32, 0, float(i) * 32 + 16, 144, Color::Hex(0x8f2747));
    }
    c.Rect(0, 0, 256, 28, Color::Hex(0x9a6a3a));
    c.Ellipse(128, 28, 70, 8, Color::Hex(0xfff3b0));
    // Added to each part of the clown and to the balls, so they move as one; a new part needs it
    // as well.
    const float sway = 6 * std::sin(t * 2);
    c.Rect(118 + sway, 28, 124 + sway, 52, Color::Hex(0x2c62c8));
    c.Rect(132 + sway, 28, 138 + sway, 52, Color::Hex(0x2c62c8));
    c.Ellipse(112 + sway, 28, 10, 4, Color::Hex(0xe23b3b));
    c.Ellipse(144 + sway, 28, 10, 4, Color::Hex(0xe23b3b));
    c.Ellipse(128 + sway, 64, 18, 16, Color::Hex(0xf2d23b));
    c.Disc(122 + sway, 68, 3, Color::Hex(0xe23b3b));
    c.Disc(134 + sway, 60, 3, Color::Hex(0x2c62c8));
    c.Disc(128 + sway, 92, 12, Color::Hex(0xffe2c8));
    c.Disc(116 + sway, 96, 7, Color::Hex(0xff7a2a));
    c.Disc(140 + sway, 96, 7, Color::Hex(0xff7a2a));
    c.Disc(128 + sway, 90, 3.5f, Color::Hex(0xe02020));
    c.Disc(124 + sway, 95, 1.5f, Color::Hex(0x202020));
    c.Disc(132 + sway, 95, 1.5f, Color::Hex(0x202020));
    c.Triangle({120 + sway, 102}, {136 + sway, 102}, {128 + sway, 118}, Color::Hex(0x38c06a));
    constexpr Color kBalls[] = {Color::Hex(0xff4f4f), Color::Hex(0x4fd1ff), Color::Hex(0xffe14f)};
    for (int i = 0; i < 3; ++i) {
        // Three balls 0.4 seconds apart fill the period of 1.2, so they stay a third of the way
        // from each other.
        const float phase = Cycle(t + float(i) * 0.4f, 1.2f);
        const float bx = 128 + sway + 26 * std::cos(phase * kTau);
        // At phase 0 a ball is 26 to the right at height 96, and at phase 0.5 it is 26 to the left
        // at its highest, 126.
        const float by = 96 + 30 * std::abs(std::sin(phase * kTau / 2));
        c.Disc(bx, by, 5, kBalls[i]);
    }
    const float pie = Cycle(t, 6);
    // The pie flies during the last 40 percent of each 6 seconds, from second 3.6. It goes from
    // 260, at the right edge, to 120 at the height of the clown's head: at 0.8 it has come
    // halfway, to 190.
    if (pie > 0.6f) {
        const float px = 260 - (pie - 0.6f) / 0.4f * 140;
        c.Ellipse(px, 92, 10, 4, Color::Hex(0xf6f0e4));
        c.Ellipse(px, 89, 10, 3, Color::Hex(0xb8763a));
    }
}

// A green dragon beats its wings over snowy peaks at sunset.
void DragonPeak(float t, Canvas& c) {
    c.Sky(Color::Hex(0xff9b6b), Color::Hex(0x5a3f8c));
    c.Disc(60, 60, 20, Color::Hex(0xffe08a));
    for (int i = 0; i < 5; ++i) {
        const float x = Wrap(float(i) * 70 - 6 * t, 350) - 50;
        c.Triangle({x - 10, 0}, {x + 90, 0}, {x + 40, 70 + float(i % 3) * 12}, Color::Hex(0x3c3566));
        // Repeats the peak's own height term, so the snow stays on the tip of each mountain.
        c.Triangle({x + 28, 58 + float(i % 3) * 12}, {x + 52, 58 + float(i % 3) * 12}, {x + 40, 70 + float(i % 3) * 12},
                   Color::Hex(0xf4f0ff));
    }
    c.Rect(0, 0, 256, 10, Color::Hex(0x2b2650));
    const float x = Wrap(40 + 30 * t, 340) - 40, y = 96 + 10 * std::sin(t * 1.4f);
    const float wing = 24 * std::sin(t * 6);
    // The far wing goes before the body and the near wing after it. Both use the same beat, and at
    // -24 their tips drop below the shoulders.
    c.Triangle({x - 6, y + 2}, {x + 14, y + 2}, {x + 2, y + 18 + wing}, Color::Hex(0x2f9e5a));
    c.Ellipse(x, y, 26, 7, Color::Hex(0x3fbf6e));
    c.Triangle({x - 24, y}, {x - 46, y + 4 + 4 * std::sin(t * 3)}, {x - 24, y - 4}, Color::Hex(0x3fbf6e));
    c.Disc(x + 28, y + 4, 7, Color::Hex(0x3fbf6e));
    c.Disc(x + 31, y + 6, 1.5f, Color::Hex(0x1a1a1a));
    c.Triangle({x - 4, y + 2}, {x + 18, y + 2}, {x + 4, y + 22 + wing}, Color::Hex(0x49d67e));
    // Breathes fire for the first 1.2 of every 4 seconds, in puffs that grow from 4 to 9 units
    // away from the mouth.
    if (Cycle(t, 4) < 0.3f) {
        for (int i = 0; i < 6; ++i) {
            c.Disc(x + 40 + float(i) * 7, y + 4 - float(i), 4 + float(i),
                   i % 2 ? Color::Hex(0xffd24a) : Color::Hex(0xff6a2a));
        }
    }
}

// Two dancers under a full moon on a quay; lanterns glow and hearts rise.
void MoonlitWaltz(float t, Canvas& c) {
    c.Sky(Color::Hex(0x3a2a5e), Color::Hex(0x120b2a));
    c.Disc(190, 108, 22, Color::Hex(0xfff4d6));
    c.Rect(0, 0, 256, 36, Color::Hex(0x1d2b4a));
    c.Waves(36, 2, 40, t, Color::Hex(0x27406e));
    for (int i = 0; i < 5; ++i) {
        const float glow = 0.8f + 0.2f * std::sin(t * 3 + float(i));
        c.Disc(20 + float(i) * 54, 120 - float(i % 2) * 6, 5, Lerp(Color::Hex(0x803020), Color::Hex(0xffb347), glow));
    }
    const float turn = t * 1.2f;
    for (int d = 0; d < 2; ++d) {
        // The dancers are half a turn apart, so they mirror each other about 128: at angle 0 they
        // stand at 142 and 114. The depth only widens the foot of the figure, by up to 2 units a
        // side.
        const float angle = turn + float(d) * kTau / 2;
        const float x = 128 + 14 * std::cos(angle), depth = std::sin(angle);
        const Color body = d == 0 ? Color::Hex(0xe5486a) : Color::Hex(0x2a2f45);
        c.Triangle({x - 10 - depth * 2, 34}, {x + 10 + depth * 2, 34}, {x, 70}, body);
        c.Disc(x, 76, 6, Color::Hex(0xf2c9a8));
    }
    for (int i = 0; i < 6; ++i) {
        // Six hearts start 0.7 seconds apart and rise from 80 to 140 in 4 seconds.
        const float rise = Cycle(t + float(i) * 0.7f, 4);
        const float hx = 128 + 30 * std::sin(float(i) * 2.1f + t * 0.5f), hy = 80 + rise * 60;
        c.Disc(hx - 2.2f, hy, 3, Color::Hex(0xff5d8f));
        c.Disc(hx + 2.2f, hy, 3, Color::Hex(0xff5d8f));
        c.Triangle({hx - 5, hy - 1}, {hx + 5, hy - 1}, {hx, hy - 7}, Color::Hex(0xff5d8f));
    }
}

// Bright fish dart through a reef while bubbles climb.
void CoralQuest(float t, Canvas& c) {
    c.Sky(Color::Hex(0x0b3d6b), Color::Hex(0x3fb3d9));
    for (int i = 0; i < 6; ++i) {
        const float x = float(i) * 48 + 10;
        // Moves only the round heads of the coral; the stems stand still.
        const float sway = 4 * std::sin(t * 1.5f + float(i));
        c.Rect(x, 0, x + 6, 30 + float(i % 3) * 10, Color::Hex(0xff7a6b));
        c.Disc(x + 3 + sway, 32 + float(i % 3) * 10, 8, i % 2 ? Color::Hex(0xffb0d0) : Color::Hex(0xffd05a));
    }
    // Painted after the stems, so that they seem to grow out of the sand.
    c.Rect(0, 0, 256, 8, Color::Hex(0xe8d39a));
    constexpr Color kFish[] = {Color::Hex(0xff8c1a), Color::Hex(0xffe03a), Color::Hex(0x8a5cf0), Color::Hex(0x3ae0a0)};
    for (int i = 0; i < 4; ++i) {
        const float speed = 30 + float(i) * 12;
        // Runs from -30 to 290, so a fish has left the picture, tail included, before it comes
        // back at the left.
        const float x = Wrap(float(i) * 70 + speed * t, 320) - 30;
        const float y = 50 + float(i) * 20 + 6 * std::sin(t * 2 + float(i));
        c.Ellipse(x, y, 12, 7, kFish[i]);
        c.Triangle({x - 10, y}, {x - 20, y + 7}, {x - 20, y - 7}, kFish[i]);
        c.Disc(x + 6, y + 2, 1.5f, Color::Hex(0x101010));
    }
    for (int i = 0; i < 10; ++i) {
        // A climb takes 3 / 0.8 = 3.75 seconds, four to the reel's 15. It ends at 150, above the
        // picture's top, so the bubble is out of sight when it starts again.
        const float rise = Cycle(t * 0.8f + float(i) * 0.37f, 3);
        c.Disc(float(i * 53 % 256), 10 + rise * 140, 2 + float(i % 3), Color::Hex(0xd8f4ff));
    }
}

// The name serves as the clip's name, its key in the map and the end of its soundtrack's name, so
// it must be unique and match the sound.
struct Reel {
    const char* name;
    void (*paint)(float, Canvas&);
    float length;
};

// A reel's length is a whole multiple of the Cycle periods in its scene, so these motions join up
// when the clip loops: the 12 seconds of clown_capers hold ten throws of 1.2 and two pies of 6.
// Keep this when changing either number.
constexpr Reel kReels[] = {
    {"sea_breeze", SeaBreeze, 24},         {"rocket_pup", RocketPup, 16},     {"desert_chase", DesertChase, 12},
    {"midnight_manor", MidnightManor, 20}, {"clown_capers", ClownCapers, 12}, {"dragon_peak", DragonPeak, 16},
    {"moonlit_waltz", MoonlitWaltz, 20},   {"coral_quest", CoralQuest, 15},
};

} // namespace

std::map<std::string, std::shared_ptr<const VideoClip>> MovieReels() {
    std::map<std::string, std::shared_ptr<const VideoClip>> reels;
    for (const Reel& reel : kReels) {
        auto clip = std::make_shared<VideoClip>();
        clip->name = reel.name;
        clip->length = reel.length;
        clip->loop = true;
        clip->frameRate = 15;
        clip->width = kWidth;
        clip->height = kHeight;
        clip->soundtrack = std::string("movie_") + reel.name;
        // The painter is copied into the callback, so nothing refers to the loop's variable later.
        // The Canvas is made anew for each frame and takes its size from the picture it is given.
        clip->paint = [paint = reel.paint](float seconds, Pixels& picture) {
            Canvas canvas(picture);
            paint(seconds, canvas);
        };
        // The clip must be complete by now, since the move leaves the local pointer empty. A
        // repeated name would replace the earlier reel.
        reels[reel.name] = std::move(clip);
    }
    return reels;
}
