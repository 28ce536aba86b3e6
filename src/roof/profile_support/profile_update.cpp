#include "roof/profile_support/profile_update.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/base_lines.h"
#include "roof/profile_support/eaves_edge_members.h"
#include "roof/profile_support/profile_plan_update.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "geometry/line_geometry.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/zone_rows.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/rafter_moving.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/trimmer_tools.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "state/dormer_state.h"
#include "state/main_window_state.h"

namespace vovida {

namespace profile_update {

bool ValidAnchor(int32_t m) { return IsProfileAnchor(m); }

// Members of the profile whose old outline the snapshot keeps.
bool TakenCode(int32_t code, int32_t nextParam) {
  switch (code) {
    case 0: return nextParam == 140;
    case 10: case 11: case 12: case 13: case 14: case 15: case 20: case 30: case 40: case 50: case 130: return true;
    default: return false;
  }
}

struct Point {
  float x, y;
};

// The outline of member c as ReadElementBaseLines leaves it: base line, first chain, opposite face
// line, second chain; the flag marks the points the two long faces end at.
void OutlinePoints(int32_t c, std::vector<Point>& pts, std::vector<int>& face) {
  ElementBaseLines lines;
  pts.clear();
  face.clear();
  if (!base_lines_detail::ReadElementBaseLines(c, lines)) return;
  const auto& s = SegmentList;
  auto add = [&](int i, int f) {
    pts.push_back({s.X1[i], s.Y1[i]});
    face.push_back(f);
  };
  add(1, 0);
  add(2, 1);
  for (int i = 3; i <= 10 && s.X1[i] > SegmentListEnd; ++i) add(i, 0);
  add(11, 0);
  add(12, 1);
  for (int i = 13; i <= 20 && s.X1[i] > SegmentListEnd; ++i) add(i, 0);
}

void AppendOldOutlineRow(int32_t m, int32_t head, Point a, Point b, int face) {
  auto& t = ElementTable;
  const int32_t before = t.UpperZoneNext;
  UpperZoneRowOps(a.x, a.y, b.x, b.y, 213, 1, 0, 0);
  const int32_t u = t.UpperZoneNext;
  if (u == before || !t.IsRef(u)) return;
  t.Owner[u] = m;
  t.Param[u] = head;
  const bool swapped = !(std::fabs(t.X1[u] - a.x) < 1e-6f && std::fabs(t.Y1[u] - a.y) < 1e-6f);
  t.Z1[u] = swapped ? 1.0f : 0.0f;
  t.Z2[u] = static_cast<float>(face);
}

// The rafter's pitch, its top and bottom heights at the base and the boarding's ends of profile m
// (its rafter R = Owner of m).
ProfileSnapshotStore Quantities(int32_t m) {
  const auto& t = ElementTable;
  ProfileSnapshotStore s;
  const int32_t R = t.Owner[m];
  if (R <= 0 || !t.IsRef(R + 2)) return s;
  const float b = t.X1[m + 3];
  const float a = t.Angle[R];
  const double T = TanDeg(std::fabs(a));
  s.Mark = m;
  s.Pitch = a;
  if (a > 0) {
    s.TopAtBase = static_cast<float>(-t.Y1[R] - T * (t.X1[R] - b));
    s.BottomAtBase = static_cast<float>(-t.Y1[R + 2] - T * (t.X1[R + 2] - b));
    if (t.IsRef(R - 5)) s.BoardingStart = t.X1[R - 5] - b, s.BoardingEnd = t.X2[R - 5] - b;
  } else {
    s.TopAtBase = static_cast<float>(-t.Y2[R] - T * (b - t.X2[R]));
    s.BottomAtBase = static_cast<float>(-t.Y2[R + 2] - T * (b - t.X2[R + 2]));
    if (t.IsRef(R - 5)) s.BoardingStart = b - t.X2[R - 5], s.BoardingEnd = b - t.X1[R - 5];
  }
  return s;
}

void Snapshot(int32_t m, bool show) {
  auto& t = ElementTable;
  const int32_t R = t.Owner[m];
  if (R <= 0 || !t.IsRef(R + 2)) return;
  if (show) UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  const float b = t.X1[m + 3];
  ProfileSnapshotStore& s = ProfileSnapshot;
  s = Quantities(m);
  const bool mirrored = t.X1[m + 2] != t.X1[m + 3];
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return;
  // Old-outline rows of an earlier snapshot of this profile go.
  if (t.UpperZoneEnd > 0) {
    const int32_t tail = OverlayTable.MemberChainTail[ov];
    int32_t n = t.UpperZoneEnd;
    for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n) && n != tail; ++steps) {
      if (t.Ref[n] == 21 && t.SubCode[n] == 13 && t.Owner[n] == m) t.State[n] = StateDeleted;
      n = t.Link[n];
    }
  }
  std::vector<Point> pts;
  std::vector<int> face;
  int32_t c = OverlayTable.MemberChainHead[ov];
  const int32_t tail = OverlayTable.MemberChainTail[ov];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(c); ++steps) {
    const int32_t next = c == tail ? 0 : t.Link[c];
    const bool element = t.IsRef(c + 3) && t.Kind[c] == 145 && t.Kind[c + 1] == 146 && t.Kind[c + 2] == 147 &&
                         t.Kind[c + 3] == 148 && t.State[c] >= -2;
    const bool own = t.Owner[c] == m || (t.Param[c] == 40 && t.Param[c + 1] == m);
    if (element && own && TakenCode(t.Param[c], t.Param[c + 1]) && (t.Param[c] > 0 || t.Param[c + 1] == 140)) {
      const int32_t code = t.Param[c];
      auto end = [&](int32_t second) {
        const float x = (second == 1) != mirrored ? t.X2[c] : t.X1[c];
        s.Ends.push_back({mirrored ? b - x : x - b, c, second, true});
      };
      if (code == 11) end(1), end(0);
      else if (code == 14) end(1);
      else if (code == 12) end(0);
      if (show) {
        OutlinePoints(c, pts, face);
        const std::size_t n = pts.size();
        for (std::size_t i = 1; i < n; ++i) AppendOldOutlineRow(m, c, pts[i - 1], pts[i], face[i]);
        if (n > 2) AppendOldOutlineRow(m, c, pts[n - 1], pts[0], 0);
      }
    }
    if (next == 0) break;
    c = next;
  }
  if (show) {
    UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 1000);
    OpCode = 1;
  }
}

