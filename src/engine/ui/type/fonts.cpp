/*
 * Finds installed fonts, shapes lines of text into glyphs and rasterizes single glyphs. The
 * constructor opens the faces in a fixed order, and a glyph's face number is its index in that
 * list, so the order must stay as it is. A line goes from Shape through ShapeLine, which cuts a
 * right-to-left one into runs, to ShapeRun and on to libraqm in ShapeRunAnew, where FaceFor picks
 * a face for each character. Results are kept both by line and by run, and the steps that cut a
 * text add each piece's start to its clusters.
 */
#include "engine/ui/type/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <raqm.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <optional>
#include <string>

#include "engine/data/log.h"

namespace {

// The order is the order of preference in FaceFor, and the first family is the one that must be
// installed.
constexpr const char* kTextFamilies[] = {"Quicksand",         "Noto Sans",          "Noto Sans Arabic",
                                         "Noto Sans Symbols", "Noto Sans Symbols2", "Noto Sans Math"};
constexpr const char* kPictogramFamily = "Noto Color Emoji";
// Lies past the end of the list of faces, so that without a pictogram font Has answers no and no
// shaped glyph counts as a pictogram.
constexpr size_t kNoFace = 0xFFFF;

/// Past this many lines shaped in one direction, those are forgotten and it starts again.
constexpr size_t kShapedLinesKept = 1024;

constexpr int kPixelsPerEm = 56;
// FreeType measures in 64ths of a pixel, so an em is 56 * 64 = 3584 units and an advance of 1792
// is half an em.
constexpr float kUnitsPerEm = kPixelsPerEm * 64.0f;
/// Pictograms are drawn a little smaller than their font asks, so that they sit level with capitals.
constexpr float kPictogramPixelsPerEm = 120;
// About 1.13 em, given to each pictogram in place of the advance that its font reports.
constexpr float kPictogramAdvance = 136 / kPictogramPixelsPerEm;

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsPictogram = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
// From here on a character is drawn as a pictogram if that face has it, unless kAsText follows;
// below, it needs kAsPictogram after it.
constexpr char32_t kFirstSymbol = 0x2300;

/// The file of the family's bold face, or of its nearest; none when fontconfig only offers another family.
std::optional<std::string> FindFontFile(FcConfig* config, const char* family) {
    const auto* name = reinterpret_cast<const FcChar8*>(family);
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddString(wanted, FC_FAMILY, name);
    FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) {
        return std::nullopt;
    }
    std::optional<std::string> path;
    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    // fontconfig answers with its closest font even when the family is missing, so the name has to
    // be compared.
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch && FcStrCmpIgnoreCase(found, name) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the pattern, so it is copied before the pattern is destroyed.
        path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
    return path;
}

/// True for the invisible characters that only say how their neighbours are drawn.
bool IsModifier(char32_t character) {
    return character == kJoiner || character == kAsText || character == kAsPictogram || character == kKeycap;
}

bool IsFigure(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= 0x660 && character <= 0x669) ||
           (character >= 0x6F0 && character <= 0x6F9);
}

/// Arabic figures with their decimal point and thousands sign.
bool IsArabicFigure(char32_t character) {
    return (character >= 0x660 && character <= 0x669) || character == 0x66B || character == 0x66C ||
           (character >= 0x6F0 && character <= 0x6F9);
}

bool IsRightToLeftLetter(char32_t character) {
    // The Arabic block also holds its figures and their decimal point, percent and thousands signs.
    const bool isArabicSign = character >= 0x660 && character <= 0x66C;
    return (character >= 0x590 && character <= 0x8FF && !isArabicSign && !IsFigure(character)) ||
           (character >= 0xFB1D && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFF);
}

/// Latin, Greek and Cyrillic letters, with their accents.
bool IsLeftToRightLetter(char32_t character) {
    // The multiplication and division signs sit among the accented Latin letters, and must not
    // turn a stretch of figures into a Latin run.
    const bool isSignOrAccent = character == 0xD7 || character == 0xF7 || (character >= 0x2B9 && character <= 0x36F);
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z') ||
           (character >= 0xC0 && character < 0x590 && !isSignOrAccent) || (character >= 0x1E00 && character <= 0x1FFF);
}

