// The vertex buffer that the 3D views and the board objects fill: x, y and z of each point, entries
// from 1. The board objects' outline operation returns an outline here (x in X, plan y in Z).
#pragma once
#include <vector>

namespace vovida {

struct GlVertexColumns {
  std::vector<float> X, Y, Z;
};
inline GlVertexColumns GlVertex;

inline void ResetGlVertex() { GlVertex = GlVertexColumns{}; }

}  // namespace vovida