// ---- op 14: the profile's dependent members rebuilt on the changed rafter ----

// A member of the profile to rebuild: its head row (the row its tool changes, WallLoopIndex), the
// tool that built it and its parameter set.
struct Rebuild {
  int32_t head, tool, paramRow;
};

bool Differs(float a, float b) { return std::fabs(a - b) > 0.0001f; }

// The dependent members in the order of collection (passes 1 to 3 over the member chain). Pass 1:
// eaves details (code 12), eaves steps (14) and roof-opening trimmers (130 followed by 110); pass
// 2: the tile and batten division (code 0 followed by 140); pass 3, a full rebuild only: the layer
// stack, purlins, sills, ties, the chimney trimmers and the upper and lower trimmers, with the
// trimmer rows of kinds 131 and 121. A roof-opening or chimney trimmer whose head names another
// row (Z2) is that row's copy: a full rebuild leaves it, an eaves rebuild works on the named row.
std::vector<Rebuild> Collect(int32_t m, bool full) {
  const auto& t = ElementTable;
  std::vector<Rebuild> list;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return list;
  auto walk = [&](auto fn) {
    int32_t c = OverlayTable.MemberChainHead[static_cast<std::size_t>(ov)];
    const int32_t tail = OverlayTable.MemberChainTail[static_cast<std::size_t>(ov)];
    for (int64_t steps = 0; steps < t.Capacity && t.IsRef(c); ++steps) {
      const int32_t next = c == tail ? 0 : t.Link[c];
      if (c > m + 55 && t.IsRef(int64_t{c} + 1)) fn(c);
      if (next == 0) break;
      c = next;
    }
  };
  auto isHead = [&](int32_t c) {
    return t.IsRef(c - 1) && t.State[c] >= -2 && t.Kind[c] == 145 && t.Kind[c + 1] == 146 && t.Kind[c - 1] >= 200 &&
           (t.Owner[c] == m || (t.Param[c] == 40 && t.Param[c + 1] == m));
  };
  auto copyOf = [&](int32_t c) { return static_cast<int32_t>(t.Z2[c]); };
  walk([&](int32_t c) {
    if (!isHead(c)) return;
    if (t.Param[c] == 12) {
      list.push_back({c, 16, c - 8});
    } else if (t.Param[c] == 14) {
      list.push_back({c, 20, c - 7});
    } else if (t.Param[c] == 130 && t.Param[c + 1] == 110) {
      if (copyOf(c) == 0) list.push_back({c, 11, c - 4});
      else if (!full && t.IsRef(copyOf(c))) list.push_back({copyOf(c), 11, copyOf(c) - 4});
    }
  });
  walk([&](int32_t c) {
    if (isHead(c) && t.Param[c] == 0 && t.Param[c + 1] == 140 && (t.Kind[c - 1] == 224 || t.Kind[c - 1] == 225))
      list.push_back({c, 14, c - 5});
  });
  if (!full) return list;
  // The layer stack: a main outline (Z1 7145) with its batten and eaves outlines after it.
  auto isLayer = [&](int32_t c) {
    return t.IsRef(int64_t{c} + 8) && t.Z1[c] == 7145 && t.Z1[c + 4] == 7146 && t.Z1[c + 8] == 7147 &&
           (t.Param[c] == 0 || t.Param[c] == 16) && t.Owner[c] == m;
  };
  walk([&](int32_t c) {
    const bool live = t.State[c] >= -2 && t.Owner[c] == m;
    if (live && t.Kind[c] == 131 && t.IsRef(c - 1) && (t.Kind[c - 1] == 250 || t.Kind[c - 1] == 251)) {
      list.push_back({c, 13, c - 6});
      return;
    }
    if (live && t.Kind[c] == 121) {
      const int32_t f = copyOf(c) != 0 && t.IsRef(copyOf(c)) ? copyOf(c) : c;
      list.push_back({f, 12, f - 3});
      return;
    }
    if (!isHead(c)) return;
    const int32_t code = t.Param[c];
    if (isLayer(c)) list.push_back({c, 25, c - 6});
    else if (code == 20) list.push_back({c, 2, c - 7});
    else if (code == 30) list.push_back({c, 3, t.IsRef(c - 8) && t.Kind[c - 8] == 256 && t.Ref[c - 8] == 1773 ? c - 8 : c - 7});
    else if (code == 50) list.push_back({c, 5, c - 7});
    else if (code == 40) list.push_back({c, 4, t.Param[c + 1] == m ? c - 21 : c - 23});
    else if (code == 130 && t.Param[c + 1] == 120 && copyOf(c) == 0) list.push_back({c, 12, c - 3});
    else if (code == 130 && t.Param[c + 1] == 130) list.push_back({c, 13, c - 6});
  });
  return list;
}

