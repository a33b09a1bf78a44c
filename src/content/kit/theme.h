#pragma once

// The look that every screen shares: rounded cards, cream on deep teal, a coral accent. The canvas is at least
// 1280 by 720 units, and grows along one axis with the window's shape.

#include "engine/render/sprite.h"
#include "engine/ui/ui_rect.h"

namespace theme {

// Surfaces, from the back to the front.
constexpr Color kBackdrop = Color::Hex(0x04161b, 0.68f);
constexpr Color kWell = Color::Hex(0x0b2830); // sunk into a card: lists, fields, the tracks of bars
constexpr Color kCard = Color::Hex(0x123c46);
constexpr Color kRow = Color::Hex(0x1c5360);          // raised on a card or a well
constexpr Color kGlass = Color::Hex(0x0b2830, 0.82f); // over the world
constexpr Color kPaper = Color::Hex(0xf6ecd6);        // behind the picture of an item

constexpr Color kText = Color::Hex(0xfff6e2);
constexpr Color kMuted = Color::Hex(0xa3c8cc);
constexpr Color kInk = Color::Hex(0x12323a); // text on paper

// Buttons and bars.
constexpr Color kAccent = Color::Hex(0xf2694f);
constexpr Color kQuiet = Color::Hex(0x2b7180);
constexpr Color kCash = Color::Hex(0x36a853);
constexpr Color kBlitz = Color::Hex(0x8a63e8);
constexpr Color kVideo = Color::Hex(0x2e93de);
constexpr Color kDanger = Color::Hex(0xd8443e);
constexpr Color kDisabled = Color::Hex(0x4c666c);
constexpr Color kGold = Color::Hex(0xffc94a);

// The lighter twins of cash and Blitz, for text on a card.
constexpr Color kCashText = Color::Hex(0x8ff09f);
constexpr Color kBlitzText = Color::Hex(0xcdb6ff);

constexpr float kTitleSize = 34;
constexpr float kHeadingSize = 26;
constexpr float kBodySize = 20;
constexpr float kSmallSize = 16;

constexpr float kRadius = 14;
constexpr float kGap = 12;
/// Between the edge of the screen and the HUD.
constexpr float kEdge = 16;
constexpr float kButtonHeight = 52;

constexpr const char* kCashIcon = "💵";
constexpr const char* kBlitzIcon = "⚡";
constexpr const char* kXpIcon = "⭐";
constexpr const char* kVideoIcon = "🎬";
constexpr const char* kLockIcon = "🔒";

} // namespace theme

/// Places of a fixed size by a corner or an edge. Distances from an edge count inwards; along the middle, x goes right
/// and y up.
namespace at {

Place TopLeft(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Center(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);

} // namespace at
