#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/type/fonts.h"
#include "engine/ui/type/markup.h"

/// A glyph at its place along a line, in ems from the line's left end and above its baseline.
struct PlacedGlyph {
    GlyphId id;
    float x = 0;
    float y = 0;
    Emphasis emphasis;
};

/// A text measured once, in ems, so that it can be broken into lines for any width and font size.
class ShapedText {
public:
    /// From one baseline to the next, and from a line's top to its baseline.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kBaseline = 0.95f;

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        /// The line ends inside a word, because the word alone was wider than the room.
        bool splitsWord = false;
    };

    ShapedText(std::string_view text, bool readTags, Numerals numerals = Numerals::Western);

    /// Breaks at line feeds, and at spaces wherever a line would grow wider than `maxWidth`.
    std::vector<Line> BreakLines(float maxWidth) const;
    std::vector<PlacedGlyph> Place(const Line& line) const;
    /// The width of the characters before this position.
    float WidthUpTo(size_t position) const;

private:
    /// A paragraph reads from the right, line by line, when it holds a right-to-left letter, whatever it starts with.
    struct Paragraph {
        size_t begin = 0;
        bool fromTheRight = false;
    };

    Line LineFrom(size_t begin, float maxWidth) const;
    std::vector<ShapedGlyph> Shape(size_t begin, size_t end) const;

    MarkedText marked;
    std::vector<float> advances;
    /// In order, so that a line finds its own without reading the text again.
    std::vector<Paragraph> paragraphs;
};