// After a rebuild started from the rafter tool the panel is the rafter tool's again: its stored
// parameters loaded, its sketch drawn, the rafter re-run on them with its pitch kept, and the
// eaves overhang (parameter 19) offered for input by the rafter's eaves kind (option slot 3). A
// full rebuild also lets the moved rafter carry its dependants and marks the sketch's eaves end.
void RestoreRafterPanel(bool full) {
  ProfilePanelControls panel = up::ProfilePanel();
  xtoolnr0(4);
  WallFlag = 1;
  int32_t row = CurrentRefRecord + 4, mode = 2;
  ToolParamRecordLoadOps(row, mode);
  ClearProfileSketch();
  DrawProfileToolSketch(1);
  KeepFocusFlag = 1;
  ToolBatchRun = 1;
  SelectedIndex = -1;
  const float keep19 = ProfileToolParams[19];
  ProfileToolParams[19] = 1000;
  ProfileToolParams[35] = 0;
  {
    int32_t ev = 4777, inp = 0;
    float a = 0, b = 0;
    xtoolnr1(ev, inp, a, b);
  }
  ProfileToolParams[19] = keep19;
  KeepFocusFlag = 0;
  ToolBatchRun = 0;
  SelectedIndex = 19;
  {
    int32_t inp = 0;
    switch (ProfileToolOptions[3]) {
      case 11: xtoolin2(1300, 600, 19, SelectedIndex, inp, ProfileToolOptions[1] == 8 ? 3 : 4); break;
      case 12: xtoolin1(1300, 600, 19, SelectedIndex, inp, 0); break;
      case 13: xtoolin2(1000, 2000, 19, SelectedIndex, inp, -1); break;
      default: break;
    }
  }
  SelectedIndex = 20;
  if (full) {
    if (SkipProfileUpdateFlag == 0) Sp_versch(0, 0, CurrentOwnerRecord, 3);
    panel = up::ProfilePanel();
    if (panel.Bild8) {
      // Five short strokes beside the eaves end of the sketch, kept in the picture; the picture's
      // passing drawing goes.
      platform::PictureBox& pic = *panel.Bild8;
      const bool keep = pic.AutoRedraw();
      pic.SetAutoRedraw(true);
      const float x = ProfileSide == 1 ? 250.0f : 3500.0f, d = ProfileSide == 1 ? 1.0f : -1.0f;
      const int colours[5] = {15, 0, 8, 0, 15};
      for (int k = 0; k < 5; ++k)
        pic.Line(x, 1900.0f + 40.0f * static_cast<float>(k), x + d * 120.0f, 1900.0f + 40.0f * static_cast<float>(k),
                 platform::QBColor(colours[k]));
      pic.SetAutoRedraw(false);
      pic.Cls();
      pic.SetAutoRedraw(keep);
    }
  }
  // The value entry and the member buttons have no part in the rafter's re-run.
  HideProfileEntryLine(panel);
  for (platform::Label* l : {panel.Bezeichnung33})
    if (l) l->SetVisible(false);
  for (platform::CommandButton* b : {panel.Befehl29, panel.Befehl30, panel.Command10})
    if (b) b->SetVisible(false);
}

