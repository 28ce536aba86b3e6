// The class selector of the timber list (17 labels and the package box), the tab strip the window
// paints on its own surface, the switch between the views "Holzaufmass" and "Holzliste", and the
// move of list positions into another cutting class.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "lists/cutting_classes.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/master_data.h"
#include "state/work_registers.h"
#include "platform/form.h"

namespace vovida::forms {

namespace class_selector {

using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The outline of one tab whose right edge is at x and top edge at y, 1045 or 1200 twips wide.
void DrawTab(platform::Canvas& c, float right, float top, float width) {
  const float left = right - width + 60, bottom = top + 250;
  c.Line(left, bottom, left + 60, top, platform::Rgb(210, 210, 210));
  c.Line(left + 60, top, right - 60, top, platform::QBColor(15));
  c.Line(right - 60, top, right, top + 60, platform::QBColor(8));
  c.Line(right, top + 60, right, bottom, platform::QBColor(0));
}

void PaintText(platform::Form& w, float x, float y, const std::string& text, float size, bool bold, platform::Color color) {
  platform::Font f = w.Font();
  f.Size = size;
  f.Bold = bold;
  w.SetFont(f);
  w.SetForeColor(color);
  w.SetCurrentX(x);
  w.SetCurrentY(y);
  w.Print(text, false);
}

// The class name of tab t (1 to 16; 16 the rest class), cut to n characters.
std::string TabName(int32_t t, int n) { return TextLeft(ClassName(t == 16 ? 0 : t), n); }

}  // namespace class_selector

using namespace class_selector;

void Form13::DrawSchnittklasse() {
  const auto paint = [](platform::Label& l, bool current) {
    l.SetBackColor(platform::QBColor(current ? 3 : 7));
    l.SetForeColor(platform::QBColor(current ? 15 : 0));
  };
  paint(optSchnittklasse[15], CurrentCuttingClass == 0);
  paint(optSchnittklasse[16], CurrentCuttingClass == -1);
  for (int16_t r = 0; r <= 14; ++r) {
    platform::Label& l = optSchnittklasse[r];
    if (!l.Enabled()) {
      l.SetBackColor(fraSchnittklasse.BackColor());
      l.SetForeColor(platform::QBColor(15));
    } else {
      paint(l, CurrentCuttingClass == r + 1);
    }
  }
}

void Form13::sta_draw(int32_t viewTab, int32_t viewTabs, int32_t classTab, int32_t classTabs) {
  for (int16_t r = 0; r <= 15; ++r) {
    optSchnittklasse[r].SetCaption(UiText[static_cast<size_t>(ClassNameTexts[static_cast<size_t>(r)])]);
    optSchnittklasse[r].SetEnabled(PackageInUse[static_cast<size_t>(r + 1)] == 1);
  }
  if (CurrentCuttingClass == 16) CurrentCuttingClass = 0;
  DrawSchnittklasse();
  platform::Canvas& c = *this;
  for (int32_t i = 1; i <= viewTabs; ++i) {
    const float right = 15.0f * std::floor(1200.0f * i / 15) + 45;
    DrawTab(c, right, 550, 1200);
    const std::string label = i == 1 ? T(795) : T(2464);
    if (i == viewTab) PaintText(*this, right - 1090, 620, label, 9, true, platform::QBColor(0));
    else PaintText(*this, right - 1040, 580, label, 8, false, platform::Rgb(60, 60, 60));
  }
  const bool firstHalfFront = classTab <= 8;
  for (int32_t i = 1; i <= 8 && classTabs >= 16; ++i) {
    const float right = 15.0f * std::floor(1045.0f * i / 15) + 45;
    for (int row = 0; row < 2; ++row) {
      const bool front = row == 1;
      const int32_t t = (front == firstHalfFront) ? i : i + 8;
      const float top = front ? 1150 : 900;
      DrawTab(c, right, top, 1045);
      if (t == classTab) {
        PaintText(*this, right - 970, 1230, TabName(t, 10), 9, true, platform::QBColor(0));
      } else {
        const bool used = PackageInUse[static_cast<size_t>(t)] == 1;
        PaintText(*this, right - 970, front ? 1200 : 960, TabName(t, 11), 8, false,
             used ? platform::QBColor(0) : platform::Rgb(130, 130, 130));
      }
    }
  }
}

void Form13::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  const int32_t oldView = WorkLong1, oldClass = WorkLong2;
  if (Y < 850) {
    for (int32_t i = 1; i <= 2; ++i)
      if (1200.0f * (i - 1) + 40 < X && X < 1200.0f * i + 40) WorkLong1 = i;
  } else if (Y < 1500) {
    const bool back = Y < 1150;
    for (int32_t i = 1; i <= 8; ++i) {
      if (!(1045.0f * (i - 1) + 40 < X && X < 1045.0f * i + 40)) continue;
      if (back) WorkLong2 = WorkLong2 > 8 ? i : i + 8;
      else WorkLong2 = WorkLong2 > 8 ? i + 8 : i;
    }
  } else {
    return;
  }
  if (WorkLong2 != oldClass) WorkLong1 = 1;
  CurrentCuttingClass = WorkLong2;
  OpArg1 = static_cast<float>(oldView);
  OpArg2 = static_cast<float>(oldClass);
  Schittklassen_Klick();
}

