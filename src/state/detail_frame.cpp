#include "state/detail_frame.h"

#include <cmath>
#include <limits>

#include "state/plot_context.h"
#include "base/vb_math.h"

namespace vovida {

void PlaceDetailFrame(double angle, double ratio, PrinterFont& font, int op) {
  if (op != 113) return;
  if (!(angle > -90.001 && angle < 90.001)) return;
  const double height = VbRound(11823.0 / (static_cast<double>(PrintScaleDivisor) * ratio));
  if (!std::isfinite(height) || std::fabs(height) > std::numeric_limits<int32_t>::max()) return;
  font.Height = static_cast<int32_t>(height);
  font.Escapement = static_cast<int32_t>(VbRound(10 * angle));
  font.Made = true;
}

}  // namespace vovida
