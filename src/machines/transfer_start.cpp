// The Start commands of the machine transfer window: Command2 (opened from the main menu: all
// packages, one package, or walls, ceilings and roof elements) and Command1 (opened from the list
// window or the quick menu: the current cutting class, or the element of the wall view shown).
// After the transfer they title the drawing, refresh the position labels, close the window and
// start the machine's own program.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/base_lines.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "geometry/upcalls.h"
#include "machines/element_transfer.h"
#include "machines/machine_transfer_state.h"
#include "machines/member_transfer.h"
#include "machines/transfer_window.h"
#include "model/element_table.h"
#include "model/dimension_ops.h"
#include "model/zone_rows.h"
#include "model/edit_steps.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "drawing/upcalls.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_transfer_options.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace transfer_start_detail {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

int32_t MachineType() { return static_cast<int32_t>(SettingsMatrix(5, 26)); }

// The model counts as changed while a transfer runs: the next backup and the question on closing
// follow.
void CommonStart() {
  RoofChangedFlag = 1;
  AutoBackupLastCount = AutoBackupSeenCount = SavedCount = ElementTable.Count - 1;
}

// The title prefix of the list and package routes.
std::string ListTitlePrefix(int32_t type) {
  switch (type) {
    case 1: return "K1  (";
    case 2:
    case 3: return "P8  (";
    case 4: return T(1576);
    case 5: return "Burmek (";
    case 7: return "BTL (";
    case 8: return "Cambium (";
    default: return std::string();
  }
}

// The title prefix of an element view transferred without a sketch.
std::string ElementTitlePrefix(int32_t type) {
  switch (type) {
    case 1:
    case 8: return T(1569);
    case 2: return T(1570);
    case 3: return T(1571);
    case 4: return SettingsMatrix(1, 26) > -1 ? T(1572) : std::string();
    case 5: return "Burmek (";
    default: return std::string();
  }
}

// The title prefix of an element view transferred with its sketch.
std::string ElementSketchTitlePrefix(int32_t type) {
  switch (type) {
    case 1: return T(1573);
    case 2: return T(1574);
    case 3: return T(1575);
    case 4: return T(1576);
    case 5: return "Burmek (";
    case 8: return "Cambium (";
    default: return std::string();
  }
}

void Title(const std::string& prefix) {
  if (!prefix.empty()) up::SetDrawingTitle(prefix + GridText + ")");
}

bool MemberHead(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.IsRow(r + 1) && t.Kind[r + 1] == -1;
}

// The element block of member m when it belongs to a wall, ceiling or roof element (0 otherwise).
int32_t ElementBlock(int32_t m) {
  const auto& t = ElementTable;
  if (!t.IsRow(m + 2)) return 0;
  const int32_t e = t.Owner[m + 2];
  return t.IsRef(e) && t.IsRow(e + 3) && t.Owner[e + 1] == m ? e : 0;
}

// The package of member m from its list record, -1 when it has none.
int32_t Package(int32_t m) {
  const auto& t = ElementTable;
  if (m - 5 < 1 || t.Kind[m - 5] != 272) return -1;
  return t.SubCode[m - 5] > 0 ? 0 : -t.SubCode[m - 5];
}

// The cutting class of member m: its element's class, else the class its edge row holds.
int32_t CuttingClass(int32_t m) {
  const auto& t = ElementTable;
  const int32_t e = ElementBlock(m);
  if (e > 0) return static_cast<int32_t>(std::floor(t.Z1[e + 3]));
  return t.IsRow(m + 2) ? t.Owner[m + 2] : -1;
}

