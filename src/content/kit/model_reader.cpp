/*
 * Turns the text of a model, one line per call, into the pieces, parts, points and solids of a
 * Model. A line is split into words, the readers take out the words they understand, and whatever
 * is left at the end is an error. A shape is built first and then copied to the placements that
 * its position, turn, repeats and mirrors give. A `use` line copies another model in, with its
 * parts renumbered and its colours swapped. The open part and the corner count carry over between
 * lines, so the lines must come in order, with Finish last.
 */
#include "content/kit/model_reader.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <sstream>
#include <utility>

#include "content/kit/palette.h"
#include "engine/data/format.h"

namespace kit {
namespace {

// Both limits are inclusive. The messages quote the whole word rather than the piece that failed,
// so that it can be found in the line.
std::vector<float> ParseNumbers(std::string_view word, size_t fewest, size_t most) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(word, ',')) {
        const std::optional<float> number = ParseFloat(piece);
        if (!number) {
            throw ModelError(fmt::format("expected numbers, not \"{}\"", word));
        }
        numbers.push_back(*number);
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        throw ModelError(fmt::format("\"{}\" has too {} numbers", word, numbers.size() < fewest ? "few" : "many"));
    }
    return numbers;
}

Vec2 ParseVec2(std::string_view word) {
    const std::vector<float> numbers = ParseNumbers(word, 2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 ParseVec3(std::string_view word) {
    const std::vector<float> numbers = ParseNumbers(word, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

// "d", "d,h" or "w,h,d".
Vec3 ParseSize(std::string_view word) {
    // At least one number is guaranteed here, which the minimum below and n[0] rely on.
    const std::vector<float> n = ParseNumbers(word, 1, 3);
    if (std::ranges::min(n) <= 0) {
        throw ModelError(fmt::format("the size \"{}\" must be above zero", word));
    }
    // "0.5" gives 0.5, 0.5, 0.5 and "0.5,2" gives 0.5, 2, 0.5: a missing height or depth repeats
    // the first number.
    return {n[0], n.size() > 1 ? n[1] : n[0], n.size() > 2 ? n[2] : n[0]};
}

// Hands back the name, not the colour, because steps and recolours are worked out from the name
// when a mesh is built. ColourOf in models.cpp dereferences the palette's answer without a test
// and relies on this check.
std::string CheckedColour(std::string name) {
    if (!palette::Find(name)) {
        throw ModelError(fmt::format("\"{}\" is not a colour", name));
    }
    return name;
}

Mat4 Moved(Vec3 by) {
    return glm::translate(Mat4(1), by);
}

Mat4 Scaled(Vec3 by) {
    return glm::scale(Mat4(1), by);
}

// Far above anything the shipped models ask for, so that only a broken or hostile model meets them.
constexpr int kMostRepeats = 1000;
constexpr size_t kMostPlacements = 20000;
constexpr int kMostSides = 256;
constexpr size_t kMostCorners = 1'000'000;

// A count written as a number: whole, at least one and at most the given figure.
int CheckedCount(float written, int most, std::string_view what) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too. It
    // must come before the cast, since converting a float that does not fit an int is undefined.
    if (!(written >= 1 && written <= float(most))) {
        throw ModelError(fmt::format("the {} must be from 1 to {}", what, most));
    }
    return int(written);
}

// The rotation is rebuilt from the moved forward and up directions, because a placement may mirror
// or scale, and a quaternion can hold neither.
Pose Placed(const Mat4& placement, Pose pose) {
    const glm::mat3 turn(placement);
    return {placement * Vec4(pose.position, 1),
            LookRotation(turn * (pose.rotation * kForward), turn * (pose.rotation * kUp))};
}

} // namespace

/// One line's words. Each is taken once, so that what is left over can be reported.
class ModelLine {
public:
    // Only a ":" with white space around it starts the list; "a:b" stays one ordinary word.
    explicit ModelLine(std::string_view text) {
        std::istringstream stream{std::string(text)};
        bool pastColon = false;
        for (std::string word; stream >> word;) {
            if (word == ":") {
                pastColon = true;
            } else {
                (pastColon ? list : words).push_back(word);
            }
        }
    }

    // Takes the first word still left, so flags and options that may stand before it have to be
    // taken out earlier.
    std::string Next(std::string_view what) {
        if (words.empty()) {
            throw ModelError(fmt::format("the {} is missing", what));
        }
        return Take(words.begin());
    }

    // Erases every copy of the word, so a flag written twice counts once and leaves nothing
    // behind.
    bool Flag(std::string_view name) { return std::erase(words, name) > 0; }

    /// The first word with this in it.
    std::optional<std::string> Containing(std::string_view mark) {
        const auto found = std::ranges::find_if(words, [&](const std::string& word) { return Contains(word, mark); });
        return found == words.end() ? std::nullopt : std::optional(Take(found));
    }

    // The "=" is part of the match, so "r" does not pick up "rot=" or "rep=". Only the first match
    // is taken: a second one waits for another call, or is reported by ExpectNoMore.
    std::optional<std::string> Option(const std::string& name) {
        const auto found = std::ranges::find_if(words, [&](const auto& word) { return word.starts_with(name + '='); });
        return found == words.end() ? std::nullopt : std::optional(Take(found).substr(name.size() + 1));
    }

    float Number(const std::string& name, float otherwise) {
        const std::optional<std::string> value = Option(name);
        return value ? ParseNumbers(*value, 1, 1)[0] : otherwise;
    }

    template <class Point>
    std::vector<Point> List(Point (*parse)(std::string_view), size_t fewest) {
        if (list.size() < fewest) {
            throw ModelError(fmt::format("expected at least {} points after \" : \"", fewest));
        }
        std::vector<Point> points;
        // Emptying the list marks its points as used; otherwise ExpectNoMore would complain about
        // them.
        for (const std::string& word : std::exchange(list, {})) {
            points.push_back(parse(word));
        }
        return points;
    }

    // Catches misspelt options, options that the shape does not have, and a list after a shape
    // that takes none.
    void ExpectNoMore() const {
        if (!words.empty() || !list.empty()) {
            throw ModelError(fmt::format("\"{}\" means nothing here", words.empty() ? list.front() : words.front()));
        }
    }

private:
    std::string Take(std::vector<std::string>::iterator word) {
        // The text is moved out before the erase, which shifts the later words down and
        // invalidates the iterator.
        std::string taken = std::move(*word);
        words.erase(word);
        return taken;
    }

    std::vector<std::string> words;
    std::vector<std::string> list;
};

namespace {

struct Position {
    Vec3 point;
    // The y is then the height of the lowest point instead of the origin.
    bool isUnderside = false;
};

// "1,_0,2" reads as the point 1, 0, 2 with the underside mark set.
Position ReadPosition(ModelLine& line) {
    const std::string word = line.Next("position");
    return {ParseVec3(ReplaceAll(word, ",_", ",")), Contains(word, ",_")};
}

Mat4 ReadTurn(ModelLine& line) {
    const std::optional<std::string> angles = line.Option("rot");
    return angles ? glm::mat4_cast(Euler(ParseVec3(*angles))) : Mat4(1);
}

// Every placement of a thing that has these bounds about its own origin: its position, turn, repeats and mirrors.
std::vector<Mat4> ReadPlacements(ModelLine& line, Position position, const Bounds& bounds) {
    const Mat4 turn = ReadTurn(line);
    if (position.isUnderside && !bounds.IsEmpty()) {
        // If the bounds reach down to y = -1, a position of "_0" puts the origin at y = 1. The
        // bounds are taken before the turn, so `rot` does not change this lift.
        position.point.y -= bounds.min.y;
    }
    std::vector<Mat4> placements{Moved(position.point) * turn};
    // Adds count - 1 changed copies of everything placed so far, so the options multiply: three in
    // a row, four around and one mirror make 3 * 4 * 2 = 24. The step is applied on the left,
    // hence in the model's coordinates and not about the thing's own origin. A count of 1 changes
    // nothing.
    const auto multiply = [&placements](int count, const std::function<Mat4(float)>& step) {
        if (placements.size() * size_t(count) > kMostPlacements) {
            throw ModelError(fmt::format("the line makes more than {} copies", kMostPlacements));
        }
        // A copy is needed because the loop below appends to the vector, which may reallocate it.
        const std::vector<Mat4> originals = placements;
        for (int i = 1; i < count; ++i) {
            for (const Mat4& original : originals) {
                placements.push_back(step(float(i)) * original);
            }
        }
    };
    // Each pass takes one `rep` out of the line, so the loop ends. "rep=3,1,0,0 rep=2,0,0,2" makes
    // a grid of six.
    while (const std::optional<std::string> row = line.Option("rep")) {
        const std::vector<float> n = ParseNumbers(*row, 4, 4);
        multiply(CheckedCount(n[0], kMostRepeats, "repeat count"),
                 [&](float i) { return Moved(Vec3(n[1], n[2], n[3]) * i); });
    }
    // Turns about the vertical axis through the model's origin: "around=4" gives 0, 90, 180 and
    // 270 degrees.
    const float around = line.Number("around", 1);
    multiply(CheckedCount(around, kMostRepeats, "count around"),
             [&](float i) { return glm::mat4_cast(Euler(0, 360 * i / around, 0)); });
    // The mirrors come last, so they reflect the whole set of repeats through x = 0 and then z =
    // 0.
    multiply(line.Flag("mx") ? 2 : 1, [](float) { return Scaled({-1, 1, 1}); });
    multiply(line.Flag("mz") ? 2 : 1, [](float) { return Scaled({1, 1, -1}); });
    return placements;
}

// The default grows with the diameter: 0.1 gets 8 sides and 0.5 gets 12. An `n` of 1 or 2 is
// raised to 3, the fewest that enclose an area.
int ReadSides(ModelLine& line, float diameter) {
    const float suited = diameter < 0.06f ? 6 : diameter < 0.2f ? 8 : diameter < 0.6f ? 12 : 16;
    return std::max(3, CheckedCount(line.Number("n", suited), kMostSides, "number of sides"));
}

std::string ReadAxis(ModelLine& line, const std::string& otherwise) {
    const std::string axis = line.Option("axis").value_or(otherwise);
    if (axis != "x" && axis != "y" && axis != "z") {
        throw ModelError("the axis must be x, y or z");
    }
    return axis;
}

Shape ReadBox(ModelLine& line) {
    const Vec3 size = ParseSize(line.Next("size"));
    const Shape box = BoxShape(size, line.Number("r", 0));
    const std::optional<std::string> top = line.Option("top"), shift = line.Option("shift");
    // One number serves for both directions, as front and back are then the same element. Without
    // `top` the upper face keeps the size of the lower one.
    const std::vector<float> topSize = top ? ParseNumbers(*top, 1, 2) : std::vector{size.x, size.z};
    return Tapered(box, size, {topSize.front(), topSize.back()}, shift ? ParseVec2(*shift) : Vec2());
}

// Builds the outline from bottom to top as pairs of radius and height. A size of "1,2" with
// "r=0.1" gives (0.4, -1), (0.5, -0.9), (0.5, 0.9), (0.4, 1).
Shape ReadCylinder(ModelLine& line, bool isCone) {
    const Vec3 size = ParseSize(line.Next("size"));
    const std::optional<std::string> top = line.Option("top");
    const float lower = size.x / 2, half = size.y / 2;
    const float upper = top ? ParseNumbers(*top, 1, 2)[0] / 2 : isCone ? 0 : lower;
    // Limited by both radii and half the height, so that the outline cannot cross the axis or
    // itself. A cone without `top` has an upper radius of 0, and so gets no bevel.
    const float bevel = std::min({line.Number("r", 0), lower, upper, half});
    const std::vector<Vec2> profile{
        {lower - bevel, -half}, {lower, bevel - half}, {upper, half - bevel}, {upper - bevel, half}};
    // The lathe makes a round body; the stretch makes it oval. A size of "2,1,1" scales z by 0.5.
    // ParseSize has ruled out a width of zero.
    return LatheShape(profile, ReadSides(line, 2 * std::max(lower, upper)))
        .Transformed(Scaled({1, 1, size.z / size.x}));
}

Shape ReadBall(ModelLine& line, Shape (*unitShape)(int)) {
    const Vec3 size = ParseSize(line.Next("size"));
    // A ball gets its sides as if it were 0.6 times as wide: at 0.3 across it counts as 0.18 and
    // gets 8, where a cylinder gets 12.
    return unitShape(ReadSides(line, 0.6f * std::max(size.x, size.z))).Transformed(Scaled(size));
}

Shape ReadRing(ModelLine& line) {
    const Vec3 size = ParseSize(line.Next("size"));
    return RingShape(size.x, size.y, line.Number("arc", 360), ReadSides(line, size.x));
}

Shape ReadLathe(ModelLine& line) {
    const std::vector<Vec2> profile = line.List(ParseVec2, 2);
    // The x of a profile point is a radius, so the widest one is doubled to give the diameter.
    return LatheShape(profile, ReadSides(line, 2 * std::ranges::max(profile, {}, &Vec2::x).x));
}

Shape ReadTube(ModelLine& line) {
    const float diameter = ParseSize(line.Next("diameter")).x;
    // The two calls may run in either order; one uses up the list and the other only the words
    // before the colon.
    return TubeShape(line.List(ParseVec3, 2), diameter, ReadSides(line, diameter));
}

Shape ReadPrism(ModelLine& line) {
    const float thickness = ParseSize(line.Next("thickness")).x;
    const std::vector<Vec2> outline = line.List(ParseVec2, 3);
    const std::string axis = ReadAxis(line, "z");
    if (axis == "y") {
        // The thickness is split evenly about the origin.
        return SlabShape(outline, -thickness / 2, thickness / 2);
    }
    return PrismShape(outline, thickness).Transformed(glm::mat4_cast(Euler(0, axis == "x" ? -90 : 0, 0)));
}

Shape ReadRoundShape(const std::string& kind, ModelLine& line) {
    if (kind == "cyl" || kind == "cone") {
        return ReadCylinder(line, kind == "cone");
    }
    if (kind == "ball" || kind == "dome") {
        return ReadBall(line, kind == "ball" ? BallShape : DomeShape);
    }
    if (kind == "ring") {
        return ReadRing(line);
    }
    if (kind == "lathe") {
        return ReadLathe(line);
    }
    // Any first word that is neither a command nor a shape ends here, once its position has been
    // read.
    throw ModelError(fmt::format("\"{}\" is not a shape", kind));
}

Shape ReadGeometry(const std::string& kind, ModelLine& line) {
    if (kind == "box") {
        return ReadBox(line);
    }
    if (kind == "prism") {
        return ReadPrism(line);
    }
    if (kind == "tube") {
        return ReadTube(line);
    }
    // Round shapes are built standing along y and then laid over. Box and tube do not read `axis`,
    // so on them it is left over and reported.
    const Shape upright = ReadRoundShape(kind, line);
    const std::string axis = ReadAxis(line, "y");
    return upright.Transformed(glm::mat4_cast(Euler(axis == "z" ? 90 : 0, 0, axis == "x" ? -90 : 0)));
}

} // namespace

// Expects a line with content: an empty one is reported as a missing shape.
void ModelReader::Read(std::string_view text) {
    ModelLine line(text);
    const std::string kind = line.Next("shape");
    if (kind == "part") {
        const std::string name = line.Next("name");
        // The open part becomes the parent, so `part` and `end` nest like brackets. The pivot is
        // in the model's coordinates, not relative to the parent.
        model.parts.push_back({name, ReadPosition(line).point, part});
        part = model.parts.size() - 1;
    } else if (kind == "end") {
        // Part 0 is its own parent, so an `end` with no part open changes nothing.
        part = model.parts[part].parent;
    } else if (kind == "use") {
        ReadUse(line);
    } else if (kind == "point") {
        ReadPoint(line);
    } else if (kind == "solid") {
        ReadSolid(line);
    } else {
        ReadShape(kind, line);
    }
    line.ExpectNoMore();
}

// Only pieces count towards the bounds; points and solids do not. The model is moved out, so this
// may be called once, after the last line.
Model ModelReader::Finish() {
    for (const Model::Piece& piece : model.pieces) {
        model.bounds.Include(piece.shape.GetBounds());
    }
    return std::move(model);
}

void ModelReader::ReadShape(const std::string& kind, ModelLine& line) {
    // A tube's points already say where it is, so it has no position word.
    const Position position = kind == "tube" ? Position() : ReadPosition(line);
    Shape shape = ReadGeometry(kind, line);
    if (line.Flag("flat")) {
        shape = shape.Faceted();
    }
    Model::Piece piece{.glows = line.Flag("glow"), .isGlass = line.Flag("glass"), .part = part};
    // The flags and the shape's own options are gone by now, so the next word should be the
    // colour. Placement options are read afterwards and must be written behind it.
    piece.colour = CheckedColour(line.Next("colour"));
    const std::vector<Mat4> placements = ReadPlacements(line, position, shape.GetBounds());
    // Checked before copying, so that a huge repeat fails before it takes memory. All the copies
    // form a single piece.
    Grow(shape.corners.size() * placements.size());
    for (const Mat4& placement : placements) {
        piece.shape.Append(shape, placement);
    }
    model.pieces.push_back(std::move(piece));
}

void ModelReader::Grow(size_t newCorners) {
    // `corners` never exceeds the limit, so the subtraction cannot wrap, whereas adding first
    // could overflow.
    if (newCorners > kMostCorners - corners) {
        throw ModelError(fmt::format("the model grows past {} corners", kMostCorners));
    }
    corners += newCorners;
}

void ModelReader::ReadUse(ModelLine& line) {
    const Model& other = findModel(line.Next("model"));
    const Position position = ReadPosition(line);
    // "scale=2" enlarges evenly and "scale=1,2" stretches the height only. Since sizes must be
    // above zero, a scale cannot mirror.
    const Mat4 scale = Scaled(ParseSize(line.Option("scale").value_or("1")));
    std::map<std::string, std::string> swaps;
    while (const std::optional<std::string> swap = line.Containing(">")) {
        const std::vector<std::string> colours = Split(*swap, '>');
        swaps[CheckedColour(colours.front())] = CheckedColour(colours.back());
    }
    // The bounds are scaled first, so that an underside position fits the model at its final size.
    const std::vector<Mat4> placements = ReadPlacements(line, position, other.bounds.Transformed(scale));
    size_t theirCorners = 0;
    for (const Model::Piece& piece : other.pieces) {
        theirCorners += piece.shape.corners.size();
    }
    Grow(theirCorners * placements.size());
    for (const Mat4& placement : placements) {
        Include(other, placement * scale, swaps);
    }
}

void ModelReader::ReadPoint(ModelLine& line) {
    // Repeats and mirrors give several points with the same name.
    const std::string name = line.Next("name");
    for (const Mat4& placement : ReadPlacements(line, ReadPosition(line), {})) {
        model.points.push_back({name, Placed(placement, {}), part});
    }
}

void ModelReader::ReadSolid(ModelLine& line) {
    const Position position = ReadPosition(line);
    const Vec3 size = ParseSize(line.Next("size"));
    for (const Mat4& placement : ReadPlacements(line, position, Bounds::Around({}, size))) {
        model.solids.push_back({Placed(placement, {}), size});
    }
}

// The other model's part 0 merges into the open part, and its other parts are appended.
void ModelReader::Include(const Model& other, const Mat4& placement, const std::map<std::string, std::string>& swaps) {
    // Must be taken before parts are added. With three parts here, this is 2 and their part 1
    // becomes part 3.
    const size_t partsBefore = model.parts.size() - 1;
    const auto partFor = [&](size_t theirs) { return theirs == 0 ? part : theirs + partsBefore; };
    for (size_t i = 1; i < other.parts.size(); ++i) {
        const Model::Part& theirs = other.parts[i];
        model.parts.push_back({theirs.name, placement * Vec4(theirs.pivot, 1), partFor(theirs.parent)});
    }
    // Copied on purpose: the other model belongs to the lookup and must stay as it is.
    for (Model::Piece piece : other.pieces) {
        piece.shape = piece.shape.Transformed(placement);
        piece.part = partFor(piece.part);
        // An exact swap wins; otherwise the name without its steps is tried and the steps are
        // kept. With "oak>pine", "oak--" becomes "pine--".
        const size_t baseLength = piece.colour.find_last_not_of("+-") + 1;
        if (const auto exact = swaps.find(piece.colour); exact != swaps.end()) {
            piece.colour = exact->second;
        } else if (const auto base = swaps.find(piece.colour.substr(0, baseLength)); base != swaps.end()) {
            piece.colour.replace(0, baseLength, base->second);
        }
        model.pieces.push_back(std::move(piece));
    }
    for (const Model::Point& point : other.points) {
        model.points.push_back({point.name, Placed(placement, point.pose), partFor(point.part)});
    }
    for (const Model::Solid& solid : other.solids) {
        const glm::mat3 axes = glm::mat3(placement) * glm::mat3_cast(solid.pose.rotation);
        // A pose cannot hold a scale, so the stretch along each of the solid's own axes goes into
        // its size. "scale=2" gives three lengths of 2 and doubles the box.
        const Vec3 stretch{Length(axes[0]), Length(axes[1]), Length(axes[2])};
        model.solids.push_back({Placed(placement, solid.pose), solid.size * stretch});
    }
}

} // namespace kit
