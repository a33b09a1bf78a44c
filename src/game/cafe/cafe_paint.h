#pragma once

#include "game/business/paint_tile.h"

/// A tile of the cafe's floor (sub-category 0) or ceiling (sub-category 1), painted with the cafe's paints of its
/// sub-category.
class CafePaint : public PaintTile {
public:
    explicit CafePaint(int subCategory);

private:
    void OnPainted(int paintItemId) override;
};
