#pragma once

#include "engine/ui/type/fonts.h"

/// How far a distance field reaches on either side of a glyph's edge, in pixels of the field.
constexpr int kFieldReach = 8;

/// Turns a glyph's coverage into its signed distance to the edge (128 on it, more inside), with a margin of
/// `kFieldReach` all round. One such picture draws the glyph sharply at any size, bold or outlined.
GlyphBitmap ToDistanceField(const GlyphBitmap& coverage);
