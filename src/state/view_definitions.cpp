#include "state/view_definitions.h"

namespace vovida {

void ResetViewDefinitions() {
  ViewTable.fill(ViewDefinition{});
  SectionOriginX = SectionOriginY = SectionOriginZ = 0;
  SectionDirX = SectionDirY = SectionDirZ = 0;
  SectionDepth = 0;
  RefPointX = RefPointY = RefPointZ = 0;
  NewRecordMark = 0;
}

}  // namespace vovida
