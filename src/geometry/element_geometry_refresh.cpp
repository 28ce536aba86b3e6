#include "geometry/element_geometry_refresh.h"

#include "base/param_block.h"
#include "geometry/base_lines.h"

namespace vovida {

void RefreshElementGeometry(int32_t row, ElementGeometry& out) {
  ElementGeometryRefreshRows.push_back(row);
  out = ElementGeometry{};
  ElementBaseLines b;
  if (base_lines_detail::ReadElementBaseLines(row, b)) {
    out.X1 = b.Ax, out.Y1 = b.Ay, out.X2 = b.Bx, out.Y2 = b.By;
    out.FaceX1 = b.Dx, out.FaceY1 = b.Dy, out.FaceX2 = b.Cx, out.FaceY2 = b.Cy;
    out.Thickness = b.Thickness;
  }
  OpCode = 0;
  OpArg1 = OpArg2 = OpArg3 = 0;
}

}  // namespace vovida
