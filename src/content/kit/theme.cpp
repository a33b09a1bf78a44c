/*
 * Turns distances that count inwards into offsets from an anchor, in a space where x grows to the
 * right and y grows upwards. The top anchors therefore negate y and the right ones negate x, while
 * the others pass both on unchanged: 10 and 20 become (-10, -20) in TopRight but stay (10, 20) in
 * BottomLeft.
 */
#include "content/kit/theme.h"

namespace at {

Place TopLeft(float x, float y, float width, float height) {
    return Place::At(Anchor::kTopLeft, {x, -y}, {width, height});
}

Place Top(float x, float y, float width, float height) {
    return Place::At(Anchor::kTop, {x, -y}, {width, height});
}

Place TopRight(float x, float y, float width, float height) {
    return Place::At(Anchor::kTopRight, {-x, -y}, {width, height});
}

Place Left(float x, float y, float width, float height) {
    return Place::At(Anchor::kLeft, {x, y}, {width, height});
}

Place Center(float x, float y, float width, float height) {
    return Place::At(Anchor::kCenter, {x, y}, {width, height});
}

Place Right(float x, float y, float width, float height) {
    return Place::At(Anchor::kRight, {-x, y}, {width, height});
}

Place BottomLeft(float x, float y, float width, float height) {
    return Place::At(Anchor::kBottomLeft, {x, y}, {width, height});
}

Place Bottom(float x, float y, float width, float height) {
    return Place::At(Anchor::kBottom, {x, y}, {width, height});
}

Place BottomRight(float x, float y, float width, float height) {
    return Place::At(Anchor::kBottomRight, {-x, y}, {width, height});
}

} // namespace at
