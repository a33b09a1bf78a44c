#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

/// How the tags around a character change its look.
struct Emphasis {
    std::optional<Color> color;
    bool bold = false;
};

/// A text without its tags, and the emphasis of each of its characters.
struct MarkedText {
    std::u32string characters;
    std::vector<Emphasis> emphasis;
};

/// The figures that digits are drawn as. What a text holds is left as it is.
enum class Numerals { Western, EasternArabic };

/// Reads `<b>` and `<color=#RRGGBB>` tags when `readTags` is set. Anything else in angle brackets is ordinary text.
MarkedText ParseMarkup(std::string_view text, bool readTags);
