/*
 * Plain descriptions of pictures, one struct for each kind, held in a variant so that whoever
 * draws a Sprite can branch on its kind.
 */
#pragma once

#include <variant>
#include <vector>

#include "engine/render/sprite.h"

/// The kinds of picture that a Sprite can be.
namespace sprites {

struct Pictogram {
    std::string emoji;
};
struct Rounded {
    float radius = 0;
    float stroke = 0;
    float blur = 0;
};
struct Circle {
    float strokeFraction = 0;
};
struct Polygon {
    std::vector<Vec2> outline;
};
struct Model {
    std::string key;
    std::function<void(Object&)> build;
    Sprite::Shot shot;
};

} // namespace sprites

// A default Source would hold the first alternative, a null texture.
struct Sprite::Source {
    std::variant<std::shared_ptr<Texture>, sprites::Pictogram, sprites::Rounded, sprites::Circle, sprites::Polygon,
                 sprites::Model>
        picture;
};