void Form13::optSchnittklasse_Click(int16_t Index) {
  const int32_t old = CurrentCuttingClass;
  CurrentCuttingClass = WorkLong2 = Index + 1;
  ClearGrid();
  if (Index == 16) CurrentCuttingClass = WorkLong2 = -1;
  else if (CurrentCuttingClass == 16) CurrentCuttingClass = 0;
  DrawSchnittklasse();
  OpArg1 = static_cast<float>(WorkLong1);
  WorkLong1 = 1;
  WorkLong2 = CurrentCuttingClass;
  OpArg2 = static_cast<float>(old);
  Schittklassen_Klick();
}

void Form13::cmbPaket_Click() {
  if (!cmbPaket.Enabled()) return;
  OpArg1 = static_cast<float>(WorkLong1);
  WorkLong1 = 1;
  WorkLong2 = CurrentCuttingClass;
  const int32_t i = cmbPaket.ListIndex();
  CurrentPackageFilter = i == 15 ? 0 : i == 16 ? -1 : i + 1;
  OpArg2 = -2;
  Schittklassen_Klick();
}

void Form13::Schittklassen_Klick() {
  Cls();
  sta_draw(WorkLong1, 2, WorkLong2, 16);
  platform::Grid& g = Grid1;
  if (WorkLong2 != VbRoundInt32(OpArg2)) {
    ClearGrid();
    if (CurrentCuttingClass == 16) CurrentCuttingClass = 0;
    Holzauf();
    return;
  }
  if (WorkLong1 == VbRoundInt32(OpArg1)) return;

  // The other view of the same list.
  const ListMarkers mk = ScanMarkers(g);
  const std::string project = ReadProjectTexts()[0];
  const bool list = WorkLong1 == 2;
  g.SetText(1, 1, list ? (project.empty() ? T(2507) : T(2506) + project) : (project.empty() ? T(2402) : T(2401) + project));
  const double unit = list ? 100 : 110;
  BaseColumnWidths.fill(0);
  BaseColumnWidths[0] = 4;
  const double widths[9] = {300, 1500, 650, 550, list ? 600.0 : 400.0, 800, list ? 860.0 : 800.0, 800, 0};
  for (int32_t c = 1; c <= 8; ++c) BaseColumnWidths[static_cast<size_t>(c)] = widths[c - 1] / unit;
  if (!list) BaseColumnWidths[chkHobeln.Value() == 1 ? 11 : 9] = 830.0 / 110;
  if (!SettingStrings[142].empty()) {
    for (int32_t c = 2; c <= 5; ++c) BaseColumnWidths[static_cast<size_t>(c + 11)] = BaseColumnWidths[static_cast<size_t>(c)];
    for (int k = 0; k < 4; ++k) {
      const int32_t to = VbRoundInt32(TextNumber(SettingStrings[static_cast<size_t>(142 + k)]));
      if (to >= 1 && to <= 20) BaseColumnWidths[static_cast<size_t>(to)] = BaseColumnWidths[static_cast<size_t>(13 + k)];
    }
  }
  for (int32_t c = 0; c <= std::min(g.MaxCols(), 20); ++c) g.SetColWidth(c, BaseColumnWidths[static_cast<size_t>(c)] * ColumnScale);
  if (list) {
    for (int32_t r = 2; r <= mk.heading; ++r) {
      if (g.Style(3, r).type != CellType::StaticText) continue;
      g.Format(3, r, 3, r, [](platform::CellStyle& s) {
        s.type = CellType::Combo;
        s.items = "0.00\t0.05\t0.10\t0.15\t0.01\t0.02\t0.03\t0.04\t0.06\t0.07\t0.08\t0.09\t0.12";
      });
      g.SetText(3, r, FixedText(TimberListAllowance, 2));
      g.Format(6, r, 6, r, [](platform::CellStyle& s) {
        s.type = CellType::Combo;
        s.items = "0.00\t0.05\t0.10";
      });
      g.SetText(6, r, FixedText(TimberListRoundUp, 2));
      g.SetText(2, r, T(2418));
      g.SetText(4, r, T(737));
      break;
    }
    OpArg1 = static_cast<float>(mk.heading);
    OpArg2 = static_cast<float>(mk.sum);
    RecomputeListLengths();
  } else {
    for (int32_t r = 2; r <= mk.heading; ++r) {
      if (g.Style(3, r).type != CellType::Combo) continue;
      for (int32_t c : {3, 6}) {
        g.SetText(c, r, "");
        g.SetCellType(c, r, CellType::StaticText);
      }
      g.SetText(2, r, "");
      g.SetText(4, r, "");
      break;
    }
    for (int32_t r = mk.heading; r < mk.sum; ++r)
      if (CellFilled(g, 1, r) && CellFilled(g, 12, r) && CellNumber(g, 12, r) > 0) g.SetText(6, r, g.Text(12, r));
  }
  if (SettingStrings[156] == "1" && OverlayTable.LineChainLast[1] != 0) {
    const std::string line1 = StoredHeaderText(CurrentCuttingClass, 1, 1, 0);
    if (!line1.empty()) g.SetText(1, 1, (list ? T(2507) : T(2402)) + line1 + StoredHeaderText(CurrentCuttingClass, 1, 1, 1));
  }
}

