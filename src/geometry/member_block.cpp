#include "geometry/member_block.h"

#include "model/element_table.h"

namespace vovida {

bool ReadProcessingBlock(int32_t r, ProcessingBlock& block) {
  if (!ElementTable.IsRef(static_cast<int64_t>(r) - 4) || !ElementTable.IsRow(r)) return false;
  const auto& t = ElementTable;
  block.origin[0] = t.X1[r];
  block.origin[1] = -static_cast<double>(t.Y1[r]);
  block.origin[2] = t.Z1[r];
  block.axisU[0] = t.X2[r];
  block.axisU[1] = t.Y2[r];
  block.axisU[2] = t.Z2[r];
  block.axisW[0] = t.X1[r - 1];
  block.axisW[1] = t.Y1[r - 1];
  block.axisW[2] = t.Z1[r - 1];
  const double* u = block.axisU;
  const double* w = block.axisW;
  block.axisT[0] = w[1] * u[2] - w[2] * u[1];
  block.axisT[1] = w[2] * u[0] - w[0] * u[2];
  block.axisT[2] = w[0] * u[1] - w[1] * u[0];
  block.offset[0] = t.X2[r - 1];
  block.offset[1] = t.Y2[r - 1];
  block.offset[2] = t.Z2[r - 1];
  block.length = t.X1[r - 2];
  block.width = t.Y1[r - 2];
  block.depth = t.Z1[r - 2];
  block.lower[0] = t.X2[r - 2];
  block.lower[1] = t.Y2[r - 2];
  block.lower[2] = t.Z2[r - 2];
  block.outlineCode = t.Param[r - 3];
  block.type = t.Param[r - 1];
  block.qx[0] = block.qy[0] = 0;
  for (int i = 0; i < 2; ++i) {
    const int32_t row = r - 3 - i;
    double* qx = block.qx + 1 + 4 * i;
    double* qy = block.qy + 1 + 4 * i;
    qx[0] = t.X1[row];
    qy[0] = t.Y1[row];
    qx[1] = t.Z1[row];
    qy[1] = t.X2[row];
    qx[2] = t.Y2[row];
    qy[2] = t.Z2[row];
    qx[3] = t.Angle[row];
    qy[3] = static_cast<double>(t.Owner[row]) / 10000.0;
  }
  return true;
}

}  // namespace vovida
