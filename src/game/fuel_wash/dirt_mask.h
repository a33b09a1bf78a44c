#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"

struct Material;
class Texture;

// How a wash car's material shows its dirt, and the glow and highlight of its wash.
namespace DirtMask {

/// A rewritable mask of this size.
std::shared_ptr<Texture> Make(int width, int height);
/// Writes the working pixels into the mask, row by row from the bottom: all rows, or `count` of them from `firstRow`.
void Write(Texture& mask, const std::vector<Color>& pixels, int firstRow = 0, int count = -1);
/// Shows the dirt wherever this mask is green; none shows no dirt at all.
void Show(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> mask);
/// The glow of a finished wash, from 0 to 1.
void SetGlow(const std::shared_ptr<Material>& material, bool on, float amount);
/// Lights up the dirt that is left, from 0 to 1.
void SetHighlight(const std::shared_ptr<Material>& material, float amount);

} // namespace DirtMask
