#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

struct SheetEntry {
    std::string caption;
    Sprite picture;
};

/// Writes build/pictures/NAME.png: the pictures in a grid, each above its caption. No other game may be running.
void WriteSheet(std::string_view name, const std::vector<SheetEntry>& entries);