// The position label of member m of an element placed at the end of the member its axis points
// away from, clear of the other labels of overlay `overlay`, with the member's position number.
// r: the row that gives the direction and colour (m in the floor plan, the member's block row in an
// element view); e: the block whose rows give the outline and name the label rows; w: the element
// row (a wall, kind 246, or a ceiling or roof element, 283 followed by 232). In the floor plan only
// the kinds allowed are placed (walls only with wallsOnly). Returns true when the label's number
// changed.
bool PlaceElementLabel(int32_t m, int32_t r, int32_t e, int32_t w, int32_t overlay, bool floorPlan, bool wallsOnly) {
  auto& t = ElementTable;
  if (e <= 0 || !t.IsRef(static_cast<int64_t>(e) + 3)) return false;
  const int32_t L = static_cast<int32_t>(t.Z2[e + 3]);
  if (!(t.Z2[e + 3] > 1) || !t.IsRef(static_cast<int64_t>(L) + 2) || t.Kind[L] != 255 || t.Kind[L + 1] != 248 ||
      t.Kind[L + 2] != 247)
    return false;
  if (!t.IsRef(static_cast<int64_t>(w) + 1)) return false;
  const bool wall = t.Kind[w] == 246, ceiling = t.Kind[w] == 283 && t.Kind[w + 1] == 232;
  if (floorPlan && !wall && !(ceiling && !wallsOnly)) return false;
  MemberFrameArgs frame;
  frame.Row = m;
  GetMemberFrame(frame);
  ElementBaseLines b;
  if (!base_lines_detail::ReadElementBaseLines(e, b)) return false;
  // Face line A from A to B, face line B from C back to D.
  const double a1x = b.Ax, a1y = b.Ay, a2x = b.Bx, a2y = b.By, b1x = b.Cx, b1y = b.Cy, b2x = b.Dx, b2y = b.Dy;
  const double d = SegmentAngle(a1x, a1y, a2x, a2y);
  const auto& f = MemberFrame;
  const double ex = SinDeg(t.Angle[w + 1] - 90.0) * -CosDeg(d), ey = -CosDeg(t.Angle[w] - 90.0) * CosDeg(d), ez = SinDeg(d);
  const bool forward = std::fabs(f.WX - ex) < 0.001 && std::fabs(f.WY - ey) < 0.001 && std::fabs(f.WZ - ez) < 0.001;
  double x = 0, y = 0;
  if (forward) {
    x = ((a1x + 0.1 * (a2x - a1x)) + (b2x + 0.1 * (b1x - b2x))) / 2;
    y = ((a1y + 0.1 * (a2y - a1y)) + (b2y + 0.1 * (b1y - b2y))) / 2;
  } else {
    x = ((a2x + 0.1 * (a1x - a2x)) + (b1x + 0.1 * (b2x - b1x))) / 2;
    y = ((a2y + 0.1 * (a1y - a2y)) + (b1y + 0.1 * (b2y - b1y))) / 2;
  }
  t.Z2[L] = forward || ceiling ? 0.0f : 1122.0f;
  int32_t colour = t.SubCode[r];
  const auto o = static_cast<size_t>(overlay);
  for (int pass = 0; pass < 5 && o < OverlayTable.LineChainLast.size(); ++pass) {
    bool moved = false;
    auto near = [&](int32_t k) {
      if (k == L || t.Kind[k] != 255 || t.State[k] <= 0) return true;
      if (std::hypot(t.X1[k] - x, -t.Y1[k] - y) >= 0.1) return true;
      x += 0.18 * CosDeg(t.Angle[r]), y -= 0.18 * SinDeg(t.Angle[r]);
      colour = 12;
      moved = true;
      return false;
    };
    WalkChain(OverlayTable.LineChainLast[o], OverlayTable.LineChainFirst[o], near);
    if (!moved && t.UpperZoneEnd2 != 0) WalkChain(t.UpperZoneEnd2, 0, near);
    if (!moved) break;
  }
  const float number = static_cast<float>(std::nearbyint(t.Z1[m - 4]));
  const bool changed = t.Z1[L] != number;
  t.State[L] = 1;
  t.SubCode[L] = colour;
  t.Z1[L] = number;
  t.X1[L] = static_cast<float>(x), t.Y1[L] = static_cast<float>(-y);
  return changed;
}

// The labels of the element members in the view of listed element w (number `number`, its overlay
// the Z1 of its row): every live
// block of kind 145 of a rail, member, post or beam (Param 170, 70, 60, 90) whose member has label
// rows. Returns true when a label's number changed.
bool RefreshElementViewLabels(int32_t w, int32_t number) {
  auto& t = ElementTable;
  const int32_t o = static_cast<int32_t>(t.Z1[w]);
  if (!OverlayTableColumns::IsOverlay(o) || o < 3) return false;
  bool changed = false;
  WorkLong11 = number;
  WalkChain(OverlayTable.MemberChainHead[static_cast<size_t>(o)], OverlayTable.MemberChainTail[static_cast<size_t>(o)],
            [&](int32_t r) {
              if (t.Kind[r] != 145 || t.State[r] < -2 || !t.IsRef(static_cast<int64_t>(r) + 3)) return true;
              const int32_t p = t.Param[r];
              if (p != 170 && p != 70 && p != 60 && p != 90) return true;
              const int32_t m = t.Owner[r + 1];
              if (m <= 4 || !t.IsRow(static_cast<int64_t>(m) + 1) || t.Kind[m + 1] != -1) return true;
              if (PlaceElementLabel(m, r, r, w, o, false, false)) changed = true;
              return true;
            });
  return changed;
}

enum class LabelPass { List, Package };

