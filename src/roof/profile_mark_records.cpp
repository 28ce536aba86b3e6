#include "roof/profile_mark_records.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/change_member.h"
#include "geometry/member_processings.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/dimension_ops.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "roof/profile_marks.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace profile_mark_records {

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

template <class Fn>
void WalkMarks(Fn&& fn) {
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], std::forward<Fn>(fn));
}
template <class Fn>
void WalkPlanDrawing(Fn&& fn) {
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], std::forward<Fn>(fn));
}

bool IsLiveMark(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.Kind[r] == 231 && IsLiveState(t.State[r]);
}

void Delete(int32_t r) {
  UndoSaveRecord(r);
  ElementTable.State[r] = StateDeleted;
}

// Operations 2 and 12.
void CreateMark(bool moveIn) {
  auto& t = ElementTable;
  const int32_t line = WorkLong23;
  if (!t.IsRef(line)) return;
  const int32_t own = t.Owner[line];
  if (IsLiveMark(own) && RowOf(t.Z2[own]) == line) {
    bool inChain = false;
    WalkMarks([&](int32_t r) {
      if (r == own) inChain = true;
      return !inChain;
    });
    if (inChain) {
      platform::MsgBox(UiText[431], platform::MbWarning, UiText[3116]);
      return;
    }
    Delete(own);
    UndoSaveRecord(line);
    t.Owner[line] = 0;
  }
  const int32_t remembered = CurrentOverlay;
  CurrentOverlay = 1;
  std::vector<int32_t> used;
  WalkMarks([&](int32_t r) {
    if (IsLiveMark(r) && used.size() < 496) used.push_back(t.Param[r]);
    return true;
  });
  int32_t number = 1;
  while (std::find(used.begin(), used.end(), number) != used.end()) ++number;
  CurrentParam = number;
  double x = (t.X1[line] + t.X2[line]) / 2.0, y = (t.Y1[line] + t.Y2[line]) / 2.0;
  double a = ProfileLineAngle;
  if (moveIn) x += 0.2 * SinDeg(a), y += 0.2 * CosDeg(a);
  if (a > 90) a -= 180;
  else if (a < -89.99) a += 180;
  for (int moves = 0; moves < 5; ++moves) {
    bool close = false;
    WalkMarks([&](int32_t r) {
      if (t.Kind[r] == 231 && t.State[r] > 0 && PointDistance(t.X1[r], t.Y1[r], x, -y) < 0.15) close = true;
      return !close;
    });
    if (!close) break;
    x -= 0.3 * SinDeg(a), y -= 0.3 * CosDeg(a);
  }
  AppendRecord(0, static_cast<float>(line), static_cast<float>(x), static_cast<float>(-y), 0, 0, ProfileLineAngle, 11,
               231, 1);
  const int32_t m = t.Count;
  t.X1[m] = static_cast<float>(x), t.Y1[m] = static_cast<float>(-y);
  t.X2[m] = t.Y2[m] = 0;
  t.Z2[m] = static_cast<float>(line);
  t.Angle[m] = ProfileLineAngle;
  t.SubCode[m] = 11;
  t.Owner[m] = CurrentOwnerRecord;
  t.Param[m] = number;
  t.Z1[m] = static_cast<float>(remembered);
  t.Code[m] = 0;
  t.State[m] = StateShown;
  UndoSaveRecord(line);
  if (t.Owner[line] > 0) {
    WalkPlanDrawing([&](int32_t r) {
      if (t.Kind[r] == 280 && IsLiveState(t.State[r]) && t.Param[r] == line) {
        Delete(r);
        return false;
      }
      return true;
    });
  }
  CurrentOverlay = remembered;
  t.Owner[line] = m;
}

// Operation 3.
void DeleteMark() {
  auto& t = ElementTable;
  const int32_t m = CurrentRefRecord;
  if (!IsLiveMark(m)) return;
  WalkPlanDrawing([&](int32_t r) {
    if (t.Kind[r] == 280 && IsLiveState(t.State[r]) && t.Owner[r] == m) Delete(r);
    return true;
  });
  int32_t oldest = 0;
  WalkMarks([&](int32_t r) {
    if (t.Kind[r] == 231 && t.State[r] > 0) oldest = r;
    return true;
  });
  if (oldest == 0) return;
  const int32_t ownLine = RowOf(t.Z2[m]);
  const int32_t claim = t.IsRef(ownLine) ? t.Owner[ownLine] : -1;
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 2;
  float angle = 0;
  FaceCount = 0;
  const int32_t oldestLine = RowOf(t.Z2[oldest]);
  if (t.IsRef(oldestLine)) WalkConnectedLines(oldestLine, angle);
  for (int32_t k = 1; k <= FaceCount && k < static_cast<int32_t>(SurfaceIndex.size()); ++k) {
    const int32_t line = SurfaceIndex[k];
    if (t.IsRef(line) && t.Owner[line] == claim) {
      UndoSaveRecord(line);
      t.Owner[line] = 0;
      t.Z2[line] = 0;
    }
  }
  CurrentOverlay = keep;
  if (t.IsRef(ownLine)) {
    UndoSaveRecord(ownLine);
    t.Owner[ownLine] = 0;
    t.Z2[ownLine] = 0;
  }
  t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
  if (CurrentStorey == 1) UpdateProfileMarks(1, 0, 0);
  OpCode = 2;
  OpArg2 = 0;
  RefreshMemberProcessings();
  Redraw(OverlayTable.ViewX1[2], OverlayTable.ViewY1[2], OverlayTable.ViewX2[2], OverlayTable.ViewY2[2], 2);
  Delete(m);
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && IsLiveState(t.State[r]) && t.Owner[r] == m) Delete(r);
    return true;
  });
  CurrentRefRecord = 0;
  WalkMarks([&](int32_t r) {
    if (t.Kind[r] != 231 || t.State[r] <= 0 || t.Owner[r] <= 0) return true;
    CurrentRefRecord = r;
    PickedX = t.X1[r];
    PickedY = -t.Y1[r];
    CurrentOwnerRecord = t.Owner[r];
    CurrentParam = t.Param[r];
    return false;
  });
  if (CurrentRefRecord != 0) HighlightCurrentElement();
  else up::DrawFloorPlanMenu(1);
}

