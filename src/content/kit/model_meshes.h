#pragma once

// What models.cpp and batch.cpp share.

#include "content/kit/model_library.h"
#include "content/kit/models.h"

namespace kit {

/// Adds one piece of a model to a mesh, in its colour.
void AddPiece(Mesh& mesh, const Model::Piece& piece, const std::vector<Recolour>& recolour, const Mat4& placement);

/// Adds the shadow of a model that stands on the floor and is large enough to need one.
void AddShadowOf(Mesh& mesh, const Model& model, const Mat4& placement);

} // namespace kit