// The label pass without sketch: the position numbers of the transferred members shown again, the
// members of walls with their labels placed anew. Returns false when the floor plan has no member
// row.
bool RefreshPositionLabels(LabelPass pass) {
  auto& t = ElementTable;
  if (OverlayTable.MemberChainHead[2] == 0) return false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t m) {
    if (!MemberHead(m) || t.State[m] < -2) return true;
    const int32_t kind = t.Kind[m];
    if (kind == 145 || kind == 185 || kind == 187) return true;
    if (pass == LabelPass::Package && m <= 6) return true;
    if (m <= 4) return true;
    if ((kind == 170 || kind == 171) && WallRailsInTimberList != 1) return true;
    const bool inElement = ElementBlock(m) > 0;
    if (pass == LabelPass::List) {
      if (inElement && WallRailsInTimberList != 1) return true;
      if (CurrentCuttingClass != -1 && CuttingClass(m) != CurrentCuttingClass) return true;
    } else {
      const int32_t p = Package(m);
      if (p < 0 || (CurrentCuttingClass != -1 && p != CurrentCuttingClass)) return true;
    }
    if (inElement) {
      t.State[m - 4] = -3;
      PlaceElementLabel(m, m, ElementBlock(m), t.Owner[m], CurrentOverlay, true, true);
      return true;
    }
    if (t.Z1[m - 4] > 0 && t.State[m - 4] >= 0) t.State[m - 4] = 1;
    return true;
  });
  return true;
}

// The members the member sketch draws: live member heads above row 9 whose row m - 9 has Angle 0,
// by the list's cutting class or the package (package 0 left out of an all-packages transfer with
// "Ohne Pakete 15,'Rest'").
bool SketchSelected(int32_t m, LabelPass pass) {
  const auto& t = ElementTable;
  if (m <= 9 || !MemberHead(m) || t.State[m] < -2) return false;
  const int32_t kind = t.Kind[m];
  if (pass == LabelPass::List) {
    if (kind == 145 || kind == 185 || kind == 187) return false;
  } else {
    const bool member = kind == 10 || kind == 20 || kind == 30 || kind == 40 || kind == 50 || kind == 60 || kind == 70 ||
                        kind == 90 || (kind >= 150 && kind <= 153) || kind == 170 || kind == 171;
    if (!member || (kind == 60 && (t.SubCode[m] == 8 || t.SubCode[m] == 1))) return false;
  }
  if (t.Angle[m - 9] != 0) return false;
  if ((kind == 170 || kind == 171) && WallRailsInTimberList != 1) return false;
  if (ElementBlock(m) > 0 && WallRailsInTimberList != 1) return false;
  if (pass == LabelPass::List) return CurrentCuttingClass == -1 || CuttingClass(m) == CurrentCuttingClass;
  const int32_t p = Package(m);
  if (p < 0 || (CurrentCuttingClass != -1 && p != CurrentCuttingClass)) return false;
  return !(p == 0 && HelpContext == 117 && MachineTransferOptions[12] == 1 && MachineTransferOptions[20] == 1);
}

// The first live position label (kind 255) of the current overlay's drawing chain closer than 0.1
// to (x, y), other than row `self`.
bool LabelNear(double x, double y, int32_t self) {
  const auto& t = ElementTable;
  const auto o = static_cast<size_t>(CurrentOverlay);
  if (o >= OverlayTable.LineChainLast.size()) return false;
  bool found = false;
  WalkChain(OverlayTable.LineChainLast[o], OverlayTable.LineChainFirst[o], [&](int32_t k) {
    if (k != self && t.Kind[k] == 255 && t.State[k] > 0 && std::hypot(t.X1[k] - x, -t.Y1[k] - y) < 0.1) found = true;
    return !found;
  });
  return found;
}

// The tenths digit of a position number (12.1 gives 1, 12.0 gives 0).
int32_t TenthsDigit(float number) {
  return static_cast<int32_t>(std::nearbyint(10.0 * (number - std::nearbyint(number))));
}

// The sketch label of member m in the work overlay: its position number at its label point, moved
// along the label's direction clear of the other labels; the section and length rows beside it
// by the tenths digit of the number. Returns the label point.
void SketchLabel(int32_t m, int32_t layer) {
  auto& t = ElementTable;
  const int32_t p = m - 4;
  double x = t.X1[p], y = -static_cast<double>(t.Y1[p]);
  int32_t colour = t.SubCode[p];
  for (int move = 0; move < 5 && LabelNear(x, y, 0); ++move) {
    x += 0.2 * CosDeg(t.Angle[p]), y -= 0.2 * SinDeg(t.Angle[p]);
    colour = 12;
  }
  CurrentDrawingLayer = layer;
  AppendRecord(t.Z1[p], 0, static_cast<float>(x), static_cast<float>(-y), 0, 0, t.Angle[p], static_cast<float>(colour),
               255, 1);
  if (SettingsMatrix(2, 26) > 0) t.State[p] = 1;
  const int32_t tenths = TenthsDigit(t.Z1[p]);
  if (tenths != 0 && tenths != 1) return;
  CurrentDrawingLayer = layer + 1;
  AppendRecord(t.Z1[m - 3], 0, static_cast<float>(x), static_cast<float>(-y), 0, 0, t.Angle[m], 8, 248, 1);
  if (tenths == 1) t.State[t.Count] = -1;
  AppendRecord(t.Z1[m - 2], t.Z2[m - 2], static_cast<float>(x), static_cast<float>(-y), 0, 0, t.Angle[m], 8, 247, 1);
  if (tenths == 1) t.State[t.Count] = -1;
  CurrentDrawingLayer = layer;
}