// True while op 14 runs: the rafter's re-run at its end must not start another rebuild.
bool Rebuilding = false;

void RebuildMembers(int32_t m) {
  const auto& t = ElementTable;
  if (Rebuilding || !ValidAnchor(m) || t.Owner[m] == 0) return;
  const ProfileSnapshotStore& old = ProfileSnapshot;
  if (old.Mark != m) return;
  const ProfileSnapshotStore now = Quantities(m);
  const bool full = Differs(now.Pitch, old.Pitch) || Differs(now.TopAtBase, old.TopAtBase) ||
                    Differs(now.BottomAtBase, old.BottomAtBase);
  const bool eaves = Differs(now.BoardingStart, old.BoardingStart) || Differs(now.BoardingEnd, old.BoardingEnd);
  if (!full && !eaves) return;
  const std::vector<Rebuild> list = Collect(m, full);
  const int32_t keepTool = ProfileTool, keepWall = WallFlag, keepIndex = SelectedIndex, keepLoop = WallLoopIndex;
  const int32_t keepRef = CurrentRefRecord, keepOwner = CurrentOwnerRecord;
  // The tool panel stays hidden while the tools re-run.
  const ProfilePanelControls panel = up::ProfilePanel();
  const bool panelShown = panel.Window && panel.Window->Visible();
  if (panel.Window) panel.Window->SetVisible(false);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const ProfileToolProc tool = ProfileToolProcedure(it->tool);
    if (!tool || !t.IsRef(it->paramRow)) continue;
    ProfileTool = it->tool;
    WallLoopIndex = it->head;
    OpCode = 0;
    int32_t row = it->paramRow, mode = it->tool == 25 ? 2 : 3;
    if (it->tool == 25 && !PrepareProfileLayerRebuild(it->head)) continue;
    if (it->tool == 11) ReadOpeningTrimmerInputs(it->head);
    ToolParamRecordLoadOps(row, mode);
    if (OpCode != 0) continue;
    CurrentRefRecord = m;
    // The eaves tools measure from the rafter of the profile.
    if (it->tool == 16 || it->tool == 20) CurrentOwnerRecord = t.Owner[m];
    WallFlag = 1;
    int32_t member = WallLoopIndex, prepare = 6;
    ToolParamRecordStoreOps(member, prepare);
    KeepFocusFlag = 1;
    ToolBatchRun = 1;
    SelectedIndex = -1;
    auto run = [&](int32_t event) {
      int32_t ev = event, inp = 0;
      float a = 0, b = 0;
      tool(ev, inp, a, b);
    };
    run(0);
    // The tile and batten division ends with its ridge connection (full rebuild: by its saved
    // choice) and its last build step.
    if (it->tool == 14) {
      if (full) {
        const int16_t connection = ToolFlag(ToolFlagsA, 0, 14);
        if (connection >= 1 && connection <= 3) run(connection == 1 ? 141 : connection == 2 ? 152 : 142);
      }
      SelectedIndex = 15;
      run(4777);
    }
    KeepFocusFlag = 0;
    ToolBatchRun = 0;
    ++ProfileMembersRebuilt;
  }
  ProfileTool = keepTool;
  WallFlag = keepWall;
  SelectedIndex = keepIndex;
  WallLoopIndex = keepLoop;
  CurrentRefRecord = keepRef;
  CurrentOwnerRecord = keepOwner;
  if (panel.Window) panel.Window->SetVisible(panelShown);
  if (keepTool != 1 || list.empty()) return;
  struct Guard {
    Guard() { Rebuilding = true; }
    ~Guard() { Rebuilding = false; }
  } guard;
  RestoreRafterPanel(full);
  ++ProfileRafterPanelRestores;
  // After an eaves rebuild from the rafter tool the snapshot knows the new boarding.
  if (!full) {
    ProfileSnapshot.BoardingStart = now.BoardingStart;
    ProfileSnapshot.BoardingEnd = now.BoardingEnd;
  }
}

