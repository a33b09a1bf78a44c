#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"

struct Mesh;

/// The parts of a car that its dirt is told by, as a player names them: its front is where its headlights are, at
/// +z, and its right side is at +x, on its driver's right.
enum class CarPart { Front, Back, Roof, LeftSide, RightSide };

inline constexpr std::size_t kCarParts = 5;

/// The part of a car's outside that a piece of its surface lies on, by where it faces and where it is in the car's
/// bounds: an end, a side, the roof; what faces up below the roof, as a bonnet or a pickup's bed, belongs to the end
/// that it is nearer. Underneath is no part.
std::optional<CarPart> PartOfSurface(Vec3 middle, Vec3 normal, const Bounds& car);

/// How much of a car's outside each texel of its dirt mask covers, part by part. The mask's texels are far from even:
/// a whole end of the car may lie on one column of them, and a pickup's bed on many. So where the dirt is left is told
/// by the area that it covers on the car, which is also what its highlight lights up.
class CarPartAreas {
public:
    /// Of a model whose texture coordinates are those of a mask of this size.
    CarPartAreas(const Mesh& mesh, int width, int height);

    /// The dirt left, part by part, in square metres, and where its middle is on each, in the car's own space; from
    /// which texels of the mask are dirty, row by row.
    struct Dirt {
        std::array<float, kCarParts> area{};
        std::array<Vec3, kCarParts> middle{};

        /// The part that it covers the most of, or none for no dirt at all.
        std::optional<CarPart> Most() const;
    };
    Dirt DirtOn(const std::vector<bool>& isDirty) const;
    /// The area of the car's outside that lies on each texel, row by row, in square metres.
    std::vector<float> TexelAreas() const;

private:
    /// The area of one part that lies on one texel, and its middle.
    struct Patch {
        int texel = 0;
        CarPart part = CarPart::Front;
        float area = 0;
        Vec3 middle;
    };
    std::vector<Patch> patches;
    int width = 0;
    int height = 0;
};
