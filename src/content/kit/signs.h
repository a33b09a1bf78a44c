#pragma once

#include <string_view>

#include "content/kit/palette.h"
#include "content/kit/plots.h"
#include "engine/scene/object.h"

class Text;

namespace kit {

/// Localised words in the world, centred on the spot and shrunk to fit `size`. They are read by someone whom the spot
/// faces: in a plot, yaw 180 is read from the walkway.
Text& Lettering(Object& parent, const Spot& spot, std::string_view words, Vec2 size, Color colour = palette::kCream);

/// The same, for names and numbers: its text starts empty and is never translated.
Text& PlainLettering(Object& parent, const Spot& spot, Vec2 size, Color colour = palette::kCream);

/// Lettering on a board 0.1 m thick, as an object named "Sign". It reads from the side that the spot faces.
Text& Sign(Object& parent, const Spot& spot, std::string_view words, Vec2 size, Color board = palette::kTeal);

struct TwoSidedSignTexts {
    Text& front; // read from the side that the spot faces
    Text& back;  // read from behind the board
};

/// The same, lettered on both faces of its board, each face reading the words from its own side.
TwoSidedSignTexts TwoSidedSign(Object& parent, const Spot& spot, std::string_view words, Vec2 size,
                               Color board = palette::kTeal);

struct LockBoardParts {
    Object& object; // "LockBoard", with its collider
    Text& title;
    Text& detail; // for the price or the level
};

/// A standing board with a padlock, 1.7 m wide.
LockBoardParts LockBoard(Object& parent, const Spot& spot, std::string_view title);

} // namespace kit