// The outline of member m in the work overlay: its plan outline from its two face lines, or for a
// member without plan extent (a post) lines along its edge rows.
void SketchOutline(int32_t m, int32_t layer) {
  auto& t = ElementTable;
  MemberFrameArgs a;
  a.Row = m;
  GetMemberFrame(a);
  CurrentDrawingLayer = layer;
  if (std::hypot(a.A1X - a.A0X, a.A1Y - a.A0Y) > 0.0001) {
    PointInSegmentAxes(a.A0X, a.A0Y, a.A1X, a.A1Y, a.B1X, a.B1Y, a.B0X, a.B0Y, 145, 0, 0);
    return;
  }
  for (int32_t k : {0, 1, 2, 4, 5, 6}) {
    const int32_t r = m + k;
    EditStepOps(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], t.SubCode[r], 1, 0, 0);
  }
}

// The member sketch of the list and package routes in the work overlay: the transferred members
// with their labels and outlines, the floor plan's lines, and a title block; then the work overlay
// is drawn. Returns false when the floor plan has no member row.
bool DrawMemberSketch(LabelPass pass) {
  auto& t = ElementTable;
  WindowMode = 0;
  up::ResetCommand();
  SketchReturnOverlay = CurrentOverlay;
  up::EnterWorkOverlay(1);
  InsertMode = 16;
  up::ShowDrawingInfoWindow();
  if (OverlayTable.MemberChainHead[2] == 0) return false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t m) {
    if (t.State[m] < -2) return true;
    if (t.Kind[m] == 2) {
      CurrentDrawingLayer = 0;
      EditStepOps(t.X1[m], t.Y1[m], t.X2[m], t.Y2[m], t.SubCode[m], 1, 0, 0);
      return true;
    }
    if (!SketchSelected(m, pass)) return true;
    const int32_t layer = 2 * ((t.Code[m] % 1000) / 100);
    const bool planExtent = std::fabs(t.X1[m] - t.X2[m]) > 0.0001 || std::fabs(t.Y1[m] - t.Y2[m]) > 0.0001;
    const int32_t e = ElementBlock(m);
    if (e > 0) {
      t.State[m - 4] = -3;
      PlaceElementLabel(m, m, e, t.Owner[m], CurrentOverlay, true, pass == LabelPass::Package);
      if (pass == LabelPass::List) {
        if (!planExtent) SketchLabel(m, layer);
        SketchOutline(m, layer);
      } else if (planExtent) {
        SketchLabel(m, layer);
        SketchOutline(m, layer);
        const int32_t line = static_cast<int32_t>(t.Y2[m - 8]);
        if (m > 11 && line > 3 && line < m && t.Kind[line] == 274 && t.SubCode[line] == 1) {
          OpCode = 17, OpArg1 = static_cast<float>(m);
          up::MemberBoxOps();
        }
      }
      return true;
    }
    SketchLabel(m, layer);
    const int32_t s = m + 3;
    AppendRecord(0, 0, (t.X1[s] + t.X2[s]) / 2, -(t.Y1[s] + t.Y2[s]) / 2, 0, 0, t.Angle[m], 4, 229, 1);
    t.State[t.Count] = 1;
    SketchOutline(m, layer);
    return true;
  });
  CurrentDrawingLayer = 0;
  const auto o = static_cast<size_t>(CurrentOverlay);
  auto& v = OverlayTable;
  AppendRecord(0, 0, v.ViewX1[o] - 0.7f - std::fabs(v.ViewX1[o] + v.ViewX2[o]) / 8, -v.ViewY1[o], 0, 0, 0, 0, 254, 1);
  v.ViewX2[o] += 0.9f + std::fabs(v.ViewX1[o] - v.ViewX2[o]) / 6;
  up::Redraw(v.ViewX1[o], v.ViewY1[o], v.ViewX2[o], v.ViewY2[o], CurrentOverlay);
  return true;
}

// The element members of the wall view in overlay o: live blocks of kind 145 of a rail, member,
// post or beam (Param 170, 70, 60, 90) whose member head follows, as (block row, head) pairs.
template <class Fn>
void ForEachElementMember(int32_t o, Fn fn) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(o)) return;
  WalkChain(OverlayTable.MemberChainHead[static_cast<size_t>(o)], OverlayTable.MemberChainTail[static_cast<size_t>(o)],
            [&](int32_t r) {
              if (t.Kind[r] != 145 || t.State[r] < -2 || !t.IsRef(static_cast<int64_t>(r) + 3)) return true;
              const int32_t p = t.Param[r];
              if (p != 170 && p != 70 && p != 60 && p != 90) return true;
              const int32_t m = t.Owner[r + 1];
              if (m <= 9 || !t.IsRow(static_cast<int64_t>(m) + 1) || t.Kind[m + 1] != -1) return true;
              fn(r, m);
              return true;
            });
}

