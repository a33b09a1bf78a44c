#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/type/shaped_text.h"

/// A text that remembers how it was last measured and fitted into a rectangle.
class TextBlock {
public:
    /// The rectangle to fill, and how.
    struct Frame {
        Vec2 size;
        float fontSize = 0;
        Vec2 align;
        bool wrap = true;
        bool shrinkToFit = true;

        bool operator==(const Frame&) const = default;
    };

    /// Glyphs by their pen positions, in ems from the rectangle's bottom left.
    struct Fitted {
        float fontSize = 0;
        std::vector<PlacedGlyph> glyphs;
        /// The left end of the first baseline.
        Vec2 start;
        /// Even at its smallest it runs out of the rectangle, or breaks a word.
        bool overflows = false;
    };

    TextBlock(std::string source, bool markup, Numerals numerals = Numerals::Western);

    bool Shows(const std::string& text, bool withMarkup, Numerals withNumerals) const {
        return markup == withMarkup && numerals == withNumerals && source == text;
    }
    /// In ems, when wrapped at this many ems; unwrapped for 0.
    Vec2 Measure(float maxWidth);
    const Fitted& Fit(const Frame& frame);
    /// How far along the first line the character at this position starts, in ems.
    float OffsetOf(int position) const { return shaped.WidthUpTo(position); }

private:
    std::vector<ShapedText::Line> LinesAt(const Frame& frame, float fontSize) const;
    bool FitsAt(const Frame& frame, float fontSize) const;
    float LargestFittingSize(const Frame& frame) const;

    std::string source;
    bool markup;
    Numerals numerals;
    ShapedText shaped;
    Vec2 unwrappedSize;
    float measuredWidth = 0;
    Vec2 measuredSize;
    std::optional<Frame> fittedFrame;
    Fitted fitted;
};