// Operation 5.
void ProfileSideMark() {
  auto& t = ElementTable;
  const int32_t m = CurrentRefRecord;
  if (!t.IsRef(m) || !t.IsRef(m + 8)) return;
  const int32_t r = m + 8;
  if (t.Kind[r] != 200 && t.Kind[r] != 231 && t.Kind[r] != 256) return;
  UndoSaveRecord(r);
  double x = t.X1[m + 3], y = -t.Y1[m + 3];
  for (int moves = 0; moves < 5; ++moves) {
    bool close = false;
    WalkChain(OverlayTable.LineChainLast[CurrentOverlay], OverlayTable.LineChainFirst[CurrentOverlay],
              [&](int32_t o) {
                if (o != r && t.Kind[o] == 231 && IsLiveState(t.State[o]) &&
                    PointDistance(t.X1[o], t.Y1[o], x, y) < 0.15)
                  close = true;
                return !close;
              });
    if (!close) break;
    x -= 0.3;
  }
  t.Kind[r] = 231;
  t.State[r] = StateShown;
  t.Owner[r] = t.Owner[m];
  t.Param[r] = t.Param[m];
  t.Z1[r] = static_cast<float>(CurrentOverlay);
  t.X1[r] = static_cast<float>(x);
  t.Y1[r] = static_cast<float>(y);
  t.Angle[r] = std::fabs(t.X1[m + 2] - t.X1[m + 3]) < 0.001f ? 0.0f : 180.0f;
  t.SubCode[r] = 11;
}

// The block of reserved rows behind the new mark m, at base level level and base x b.
void AppendRowBlock(int32_t m, double level, double b) {
  auto& t = ElementTable;
  auto drawing = [&] {
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 0);
    t.Kind[t.Count] = 200;
    t.Ref[t.Count] = m;
    t.State[t.Count] = StateDeleted;
  };
  auto member = [&](double x2, double y2, bool reserved) {
    EditStepOps(b, -level, x2, y2, 1, 110, 0, 0);
    t.Owner[t.Count] = m;
    if (reserved) t.State[t.Count] = StateDeleted;
  };
  drawing();                                          // +1
  member(b + 0.2 * ProfileSide, -level, false);       // +2
  member(b, -level + 0.2, false);                     // +3
  for (int k = 4; k <= 15; ++k) drawing();            // +4 .. +15
  for (int k = 16; k <= 22; ++k) member(b + 0.2, -level, true);
  for (int k = 23; k <= 30; ++k) drawing();
  for (int k = 31; k <= 37; ++k) member(b + 0.2, -level, true);
  for (int k = 38; k <= 45; ++k) drawing();
  for (int k = 46; k <= 54; ++k) member(b + 0.2, -level, true);
  t.Code[t.Count] = t.Code[t.Count] / 10 * 10 + 3;
}

// Operation 6.
void NewProfile() {
  auto& t = ElementTable;
  const int32_t line = RowOf(OpCode);
  if (!t.IsRef(line)) return;
  int32_t overlay = 0;
  for (int32_t o = 3; o <= OverlayTableColumns::Size && overlay == 0; ++o) {
    if (o >= 168 && o <= 170) continue;
    if (OverlayTable.MemberChainTail[o] == 0) overlay = o;
  }
  if (overlay == 0) {
    // Every profile number is taken: nothing is written, least of all into the floor plan.
    platform::MsgBox("Kein freies Profil mehr (3 bis 500)", platform::MbWarning, UiText[3116]);
    return;
  }
  float angle = t.Angle[line];
  const int32_t keep = CurrentOverlay;
  CurrentOverlay = 2;
  WalkConnectedLines(line, angle);
  CurrentOverlay = keep;
  ProfileLineAngle = angle;
  WorkLong23 = line;
  CurrentOwnerRecord = 0;
  CurrentOverlay = overlay;
  OverlayTable.MemberChainHead[overlay] = OverlayTable.MemberChainTail[overlay] = 0;
  OverlayTable.MemberChainAnchor[overlay] = 0;
  OverlayTable.LineChainFirst[overlay] = OverlayTable.LineChainLast[overlay] = OverlayTable.LineChainAnchor[overlay] = 0;
  ProfileSide = 1;
  const int32_t before = t.Count;
  CreateMark(false);
  if (t.Count == before) return;
  const int32_t m = t.Count;
  WorkRecordValue = static_cast<float>(CurrentRefRecord);
  CurrentRefRecord = m;
  RoofChangedFlag = 1;
  const double level = std::fabs(ViewDistance) <= 100 ? ViewDistance : 0;
  AppendRowBlock(m, level, 0);
  RoofChangedFlag = 0;
  ProfileSideMark();
}

}  // namespace profile_mark_records

void schnittmarke(int16_t& nr) {
  using namespace profile_mark_records;
  switch (nr) {
    case 2: CreateMark(false); break;
    case 12: CreateMark(true); break;
    case 3: DeleteMark(); break;
    case 5: ProfileSideMark(); break;
    case 6: NewProfile(); break;
    default: break;
  }
}

void AppendProfileRowBlock(int32_t m, double level, double b) { profile_mark_records::AppendRowBlock(m, level, b); }

}  // namespace vovida
