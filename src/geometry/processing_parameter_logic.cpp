#include "geometry/processing_parameter_logic.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_block.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_records.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "state/processing_panel_state.h"
#include "state/entry_values.h"

namespace vovida {

namespace processing_parameter_logic_detail {

// The outline of a tube (a ring sector of outer radius r1 and inner radius r2 from angle a1 to a2,
// a full ring when the two are equal) in entries 3001 onward: the outer arc from a2 back to a1 with
// its inner points beside it in Code and Attr1, then the inner arc from a1 to a2, the arc points at
// the middles of the n steps; EdgeList.State marks the corners 1 and the arc points 0.
void TubeOutline(double r1, double r2, double a1, double a2) {
  auto& b = PointBuffer;
  double sweep = a2 - a1;
  if (sweep < 0.0001) sweep += 360;
  const int32_t n = VbRoundInt32(sweep / 20) + 2;
  const double step = sweep / n;
  int32_t i = 3000;
  auto outer = [&](double a, int32_t mark) {
    ++i;
    b.X[i] = static_cast<float>(r1 * CosDeg(a)), b.Y[i] = static_cast<float>(r1 * SinDeg(a));
    b.Code[i] = static_cast<float>(r2 * CosDeg(a)), b.Attr1[i] = static_cast<float>(r2 * SinDeg(a));
    EdgeList.State[i] = mark;
  };
  auto inner = [&](double a, int32_t mark) {
    ++i;
    b.X[i] = static_cast<float>(r2 * CosDeg(a)), b.Y[i] = static_cast<float>(r2 * SinDeg(a));
    EdgeList.State[i] = mark;
  };
  outer(a1 + step * n, 1);
  for (int32_t k = n; k >= 1; --k) outer(a1 + step * (k - 0.5), 0);
  outer(a1, 1);
  inner(a1, 1);
  for (int32_t k = 1; k <= n; ++k) inner(a1 + step * (k - 0.5), 0);
  inner(a1 + step * n, 1);
  OpArg1 = static_cast<float>(2 * n + 4);
  OpArg2 = static_cast<float>(n + 1);
  EntryValue1 = static_cast<float>(a1), EntryValue2 = static_cast<float>(a2), EntryValue3 = static_cast<float>(n);
}

// The tube of processing row d: radii and angles in X1, Y1, Z1, X2 of its first contour row.
void StoredTubeOutline(int32_t d) {
  const auto& t = ElementTable;
  if (d < 4 || !t.IsRow(d)) {
    OpArg1 = 0;
    return;
  }
  const int32_t r = d + ProcessingRow::Contour1;
  TubeOutline(t.X1[r], t.Y1[r], t.Z1[r], t.X2[r]);
}

void DeleteGroup(int32_t d) {
  auto& t = ElementTable;
  if (d < 7 || !t.IsRow(d) || t.Kind[d] != ProcessingBlockKind) return;
  const int32_t size = d + ProcessingRow::Size;
  const int32_t group = t.Param[size] > 0 ? t.Param[size] : d;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (r > 6 && t.Kind[r] == ProcessingBlockKind && IsLiveState(t.State[r]) &&
        t.Owner[r + ProcessingRow::Size] == SteelGroupMarker &&
        (r == group || t.Param[r + ProcessingRow::Size] == group)) {
      UndoSaveRecord(r);
      t.State[r] = StateDeleted;
    }
    return true;
  });
}

}  // namespace processing_parameter_logic_detail

namespace processing_parameter_logic_detail {

// Operation 20: the option flags of the steel connector named in SelectedProcessingName.
void ConnectorFlags() {
  auto is = [](int n) { return SelectedProcessingName == UiText[static_cast<size_t>(n)]; };
  int flags[4] = {0, 0, 0, 0};
  auto set = [&](int a, int b, int c, int d) { flags[0] = a, flags[1] = b, flags[2] = c, flags[3] = d; };
  if (is(4083)) set(0, 1, 1, 0);                      // "Stützenfuss"
  else if (is(4091) || is(4092)) set(1, 0, 1, 0);     // "Balkenschuh außen" / "innen"
  else if (is(4093)) set(1, 1, 1, 0);                 // "Integralverbinder"
  else if (is(4087)) set(0, 0, 1, 0);                 // "Simplex"
  else if (is(4088)) {                                // "Winkel": one turn position at an element edge
    if (ProcessingExecutionText != UiText[4315] && ProcessingExecutionText != UiText[4316]) set(1, 0, 0, 1);
  } else if (is(4089)) set(0, 0, 1, 0);               // "Gerberverbinder"
  OpArg1 = static_cast<float>(flags[0]), OpArg2 = static_cast<float>(flags[1]);
  OpArg3 = static_cast<float>(flags[2]), OpArg4 = static_cast<float>(flags[3]);
}

}  // namespace processing_parameter_logic_detail

void ProcessingParameterLogic() {
  using namespace processing_parameter_logic_detail;
  const int op = static_cast<int>(std::lround(OpCode));
  const int32_t row = std::isfinite(OpArg1) && std::fabs(OpArg1) < 2e9f ? VbRoundInt32(OpArg1) : 0;
  if (op == 12) StoredTubeOutline(row);
  if (op == 13) TubeOutline(OpOutline1X, OpOutline1Y, OpOutline2X, OpOutline2Y);
  if (op == 10) DeleteGroup(row);
  if (op == 20) ConnectorFlags();
}

}  // namespace vovida