// The wall's typical section: the section (width, height) most of its element members share; a new
// section counts only when its height is below 0.125 (at most 50 sections, kept in PointBuffer
// Code / Attr1 with the count in Attr2). First on ties; (0, 0) when no member qualifies.
std::pair<float, float> TypicalSection(int32_t o) {
  auto& t = ElementTable;
  auto& b = PointBuffer;
  int32_t n = 0;
  ForEachElementMember(o, [&](int32_t, int32_t m) {
    const float w = t.Z1[m - 2], h = t.Z2[m - 2];
    for (int32_t i = 1; i <= n; ++i) {
      if (std::fabs(b.Code[i] - w) < 0.002 && std::fabs(b.Attr1[i] - h) < 0.002) {
        b.Attr2[i] += 1;
        return;
      }
    }
    if (h < 0.125 && n < 50) {
      ++n;
      b.Code[n] = std::nearbyint(w * 1000) / 1000, b.Attr1[n] = std::nearbyint(h * 1000) / 1000, b.Attr2[n] = 1;
    }
  });
  int32_t best = 0;
  for (int32_t i = 1; i <= n; ++i)
    if (best == 0 || b.Attr2[i] > b.Attr2[best]) best = i;
  return best == 0 ? std::pair<float, float>{0, 0} : std::pair<float, float>{b.Code[best], b.Attr1[best]};
}

// The label point of an element member in a wall view: near the end its axis points away from,
// between its two face lines (block row r); forward = the axis runs as the section direction says.
bool WallLabelPoint(int32_t m, int32_t r, double& x, double& y, bool& forward) {
  MemberFrameArgs frame;
  frame.Row = m;
  GetMemberFrame(frame);
  ElementBaseLines b;
  if (!base_lines_detail::ReadElementBaseLines(r, b)) return false;
  const double a1x = b.Ax, a1y = b.Ay, a2x = b.Bx, a2y = b.By, b1x = b.Cx, b1y = b.Cy, b2x = b.Dx, b2y = b.Dy;
  const double d = SegmentAngle(a1x, a1y, a2x, a2y);
  const auto& f = MemberFrame;
  const double ex = SectionDirY * -CosDeg(d), ey = SectionDirX * CosDeg(d), ez = SinDeg(d);
  forward = std::fabs(f.WX - ex) < 0.001 && std::fabs(f.WY - ey) < 0.001 && std::fabs(f.WZ - ez) < 0.001;
  if (forward) {
    x = ((a1x + 0.1 * (a2x - a1x)) + (b2x + 0.1 * (b1x - b2x))) / 2;
    y = ((a1y + 0.1 * (a2y - a1y)) + (b2y + 0.1 * (b1y - b2y))) / 2;
  } else {
    x = ((a2x + 0.1 * (a1x - a2x)) + (b1x + 0.1 * (b2x - b1x))) / 2;
    y = ((a2y + 0.1 * (a1y - a2y)) + (b1y + 0.1 * (b2y - b1y))) / 2;
  }
  return true;
}

// The length and section rows beside a wall label by the tenths digit of the position number: 2
// on layers 1 and 2, 1 on layers 3 and 4, 0 the same with the length hidden; the section row hidden
// when it is the wall's typical section. `append` writes one row (kind, z1, z2, colour, layer).
template <class Append>
void WallLabelExtras(int32_t m, std::pair<float, float> typical, Append append) {
  const auto& t = ElementTable;
  const int32_t tenths = TenthsDigit(t.Z1[m - 4]);
  if (tenths != 0 && tenths != 1 && tenths != 2) return;
  const int32_t layer = tenths == 2 ? 1 : 3;
  const int32_t length = append(248, t.Z1[m - 3], 0.0f, 8, layer);
  if (tenths == 0 && length > 0) ElementTable.State[length] = -1;
  const int32_t section = append(247, t.Z1[m - 2], t.Z2[m - 2], 12, layer + 1);
  if (section > 0 && std::fabs(t.Z1[m - 2] - typical.first) < 0.002 && std::fabs(t.Z2[m - 2] - typical.second) < 0.002)
    ElementTable.State[section] = -1;
}