// A stretch of a line from `begin` up to, but not including, `end`.
struct Run {
    size_t begin = 0;
    size_t end = 0;
    bool fromTheRight = true;
};

/// A line that reads from the right, cut into runs in reading order. A run that reads from the left goes from a Latin
/// letter or a figure to the last one before the next right-to-left letter, and holds at least one Latin letter: its
/// figures keep to its words, where the Arabic figures on their own would be read apart from them.
std::vector<Run> RunsFromTheRight(std::u32string_view line) {
    std::vector<Run> runs;
    const auto add = [&runs](size_t begin, size_t end, bool fromTheRight) {
        if (begin < end) {
            runs.push_back({begin, end, fromTheRight});
        }
    };
    // Where the last added run ended. With an Arabic letter on either side of " HALL 1:C2 ", the
    // stretch starts at 1, its first letter is at 2 and its last figure at 10, which gives the
    // runs 0 to 2 from the right, 2 to 11 from the left and 11 to 13 from the right.
    size_t done = 0;
    for (size_t at = 0; at < line.size();) {
        if (IsRightToLeftLetter(line[at])) {
            ++at;
            continue;
        }
        // A stretch without right-to-left letters.
        std::optional<size_t> first;
        size_t end = at;
        bool hasLetter = false;
        for (; at < line.size() && !IsRightToLeftLetter(line[at]); ++at) {
            if (IsLeftToRightLetter(line[at]) || IsFigure(line[at])) {
                first = first.value_or(at);
                end = at + 1;
                hasLetter = hasLetter || IsLeftToRightLetter(line[at]);
            }
        }
        // A stretch with figures but no Latin letter adds nothing and leaves `done` alone, so it
        // becomes part of the right-to-left run around it.
        if (hasLetter) {
            // A modifier, such as the keycap after a figure, must stay in the run of the character
            // it changes.
            while (end < at && IsModifier(line[end])) {
                ++end;
            }
            add(done, *first, true);
            add(*first, end, false);
            done = end;
        }
    }
    add(done, line.size(), true);
    return runs;
}

} // namespace

// Owns the FreeType library and its open faces. Positions in `all` are stored in GlyphId, so faces
// are only ever added at the end.
struct Fonts::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> all;
    size_t pictograms = kNoFace;

    // Closing the library also closes the faces opened from it.
    ~Faces() { FT_Done_FreeType(library); }

    bool Open(FcConfig* config, const char* family) {
        const std::optional<std::string> file = FindFontFile(config, family);
        FT_Face face = nullptr;
        if (!file || FT_New_Face(library, file->c_str(), 0, &face) != 0) {
            return false;
        }
        // A font made of fixed-size bitmaps cannot be set to any pixel size, so its first size is
        // taken.
        if (FT_HAS_FIXED_SIZES(face)) {
            FT_Select_Size(face, 0);
        } else {
            FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
        }
        all.push_back(face);
        return true;
    }

    bool Has(size_t face, char32_t character) const {
        return face < all.size() && FT_Get_Char_Index(all[face], character) != 0;
    }
};

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) {
        throw FatalError("FreeType could not be started");
    }
    // Only needed to find the files, so it goes when the constructor ends.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    for (const char* family : kTextFamilies) {
        // Only the first family can fail here, since any later one finds a face already open and
        // is skipped when missing. The list is therefore never empty, which FaceFor relies on when
        // it falls back to face 0.
        if (!faces->Open(config.get(), family) && faces->all.empty()) {
            throw FatalError(std::string("the font ") + family + " is not installed");
        }
    }
    if (faces->Open(config.get(), kPictogramFamily)) {
        faces->pictograms = faces->all.size() - 1;
    }
}

// Defined here because destroying the pointer needs the full type of Faces, which the header only
// declares.
Fonts::~Fonts() = default;

