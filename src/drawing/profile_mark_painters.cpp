// Painters of the plan pass for the annotation records of the roof-profile and roof-plan tools.
#include "drawing/plan_painters.h"
#include "model/element_table.h"

namespace vovida {

bool PaintProfileMarkRecord(int32_t row) {
  (void)row;
  return false;
}

}  // namespace vovida
