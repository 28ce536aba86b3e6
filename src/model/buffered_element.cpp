#include "model/buffered_element.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/redraw_state.h"

namespace vovida {

void TurnArcAngles(const BufferTransform& t, double& start, double& end) {
  if ((std::fabs(start) < 0.0001 && std::fabs(end) < 0.0001) ||
      (std::fabs(start) < 0.0001 && std::fabs(end - 360) < 0.0001))
    return;
  const double sweep = start < end ? end - start : end - start + 360;
  auto turn = [&](double a) {
    double x = 0, y = 0;
    const BufferTransform d{t.fx, t.fy, t.c, t.s, t.side, 0, 0};
    d.Point(CosDeg(a), -SinDeg(a), x, y);
    double r = SegmentAngle(0.0, 0.0, x, y);
    if (r > 360.0001) r -= 360;
    if (r < -0.0001) r += 360;
    return r;
  };
  double a = turn(start), b = turn(end);
  const double diff = a - b;
  if (std::fabs(diff - sweep) < 0.001 || std::fabs(diff - sweep + 360) < 0.001 || std::fabs(diff - sweep - 360) < 0.001)
    std::swap(a, b);
  start = a, end = b;
}

void PlaceBufferedElement() {
  if (OpCode != 1) return;
  const auto& b = LibraryBuffer;
  auto& t = ElementTable;
  BufferTransform tr{OpArg1, OpArg2, OpArg3, OpArg4, static_cast<double>(ToolSide), SnapX, SnapY};
  // The rows are placed without the redraw of the plan after each (which made the placing
  // quadratic); the caller draws the plan once afterwards.
  const int32_t suppressed = RedrawSuppressed;
  RedrawSuppressed = 1;
  for (int32_t i = 1; i <= MachineProcessingCount && i <= LibraryBufferRows; ++i) {
    const int32_t kind = b.Kind[i];
    // Empty rows and the copy's base-point row are no plan rows.
    if (kind == 0 || kind == 721) continue;
    double x1 = 0, y1 = 0, x2 = b.X2[i], y2 = b.Y2[i];
    if (kind >= ElementKind::PlanLine) {
      // Drawing rows keep their y the other way round: turn them in the plan's sense.
      BufferTransform d = tr;
      d.y0 = -tr.y0;
      d.Point(b.X1[i], -b.Y1[i], x1, y1);
      y1 = -y1;
      const bool twoPoints = kind == ElementKind::PlanLine || kind == ElementKind::Dimension || kind == 243 ||
                             kind == 236 || kind == 237;
      if (twoPoints) {
        d.Point(b.X2[i], -b.Y2[i], x2, y2);
        y2 = -y2;
      }
      AppendRecord(b.Z1[i], b.Z2[i], static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                   static_cast<float>(y2), b.Angle[i], static_cast<float>(b.SubCode[i]), static_cast<float>(kind), 1);
    } else if (kind == ElementKind::Arc) {
      tr.Point(b.X1[i], b.Y1[i], x1, y1);
      TurnArcAngles(tr, x2, y2);
      OpArg1 = b.Angle[i] * static_cast<float>(std::fabs(tr.fx));
      EditStepOps(x1, y1, x2, y2, 0, kind, 0, 1);
    } else if (kind > 0) {
      tr.Point(b.X1[i], b.Y1[i], x1, y1);
      tr.Point(b.X2[i], b.Y2[i], x2, y2);
      MemberLengthA = b.Z1[i], MemberLengthB = b.Z2[i];
      EditStepOps(x1, y1, x2, y2, 0, kind, 0, 1);
    } else {
      continue;
    }
    const int32_t n = t.Count;
    t.Param[n] = b.Param[i];
    t.SubCode[n] = b.SubCode[i];
    t.Ref[n] = b.Ref[i];
  }
  RedrawSuppressed = suppressed;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  OpArg1 = OpArg2 = OpArg3 = 0;
}

}  // namespace vovida
