#include "shell/element_dimensioning.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/chain_walk.h"
#include "drawing/redraw.h"
#include "editing/element_dimensions.h"
#include "geometry/base_lines.h"
#include "geometry/member_frame.h"
#include "machines/single_member_dimensions.h"
#include "machines/writers/element_btl_file.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/zone_rows.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {
namespace element_dimensioning {

constexpr double Tol = 0.0001;
// Distance of the dimension texts along a member that keeps them apart.
constexpr double TextGap = 0.219;

// One part to dimension, in element coordinates (x along the element, y the negated model y).
struct PartBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t code = 0;
  int32_t state = 1;  // 1 live, 0 merged into another box
  int32_t owner = 0;
  double width = 0;
  // Per edge: the position and distance of the dimension written last for it.
  double memoryPosition[2] = {-0.1, -0.1};
  double memoryDistance[2] = {0, 0};
};

struct HorizontalMember {
  double x = 0, y = 0;
  int32_t row = 0;
};

bool Live(int32_t r) { return IsLiveState(ElementTable.State[r]); }

// The box code of an opening part: its own code, or the second one when its owner is no
// timber-frame element (kind 170).
int32_t OwnerCode(int32_t owner, int32_t own, int32_t other) {
  const auto& t = ElementTable;
  return t.IsRef(owner) && t.Kind[owner] == 170 ? own : other;
}

PartBox MakeBox(double xa, double ya, double xb, double yb, int32_t code, int32_t owner) {
  PartBox b;
  b.x1 = std::min(xa, xb);
  b.x2 = std::max(xa, xb);
  b.y1 = std::min(ya, yb);
  b.y2 = std::max(ya, yb);
  b.code = code;
  b.owner = owner;
  return b;
}

// A box of a part whose x extent is the row after r and whose y extent is row r.
PartBox BoxFromNextRow(int32_t r, int32_t code) {
  const auto& t = ElementTable;
  return MakeBox(t.X1[r + 1], -t.Y2[r], t.X2[r + 1], -t.Y1[r], code, t.Owner[r]);
}

// Widens box b over the rows next to r with the same owner: every vertical line among them extends
// the box. Downwards not below the upper zone's start, upwards up to its newest row.
void WidenOverGroup(PartBox& b, int32_t r) {
  const auto& t = ElementTable;
  const int32_t owner = t.Owner[r];
  auto take = [&](int32_t j) {
    if (std::fabs(t.X1[j] - t.X2[j]) >= Tol) return;
    b.x1 = std::min(b.x1, static_cast<double>(t.X1[j]));
    b.x2 = std::max(b.x2, static_cast<double>(t.X1[j]));
    for (double y : {-static_cast<double>(t.Y1[j]), -static_cast<double>(t.Y2[j])}) {
      b.y1 = std::min(b.y1, y);
      b.y2 = std::max(b.y2, y);
    }
  };
  const int32_t floor = std::max(1, t.Capacity - UpperZoneRows);
  for (int32_t j = r; j >= floor && t.IsRef(j) && t.Owner[j] == owner; --j) take(j);
  for (int32_t j = r + 1; j <= t.UpperZoneNext && t.IsRef(j) && t.Owner[j] == owner; ++j) take(j);
}

// Step through the element's rows: the parts to dimension and the horizontal members.
void CollectParts(int32_t r, bool endMode, std::vector<PartBox>& boxes, std::vector<HorizontalMember>& members) {
  const auto& t = ElementTable;
  if (!t.IsRef(r + 3)) return;
  const int32_t kind = t.Kind[r], param = t.Param[r], owner = t.Owner[r];
  if (kind == 141 && param == 176 && owner > 0 && t.State[r] == StateDeleted) {
    boxes.push_back(BoxFromNextRow(r, OwnerCode(owner, 241, 244)));
    return;
  }
  if (!Live(r)) return;
  if (kind == 141 && param == 177 && owner > 0) {
    PartBox b = MakeBox(t.X1[r], -t.Y2[r], t.X2[r], -t.Y1[r], OwnerCode(owner, 141, 144), owner);
    WidenOverGroup(b, r);
    boxes.push_back(b);
    return;
  }
  if ((kind == 141 || kind == 142 || kind == 143) && param == 176 && owner > 0) {
    boxes.push_back(BoxFromNextRow(r, OwnerCode(owner, kind, 144)));
    return;
  }
  if (kind == 1 && param == 173 && std::fabs(t.Angle[r]) < Tol) {
    const int32_t mark = VbRoundInt32(t.Z1[r]);
    if (mark == 2145) boxes.push_back(MakeBox(t.X1[r], -t.Y1[r], t.X2[r], t.Z2[r], 2145, owner));
    else if (mark == 1145) boxes.push_back(MakeBox(t.X1[r], -t.Y2[r], t.X2[r], t.Z2[r], 1145, owner));
    return;
  }
  if (kind != ElementKind::MemberHead || t.Kind[r + 1] != ElementKind::MemberHead2) return;
  if (r >= t.Capacity - UpperZoneRows) return;
  if (std::fabs(t.Angle[r]) < Tol) {
    if (param == 170 && t.Owner[r + 1] > 9 && t.Owner[r + 3] != -45389)
      members.push_back({(static_cast<double>(t.X1[r]) + t.X2[r]) / 2,
                         -(static_cast<double>(t.Y1[r]) + t.Y1[r + 2]) / 2, r});
    return;
  }
  if (std::fabs(t.Angle[r] - 90) < Tol && (param == 175 || (param == 176 && !endMode) || (param == 177 && endMode))) {
    const double x = (static_cast<double>(t.X1[r]) + t.X1[r + 2]) / 2;
    PartBox b = MakeBox(x, -t.Y2[r], x, -t.Y1[r], 175, r);
    b.width = std::fabs(static_cast<double>(t.X1[r]) - t.X1[r + 2]);
    boxes.push_back(b);
  }
}