// The wall sketch in the work overlay: every element member of wall view `view` with its label
// (clear of the others), the rows beside it and its outline, and a title block; then the work
// overlay is drawn.
void DrawWallSketch(int32_t view) {
  auto& t = ElementTable;
  const auto typical = TypicalSection(view);
  ForEachElementMember(view, [&](int32_t r, int32_t m) {
    double x = 0, y = 0;
    bool forward = false;
    if (!WallLabelPoint(m, r, x, y, forward)) return;
    CurrentDrawingLayer = 1;
    int32_t colour = t.SubCode[r];
    for (int move = 0; move < 5 && LabelNear(x, y, 0); ++move) {
      x += 0.2 * CosDeg(t.Angle[r]), y -= 0.2 * SinDeg(t.Angle[r]);
      colour = 12;
    }
    AppendRecord(static_cast<float>(std::nearbyint(t.Z1[m - 4])), forward ? 0.0f : 1122.0f, static_cast<float>(x),
                 static_cast<float>(-y), 0, 0, t.Angle[r], static_cast<float>(colour), 255, 1);
    WallLabelExtras(m, typical, [&](int32_t kind, float z1, float z2, int32_t c, int32_t layer) {
      CurrentDrawingLayer = layer;
      AppendRecord(z1, z2, static_cast<float>(x), static_cast<float>(-y), 0, 0, t.Angle[r], static_cast<float>(c),
                   static_cast<float>(kind), 1);
      return t.Count;
    });
    ElementBaseLines b;
    if (base_lines_detail::ReadElementBaseLines(r, b)) {
      CurrentDrawingLayer = 1;
      const float px[4] = {b.Ax, b.Bx, b.Cx, b.Dx}, py[4] = {b.Ay, b.By, b.Cy, b.Dy};
      for (int i = 0; i < 4; ++i) EditStepOps(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], t.SubCode[r], 1, 0, 0);
    }
  });
  CurrentDrawingLayer = 0;
  const auto o = static_cast<size_t>(CurrentOverlay);
  auto& v = OverlayTable;
  AppendRecord(0, 0, v.ViewX1[o] - 1 - std::fabs(v.ViewX1[o] + v.ViewX2[o]) / 8, -v.ViewY1[o], 0, 0, 0, 0, 254, 1);
  v.ViewX1[o] -= 1.3f + std::fabs(v.ViewX1[o] + v.ViewX2[o]) / 6;
  up::Redraw(v.ViewX1[o], v.ViewY1[o], v.ViewX2[o], v.ViewY2[o], CurrentOverlay);
}

// The label pass of a wall view without sketch: members with label rows get them placed again,
// the others a new label in the upper zone with the rows beside it.
void RefreshWallViewLabels(int32_t view) {
  auto& t = ElementTable;
  const auto typical = TypicalSection(view);
  // The wall row of the view: the wall of overlay 1 whose view overlay this is.
  int32_t w = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] == 246 && t.State[r] >= -2 && static_cast<int32_t>(t.Z1[r]) == view) w = r;
    return w == 0;
  });
  const int32_t layer = CurrentDrawingLayer;
  ForEachElementMember(view, [&](int32_t r, int32_t m) {
    const bool hasLabel = t.Z2[r + 3] > 1;
    if (hasLabel) {
      if (w > 0) PlaceElementLabel(m, r, r, w, view, false, false);
      return;
    }
    double x = 0, y = 0;
    bool forward = false;
    if (!WallLabelPoint(m, r, x, y, forward)) return;
    CurrentDrawingLayer = 1;
    AppendUpperZoneRecord(static_cast<float>(std::nearbyint(t.Z1[m - 4])), forward ? 0.0f : 1122.0f,
                          static_cast<float>(x), static_cast<float>(-y), 0, 0, t.Angle[m],
                          static_cast<float>(t.SubCode[r]), 255);
    WallLabelExtras(m, typical, [&](int32_t kind, float z1, float z2, int32_t c, int32_t l) {
      CurrentDrawingLayer = l;
      const int32_t before = t.UpperZoneNext;
      AppendUpperZoneRecord(z1, z2, static_cast<float>(x), static_cast<float>(-y), 0, 0, t.Angle[m],
                            static_cast<float>(c), static_cast<float>(kind));
      return t.UpperZoneNext != before ? t.UpperZoneNext : 0;
    });
  });
  CurrentDrawingLayer = layer;
}

// Redraw of the floor plan on the view the active drawing window shows.
void RedrawShownView() {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  up::VisibleModelArea(x1, y1, x2, y2);
  up::Redraw(x1, y1, x2, y2, CurrentOverlay);
}

// After a transfer: the member sketch when the form asks for it, else the position labels shown
// again and the plan redrawn (the package route only when the floor plan is shown). Returns false
// when the sketch or the labels were refused: the caller stops there.
bool SketchOrRelabel(LabelPass pass, bool withSketch) {
  if (withSketch) return DrawMemberSketch(pass);
  if (!RefreshPositionLabels(pass)) return false;
  if (pass == LabelPass::List || CurrentOverlay == 2) RedrawShownView();
  return true;
}

// The members of the current cutting class that belong to an element (the wall-rail question of
// the list route asks only when there is one).
bool ClassHasElementMember() {
  const auto& t = ElementTable;
  bool found = false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t m) {
    if (m <= 3 || !MemberHead(m) || t.State[m] < -2) return true;
    const int32_t k = t.Kind[m];
    const bool kind = (k >= 10 && k <= 70 && k % 10 == 0) || k == 90 || (k >= 150 && k <= 153) || k == 170 || k == 171;
    if (!kind || (k == 60 && (t.SubCode[m] == 8 || t.SubCode[m] == 1))) return true;
    const int32_t e = ElementBlock(m);
    if (e > 0 && static_cast<int32_t>(std::floor(t.Z1[e + 3])) == CurrentCuttingClass) found = true;
    return !found;
  });
  return found;
}

