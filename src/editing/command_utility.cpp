#include "editing/command_utility.h"

#include <cmath>

#include "editing/member_dimension_rows.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "base/vb_math.h"

namespace vovida {

namespace command_utility {

// 1 when the name holds a character no file name may hold, else 0 (leading blanks do not count).
void CheckFileName() {
  static constexpr char kRefused[] = "/\\:*?\"|";
  const std::string& name = OpText;
  float bad = 0;
  bool lead = true;
  for (char c : name) {
    if (lead && c == ' ') continue;
    lead = false;
    for (char r : kRefused)
      if (r != 0 && c == r) bad = 1;
  }
  OpArg1 = bad;
}

void FindEqualDrawingRow() {
  const auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return;
  const int32_t first = OverlayTable.LineChainFirst[static_cast<size_t>(ov)];
  int32_t r = OverlayTable.LineChainLast[static_cast<size_t>(ov)];
  if (!t.IsRef(r)) return;
  const int32_t kind = VbRoundInt32(OpArg4);
  float found = 1;
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (t.State[i] > 0 && t.Kind[i] == kind && std::fabs(t.Z1[i] - OpArg1) <= 0.0005f &&
        std::fabs(t.X1[i] - OpArg2) <= 0.0005f && std::fabs(t.Y1[i] - OpArg3) <= 0.0005f) {
      found = 0;
      break;
    }
    if (r == first) break;
    r = t.Link[i];
  }
  OpArg1 = found;
}

}  // namespace command_utility

using namespace command_utility;

void CommandUtilityOps() {
  // Only whole codes name an operation.
  if (OpCode != std::floor(OpCode)) return;
  const int32_t code = VbRoundInt32(VbFix(OpCode));
  if (code == 29) {
    CheckFileName();
    return;
  }
  if (code == 30) {
    GrowElementTableStep();
  } else if (code == 5) {
    FindEqualDrawingRow();
  } else if (code == 18) {
    AppendCreatedMemberDimensionRows();
  } else if (code == 31) {
    GrowElementTableTo(VbRoundInt32(OpArg1));
  }
}

}  // namespace vovida
