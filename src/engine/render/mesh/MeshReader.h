#pragma once

#include "engine/render/mesh/Mesh.h"

namespace engine {

// Builds what content describes: a shape such as {box: [1, 2, 1], bevel: 0.1}, the name of a file in
// content/meshes/, or a list of these.
MeshData ReadMesh(const Node& node);

}  // namespace engine