bool AskWallRails() {
  return platform::MsgBox(T(4580), platform::MbOkCancel | platform::MbQuestion, T(3167)) != platform::MbResultCancel;
}

// The element list of the main-menu Start: the walls (with the storey and kind filters), the
// ceilings or the roof elements of overlay 1, sorted by element number into PointBuffer.X 18001
// onward with their changed flags cleared. Returns the count.
struct ListedElement {
  int32_t row;
  int32_t number;
};
std::vector<ListedElement> CollectElements(int32_t selection) {
  const auto& t = ElementTable;
  const auto& o = MachineTransferOptions;
  std::vector<ListedElement> list;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] <= 200 || t.State[r] < -2 || !t.IsRow(r + 1)) return true;
    if (selection == 3 || selection == 4) {
      if (t.Kind[r] != 246 || t.Kind[r + 1] != 232) return true;
      const int32_t ov = static_cast<int32_t>(t.Z1[r]);
      if (ov < 0 || ov >= static_cast<int32_t>(OverlayTable.MemberChainTail.size())) return true;
      const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
      if (!t.IsRef(tail + 11)) return true;
      int32_t storey = static_cast<int32_t>(t.Z2[tail + 11]);
      if (storey == 0) storey = 1;
      if (selection == 4 && CurrentStorey != 0 && storey != CurrentStorey) return true;
      const bool outer = t.Z1[tail + 10] == 1, log = t.X2[tail + 10] == 1;
      if ((o[16] == 1 && outer) || (o[17] == 1 && !outer) || (o[21] == 1 && !log) || (o[22] == 1 && log)) return true;
      list.push_back({r, static_cast<int32_t>(std::floor(t.Z1[tail + 11]))});
    } else {
      if (t.Kind[r] != 283 || t.Kind[r + 1] != 232) return true;
      const bool ceiling = t.Angle[r + 1] == 1;
      if (ceiling != (selection == 5)) return true;
      list.push_back({r, static_cast<int32_t>(std::floor(t.Z1[r + 1]))});
    }
    return true;
  });
  std::stable_sort(list.begin(), list.end(), [](const ListedElement& a, const ListedElement& b) { return a.number < b.number; });
  return list;
}

}  // namespace transfer_start_detail

namespace forms {

using namespace transfer_start_detail;

void frmMasch::Command2_Click() {
  CommonStart();
  const int32_t selection = MachineTransferOptions[12];
  const int32_t type = MachineType();
  if (selection == 1 || selection == 2) {
    if (WallRailsInTimberList == 1 && !AskWallRails()) {
      RoofChangedFlag = 0;
      Unload();
      return;
    }
    if (selection == 1) {
      CurrentCuttingClass = -1;
      GridText = T(4573);
    } else {
      // The package of the chosen list entry; two packages may carry the same name, so the name
      // decides only when no entry is chosen.
      GridText = Combo1.Text();
      CurrentCuttingClass = 0;
      if (Combo1.ListIndex() >= 0) {
        const int32_t n = Combo1.ItemData(Combo1.ListIndex());
        CurrentCuttingClass = n >= 1 && n <= 15 ? n : 0;
      } else {
        for (int n = 1; n <= 15; ++n) {
          if (T(5220 + n) == GridText) {
            CurrentCuttingClass = n;
            break;
          }
        }
      }
    }
    const int32_t remembered = CurrentCuttingClass;
    MachineJobText = Text1[0].Text();
    TransferMembersToMachine();
    if (CancelFlag == -1) {
      CancelFlag = 0;
      RoofChangedFlag = 0;
      return;
    }
    if (type != 7) Title(ListTitlePrefix(type));
    CurrentCuttingClass = remembered;
    if (!SketchOrRelabel(LabelPass::Package, Check2.Value() == 1)) {
      RoofChangedFlag = 0;
      return;
    }
  } else if (selection >= 3 && selection <= 6) {
    const auto list = CollectElements(selection);
    if (list.empty()) {
      platform::MsgBox(T(1532), platform::MbWarning, T(1522));
      RoofChangedFlag = 0;
      return;
    }
    if (MachineTransferOptions[34] != 1) {
      for (const ListedElement& e : list) {
        const auto& t = ElementTable;
        const int32_t ov = static_cast<int32_t>(t.Z1[e.row]);
        if (t.Kind[e.row] != 246) continue;
        const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
        if (t.X2[tail + 10] != 1) continue;
        bool dimensioned = false;
        WalkChain(OverlayTable.LineChainLast[static_cast<size_t>(ov)], OverlayTable.LineChainFirst[static_cast<size_t>(ov)],
                  [&](int32_t r) {
                    const int32_t k = t.Kind[r];
                    if (t.State[r] >= -2 && (k == 226 || k == 227 || k == 228) && t.Ref[r] == tail) dimensioned = true;
                    return !dimensioned;
                  });
        if (!dimensioned)
          platform::MsgBox(T(4582) + std::to_string(e.number) + T(4583), platform::MbWarning, T(3167));
      }
    }
    PointBuffer.Count = static_cast<int32_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      PointBuffer.X[18001 + i] = static_cast<float>(list[i].row);
      EdgeList.State[18001 + i] = 0;
    }
    GridText = " " + T(selection == 5 ? 5279 : selection == 6 ? 5280 : 4575);
    MachineJobText = Text1[0].Text();
    TransferElementsToMachine();
    if (CancelFlag == -145) {
      CancelFlag = 0;
      RoofChangedFlag = 0;
      return;
    }
    size_t changed = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (RefreshElementViewLabels(list[i].row, list[i].number)) {
        EdgeList.State[18001 + i] = 1;
        ++changed;
      }
    }
    if (PlanMode == 20) RedrawShownView();
    if (changed > 0 && changed < list.size()) {
      // "Geänderte Wände": the elements whose position numbers changed.
      std::string text;
      for (size_t i = 0; i < list.size(); ++i)
        if (EdgeList.State[18001 + i] == 1) text += " " + std::to_string(list[i].number) + ", ";
      RichTextBox1.SetText(text);
      Picture4.SetVisible(true);
    }
  } else {
    RoofChangedFlag = 0;
    return;
  }
  RoofChangedFlag = 0;
  if (Picture4.Visible()) {
    Picture1.SetVisible(false);
  } else {
    Unload();
  }
  if (PlanMode == 101) return;
  StartMachineProgram(1);
}

