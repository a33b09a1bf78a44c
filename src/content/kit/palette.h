/*
 * Defines the named colours as constants and declares the functions that turn a written colour
 * name into one of them, made lighter or darker as its signs ask. Model texts refer to these
 * colours by name, through the table in palette.cpp.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/math.h"

/// The colours that the whole world is painted in.
namespace palette {

// A constant can be used in model texts only if it also has an entry in kByName. Pieces store
// names, so a new value here repaints whatever uses that name. This white is 247, 245, 239,
// slightly warm and short of full brightness.
constexpr Color kWhite = Color::Hex(0xf7f5ef);
constexpr Color kCream = Color::Hex(0xfbeed2);
constexpr Color kLinen = Color::Hex(0xe3d9c3);
constexpr Color kSilver = Color::Hex(0xcbd2d8);
constexpr Color kSteel = Color::Hex(0x9aa7b1);
constexpr Color kGrey = Color::Hex(0x878b90);
constexpr Color kSlate = Color::Hex(0x56616d);
constexpr Color kCharcoal = Color::Hex(0x333a42);
// At 26, 28, 33 this is above pure black, so a darker step still has something to take away.
constexpr Color kBlack = Color::Hex(0x1a1c21);
constexpr Color kRed = Color::Hex(0xdd4540);
constexpr Color kWine = Color::Hex(0x8c2f45);
constexpr Color kCoral = Color::Hex(0xf7765f);
constexpr Color kPeach = Color::Hex(0xf9c09a);
constexpr Color kPink = Color::Hex(0xf59ab5);
constexpr Color kOrange = Color::Hex(0xf5922f);
constexpr Color kYellow = Color::Hex(0xfbd84b);
constexpr Color kMustard = Color::Hex(0xdba62f);
constexpr Color kGold = Color::Hex(0xf2bd3d);
constexpr Color kBrass = Color::Hex(0xc79c4e);
constexpr Color kLime = Color::Hex(0xa9d44c);
// The next three greens run from light to dark.
constexpr Color kGreen = Color::Hex(0x55b45a);
constexpr Color kLeaf = Color::Hex(0x42904f);
constexpr Color kForest = Color::Hex(0x2a6344);
constexpr Color kMint = Color::Hex(0xa2dfc2);
constexpr Color kAqua = Color::Hex(0x55cdd1);
constexpr Color kTeal = Color::Hex(0x1f9095);
constexpr Color kSky = Color::Hex(0x86c8f0);
constexpr Color kBlue = Color::Hex(0x3a7fd0);
constexpr Color kNavy = Color::Hex(0x223c68);
constexpr Color kViolet = Color::Hex(0x8e6be0);
constexpr Color kPlum = Color::Hex(0x62407d);
constexpr Color kSand = Color::Hex(0xebcb94);
constexpr Color kClay = Color::Hex(0xcf8b5c);
constexpr Color kTerracotta = Color::Hex(0xc4603f);
constexpr Color kRust = Color::Hex(0x96492f);
// From here to brown the wood tones darken one by one.
constexpr Color kPine = Color::Hex(0xe3bf88);
constexpr Color kOak = Color::Hex(0xbf8d56);
constexpr Color kWalnut = Color::Hex(0x70492f);
constexpr Color kBrown = Color::Hex(0x553826);
constexpr Color kCardboard = Color::Hex(0xc9a06b);

/// Reads "oak", "oak+" (a step lighter), "oak--" (two darker) or "#rrggbb".
std::optional<Color> Find(std::string_view name);
/// A step lighter for each "+" in `steps`, and a step darker for each "-".
Color Stepped(Color colour, std::string_view steps);

} // namespace palette
