/*
 * Each factory only records what to draw in a Source on the heap, which the copies of a Sprite
 * then share.
 */
#include "engine/render/sprite_source.h"

// Equality compares this pointer, not the description: two calls of Circle(0) give sprites that
// are not equal, while a copy equals its original.
Sprite::Sprite(Source made) : source(std::make_shared<Source>(std::move(made))) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite(Source{std::move(texture)}) {}

Sprite Sprite::Pictogram(std::string_view emoji) {
    return Sprite(Source{sprites::Pictogram{std::string(emoji)}});
}

Sprite Sprite::Rounded(float radius, float stroke) {
    return Sprite(Source{sprites::Rounded{.radius = radius, .stroke = stroke}});
}

// A Rounded with its stroke left at 0, so the two share one kind.
Sprite Sprite::SoftShadow(float radius, float blur) {
    return Sprite(Source{sprites::Rounded{.radius = radius, .blur = blur}});
}

Sprite Sprite::Circle(float strokeFraction) {
    return Sprite(Source{sprites::Circle{strokeFraction}});
}

Sprite Sprite::Polygon(std::initializer_list<Vec2> outline) {
    return Sprite(Source{sprites::Polygon{outline}});
}

Sprite Sprite::OfModel(std::string key, std::function<void(Object&)> build, Shot shot) {
    return Sprite(Source{sprites::Model{std::move(key), std::move(build), shot}});
}

Sprite Sprite::OfModel(std::string key, std::function<void(Object&)> build) {
    return OfModel(std::move(key), std::move(build), Shot());
}
