// The cutting-class dialog brought up to date: the classes or packages in use, the dialog's rows
// greyed by use, and the members of the current class or package outlined in the floor plan with
// their planed parts.
#include <cmath>

#include "base/param_block.h"
#include "drawing/view_redraw.h"
#include "geometry/point_buffer.h"
#include "lists/class_dialog.h"
#include "lists/cutting_classes.h"
#include "lists/lists_state.h"
#include "lists/planing.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "state/segment_buffers.h"

namespace vovida {

namespace class_refresh {

constexpr int32_t OutlineStyle = 2013, PlanedStyle = 2014;

struct Segments {
  int32_t n = 0;
  void Add(float x1, float y1, float x2, float y2, int32_t style) {
    if (n + 1 > HighlightSlots) return;
    ++n;
    AddHighlightSegment(n, x1, y1, x2, y2, n, style);
  }
};

bool Vertical(int32_t h) {
  const auto& t = ElementTable;
  const size_t i = static_cast<size_t>(h);
  return std::fabs(t.X1[i] - t.X2[i]) <= 0.001f && std::fabs(t.Y1[i] - t.Y2[i]) <= 0.001f;
}

// The four sides of a member's plan outline (rows h and h + 2 and their ends).
void Outline(Segments& s, int32_t h, int32_t style) {
  const auto& t = ElementTable;
  const size_t a = static_cast<size_t>(h), b = a + 2;
  s.Add(t.X1[a], t.Y1[a], t.X2[a], t.Y2[a], style);
  s.Add(t.X2[a], t.Y2[a], t.X2[b], t.Y2[b], style);
  s.Add(t.X2[b], t.Y2[b], t.X1[b], t.Y1[b], style);
  s.Add(t.X1[b], t.Y1[b], t.X1[a], t.Y1[a], style);
}

// The six segments of an upright post's cross-section (rows h, h + 2, h + 4, h + 6).
void PostSection(Segments& s, int32_t h, int32_t style) {
  const auto& t = ElementTable;
  const size_t a = static_cast<size_t>(h), b = a + 2, c = a + 4, d = a + 6;
  s.Add(t.X1[a], t.Y1[a], t.X1[b], t.Y1[b], style);
  s.Add(t.X1[b], t.Y1[b], t.X2[d], t.Y2[d], style);
  s.Add(t.X1[d], t.Y1[d], t.X2[c], t.Y2[c], style);
  s.Add(t.X1[a], t.Y1[a], t.X2[c], t.Y2[c], style);
  s.Add(t.X1[b], t.Y1[b], t.X1[c], t.Y1[c], style);
  s.Add(t.X1[a], t.Y1[a], t.X2[d], t.Y2[d], style);
}

}  // namespace class_refresh

using namespace class_refresh;

void RefreshCuttingClassDialog(int32_t) {
  forms::frmSortier* dialog = frmSortier.IfLoaded();
  const bool packages = dialog && dialog->PackageMode();
  const bool shownOnly = dialog && dialog->Check4.Value() == 1;
  auto& t = ElementTable;
  PackageInUse.fill(0);
  HighlightCount = 0;
  Segments seg;
  PlaningDefinition planing;
  if (!packages) {
    OpCode = 0;
    planing = FindPlaningDefinition(CurrentCuttingClass);
    if (planing.mode == 1) OpCode = static_cast<float>(planing.handle);
  }
  const auto planed = [&](int k) { return planing.sides[k] != 0; };
  const int32_t whole = planing.mode == 2 ? PlanedStyle : OutlineStyle;
  const int32_t overlay = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(overlay)) return;
  int32_t h = OverlayTable.MemberChainHead[static_cast<size_t>(overlay)];
  for (int64_t steps = 0; t.IsRef(h) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(h);
    const bool head = h > 6 && t.IsRef(static_cast<int64_t>(h) + 7) && t.Kind[i] >= 1 && t.Kind[i + 1] == -1 &&
                      IsLiveState(t.State[i]);
    if (head) {
      const int32_t k = t.Kind[i];
      const bool listedKind = (k >= 10 && k <= 100 && k % 10 == 0) || (k >= 150 && k <= 153);
      const bool rails = (k == 170 || k == 171) && WallRailsInTimberList == 1;
      const bool drawnKind = listedKind || k == 170 || (k == 171 && WallRailsInTimberList == 1);
      const bool skipped = (k == 60 || k == 171) && (t.SubCode[i] == 1 || t.SubCode[i] == 8);
      int32_t v = -1;
      if (!packages) {
        if (const int32_t w = ElementEntryRow(h)) {
          if (t.Z1[static_cast<size_t>(w) + 3] == static_cast<float>(CurrentCuttingClass)) v = CurrentCuttingClass;
        } else if (t.Owner[i + 2] == CurrentCuttingClass) {
          v = CurrentCuttingClass;
        }
        if (shownOnly && t.State[i] < 1) v = -1;
        if (v > -1) {
          if (v < 17) PackageInUse[static_cast<size_t>(v)] = 1;
          if (drawnKind && !skipped) {
            const bool vertical = (k == 60 || k == 171) && Vertical(h);
            if (vertical) {
              int32_t style = whole;
              if (planing.mode == 1) {
                OpCode = static_cast<float>(planing.handle);
                OpArg1 = static_cast<float>(h);
                PlaningAndPackagingOps(11);
                style = OpArg2 > 0.01f ? PlanedStyle : OutlineStyle;
              }
              PostSection(seg, h, style);
            } else if (planing.mode == 1) {
              Outline(seg, h, OutlineStyle);
              OpCode = static_cast<float>(planing.handle);
              OpArg1 = static_cast<float>(h);
              PlaningAndPackagingOps(11);
              const auto& b = PointBuffer;
              for (int32_t e = 1; e <= b.Count && e < static_cast<int32_t>(b.X.size()); ++e) {
                const size_t q = static_cast<size_t>(e);
                const float sx = b.X[q], sy = b.Y[q], ex = b.Code[q], ey = b.Attr1[q];
                const float fx = b.Attr3[q], fy = b.Attr4[q], gx = b.Z[q], gy = b.Attr2[q];
                seg.Add(sx, sy, ex, ey, planed(1) ? PlanedStyle : OutlineStyle);
                seg.Add(ex, ey, fx, fy, PlanedStyle);
                seg.Add(fx, fy, gx, gy, planed(3) ? PlanedStyle : OutlineStyle);
                seg.Add(gx, gy, sx, sy, PlanedStyle);
                if (planed(2)) seg.Add((gx + sx) / 2, (gy + sy) / 2, (ex + fx) / 2, (ey + fy) / 2, PlanedStyle);
                if (planed(0)) seg.Add(sx, sy, fx, fy, PlanedStyle);
              }
            } else {
              const size_t a = i, b = i + 2;
              seg.Add(t.X1[a], t.Y1[a], t.X2[a], t.Y2[a], planed(1) ? whole : OutlineStyle);
              seg.Add(t.X1[i + 1], t.Y1[i + 1], t.X2[i + 1], t.Y2[i + 1], whole);
              seg.Add(t.X1[b], t.Y1[b], t.X2[b], t.Y2[b], planed(3) ? whole : OutlineStyle);
              seg.Add(t.X1[i + 3], t.Y1[i + 3], t.X2[i + 3], t.Y2[i + 3], whole);
              if (planed(2))
                seg.Add((t.X1[a] + t.X1[b]) / 2, (t.Y1[a] + t.Y1[b]) / 2, (t.X2[a] + t.X2[b]) / 2, (t.Y2[a] + t.Y2[b]) / 2, whole);
              if (planed(0)) seg.Add(t.X1[a], t.Y1[a], t.X2[b], t.Y2[b], whole);
            }
          }
        } else if (listedKind || rails) {
          if (const int32_t w = ElementEntryRow(h)) {
            const float c = t.Z1[static_cast<size_t>(w) + 3];
            if (c > -1 && c < 17) PackageInUse[static_cast<size_t>(c)] = 1;
          } else if (t.Owner[i + 2] >= 0 && t.Owner[i + 2] < 17) {
            PackageInUse[static_cast<size_t>(t.Owner[i + 2])] = 1;
          }
        }
      } else {
        if (HasPackageRow(h) && (CurrentCuttingClass != 0 || t.SubCode[i - 5] < 1)) {
          v = -t.SubCode[i - 5] == CurrentCuttingClass ? CurrentCuttingClass : -1;
        } else {
          v = 0;
        }
        if (v > -1) {
          if (v < 17) PackageInUse[static_cast<size_t>(v)] = 1;
          if (drawnKind && !skipped) {
            if ((k == 60 || k == 171) && Vertical(h)) PostSection(seg, h, OutlineStyle);
            else Outline(seg, h, OutlineStyle);
          }
        } else if ((listedKind && HasPackageRow(h)) || rails) {
          const int32_t p = HasPackageRow(h) ? -t.SubCode[i - 5] : 0;
          if (p >= 0 && p < 17) PackageInUse[static_cast<size_t>(p)] = 1;
        }
      }
    }
    if (h == OverlayTable.MemberChainTail[static_cast<size_t>(overlay)]) break;
    h = t.Link[i];
  }
  if (!packages) OpCode = planing.mode == 1 ? static_cast<float>(planing.handle) : 0.0f;
  if (dialog) {
    for (int16_t r = 0; r <= 15; ++r) {
      const int32_t number = r == 15 ? 0 : r + 1;
      const bool used = PackageInUse[static_cast<size_t>(number)] == 1;
      dialog->Option1[r].SetForeColor(platform::QBColor(used ? 0 : 8));
      dialog->Text2[r].SetForeColor(platform::QBColor(used ? 0 : 8));
      dialog->Text2[r].SetBackColor(used ? platform::Rgb(200, 200, 200) : platform::Rgb(230, 230, 230));
    }
  }
  RedrawView(1);
}

}  // namespace vovida
