/*
 * Keeps pictures in one of three forms: a paint function, bytes that code rewrites, or neither,
 * for a camera's target. The factories all go through Painted, and FromPixels then adds the bytes.
 * Writers change those bytes and call Changed, which gathers one span of rows until
 * TakeChangedRows hands it over and empties it.
 */
#include "engine/render/texture.h"

#include <stb_image_write.h>

#include <stdexcept>

#include "engine/render/draw_list.h"

// Four bytes a texel, row after row: in a picture 4 wide, (1, 2) starts at byte 4 * (2 * 4 + 1) =
// 36. The caller keeps x within the row.
Color Pixels::At(int x, int y) const {
    const uint8_t* pixel = &bytes.at(4 * size_t(y * width + x));
    return {float(pixel[0]) / 255, float(pixel[1]) / 255, float(pixel[2]) / 255, float(pixel[3]) / 255};
}

// Channels are clamped to 0 to 1 and rounded to the nearest byte, so 0.5 becomes 128.
void Pixels::Set(int x, int y, Color color) {
    uint8_t* pixel = &bytes.at(4 * size_t(y * width + x));
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        *pixel++ = uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    }
}

bool Pixels::WritePng(const std::string& path) const {
    if (bytes.empty()) {
        return false;
    }
    const int rowBytes = 4 * width;
    // PNG wants the top row first and ours is last, so writing starts there and steps back with a
    // negative stride.
    const uint8_t* topRow = &bytes[size_t(height - 1) * rowBytes];
    return stbi_write_png(path.c_str(), width, height, 4, topRow, -rowBytes) != 0;
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Color(Vec2)> paint) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->paint = std::move(paint);
    return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
    return Painted(width, height, nullptr);
}

std::shared_ptr<Texture> Texture::FromPixels(::Pixels pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.bytes.size() != 4 * size_t(pixels.width) * pixels.height) {
        throw std::invalid_argument("pixels of a texture must fill its size");
    }
    auto texture = Painted(pixels.width, pixels.height, nullptr);
    texture->pixels = std::make_shared<::Pixels>(std::move(pixels));
    // Marks all rows, so the first TakeChangedRows returns the whole picture.
    texture->Changed();
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    ::Pixels pixels{width, height};
    // A negative size counts as 0 here, and FromPixels then throws for it.
    pixels.bytes.resize(4 * size_t(std::max(width, 0)) * std::max(height, 0));
    for (size_t i = 3; i < pixels.bytes.size(); i += 4) {
        pixels.bytes[i] = 255;
    }
    return FromPixels(std::move(pixels));
}

::Pixels& Texture::EditPixels() {
    if (!pixels) {
        throw std::logic_error("this texture has no pixels to rewrite");
    }
    return *pixels;
}

void Texture::Changed(int firstRow, int count) {
    const int from = std::clamp(firstRow, 0, height);
    // A negative count means up to the top row. Rows outside the picture are cut off; if none
    // remain, the count of changes still goes up but the span stays.
    const int to = count < 0 ? height : std::clamp(firstRow + count, from, height);
    ++changes;
    if (from >= to) {
        return;
    }
    const bool hadChanges = changedFrom < changedTo;
    // One span covers all changes: rows 10 to 20 and then 50 to 60 give 10 to 60, with the
    // untouched rows between.
    changedFrom = hadChanges ? std::min(changedFrom, from) : from;
    changedTo = hadChanges ? std::max(changedTo, to) : to;
}

std::pair<int, int> Texture::TakeChangedRows() {
    return {std::exchange(changedFrom, 0), std::exchange(changedTo, 0)};
}

::Pixels Texture::ReadTexels() const {
    if (pixels) {
        return *pixels;
    }
    ::Pixels texels{width, height};
    if (!paint) {
        return {};
    }
    texels.bytes.reserve(4 * size_t(width) * height);
    const Vec2 size(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples the middle of each texel: in a picture 4 wide, the first x is 0.125.
            const PackedColor texel = Pack(ToVec4(paint((Vec2(x, y) + 0.5f) / size)));
            texels.bytes.insert(texels.bytes.end(), texel.begin(), texel.end());
        }
    }
    return texels;
}
