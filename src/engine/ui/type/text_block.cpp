/*
 * Breaks a shaped text into lines and places its glyphs in a rectangle, working in ems so that one
 * shaping serves every font size. Measure and Fit each keep their latest answer and redo the work
 * only for another width or frame. Fit picks a font size, breaks the lines for it and hands out
 * the glyphs.
 */
#include "engine/ui/type/text_block.h"

#include <algorithm>

#include "engine/data/format.h"

namespace {

constexpr float kUnlimited = 1e9f;
constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.95f;
/// The ink of a line is less high than the line, so a rectangle may be this many ems lower than its lines.
constexpr float kLeading = 0.2f;

Vec2 SizeOf(const std::vector<ShapedText::Line>& lines) {
    Vec2 size(0, float(lines.size()) * ShapedText::kLineHeight);
    for (const ShapedText::Line& line : lines) {
        size.x = std::max(size.x, line.width);
    }
    return size;
}

} // namespace

TextBlock::TextBlock(std::string source, bool markup, Numerals numerals)
    : source(std::move(source)),
      markup(markup),
      numerals(numerals),
      shaped(this->source, markup, numerals),
      unwrappedSize(SizeOf(shaped.BreakLines(kUnlimited))) {}

Vec2 TextBlock::Measure(float maxWidth) {
    if (maxWidth <= 0 || maxWidth >= unwrappedSize.x) {
        return unwrappedSize;
    }
    // The remembered width starts at 0, which the test above has already turned away, so the first
    // call to get here measures.
    if (maxWidth != measuredWidth) {
        measuredWidth = maxWidth;
        measuredSize = SizeOf(shaped.BreakLines(maxWidth));
    }
    return measuredSize;
}

std::vector<ShapedText::Line> TextBlock::LinesAt(const Frame& frame, float fontSize) const {
    return shaped.BreakLines(frame.wrap && frame.size.x > 0 ? frame.size.x / fontSize : kUnlimited);
}

bool TextBlock::FitsAt(const Frame& frame, float fontSize) const {
    const std::vector<ShapedText::Line> lines = LinesAt(frame, fontSize);
    // Two lines at font size 10 need (2.4 - 0.2) * 10 = 22 in height. The 0.02 ems off the width
    // keep rounding from failing a line that just fills the room.
    const Vec2 needed = (SizeOf(lines) - Vec2(0.02f, kLeading)) * fontSize;
    // A side of length 0 sets no limit.
    const bool tooWide = frame.size.x > 0 && needed.x > frame.size.x;
    const bool tooHigh = frame.size.y > 0 && needed.y > frame.size.y;
    return !tooWide && !tooHigh && std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
}

float TextBlock::LargestFittingSize(const Frame& frame) const {
    const float smallest = frame.fontSize * kSmallestShare;
    // From 20 it tries 20, 19, 18.05 and so on while above 10; then 10 is returned untried, and
    // Fit finds out whether it overflows.
    for (float fontSize = frame.fontSize; fontSize > smallest; fontSize *= kShrinkStep) {
        if (FitsAt(frame, fontSize)) {
            return fontSize;
        }
    }
    return smallest;
}

const TextBlock::Fitted& TextBlock::Fit(const Frame& frame) {
    if (fittedFrame == frame) {
        return fitted;
    }
    fittedFrame = frame;
    // A fresh Fitted also drops the old glyphs, which the loop below adds to.
    fitted = {.fontSize = frame.shrinkToFit ? LargestFittingSize(frame) : frame.fontSize};
    fitted.overflows = !FitsAt(frame, fitted.fontSize);

    const std::vector<ShapedText::Line> lines = LinesAt(frame, fitted.fontSize);
    const Vec2 room = frame.size / fitted.fontSize;
    const float height = std::max(SizeOf(lines).y, ShapedText::kLineHeight);
    float baseline = (room.y - height) * frame.align.y + height - ShapedText::kBaseline;
    fitted.start = {(room.x - (lines.empty() ? 0 : lines.front().width)) * frame.align.x, baseline};
    // The paragraph keeps its place on the left, but its lines all start at its right edge.
    const bool isFlushRight = frame.align.x == 0 && lines.size() > 1 && HasRightToLeftLetters(DecodeUtf8(source));
    const float width = SizeOf(lines).x;
    for (const ShapedText::Line& line : lines) {
        const float indent = isFlushRight ? width - line.width : (room.x - line.width) * frame.align.x;
        for (PlacedGlyph glyph : shaped.Place(line)) {
            glyph.x += indent;
            glyph.y += baseline;
            fitted.glyphs.push_back(glyph);
        }
        baseline -= ShapedText::kLineHeight;
    }
    return fitted;
}