// ---- op 13: one face edge moved parallel, its neighbours meeting it again ----

bool Near(float a, float b, float tol) { return std::fabs(a - b) < tol; }

void MoveFaceEdge() {
  auto& t = ElementTable;
  const int32_t e = WorkLong11, p = WorkLong10, n = WorkLong12;
  if (!t.IsRef(e) || !t.IsRef(p) || !t.IsRef(n)) return;
  auto firstTouches = [&](int32_t r) {
    return (Near(t.X1[r], t.X1[e], 0.003f) && Near(t.Y1[r], t.Y1[e], 0.003f)) ||
           (Near(t.X1[r], t.X2[e], 0.003f) && Near(t.Y1[r], t.Y2[e], 0.003f));
  };
  const bool pFirst = firstTouches(p), nFirst = firstTouches(n);
  const float dx = OpArg1, dy = OpArg2;
  const int32_t flagSides = VbRoundInt32(OpArg3);
  float keep = 1000, kind = 1000;
  {
    float x2 = t.X2[e] + dx, y2 = t.Y2[e] + dy;
    ChangeRecordLine(e, t.X1[e] + dx, t.Y1[e] + dy, x2, y2, keep, kind, 0);
  }
  int parallel = 0;
  float py = 0, px = 0, ny = 0, nx = 0;
  DistancePointToRecordLine(e, p, parallel, py, px);
  if (parallel == 1) return;
  DistancePointToRecordLine(e, n, parallel, ny, nx);
  if (parallel == 1) return;
  kind = 1000;
  ChangeRecordLine(e, px, py, nx, ny, keep, kind, 0);
  auto moveEnd = [&](int32_t r, bool first, float x, float y) {
    float k = 1000, x2 = first ? 1000 : x, y2 = first ? 1000 : y;
    ChangeRecordLine(r, first ? x : 1000, first ? y : 1000, x2, y2, 1000, k, 0);
  };
  moveEnd(p, pFirst, px, py);
  moveEnd(n, nFirst, nx, ny);
  if (flagSides == 1) {
    FlagLinkedRecordSides(p, p);
    FlagLinkedRecordSides(e, e);
    FlagLinkedRecordSides(n, n);
  }
}

// ---- op 4: collinear face lines of one profile that touch end to start joined ----

