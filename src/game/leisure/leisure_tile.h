/*
 * Three paintable tiles that differ from their base only in what the constructors set up and in
 * where OnPainted reports the paint.
 */
#pragma once

#include "game/business/paint_tile.h"

class GymFloorPaint : public PaintTile {
public:
    GymFloorPaint();

private:
    void OnPainted(int paintItemId) override;
};

class PoolInnerTiles : public PaintTile {
public:
    PoolInnerTiles();

private:
    void OnPainted(int paintItemId) override;
};

class PoolOuterTiles : public PaintTile {
public:
    PoolOuterTiles();

private:
    void OnPainted(int paintItemId) override;
};
