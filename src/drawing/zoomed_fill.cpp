#include "drawing/zoomed_fill.h"

namespace vovida {

void FillPlanRegionsZoomed() { FillPlanRegions(); }

}  // namespace vovida