// Columns of equal x extent and code, left to right; within a column a box that ends where a later
// one begins (or begins where it ends) is merged into the later one. The live boxes in column order.
std::vector<PartBox> MergeBoxes(std::vector<PartBox>& boxes) {
  std::vector<std::vector<size_t>> columns;
  for (size_t i = 0; i < boxes.size(); ++i) {
    auto same = [&](const std::vector<size_t>& c) {
      const PartBox& a = boxes[c.front()];
      return std::fabs(a.x1 - boxes[i].x1) < Tol && std::fabs(a.x2 - boxes[i].x2) < Tol && a.code == boxes[i].code;
    };
    auto it = std::find_if(columns.begin(), columns.end(), same);
    if (it == columns.end()) columns.push_back({i});
    else it->push_back(i);
  }
  std::stable_sort(columns.begin(), columns.end(),
                   [&](const auto& a, const auto& b) { return boxes[a.front()].x1 < boxes[b.front()].x1; });
  std::vector<PartBox> out;
  for (const auto& c : columns) {
    for (size_t k = 0; k < c.size(); ++k) {
      PartBox& a = boxes[c[k]];
      if (a.state != 1) continue;
      for (size_t l = k + 1; l < c.size(); ++l) {
        PartBox& b = boxes[c[l]];
        if (b.state != 1) continue;
        if (std::fabs(a.y2 - b.y1) < Tol || std::fabs(a.y1 - b.y2) < Tol) {
          b.y1 = std::min(a.y1, b.y1);
          b.y2 = std::max(a.y2, b.y2);
          a.state = 0;
          break;
        }
      }
    }
    for (size_t k : c)
      if (boxes[k].state == 1) out.push_back(boxes[k]);
  }
  return out;
}

// Bottom to top; left to right where two members lie at about the same height.
void SortMembers(std::vector<HorizontalMember>& m) {
  auto after = [](const HorizontalMember& a, const HorizontalMember& b) {
    return std::fabs(a.y - b.y) < 0.01 ? b.x < a.x : b.y < a.y;
  };
  for (size_t i = 0; i + 1 < m.size(); ++i)
    for (size_t j = 0; j + 1 < m.size() - i; ++j)
      if (after(m[j], m[j + 1])) std::swap(m[j], m[j + 1]);
}

// The rows of the element's earlier dimensions, taken again from the end of the list.
class RowWriter {
 public:
  explicit RowWriter(std::vector<int32_t> reuse) : reuse_(std::move(reuse)) {}
  int32_t Take() {
    if (reuse_.empty()) return 0;
    const int32_t n = reuse_.back();
    reuse_.pop_back();
    return n;
  }
  // Writes a dimension row into row n (0: a new row), shown or hidden.
  static int32_t Write(int32_t n, int32_t kind, int32_t subCode, double length, double x1, double y1, double x2,
                       double y2, double angle, bool shown) {
    auto f = [](double v) { return static_cast<float>(v); };
    MemberCreatedFlag = 1;
    if (n != 0) {
      float a = f(angle), s = static_cast<float>(subCode);
      ChangeRecord(n, f(length), 0, f(x1), f(y1), f(x2), f(y2), a, s, static_cast<float>(kind), 1);
    } else {
      AppendRecord(f(length), 0, f(x1), f(y1), f(x2), f(y2), f(angle), static_cast<float>(subCode),
                   static_cast<float>(kind), 1);
      n = ElementTable.Count;
    }
    ElementTable.State[n] = shown ? StateShown : 0;
    return n;
  }

 private:
  std::vector<int32_t> reuse_;
};