// Tries the pictogram face first where colour is wanted, then the faces in order. The figure 1
// normally takes a text face, but "1" followed by kAsPictogram takes the pictogram face if it has
// figures.
size_t Fonts::FaceFor(std::u32string_view line, size_t position, size_t previousFace) const {
    const char32_t character = line[position];
    const char32_t next = position + 1 < line.size() ? line[position + 1] : U' ';
    if (IsModifier(character)) {
        // A sequence can only be joined into one glyph when all its characters share a face.
        return previousFace;
    }
    const bool wantsColour = next == kAsPictogram || (character >= kFirstSymbol && next != kAsText);
    if (wantsColour && faces->Has(faces->pictograms, character)) {
        return faces->pictograms;
    }
    for (size_t face = 0; face < faces->all.size(); ++face) {
        if (faces->Has(face, character)) {
            return face;
        }
    }
    // No face has the character, so the main one draws its sign for a missing glyph.
    return 0;
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, bool fromTheRight) {
    auto& known = shaped[fromTheRight];
    if (const auto found = known.find(line); found != known.end()) {
        return found->second;
    }
    // Everything goes at once, so no record of use is needed. Callers hold copies, which the
    // clearing does not touch.
    if (known.size() >= kShapedLinesKept) {
        known.clear();
    }
    return known.emplace(line, ShapeLine(line, fromTheRight)).first->second;
}

std::vector<ShapedGlyph> Fonts::ShapeLine(std::u32string_view line, bool fromTheRight) {
    if (!fromTheRight) {
        return ShapeFromTheLeft(line, Direction::AsItsLetters);
    }
    std::vector<ShapedGlyph> shaped;
    const std::vector<Run> runs = RunsFromTheRight(line);
    // The run read last stands leftmost on the screen, so walking backwards puts the glyphs in
    // order from left to right.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        const std::u32string_view text = line.substr(run->begin, run->end - run->begin);
        for (ShapedGlyph glyph : run->fromTheRight ? ShapeRun(text, Direction::FromTheRight)
                                                   : ShapeFromTheLeft(text, Direction::FromTheLeft)) {
            // The shaper counts from the start of the run: cluster 3 of a run that begins at 2 is
            // character 5 of the line.
            glyph.cluster += static_cast<int>(run->begin);
            shaped.push_back(glyph);
        }
    }
    return shaped;
}

std::vector<ShapedGlyph> Fonts::ShapeFromTheLeft(std::u32string_view line, Direction direction) {
    // Arabic figures stand for Western ones and keep the places that those would have. The shaper would take them for
    // Arabic, and read a group of them, the signs after it and the next group from the right, so that "C2  $15" came
    // out as "C15$  2": each group is shaped on its own.
    if (std::ranges::none_of(line, IsArabicFigure)) {
        return ShapeRun(line, direction);
    }
    std::vector<ShapedGlyph> shaped;
    // Cuts the line where Arabic figures begin or end. "C2  $15" with such figures becomes "C",
    // "2", "  $" and "15", laid side by side in that order.
    for (size_t begin = 0; begin < line.size();) {
        const bool isFigure = IsArabicFigure(line[begin]);
        size_t end = begin + 1;
        while (end < line.size() && IsArabicFigure(line[end]) == isFigure) {
            ++end;
        }
        for (ShapedGlyph glyph : ShapeRun(line.substr(begin, end - begin), direction)) {
            glyph.cluster += static_cast<int>(begin);
            shaped.push_back(glyph);
        }
        begin = end;
    }
    return shaped;
}

// A second store beneath that of whole lines: when one figure of a clock changes, the line is new
// but most of its pieces are found here. The direction is part of the key, as the same characters
// may come out differently.
std::vector<ShapedGlyph> Fonts::ShapeRun(std::u32string_view run, Direction direction) {
    auto& known = shapedRuns[size_t(direction)];
    if (const auto found = known.find(run); found != known.end()) {
        return found->second;
    }
    if (known.size() >= kShapedLinesKept) {
        known.clear();
    }
    return known.emplace(run, ShapeRunAnew(run, direction)).first->second;
}

