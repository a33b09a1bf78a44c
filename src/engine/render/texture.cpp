#include "engine/render/texture.h"

#include <stb_image_write.h>

Color Pixels::At(int x, int y) const {
    const uint8_t* pixel = &bytes.at(4 * size_t(y * width + x));
    return {float(pixel[0]) / 255, float(pixel[1]) / 255, float(pixel[2]) / 255, float(pixel[3]) / 255};
}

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
    const uint8_t* topRow = &bytes[size_t(height - 1) * rowBytes];
    return stbi_write_png(path.c_str(), width, height, 4, topRow, -rowBytes) != 0;
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Color(Vec2)> paint) {
    return std::make_shared<Texture>(Texture{width, height, std::move(paint)});
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
    return Painted(width, height, nullptr);
}
