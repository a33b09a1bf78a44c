#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Names one glyph of one of the game's typefaces.
struct GlyphId {
    uint16_t face = 0;
    uint16_t index = 0;
};

/// One glyph of a shaped line. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The position, in the shaped text, of the character that the glyph stands for.
    int cluster = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// A glyph's pixels, top row first: one byte of coverage each, or premultiplied RGBA for a pictogram.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the bitmap's top left corner, in pixels, y up.
    float left = 0;
    float top = 0;
    float pixelsPerEm = 1;
    std::vector<uint8_t> pixels;
};

/// The game's typefaces, as one font in which each character takes the first face that has it.
class Fonts {
public:
    /// Opens the faces on first use. Throws when the main one is not installed.
    static Fonts& Shared();

    ~Fonts();

    /// Turns one line into glyphs, from left to right on the screen whatever the direction of its script. A line of a
    /// paragraph that reads from the right lays its words from the right, and there each stretch of Latin words with
    /// their figures and signs, such as "HALL 1:C2  $15", reads from the left as a whole.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, bool fromTheRight = false);
    bool IsPictogram(GlyphId glyph) const;
    GlyphBitmap Rasterize(GlyphId glyph);

private:
    struct Faces;

    Fonts();
    size_t FaceFor(std::u32string_view line, size_t position, size_t previousFace) const;
    /// Of a whole paragraph, the shaper's own choice from its first letter.
    enum class Direction { AsItsLetters, FromTheLeft, FromTheRight };
    std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, bool fromTheRight);
    std::vector<ShapedGlyph> ShapeFromTheLeft(std::u32string_view run, Direction direction);
    /// The same run comes back many times in a long line, as between the figures of a clock.
    std::vector<ShapedGlyph> ShapeRun(std::u32string_view run, Direction direction);
    std::vector<ShapedGlyph> ShapeRunAnew(std::u32string_view run, Direction direction);

    std::unique_ptr<Faces> faces;
    /// The lines shaped so far, read from the left and from the right. Shaping is the dearest part of a text by far,
    /// and a counter or a notice shows the same few lines over and over.
    std::map<std::u32string, std::vector<ShapedGlyph>, std::less<>> shaped[2];
    /// The runs shaped so far, by direction.
    std::map<std::u32string, std::vector<ShapedGlyph>, std::less<>> shapedRuns[3];
};

/// Whether it holds a letter of a script that is written from the right, such as Arabic. Figures are no such letters.
bool HasRightToLeftLetters(std::u32string_view text);
