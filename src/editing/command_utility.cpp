#include "editing/command_utility.h"

#include <cmath>

#include "drawing/view_redraw.h"
#include "editing/member_dimension_rows.h"
#include "model/record_chains.h"
#include "state/machine_transfer_options.h"
#include "state/segment_buffers.h"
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

bool PositionKind(int32_t k) {
  return (k >= 10 && k <= 90 && k % 10 == 0 && k != 80) || (k >= 150 && k <= 153) || k == 170 || k == 171;
}

// The members of the floor plan with position number n highlighted: a post as the six segments of
// its box, any other member as its plan outline.
void HighlightPositionNumber(double n) {
  HighlightCount = 0;
  if (n > 0) {
    ShownPositionNumber = static_cast<int32_t>(n);
    const auto& t = ElementTable;
    int32_t count = 0;
    auto add = [&](size_t a, bool endA, size_t b, bool endB) {
      if (count + 1 > HighlightSlots) return;
      ++count;
      AddHighlightSegment(count, endA ? t.X2[a] : t.X1[a], endA ? t.Y2[a] : t.Y1[a], endB ? t.X2[b] : t.X1[b],
                          endB ? t.Y2[b] : t.Y1[b], count, 2013);
    };
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
      if (h <= 3 || !t.IsRef(h + 7) || t.State[h] < -2 || t.Kind[h + 1] != -1 || !PositionKind(t.Kind[h])) return true;
      if (std::nearbyint(t.Z1[h - 4]) != n) return true;
      const size_t a = static_cast<size_t>(h), b = a + 2, c = a + 4, d = a + 6;
      if (std::fabs(t.X1[a] - t.X2[a]) <= 0.001f && std::fabs(t.Y1[a] - t.Y2[a]) <= 0.001f) {
        add(a, false, b, false), add(b, false, d, true), add(d, false, c, true);
        add(a, false, c, true), add(b, false, c, false), add(a, false, d, true);
      } else {
        add(a, false, a, true), add(a, true, b, true), add(b, true, b, false), add(b, false, a, false);
      }
      return true;
    });
  }
  HighlightOn = 1;
  RedrawView(1);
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
  } else if (code == 3) {
    HighlightPositionNumber(std::nearbyint(OpArg1));
  } else if (code == 31) {
    GrowElementTableTo(VbRoundInt32(OpArg1));
  } else if (code == 12) {
    BoardLineFigureRequests.push_back(
        {OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y, OpPoint3X, OpPoint3Y, OpPoint4X, OpPoint4Y});
  }
}

}  // namespace vovida
