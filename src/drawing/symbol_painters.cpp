// Painters of the plan pass for plan symbols, angle marks, wall-position bubbles and the
// reference point.
#include "drawing/plan_painters.h"
#include "model/element_table.h"

namespace vovida {

bool PaintPlanSymbolRecord(int32_t row) {
  (void)row;
  return false;
}

}  // namespace vovida