struct MemberExtent {
  double xs = 0, xe = 0, yb = 0, yt = 0;
};

// The extent of a horizontal member: its base and opposite face lines, or the timber member it
// belongs to, measured along the element's section direction.
bool ExtentOf(int32_t row, MemberExtent& e) {
  const auto& t = ElementTable;
  ElementBaseLines bl;
  if (!base_lines_detail::ReadElementBaseLines(row, bl)) return false;
  e.xs = std::min(bl.Ax, bl.Dx);
  e.xe = std::max(bl.Bx, bl.Cx);
  const double c13 = SegmentList.X1[13], c3 = SegmentList.X1[3];
  if (c13 > SegmentListEnd && c13 < e.xs) e.xs = c13;
  if (c3 > SegmentListEnd && c3 > e.xe) e.xe = c3;
  e.yb = bl.Ay;
  e.yt = bl.Cy;
  const int32_t m = t.Owner[row + 1];
  if (m <= 9 || !t.IsRef(m)) return true;
  MemberFrameArgs a;
  a.Row = m;
  GetMemberFrame(a);
  const double s = -SectionDirY * (a.A0X - SectionOriginX) + SectionDirX * (a.A0Y - SectionOriginY) +
                   SectionDirZ * (a.A0Z - SectionOriginZ);
  double length = t.Z1[m - 3];
  double offset = t.Param[m - 4] / 10000.0;
  if (SettingsMatrix(7, 27) == 1) {
    const MemberFrameRegisters& w = MemberFrame;
    auto along = [&](double x, double y) { return w.WX * (x - a.A0X) + w.WY * (y - a.A0Y); };
    const bool flat = std::fabs(w.WZ) < Tol;
    // A square start behind the member's start point: the length counts from the start.
    if (offset < -0.01 && flat && WorkLong19 == 0 && std::fabs(along(a.B0X, a.B0Y)) < Tol &&
        std::fabs(along(a.D0X, a.D0Y)) < Tol && std::fabs(along(a.C0X, a.C0Y)) < Tol) {
      length += offset;
      offset = 0;
    }
    // A square end short of the stored length: the length ends there.
    const double end = along(a.A1X, a.A1Y);
    if (flat && WorkLong21 == 0 && length + offset > end + 0.01 && std::fabs(along(a.B1X, a.B1Y) - end) < Tol &&
        std::fabs(along(a.D1X, a.D1Y) - end) < Tol && std::fabs(along(a.C1X, a.C1Y) - end) < Tol)
      length = end + offset;
  }
  e.xs = s + offset;
  e.xe = e.xs + length;
  return true;
}

}  // namespace element_dimensioning

using namespace element_dimensioning;

int32_t CurrentElementRow() {
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return 0;
  const int32_t e = OverlayTable.MemberChainTail[CurrentOverlay];
  return ElementTable.IsRef(e) && ElementTable.IsRef(e + 10) ? e : 0;
}

