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
    /// Backed by pixels that code rewrites: write into `EditPixels()`, then say which rows changed. The changed rows go
    /// to the graphics card at most once a frame, and only when it is drawn. Its bytes are drawn as they stand, so a
    /// colour that is not opaque must already be multiplied by its alpha.
    static std::shared_ptr<Texture> FromPixels(::Pixels pixels);
    /// Black and opaque.
    static std::shared_ptr<Texture> Blank(int width, int height);

    int width = 0;
    int height = 0;
    std::function<Color(Vec2)> paint;

    bool HasPixels() const { return pixels != nullptr; }
    /// Throws unless it is backed by pixels.
    ::Pixels& EditPixels();
    /// After writing rows from `firstRow`, `count` of them; all rows without arguments.
    void Changed(int firstRow = 0, int count = -1);
    /// Counts the calls of Changed.
    uint64_t ChangeCount() const { return changes; }
    /// The rows changed since the last call, as first and end, which are equal when none did. For the renderer.
    std::pair<int, int> TakeChangedRows();

    /// Its texels as 8-bit RGBA, the bottom row first: those painted, or the pixels. A camera's target reads as empty.
    ::Pixels ReadTexels() const;

private:
    std::shared_ptr<::Pixels> pixels;
    uint64_t changes = 0;
    int changedFrom = 0;
    int changedTo = 0;
};