void MergeFaceLines(int32_t m) {
  auto& t = ElementTable;
  std::vector<int32_t> rows;
  {
    int32_t c = OverlayTable.MemberChainHead[2];
    const int32_t tail = OverlayTable.MemberChainTail[2];
    for (int64_t steps = 0; steps < t.Capacity && t.IsRef(c); ++steps) {
      if (t.State[c] >= -2 && t.Owner[c] == m && t.Kind[c] >= 5 && t.Kind[c] <= 8 && t.Ref[c] != 21) rows.push_back(c);
      if (c == tail || t.Link[c] == c) break;
      c = t.Link[c];
    }
  }
  for (std::size_t i = 0; i < rows.size() && static_cast<int64_t>(i + 1) <= t.Capacity; ++i)
    t.Mark[static_cast<int32_t>(i + 1)] = rows[i];
  auto join = [&](int32_t r1, int32_t r2, bool r1Starts) {
    // r1Starts: r1 starts where r2 ends (case A); otherwise r1 ends where r2 starts (case B).
    MemberLengthA = r1Starts ? t.Z1[r2] : t.Z1[r1];
    MemberLengthB = r1Starts ? t.Z2[r1] : t.Z2[r2];
    const int32_t gone = std::max(r1, r2), kept = std::min(r1, r2);
    UndoSaveRecord(gone);
    t.State[gone] = StateDeleted;
    UndoSaveRecord(kept);
    const float sx = r1Starts ? t.X1[r2] : t.X1[r1], sy = r1Starts ? t.Y1[r2] : t.Y1[r1];
    float ex = r1Starts ? t.X2[r1] : t.X2[r2], ey = r1Starts ? t.Y2[r1] : t.Y2[r2], kind = 1000;
    ChangeRecordLine(kept, sx, sy, ex, ey, 1000, kind, 0);
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      const int32_t r1 = rows[i], r2 = rows[j];
      if (std::fabs(t.Angle[r1] - t.Angle[r2]) >= 0.01f) continue;
      if (t.State[r1] < -2 || t.State[r2] < -2) continue;
      const double l = CosDeg(-t.Angle[r1]), h = SinDeg(-t.Angle[r1]);
      if (std::fabs(l * (t.Y1[r1] - t.Y1[r2]) - h * (t.X1[r1] - t.X1[r2])) >= 0.0001) continue;
      auto opposite = [](double s1, double s2) { return (s1 > 0.0001 && s2 < 0.0001) || (s2 > 0.0001 && s1 < 0.0001); };
      if (Near(t.X1[r1], t.X2[r2], 0.0002f) && Near(t.Y1[r1], t.Y2[r2], 0.0002f)) {
        const double s1 = l * (t.X2[r1] - t.X1[r1]) + h * (t.Y2[r1] - t.Y1[r1]);
        const double s2 = l * (t.X1[r2] - t.X1[r1]) + h * (t.Y1[r2] - t.Y1[r1]);
        if (opposite(s1, s2)) join(r1, r2, true);
      } else if (Near(t.X2[r1], t.X1[r2], 0.0002f) && Near(t.Y2[r1], t.Y1[r2], 0.0002f)) {
        const double s1 = l * (t.X1[r1] - t.X2[r1]) + h * (t.Y1[r1] - t.Y2[r1]);
        const double s2 = l * (t.X2[r2] - t.X2[r1]) + h * (t.Y2[r2] - t.Y2[r1]);
        if (opposite(s1, s2)) join(r1, r2, false);
      }
    }
  }
}

}  // namespace profile_update

bool IsProfileAnchor(int32_t m) {
  const auto& t = ElementTable;
  return t.IsRef(m) && t.IsRef(int64_t{m} + 3) && t.Kind[m] == 231 && t.State[m] != StateDeleted;
}

void RoofProfileUpdateOps() {
  using namespace profile_update;
  if (DormerMode > 0) return;
  const int32_t op = VbRoundInt32(OpCode);
  const int32_t m = VbRoundInt32(OpArg1);
  switch (op) {
    case 11:
      if (ValidAnchor(m)) Snapshot(m, VbRoundInt32(OpArg2) == 1);
      break;
    case 12:
      ProfileUpdateRequests.push_back({op, m});
      CarryProfileIntoPlan();
      break;
    case 13: MoveFaceEdge(); break;
    case 10: RefitFaceRafters(); break;
    case 4: MergeFaceLines(m); break;
    case 7: ListProfileEavesMembers(); break;
    case 8: BuildFaceEdgeEavesMembers(); break;
    case 9: BuildEdgeEavesMember(); break;
    case 14:
      ProfileUpdateRequests.push_back({op, m});
      RebuildMembers(m);
      break;
    default: break;
  }
}

}  // namespace vovida