void DimensionElementSingly() {
  if (PlanMode != 20) return;
  if (forms::Form1* panel = Form1.IfLoaded()) panel->Unload();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  DrawWallMenu(MenuClickTest);
  DrawWallMenu(MenuPaintWallHighlight);

  auto& t = ElementTable;
  const int32_t element = CurrentElementRow();
  if (element == 0) return;
  const float type = t.X2[element + 10];
  if (type > 1) {
    if (type == 2) {
      OpCode = 20;
      WriteElementBtlFile();
    }
    return;
  }
  const bool endMode = SettingsMatrix(6, 15) > 0;
  const bool positionsShown = SettingStrings[82] != "1";

  // The element's earlier dimensions are deleted; their rows are used again.
  std::vector<int32_t> reuse;
  {
    const int32_t first = OverlayTable.LineChainFirst[CurrentOverlay];
    int32_t r = OverlayTable.LineChainLast[CurrentOverlay];
    for (int64_t budget = t.Capacity; budget > 0 && t.IsRef(r); --budget) {
      const int32_t k = t.Kind[r];
      if ((k == 226 || k == 227 || k == 228) && t.Ref[r] == element && Live(r)) {
        UndoSaveRecord(r);
        t.State[r] = StateDeleted;
        reuse.push_back(r);
      }
      if (r == first || t.Link[r] == r) break;
      r = t.Link[r];
    }
  }

  std::vector<PartBox> boxes;
  std::vector<HorizontalMember> members;
  WalkMemberRows(CurrentOverlay, WalkUpperZone, [&](int32_t r) {
    CollectParts(r, endMode, boxes, members);
    return true;
  });
  std::vector<PartBox> parts = MergeBoxes(boxes);
  SortMembers(members);

  RowWriter rows(std::move(reuse));
  const int32_t savedRef = CurrentRefRecord, savedLayer = CurrentDrawingLayer;
  CurrentRefRecord = element;
  for (const HorizontalMember& hm : members) {
    MemberExtent e;
    if (!ExtentOf(hm.row, e)) continue;
    const double xs = e.xs, xe = e.xe, yb = e.yb, yt = e.yt;
    const double h = (yt - yb) / 3;
    double t0 = xs + TextGap, t1 = -TextGap;

    if (SettingsMatrix(6, 26) != 4) {
      CurrentDrawingLayer = 6;
      const int32_t n = RowWriter::Write(rows.Take(), 228, 0, std::fabs(xe - xs), xs, -yt, 0, 70, 0, true);
      CurrentDrawingLayer = savedLayer;
      t.Code[n] = 6000;
    }

    for (PartBox& b : parts) {
      if (b.x1 > xe - 0.005) break;
      bool dimensioned = false;
      if (b.x1 > xs + 0.005 && b.x2 < xe - 0.005 && b.y1 > -yt + 0.005 && b.y2 < -yb - 0.005) {
        double edges[2];
        int count = 1;
        switch (b.code) {
          case 141: edges[0] = endMode ? b.x2 : b.x1; break;
          case 142:
          case 143: edges[0] = (b.x1 + b.x2) / 2; break;
          case 144:
          case 1145:
          case 2145:
            edges[0] = b.x1, edges[1] = b.x2;
            count = 2;
            break;
          default: edges[0] = b.x1; break;
        }
        for (int k = 0; k < count; ++k) {
          const double p = edges[k];
          // Each edge measures as the row it gets: to the end in end mode, else from the start.
          const double distance = endMode ? std::fabs(p - xe) : std::fabs(p - xs);
          if (std::fabs(b.memoryPosition[k] - p) < 0.0003 && std::fabs(b.memoryDistance[k] - distance) < 0.0003)
            continue;
          double level;
          if (p - TextGap > t0) {
            level = 0;
            t0 = p;
          } else if (p - TextGap > t1) {
            level = 1;
            t1 = p;
            if (std::fabs(h) > 0.00001 && std::fabs(h) < 0.05) level = -0.07 / h;
          } else {
            level = 2;
          }
          const double y = -yt + h * level;
          if (endMode) RowWriter::Write(rows.Take(), 228, 9, std::fabs(xe - p), p, y, 0, 70, 0, positionsShown);
          else RowWriter::Write(rows.Take(), 227, 9, std::fabs(p - xs), p, y, 0, 70, 0, positionsShown);
          b.memoryPosition[k] = p;
          b.memoryDistance[k] = distance;
          dimensioned = true;
        }
        if (b.code == 144 || b.code == 1145 || b.code == 2145) {
          const bool wide = std::fabs(b.x1 - b.x2) > 0.4;
          if (b.y2 > -yt + 0.005) {
            const double x = wide ? (b.x1 + b.x2) / 2 + 0.1 : endMode ? b.x1 + 0.075 : b.x2 + 0.25;
            const double height = std::fabs(-yb - b.y2);
            if (const int32_t n = rows.Take())
              RowWriter::Write(n, 226, 12, height, x - 0.1, b.y2, x - 0.1, -yb, 90, positionsShown);
            else
              RowWriter::Write(0, 226, 12, height, x, -yb, x, b.y2, 90, positionsShown);
          }
          if (b.y1 < -yb + 0.005) {
            const double x = wide ? (b.x1 + b.x2) / 2 + 0.1 : endMode ? b.x1 : b.x2 + 0.175;
            const double height = std::fabs(-yt - b.y1);
            if (const int32_t n = rows.Take())
              RowWriter::Write(n, 226, 12, height, x - 0.1, -yt, x - 0.1, b.y1, 90, positionsShown);
            else
              RowWriter::Write(0, 226, 12, height, x, -yt, x, b.y1, 90, positionsShown);
          }
        }
      }
      if (!dimensioned) b.memoryPosition[0] = b.memoryPosition[1] = -0.1;
    }
  }
  CurrentRefRecord = savedRef;
  CurrentDrawingLayer = savedLayer;

  if (SettingsMatrix(7, 27) == 1) {
    DimensionSingleMember();
    UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
    OpCode = 0;
    float y1 = t.IsRef(NewRecordMark) ? t.Y1[NewRecordMark] : 0;
    float y2 = t.IsRef(NewRecordMark + 4) ? t.Y1[NewRecordMark + 4] : 0;
    RegenerateElementDimensions(y1, y2);
  }
  const int32_t o = CurrentOverlay;
  Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o], o);
}

namespace forms {
void frmMenü::Command11_Click() { DimensionElementSingly(); }
}  // namespace forms

}  // namespace vovida