void frmMasch::Command1_Click() {
  CommonStart();
  const int32_t type = MachineType();
  if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    const auto& t = ElementTable;
    const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(CurrentOverlay)];
    const int32_t wall = t.IsRef(tail + 11) ? static_cast<int32_t>(std::floor(t.Z1[tail + 11])) : 0;
    GridText = T(657) + " " + std::to_string(wall);
    MachineJobText = Text1[0].Text();
    TransferElementsToMachine();
    WindowMode = 0;
    up::ResetCommand();
    const int32_t view = CurrentOverlay;
    if (Check2.Value() == 1) {
      Title(ElementSketchTitlePrefix(type));
      SketchReturnOverlay = view;
      up::EnterWorkOverlay(1);
      InsertMode = 15;
      up::ShowDrawingInfoWindow();
      DrawWallSketch(view);
      RoofChangedFlag = 0;
      Unload();
      StartMachineProgram(1);
      return;
    }
    Title(ElementTitlePrefix(type));
    RefreshWallViewLabels(view);
    const auto o = static_cast<size_t>(view);
    up::Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o], view);
    RoofChangedFlag = 0;
    Unload();
    StartMachineProgram(1);
    return;
  }
  const bool opensDirectly = ((type == 1 && !SettingStrings[22].empty()) || (type == 8 && !SettingStrings[83].empty()) ||
                              (type == 7 && !SettingStrings[98].empty())) &&
                             MachineTransferOptions[23] == 0;
  if (WallRailsInTimberList == 1 && !opensDirectly && ClassHasElementMember() && !AskWallRails()) {
    RoofChangedFlag = 0;
    Unload();
    return;
  }
  MachineJobText = Text1[0].Text();
  TransferMembersToMachine();
  if (CancelFlag == -1) {
    CancelFlag = 0;
    RoofChangedFlag = 0;
    return;
  }
  Title(ListTitlePrefix(type));
  if (!SketchOrRelabel(LabelPass::List, Check2.Value() == 1)) {
    RoofChangedFlag = 0;
    return;
  }
  // The program start of the list form: the command line is shown first for the machines that
  // have their own program.
  std::string folder;
  const char* program = nullptr;
  if (type == 1) folder = SettingStrings[22], program = "K2.exe ";
  else if (type == 8) folder = SettingStrings[83], program = "Cambium.exe ";
  else if (type == 7 && !SettingStrings[98].empty()) folder = SettingStrings[98], program = "BtlViewer.exe ";
  if (program) up::ShowHint(folder + "/" + program + MachineFilePath, "", "", 0);
  if (program && !folder.empty() && MachineTransferOptions[23] < 2) StartMachineProgram(1);
  RoofChangedFlag = 0;
  Unload();
}

// "Varnonen Positionsnummern": the walls of the project in the order of their numbers, listed in
// PointBuffer.X 18001 onward for the numbering of their Varnonen parts. The numbering itself belongs
// to the room-module automation and is not part of this program yet, so the window stays open.
void frmMasch::Command3_Click() {
  const auto list = CollectElements(3);
  if (list.empty()) {
    platform::MsgBox(T(1532), platform::MbWarning, T(1522));
    return;
  }
  PointBuffer.Count = static_cast<int32_t>(list.size());
  for (size_t i = 0; i < list.size(); ++i) PointBuffer.X[18001 + i] = static_cast<float>(list[i].row);
  HelpContext = 117;
}

}  // namespace forms

}  // namespace vovida
