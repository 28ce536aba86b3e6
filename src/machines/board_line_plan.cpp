#include "machines/board_line_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/solid_registration.h"
#include "drawing/processing_outline_ops.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"
#include "geometry/member_solid.h"
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "machines/pba_settings.h"
#include "machines/pba_steps.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/text_blocks.h"
#include "model/upcalls.h"
#include "state/element_polygon.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace board_line_plan_detail {

struct ColumnInfo {
  bool any = false;   // the plan holds a box
  int32_t boxes = 0;  // boxes in the column
  double maxX = 0, topY = 0;
  int32_t highest = 0;
};

ColumnInfo Column(int32_t c) {
  OpCode = 5, OpArg1 = static_cast<float>(c), OpArg4 = 0, OpArg5 = 0;
  PbaStepOps();
  ColumnInfo i;
  i.any = OpArg4 == 1;
  i.boxes = VbRoundInt32(OpArg5);
  if (i.boxes > 0) i.maxX = OpArg3, i.highest = VbRoundInt32(OpArg6), i.topY = OpArg7;
  return i;
}

// Solid A as the face list holds it: the used rows and the group's start rows.
struct KeptSolid {
  std::vector<float> x, y, z;
  std::vector<int32_t> code;
  std::vector<int16_t> group;
  int16_t count = 0;
};

KeptSolid KeepSolidA() {
  KeptSolid k;
  const auto& f = FaceList;
  k.count = f.Count;
  for (int32_t r = 0; r <= f.Count; ++r) {
    const auto i = static_cast<size_t>(r);
    k.x.push_back(f.X[i]), k.y.push_back(f.Y[i]), k.z.push_back(f.Z[i]), k.code.push_back(f.Code[i]);
  }
  for (int32_t g = 0; g <= FaceGroupACount; ++g) k.group.push_back(FaceGroupA[static_cast<size_t>(g)]);
  return k;
}

void RestoreSolidA(const KeptSolid& k) {
  auto& f = FaceList;
  f.Count = k.count;
  for (size_t i = 0; i < k.x.size(); ++i) f.X[i] = k.x[i], f.Y[i] = k.y[i], f.Z[i] = k.z[i], f.Code[i] = k.code[i];
  for (size_t g = 0; g < k.group.size(); ++g) FaceGroupA[g] = k.group[g];
  FaceGroupACount = static_cast<int16_t>(k.group.size() - 1);
}

// The member's outline in its own frame (x along the axis, y across its height from the reference
// edge) into ElementPolygon 1..n; returns n.
int32_t MemberOutline(int32_t h, double& f) {
  const MemberFrameRegisters savedFrame = MemberFrame;
  MemberFrameArgs m;
  m.Row = h;
  GetMemberFrame(m);
  f = m.Width;
  const MemberFrameRegisters frame = MemberFrame;
  OpPoint7X = m.A0X, OpPoint7Y = m.A0Y, OpPoint7Z = m.A0Z;
  OpPoint8X = frame.WX, OpPoint8Y = frame.WY, OpPoint8Z = frame.WZ;
  OpPoint9X = frame.UX, OpPoint9Y = frame.UY, OpPoint9Z = frame.UZ;
  OpPoint10X = frame.VX, OpPoint10Y = frame.VY, OpPoint10Z = frame.VZ;
  PointCursor4 = 40000;
  OpCode = 1, OpArg1 = static_cast<float>(h);
  BuildMemberSolid();
  WorkLong8 = 0;
  OpCode = 35, OpArg2 = static_cast<float>(h);
  RegisterElementsWithComponent();
  OpCode = 11, OpArg1 = static_cast<float>(h);
  ProcessingOutlineOps();
  // The component cuts the processings out of the solid; when it cannot (none, or no answer) the
  // member's own solid stands, rather than no outline at all.
  const KeptSolid kept = KeepSolidA();
  OpCode = 13, OpArg1 = static_cast<float>(h);
  RegisterElementsWithComponent();
  if (FaceGroupACount == 0) RestoreSolidA(kept);
  MemberFrame = savedFrame;

  auto& e = ElementPolygon;
  const auto& fl = FaceList;
  int32_t n = 0;
  for (int32_t g = 1; g <= FaceGroupACount; ++g) {
    const int32_t start = FaceGroupA[static_cast<size_t>(g)];
    for (int32_t r = start + 1; r <= fl.Count && r < FaceListLast; ++r) {
      const int32_t code = fl.Code[static_cast<size_t>(r)];
      if (code == FaceRowCode::FirstOfGroupA || code == FaceRowCode::FirstOfGroupB || code == FaceRowCode::Later ||
          code == FaceRowCode::WithHoles || code == FaceRowCode::ZeroNormal)
        break;  // the next face's start row
      if (code == FaceRowCode::ContourStart) continue;
      const double px = fl.X[static_cast<size_t>(r)] - m.A0X, py = fl.Y[static_cast<size_t>(r)] - m.A0Y,
                   pz = fl.Z[static_cast<size_t>(r)] - m.A0Z;
      e.Ensure(static_cast<size_t>(n) + 1);
      ++n;
      e.X[static_cast<size_t>(n)] = static_cast<float>(px * frame.WX + py * frame.WY + pz * frame.WZ);
      e.Y[static_cast<size_t>(n)] = static_cast<float>(-(px * frame.UX + py * frame.UY + pz * frame.UZ));
    }
  }
  PointBuffer.Count = n;
  e.Ensure(1);
  e.Flag2[1] = n;
  return n;
}

