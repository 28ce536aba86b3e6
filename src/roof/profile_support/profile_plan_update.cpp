#include "roof/profile_support/profile_plan_update.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "model/change_record.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "roof/profile_support/mark_face_polygon.h"
#include "roof/upcalls.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_plan_update {

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

// The hips and valleys derived from mark m are deleted, each as its block of rows.
void DeleteDerivedHips(int32_t m) {
  const auto& t = ElementTable;
  std::vector<int32_t> heads;
  WalkMemberRows(2, WalkChainOnly, [&](int32_t c) {
    if (c > 7 && IsRow(int64_t{c} + 1) && t.Kind[c] >= 150 && t.Kind[c] <= 153 && t.Kind[c + 1] == -1 &&
        t.Kind[c - 6] == 271 && (t.Param[c - 6] == m || t.Owner[c - 6] == m))
      heads.push_back(c);
    return true;
  });
  if (heads.empty()) return;
  if (RecordList.C.size() < 2) NextRecordListSlot();
  const int32_t a = RecordList.A[1], b = RecordList.B[1], c0 = RecordList.C[1], count = RecordList.Count;
  for (int32_t c : heads) {
    RecordList.A[1] = c - 10;
    RecordList.C[1] = c;
    RecordList.B[1] = c + 7;
    RecordList.Count = 1;
    up::DeleteMarkedElements();
  }
  RecordList.A[1] = a, RecordList.B[1] = b, RecordList.C[1] = c0, RecordList.Count = count;
}

struct EndNow {
  float distance = 0;
  bool valid = false;
};

}  // namespace profile_plan_update

void CarryProfileIntoPlan() {
  using namespace profile_plan_update;
  auto& t = ElementTable;
  // Driven runs (no question, no redraw) change nothing and say nothing when the switch is off.
  const bool quiet = WorkLong17 == 4712 || ToolBatchRun == 1;
  if (SettingsMatrix(8, 11) < 1) {
    if (!quiet) platform::MsgBox(UiText[4696], platform::MbWarning, UiText[4697]);
    return;
  }
  if (DormerMode == 0 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    const int32_t r = OverlayTable.MemberChainTail[static_cast<std::size_t>(CurrentOverlay)] - 2;
    if (IsRow(r) && t.Kind[r] >= 101 && t.Kind[r] <= 106) {
      if (!quiet) platform::MsgBox(UiText[4698], platform::MbWarning, UiText[4699]);
      return;
    }
  }
  const int32_t m = VbRoundInt32(OpArg1);
  if (!IsRow(m) || !IsRow(int64_t{m} + 3) || t.Kind[m] != 231 || t.State[m] == StateDeleted || t.Owner[m] == 0) return;
  const int32_t R = t.Owner[m];
  if (!IsRow(int64_t{R} + 2)) return;
  // The slope test against the snapshot taken before the edit.
  const ProfileSnapshotStore& snap = ProfileSnapshot;
  const bool ownSnapshot = snap.Mark == m;
  const float b = t.X1[m + 3];
  const float a = t.Angle[R];
  const double T = TanDeg(std::fabs(a));
  const double top = a > 0 ? -t.Y1[R] - T * (t.X1[R] - b) : -t.Y2[R] - T * (b - t.X2[R]);
  int32_t changed = 0;
  if (ownSnapshot && (std::fabs(snap.Pitch - a) > 0.0001 || std::fabs(snap.TopAtBase - top) > 0.0001)) {
    changed = 1;
    DeleteDerivedHips(m);
  }
  // Where each recorded member end lies now.
  const bool mirrored = t.X1[m + 2] != t.X1[m + 3];
  std::vector<EndNow> now;
  if (ownSnapshot) {
    for (const ProfileSnapshotEnd& e : snap.Ends) {
      EndNow n;
      if (e.Valid && IsRow(e.Head) && t.State[e.Head] != StateDeleted) {
        const float x = (e.SecondEnd == 1) != mirrored ? t.X2[e.Head] : t.X1[e.Head];
        n.distance = mirrored ? b - x : x - b;
        n.valid = true;
      }
      now.push_back(n);
    }
  }
  const int32_t keepOverlay = CurrentOverlay, keepRef = CurrentRefRecord, keepUpper = t.UpperZoneEnd;
  CurrentOverlay = 2;
  CurrentRefRecord = m;
  t.UpperZoneEnd = 0;
  WorkLong1 = m;
  const int32_t face = FindMarkFaceRow(m);
  if (face > 0) {
    const MarkFacePolygon poly = CollectMarkFacePolygon(face, m);
    const int32_t count = poly.Count;
    const double K = poly.K, L = poly.L;
    auto row = [&](int32_t k) { return poly.Row(k); };
    for (int32_t c = 2; c <= count + 1; ++c) {
      const MarkFacePolygon::Edge edge = poly.EdgeAt(c);
      if (std::fabs(edge.Along) >= 0.0001) continue;
      const double across = edge.Across;
      const double d = poly.Distance(m, c);
      for (std::size_t i = 0; i < now.size(); ++i) {
        const ProfileSnapshotEnd& e = snap.Ends[i];
        if (!now[i].valid || std::fabs(now[i].distance - e.Distance) <= 0.0001) continue;
        if (std::fabs(e.Distance - d) >= 0.0001 || e.SecondEnd != (across > 0 ? 1 : 0)) continue;
        WorkLong11 = row(c - 2);
        WorkLong10 = c - 3 < 0 ? row(count + c - 3) : row(c - 3);
        WorkLong12 = row(c - 1);
        OpCode = 13;
        OpArg1 = static_cast<float>(L * (now[i].distance - d));
        OpArg2 = static_cast<float>(K * (d - now[i].distance));
        OpArg3 = static_cast<float>(changed);
        RoofProfileUpdateOps();
        if (changed == 0) HipsAlongMovedEdgeRequests.push_back(m);
        break;
      }
    }
    for (int32_t k = 1; k <= count; ++k)
      if (IsRow(row(k))) FlagLinkedRecordSides(row(k), row(k));
  }
  OpCode = 10;
  OpArg1 = static_cast<float>(m);
  OpArg2 = 0;
  RoofProfileUpdateOps();
  CurrentOverlay = keepOverlay;
  CurrentRefRecord = keepRef;
  t.UpperZoneEnd = keepUpper;
  WorkLong1 = m;
}

}  // namespace vovida
