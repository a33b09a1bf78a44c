#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

/// The shapes that particles can have, side by side in one picture.
std::shared_ptr<Texture> MakeParticleSheet();

/// Adds the running particles and lines that a view shows.
void AddEffects(const View& view, const std::shared_ptr<Texture>& particleSheet, DrawList& list);
