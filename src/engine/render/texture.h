#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

/// RGBA bytes, the bottom row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    bool WritePng(const std::string& path) const;
};

/// A picture on a surface or on the interface. It repeats, and costs nothing until it is first drawn.
class Texture {
public:
    /// `paint` gives the colour at a point from (0, 0) to (1, 1), y up.
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Color(Vec2)> paint);
    /// For a camera to draw into.
    static std::shared_ptr<Texture> Target(int width, int height);

    int width = 0;
    int height = 0;
    std::function<Color(Vec2)> paint;
};