// Does the actual shaping. Each character is given its face, libraqm lays out the run, and its
// glyphs are turned into ems and face numbers. A failed layout gives no glyphs, and ShapeRun keeps
// that result like any other.
std::vector<ShapedGlyph> Fonts::ShapeRunAnew(std::u32string_view line, Direction direction) {
    std::vector<ShapedGlyph> shaped;
    if (line.empty()) {
        return shaped;
    }
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    // One element per character, so the clusters that come back index straight into `line`.
    const std::vector<uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    if (direction != Direction::AsItsLetters) {
        raqm_set_par_direction(shaper.get(),
                               direction == Direction::FromTheRight ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    }
    // Unhinted advances are not rounded to whole pixels, so they hold at other sizes; Rasterize
    // loads the letters unhinted too.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Without standard ligatures, letters such as "fi" keep a glyph and an advance each, so widths
    // can be told letter by letter.
    raqm_add_font_feature(shaper.get(), "-liga", -1);
    size_t face = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // The face carries over from one character to the next because a modifier takes that of
        // the one before it.
        face = FaceFor(line, i, face);
        raqm_set_freetype_face_range(shaper.get(), faces->all[face], i, 1);
    }
    if (!raqm_layout(shaper.get())) {
        return shaped;
    }

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    shaped.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // Modifiers have done their work during shaping; a glyph left for one would show as a box
        // or a gap.
        if (IsModifier(line[glyph.cluster])) {
            continue;
        }
        // The shaper returns the FreeType face itself; its place in the list is the number that
        // GlyphId stores.
        const auto owner = std::find(faces->all.begin(), faces->all.end(), glyph.ftface) - faces->all.begin();
        ShapedGlyph placed{.id = {static_cast<uint16_t>(owner), static_cast<uint16_t>(glyph.index)},
                           .cluster = static_cast<int>(glyph.cluster)};
        if (!IsPictogram(placed.id)) {
            placed.advance = static_cast<float>(glyph.x_advance) / kUnitsPerEm;
            placed.offsetX = static_cast<float>(glyph.x_offset) / kUnitsPerEm;
            placed.offsetY = static_cast<float>(glyph.y_offset) / kUnitsPerEm;
        } else if (glyph.index == 0 || glyph.index == FT_Get_Char_Index(glyph.ftface, U' ')) {
            continue; // What the shaper leaves in the place of a modifier.
        } else {
            // This face may be open at a fixed size of its own, where dividing by kUnitsPerEm
            // would give wrong lengths.
            placed.advance = kPictogramAdvance;
        }
        shaped.push_back(placed);
    }
    return shaped;
}

bool Fonts::IsPictogram(GlyphId glyph) const {
    return glyph.face == faces->pictograms;
}

// Loads the glyph into the face's slot and copies its pixels out, since the next load into that
// face overwrites them. Letters are rendered to one byte of coverage, pictograms to four bytes of
// colour. A glyph that fails to load gives an empty bitmap.
GlyphBitmap Fonts::Rasterize(GlyphId glyph) {
    FT_Face face = faces->all[glyph.face];
    const bool pictogram = IsPictogram(glyph);
    if (FT_Load_Glyph(face, glyph.index, pictogram ? FT_LOAD_COLOR : FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    // The copying below counts on one or four bytes a pixel, so any other format is turned away.
    if (source.pixel_mode != (pictogram ? FT_PIXEL_MODE_BGRA : FT_PIXEL_MODE_GRAY)) {
        return {};
    }
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = static_cast<float>(face->glyph->bitmap_left);
    bitmap.top = static_cast<float>(face->glyph->bitmap_top);
    bitmap.pixelsPerEm = pictogram ? kPictogramPixelsPerEm : kPixelsPerEm;
    const int rowBytes = bitmap.width * (pictogram ? 4 : 1);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so `pitch` can exceed `rowBytes` and the buffer cannot be copied in
        // one piece.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rowBytes);
    }
    if (pictogram) {
        for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
            // FreeType stores blue first; swapping it with red gives RGBA, and the colours are
            // already premultiplied.
            std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
        }
    }
    return bitmap;
}

bool HasRightToLeftLetters(std::u32string_view text) {
    return std::ranges::any_of(text, IsRightToLeftLetter);
}
