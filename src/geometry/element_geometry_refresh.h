// Reading a wall element's geometry from its base block in the element register.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vovida {

// What RefreshElementGeometry returns besides the registers it changes.
struct ElementGeometry {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;            // the base line
  float FaceX1 = 0, FaceY1 = 0, FaceX2 = 0, FaceY2 = 0;  // the opposite face line, its second end across from (X2, Y2)
  double Thickness = 0;                              // metres
  int32_t Storey = 0;
  std::array<float, 6> Layers{};                     // layer values t0 to t5
};

// Reads the wall element whose base block starts at row: its base line, opposite face line,
// thickness, storey and the values of its ten layers; t6 comes back in OpCode, t7 to t9 in OpArg1
// to OpArg3, so that these registers are changed on return. The base line and the face line come
// from the base block, the thickness is their distance; the storey and the layer values are 0
// until the element view's header is read here. Each call's row is kept in order.
void RefreshElementGeometry(int32_t row, ElementGeometry& out);
inline std::vector<int32_t> ElementGeometryRefreshRows;
inline void ResetElementGeometryRefreshState() { ElementGeometryRefreshRows.clear(); }

}  // namespace vovida
