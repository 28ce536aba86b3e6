// The 3D method of the crossing converter: member b bears on member a in a contact plane (three
// points the birdsmouth converter leaves in the PointBuffer). A plane along a's axis on one of its
// faces gives marker rows; a plane across the axis gives one notch row.
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "machines/linked_processings.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/work_registers.h"

namespace vovida {

namespace crossing_3d_detail {

void AppendRow(int32_t part, int32_t p1, double p2, double p3, double p4, double p5, int16_t p7) {
  if (!NextMachineListRow()) return;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = static_cast<float>(p1), L.P2[r] = static_cast<float>(p2), L.P3[r] = static_cast<float>(p3);
  L.P4[r] = static_cast<float>(p4), L.P5[r] = static_cast<float>(p5), L.P6[r] = 0, L.P7[r] = p7;
  L.P8[r] = L.P9[r] = L.P10[r] = L.P11[r] = 0;
  L.Side[r] = L.Flag[r] = 0;
  L.Kind[r] = part, L.State[r] = 1;
}

Vector3 Entry(int32_t k) { return {PointBuffer.X[k], PointBuffer.Y[k], PointBuffer.Z[k]}; }

}  // namespace crossing_3d_detail

void ConvertContactIn3D(int32_t a, int32_t b, int32_t part) {
  using namespace crossing_3d_detail;
  if (WorkPointCursor < 3 || WorkPointCursor > PointBufferLast()) return;
  MemberFrameArgs fa;
  fa.Row = a;
  GetMemberFrame(fa);
  const Vector3 S{fa.A0X, fa.A0Y, fa.A0Z};
  const Vector3 T{fa.B0X, fa.B0Y, CutPoint.Y1};
  const Vector3 D{fa.C0X, fa.C0Y, CutPoint.Z1};
  const double f = fa.Width, g = fa.Height;
  const Vector3 U{MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ};
  const Vector3 V{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  const Vector3 W{MemberFrame.WX, MemberFrame.WY, MemberFrame.WZ};
  MemberFrameArgs fb;
  fb.Row = b;
  GetMemberFrame(fb);
  const Vector3 sb{fb.A0X, fb.A0Y, fb.A0Z}, eb{fb.A1X, fb.A1Y, fb.A1Z};
  const Vector3 top2s{fb.B1X, fb.B1Y, CutPoint.X1}, top2e{fb.B0X, fb.B0Y, CutPoint.Y1};
  const Vector3 bot1s{fb.C0X, fb.C0Y, CutPoint.Z1}, bot1e{fb.C1X, fb.C1Y, CutPoint.X2};
  const Vector3 bot2s{fb.D1X, fb.D1Y, CutPoint.Y2}, bot2e{fb.D0X, fb.D0Y, CutPoint.Z2};
  const Vector3 p1 = Entry(WorkPointCursor - 2), p2 = Entry(WorkPointCursor - 1), p3 = Entry(WorkPointCursor);
  Vector3 n{};
  MemberCutState = PlaneNormal(p1, p2, p3, n);
  auto pos = [&](const Vector3& p) { return Dot(W, p - S); };
  const int32_t type = static_cast<int32_t>(std::lround(SettingsMatrix(5, 26)));
  if (std::fabs(Dot(W, n)) < 0.0001) {
    // The plane runs along a's axis: markers where it lies on one of a's faces.
    const Vector3 c = 0.5 * (sb + bot2s);
    int32_t face = 0;
    double t = 0, h = 0;
    if (std::fabs(Dot(U, n)) < 0.0001) {
      const bool ref = Dot(V, p1) < Dot(V, c);
      face = ref ? 3 : 2;
      t = Dot(V, (ref ? S : T) - p1), h = f;
    } else {
      const bool top = Dot(U, p1) < Dot(U, c);
      face = top ? 1 : 0;
      t = Dot(U, (top ? S : T) - p1), h = g;
    }
    if (!(std::fabs(t) < 0.0001 || std::fabs(t - h) < 0.0001)) return;
    if (type == 5 && SettingStrings[61] != "Tolm") return;
    const double lo = std::min({pos(p1), pos(p2), pos(p3)}), hi = std::max({pos(p1), pos(p2), pos(p3)});
    if (MachineTransferOptions[6] != 0) return;
    if (hi > lo + 0.02) AppendRow(part, 6, face, 0, 0, hi, 0);
    AppendRow(part, 6, face, 0, 0, lo, static_cast<int16_t>(face));
    return;
  }
  // The plane cuts across a's axis: a notch at b's deepest corner.
  const Vector3 c = 0.5 * (sb + bot2e);
  const bool below = Dot(U, S - c) > g / 2;
  const Vector3 e = below ? U : -U;
  const Vector3 R = below ? D : S;
  const Vector3 corners[4] = {sb, bot1s, bot2e, top2e};
  int32_t k = 0;
  double q = Dot(e, R - corners[0]);
  for (int32_t i = 1; i < 4; ++i) {
    const double v = Dot(e, R - corners[i]);
    if (v < q) q = v, k = i;
  }
  const Vector3 planes[4][3] = {{sb, eb, bot1s}, {bot1s, bot1e, sb}, {bot2e, bot2s, top2e}, {top2e, top2s, bot2e}};
  Vector3 x{};
  const int flag = LinePlanePoint(planes[k][0], planes[k][1], planes[k][2], R, R + W, x);
  const Vector3 second[4][3] = {{sb, eb, top2e}, {bot1s, bot1e, bot2e}, {bot2e, bot2s, bot1s}, {top2e, top2s, sb}};
  Vector3 x2{};
  const int flag2 = LinePlanePoint(second[k][0], second[k][1], second[k][2], R, R + W, x2);
  if (flag != 0 || flag2 != 0) return;
  const double angle = SegmentAngle(pos(corners[k]), -q, pos(x), 0.0);
  const double head = WorkLong25 >= 1 && WorkLong25 <= MachineProcessingCount ? MachineProcessingList.P3[WorkLong25] : 0;
  if (std::fabs(angle) <= 0.5 || !(std::fabs(q) < 2.0 * head / 3.0)) return;
  OpArg1 = static_cast<float>(b), OpArg2 = static_cast<float>(a);
  if (HasJointPairWithMember()) return;
  if (!below) AppendRow(part, 2, 7, q, (90 - angle) / 1000, pos(corners[k]), 0);
  else AppendRow(part, 2, 0, -q, angle / 1000, pos(corners[k]), 0);
}

}  // namespace vovida