// ---- moving positions into another class ------------------------------------------------------

void Form13::Combo3_Click() {
  const int32_t i = Combo3.ListIndex();
  MoveTargetClass = i >= 0 && i <= 14 ? i + 1 : 0;
}

void Form13::Command10_Click() { Picture2.SetVisible(false); }

void Form13::Command11_Click() {
  platform::Grid& g = Grid1;
  const bool byStored = TakePositionNumbers == 1 || WritePositionNumbers == 1;
  if (TakePositionNumbers == 1) {
    for (int32_t r = WorkLong7; r <= WorkLong8; ++r)
      if (CellFilled(g, 1, r) && CellNumber(g, 1, r) == 0) {
        platform::MsgBox(T(4099), platform::MbOk | platform::MbWarning, T(4100));
        Picture2.SetVisible(false);
        return;
      }
  }
  auto& t = ElementTable;
  if (OverlayTable.MemberChainHead[2] == 0) return;
  const int32_t c = CurrentCuttingClass;
  bool moved = false, stayed = false;
  int32_t h = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(h) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(h);
    if (IsLiveState(t.State[i]) && t.IsRef(static_cast<int64_t>(h) + 3) && h > 5 && t.Kind[i + 1] == -1 &&
        (c == -1 || MemberCuttingClass(h) == c)) {
      const int32_t k = t.Kind[i];
      const bool element = IsElementMember(h);
      bool listed = false;
      if (k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || (k >= 150 && k <= 153) || k == 70) {
        listed = true;
      } else if (k == 60) {
        const bool inclined = std::fabs(t.X1[i] - t.X2[i]) > 0.001f || std::fabs(t.Y1[i] - t.Y2[i]) > 0.001f;
        listed = t.SubCode[i] != 1 && t.SubCode[i] != 8 && t.Owner[i - 2] != 70 && t.Owner[i + 3] != 100 &&
                 !(inclined && element && c != -1);
      } else if (k == 90) {
        listed = t.Owner[i - 2] != 70 && t.Owner[i + 3] != 100;
      } else if (k == 170 || k == 171) {
        listed = WallRailsInTimberList == 1;
      }
      if (listed) {
        const int32_t key = byStored ? static_cast<int32_t>(std::floor(t.Z1[i - 4])) : t.Mark2[i];
        bool hit = false;
        for (int32_t r = WorkLong7; r <= WorkLong8 && !hit; ++r)
          if (CellFilled(g, 1, r) && static_cast<int32_t>(std::floor(CellNumber(g, 1, r))) == key) hit = true;
        if (hit) {
          if (const int32_t w = ElementEntryRow(h)) t.Z1[static_cast<size_t>(w) + 3] = static_cast<float>(MoveTargetClass);
          else t.Owner[i + 2] = MoveTargetClass;
          moved = true;
        } else {
          stayed = true;
        }
      }
    }
    if (h == OverlayTable.MemberChainTail[2]) break;
    h = t.Link[i];
  }
  Picture2.SetVisible(false);
  g.ClearSelection();
  if (!moved) return;
  ClearGrid();
  Holzauf();
  PackageInUse[static_cast<size_t>(std::clamp(MoveTargetClass, 0, 16))] = 1;
  if (!stayed && c >= 0 && c <= 16) PackageInUse[static_cast<size_t>(c)] = 0;
  Cls();
  sta_draw(WorkLong1, 2, WorkLong2, 16);
}

}  // namespace vovida::forms
