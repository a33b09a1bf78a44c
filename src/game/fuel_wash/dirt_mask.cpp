/*
 * Creates a car's dirt mask, copies working pixels into it and sets the material fields that
 * display dirt, glow and highlight. A mask comes from Make, is filled by Write and attached with
 * Show. The material setters do nothing when the material is null.
 */
#include "game/fuel_wash/dirt_mask.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace {
constexpr Color kGlow{0.45f, 0.95f, 1.0f};
}

namespace DirtMask {

std::shared_ptr<Texture> Make(int width, int height) {
    return width > 0 && height > 0 ? Texture::Blank(width, height) : nullptr;
}

// Rows are clamped to the mask, so with a height of 64, firstRow 60 and count 10 write rows 60 to
// 63. A negative count runs to the last row.
void Write(Texture& mask, const std::vector<Color>& pixels, int firstRow, int count) {
    Pixels& target = mask.EditPixels();
    const int from = std::clamp(firstRow, 0, target.height);
    const int to = count < 0 ? target.height : std::clamp(firstRow + count, from, target.height);
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < target.width; ++x) {
            const std::size_t index = std::size_t(x + y * target.width);
            // If the pixel list is shorter than the mask, the remaining texels keep their old
            // colour.
            if (index < pixels.size()) {
                target.Set(x, y, pixels[index]);
            }
        }
    }
    mask.Changed(from, to - from);
}

void Show(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> mask) {
    if (material) {
        material->overlayMask = std::move(mask);
    }
}

void SetGlow(const std::shared_ptr<Material>& material, bool on, float amount) {
    if (material) {
        material->emission = on ? Color{kGlow.r * amount, kGlow.g * amount, kGlow.b * amount} : Color{0, 0, 0};
    }
}

void SetHighlight(const std::shared_ptr<Material>& material, float amount) {
    if (material) {
        material->highlightAmount = amount;
    }
}

} // namespace DirtMask