// A text block of one line at (x, y).
void Text(const std::string& line, double x, double y) {
  if (TextLines.size() < 9) TextLines.resize(9);
  TextLines[0] = line;
  for (size_t i = 1; i <= 8; ++i) TextLines[i].clear();
  TextOption = 0;
  OpArg8 = 0;
  float a1 = static_cast<float>(x), a2 = static_cast<float>(y), a3 = 0, a4 = 8, a5 = 0, a6 = 0, a7 = 0, a8 = 5;
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
}

void PlacePart() {
  const int32_t h = VbRoundInt32(OpArg1);
  int32_t s = VbRoundInt32(OpArg2), c = VbRoundInt32(OpArg6);
  const int32_t n = VbRoundInt32(OpArg3);
  const double gapY = OpArg4, gapX = OpArg5;
  const int32_t position = VbRoundInt32(OpArg7), count = VbRoundInt32(OpArg8);
  double f = 0;
  const int32_t points = MemberOutline(h, f);
  if (points <= 2) {
    OpArg2 = static_cast<float>(s), OpArg6 = static_cast<float>(c);
    return;
  }
  const auto& e = ElementPolygon;
  double x0 = e.X[1], x1 = e.X[1], y0 = e.Y[1], y1 = e.Y[1];
  for (int32_t i = 2; i <= points; ++i) {
    x0 = std::min(x0, static_cast<double>(e.X[static_cast<size_t>(i)]));
    x1 = std::max(x1, static_cast<double>(e.X[static_cast<size_t>(i)]));
    y0 = std::min(y0, static_cast<double>(e.Y[static_cast<size_t>(i)]));
    y1 = std::max(y1, static_cast<double>(e.Y[static_cast<size_t>(i)]));
  }
  double dx = -x0, dy = -y0;
  if (++s > n) s = 1, ++c;
  if (c > 1) {
    const ColumnInfo before = Column(c - 1);
    if (before.boxes > 0) dx = before.maxX + gapX - x0;
  }
  const ColumnInfo here = Column(c);
  s = 1;
  if (here.boxes > 0) s = here.highest + 1, dy = here.topY + gapY - y0;

  // The box, then its columns as the board line finds them again.
  PointInSegmentAxes(x0 + dx, y1 + dy, x1 + dx, y1 + dy, x1 + dx, y0 + dy, x0 + dx, y0 + dy, 145, 7, 0);
  auto& t = ElementTable;
  const int32_t first = t.Count - 3;
  if (first >= 1 && t.Kind[first] == 145) {
    static const int32_t Params[4] = {0, 100, 102, 102};
    for (int32_t k = 0; k < 4; ++k) {
      t.Param[first + k] = Params[k];
      t.Owner[first + k] = 0;
      t.State[first + k] = 1;
      t.Z1[first + k] = t.Z2[first + k] = 0;
    }
    t.Z1[first] = static_cast<float>(y1), t.Z2[first] = static_cast<float>(x0);
    t.Z1[first + 2] = static_cast<float>(c), t.Z2[first + 2] = static_cast<float>(s);
  }
  const double width = x1 - x0, height = y1 - y0;
  std::string text = NumberText(RoundToDisplayUnitFine(f));
  Text(NormalizeNumberText(text), x0 + dx + std::min(0.05, width), y1 + dy - std::min(0.005, height));
  const int64_t number = 1000LL * position + count;
  if (number > 0) Text(std::to_string(number), x0 + dx + std::min(0.75, width), y1 + dy - std::min(0.005, height));
  auto point = [&](int32_t i) { return std::pair<double, double>{e.X[static_cast<size_t>(i)] + dx, e.Y[static_cast<size_t>(i)] + dy}; };
  auto [fx, fy] = point(1);
  auto [lx, ly] = point(points);
  EditStepOps(fx, fy, lx, ly, 5, 1, 0, 0);
  for (int32_t i = 1; i < points; ++i) {
    auto [ax, ay] = point(i);
    auto [bx, by] = point(i + 1);
    EditStepOps(ax, ay, bx, by, 5, 1, 0, 0);
  }
  OpArg2 = static_cast<float>(s), OpArg6 = static_cast<float>(c);
}

void PlaceAllParts() {
  int32_t c = std::max(VbRoundInt32(PbaSettings[1]), 1);
  const int32_t n = VbRoundInt32(PbaSettings[2]);
  int32_t s = 0;
  const ColumnInfo start = Column(c);
  if (start.any && start.boxes > 0) {
    if (start.highest < n) {
      s = start.highest;
    } else {
      for (int32_t k = 0; k < 1000; ++k) {
        ++c;
        const ColumnInfo next = Column(c);
        if (next.boxes == 0) {
          s = 0;
          break;
        }
        if (next.highest < n) {
          s = next.highest;
          break;
        }
      }
    }
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto& L = MachineProcessingList;
  for (int32_t r = 1; r <= MachineProcessingCount; ++r) {
    if (L.Kind[r] != -801 || L.Flag[r] <= 0) continue;
    OpCode = 1;
    OpArg1 = static_cast<float>(L.Flag[r]), OpArg2 = static_cast<float>(s), OpArg3 = static_cast<float>(n);
    OpArg4 = 1, OpArg5 = 1, OpArg6 = static_cast<float>(c), OpArg7 = L.P1[r], OpArg8 = L.P2[r];
    PlacePart();
    s = VbRoundInt32(OpArg2), c = VbRoundInt32(OpArg6);
  }
  const auto o = static_cast<size_t>(CurrentOverlay);
  if (o < OverlayTable.ViewX1.size())
    up::Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o], CurrentOverlay);
}

}  // namespace board_line_plan_detail

void FinishMachineTransfer() {
  const int32_t op = VbRoundInt32(OpCode);
  if (op == 2) board_line_plan_detail::PlaceAllParts();
  else if (op == 1) board_line_plan_detail::PlacePart();
}

}  // namespace vovida
