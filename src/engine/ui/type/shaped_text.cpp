#include "engine/ui/type/shaped_text.h"

#include <algorithm>
#include <numeric>

namespace {

/// Keeps a text that was given exactly its own width from wrapping on a rounding error.
constexpr float kSlack = 0.01f;

bool IsDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

bool IsArabicDigit(char32_t letter) {
    return letter >= U'\u0660' && letter <= U'\u0669';
}

/// The end of a group of figures that spaces and colons join, such as a clock's "00 : 10", from its first figure; the
/// start where there is no such group.
size_t JoinedFiguresEnd(const std::u32string& letters, size_t start) {
    size_t end = start;
    bool isJoined = false;
    for (size_t i = start; i < letters.size();) {
        if (IsArabicDigit(letters[i])) {
            end = ++i;
            continue;
        }
        size_t next = i;
        while (next < letters.size() && letters[next] == U' ') {
            ++next;
        }
        const bool hasColon = next < letters.size() && letters[next] == U':';
        next += hasColon;
        while (next < letters.size() && letters[next] == U' ') {
            ++next;
        }
        if (!hasColon || next >= letters.size() || !IsArabicDigit(letters[next])) {
            break;
        }
        isJoined = isJoined || next - i > 1;
        i = next;
    }
    return isJoined ? end : start;
}

/// Arabic figures make the spaces between them read from the right, which would turn a clock's groups round, so that
/// 00:10 read as 10:00. A colon right between figures keeps them together, so the spaces of such a group go.
void KeepInOrder(MarkedText& marked) {
    const std::u32string& letters = marked.characters;
    std::vector<bool> dropped(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!IsArabicDigit(letters[i]) || (i > 0 && IsArabicDigit(letters[i - 1]))) {
            continue;
        }
        // A group is read once: the groups that begin inside it end where it does.
        const size_t end = JoinedFiguresEnd(letters, i);
        for (size_t at = i; at < end; ++at) {
            dropped[at] = letters[at] == U' ';
        }
        if (end > i) {
            i = end - 1;
        }
    }
    size_t kept = 0;
    for (size_t at = 0; at < letters.size(); ++at) {
        if (!dropped[at]) {
            marked.characters[kept] = letters[at];
            marked.emphasis[kept] = marked.emphasis[at];
            ++kept;
        }
    }
    marked.characters.resize(kept);
    marked.emphasis.resize(kept);
}

/// Eastern Arabic digits come with their own decimal point and percent sign.
MarkedText WithNumerals(MarkedText marked, Numerals numerals) {
    std::u32string& letters = marked.characters;
    if (numerals == Numerals::EasternArabic) {
        for (size_t i = 0; i < letters.size(); ++i) {
            const bool afterDigit = i > 0 && IsDigit(letters[i - 1]);
            if (letters[i] == U'.' && afterDigit && i + 1 < letters.size() && IsDigit(letters[i + 1])) {
                letters[i] = U'\u066B';
            } else if (letters[i] == U'%' && afterDigit) {
                letters[i] = U'\u066A';
            }
        }
        for (char32_t& letter : letters) {
            if (IsDigit(letter)) {
                letter += U'\u0660' - U'0';
            }
        }
        KeepInOrder(marked);
    }
    return marked;
}

} // namespace

ShapedText::ShapedText(std::string_view text, bool readTags, Numerals numerals)
    : marked(WithNumerals(ParseMarkup(text, readTags), numerals)), advances(marked.characters.size(), 0.0f) {
    const std::u32string_view characters = marked.characters;
    for (size_t begin = 0; begin < characters.size();) {
        const size_t end = std::min(characters.find(U'\n', begin), characters.size());
        paragraphs.push_back({begin, HasRightToLeftLetters(characters.substr(begin, end - begin))});
        for (const ShapedGlyph& glyph : Shape(begin, end)) {
            advances[begin + glyph.cluster] += glyph.advance;
        }
        begin = end + 1;
    }
}

std::vector<ShapedGlyph> ShapedText::Shape(size_t begin, size_t end) const {
    const auto after = std::ranges::upper_bound(paragraphs, begin, {}, &Paragraph::begin);
    const bool fromTheRight = after != paragraphs.begin() && std::prev(after)->fromTheRight;
    return Fonts::Shared().Shape(std::u32string_view(marked.characters).substr(begin, end - begin), fromTheRight);
}

ShapedText::Line ShapedText::LineFrom(size_t begin, float maxWidth) const {
    const std::u32string& characters = marked.characters;
    Line line{.begin = begin, .end = begin};
    Line upToLastSpace = line;
    for (; line.end < characters.size() && characters[line.end] != U'\n'; ++line.end) {
        const float advance = advances[line.end];
        if (characters[line.end] == U' ') {
            upToLastSpace = line;
        } else if (advance > 0 && line.end > begin && line.width + advance > maxWidth + kSlack) {
            line.splitsWord = true;
            return upToLastSpace.end > begin ? upToLastSpace : line;
        }
        line.width += advance;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < marked.characters.size();) {
        const Line& line = lines.emplace_back(LineFrom(begin, maxWidth));
        begin = line.splitsWord ? line.end : line.end + 1;
    }
    return lines;
}

std::vector<PlacedGlyph> ShapedText::Place(const Line& line) const {
    std::vector<PlacedGlyph> placed;
    float pen = 0;
    for (const ShapedGlyph& glyph : Shape(line.begin, line.end)) {
        placed.push_back({glyph.id, pen + glyph.offsetX, glyph.offsetY, marked.emphasis[line.begin + glyph.cluster]});
        pen += glyph.advance;
    }
    return placed;
}

float ShapedText::WidthUpTo(size_t position) const {
    return std::accumulate(advances.begin(), advances.begin() + std::min(position, advances.size()), 0.0f);
}
