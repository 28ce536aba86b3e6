#include "geometry/wall_element_view.h"

#include "base/vb_math.h"

namespace vovida {

void BuildWallElementView(double, double, double, double, double, double, double, double, double, double,
                          double row) {
  WallElementViewRequests.push_back(VbRoundInt32(row));
}

}  // namespace vovida
