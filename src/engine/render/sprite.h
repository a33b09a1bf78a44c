#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"

class Object;
class Texture;

/// A picture for the interface. It is cheap to copy, and makes its pixels only when first drawn.
class Sprite {
public:
    /// No picture: an Image shows a plain rectangle of its colour.
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// A colour pictogram from the emoji font.
    static Sprite Pictogram(std::string_view emoji);
    /// A white rectangle whose corners keep this radius at any size; only its edge when `stroke` is above 0.
    static Sprite Rounded(float radius, float stroke = 0);
    /// Like Rounded, fading out over `blur`.
    static Sprite SoftShadow(float radius, float blur);
    static Sprite Circle(float strokeFraction = 0);
    /// A white shape from its outline, in the square from (0, 0) to (1, 1), y up.
    static Sprite Polygon(std::initializer_list<Vec2> outline);

    struct Shot {
        int width = 192;
        int height = 192;
        /// Where the camera stands, seen from the subject.
        Vec3 direction{0.6f, 0.5f, 1};
        /// The part of the subject to frame; all of it when empty.
        Bounds frame;
    };
    /// A lit picture, on a clear ground, of the meshes that `build` puts under an inactive object. Pictures with the
    /// same key are made once.
    static Sprite OfModel(std::string key, std::function<void(Object&)> build, Shot shot);
    static Sprite OfModel(std::string key, std::function<void(Object&)> build);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    struct Source;
    const Source* GetSource() const { return source.get(); }

private:
    explicit Sprite(Source made);

    std::shared_ptr<Source> source;
};
