// The header lines of the timber list and the header and cell editor line above the grid.
#include "base/param_block.h"
#include "base/vb_math.h"
#include "lists/cutting_classes.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "lists/material_definitions.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace list_header {

using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The remark of row 4 by the class tab: the class name's ending and the remark's UI text.
struct Remark {
  int32_t tab;
  const char* ending;
  int text;
};
constexpr Remark Remarks[] = {{2, "sicht", 2408}, {4, "geh.", 2410},     {5, "tr.", 2411},  {6, "geh.,tr.", 2412},
                              {8, "geh.", 2410},  {9, "tr.", 2411},      {10, "geh.,tr.", 2412}};

bool EndsWith(const std::string& s, const std::string& e) {
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

}  // namespace list_header

using namespace list_header;

void Form13::Holzauf11() {
  platform::Grid& g = Grid1;
  const auto edit = [&](int32_t c1, int32_t r1, int32_t c2, int32_t r2, bool overflow) {
    g.Format(c1, r1, c2, r2, [overflow](platform::CellStyle& s) {
      s.type = CellType::Edit;
      if (overflow) s.overflow = true;
    });
  };
  // Row 1: the title band.
  g.Format(1, 1, 9, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
  g.SetBackColor(11, 1, platform::Rgb(255, 255, 190));
  edit(1, 1, 9, 4, false);
  edit(1, 1, 1, 1, true);
  g.SetFontSize(1, 1, 20);
  const std::array<std::string, 4> project = ReadProjectTexts();
  g.SetText(1, 1, project[0].empty() ? T(2402) : T(2401) + project[0]);
  // Row 2: the firm or the project.
  edit(1, 2, 1, 2, true);
  if (!SettingStrings[157].empty()) g.SetText(1, 2, "  " + SettingStrings[157] + " " + project[1]);
  else g.SetText(1, 2, T(2403) + FirmName + "," + UserFirmTown);
  if (!SettingStrings[158].empty()) {
    g.SetText(4, 2, SettingStrings[158]);
    // With an article database, the costing row of the class's timber material.
    if (!SettingStrings[122].empty() && WorkLong2 >= 0) {
      const int32_t overlay = CurrentOverlay;
      CurrentOverlay = 1;
      OpCode = 2;
      OpArg1 = 0;
      MaterialDefinitionOps();
      CurrentOverlay = overlay;
      for (int32_t k = 0; k < MaterialTableCount && k < static_cast<int32_t>(MaterialTable.size()); ++k) {
        const MaterialRecord& m = MaterialTable[static_cast<size_t>(k)];
        if (m.Name.size() <= 2 || TextNumber(m.Name.substr(0, 2)) != WorkLong2) continue;
        const bool fits = m.PackageEntry == 16 || (m.PackageEntry == 15 && CurrentPackageFilter == 0) ||
                          CurrentPackageFilter == m.PackageEntry + 1;
        if (!fits) continue;
        g.SetText(4, 2, SettingStrings[158] + " " + std::to_string(m.CostingRow));
        break;
      }
    }
  }
  g.SetAlign(8, 2, platform::CellAlign::Right);
  g.SetText(8, 2, ListDateText());
  // Row 3.
  edit(1, 3, 1, 3, true);
  g.SetText(1, 3, T(2405));
  edit(1, 2, 7, 2, true);
  edit(5, 3, 5, 3, true);
  g.SetText(5, 3, T(2404) + FirmText2);
  edit(1, 3, 7, 4, true);
  // Row 4: the class and its remark, the package.
  const int32_t tab = WorkLong2;
  if (tab == 0 || tab == 16) {
    g.SetText(1, 4, T(2416));
    g.SetText(5, 4, T(2407));
  } else if ((tab >= 1 && tab <= 15) || tab == -1) {
    const std::string name = tab == -1 ? T(5197) : ClassName(tab);
    g.SetText(1, 4, T(2416) + name);
    int remark = 2407;
    for (const Remark& r : Remarks)
      if (r.tab == tab && EndsWith(name, r.ending)) remark = r.text;
    g.SetText(5, 4, T(remark));
  }
  g.SetText(3, 4, !SettingStrings[160].empty() ? SettingStrings[160] + " " + cmbPaket.Text() : T(2417));
  if (SettingStrings[156] == "1") {
    OpArg1 = static_cast<float>(CurrentCuttingClass);
    Header_laden();
  }
  // Row 5.
  edit(1, 5, 7, 5, true);
  g.SetText(2, 5, "");
  g.SetText(4, 5, "");
  g.SetCellType(3, 5, CellType::StaticText);
  g.SetCellType(6, 5, CellType::StaticText);
  g.SetText(3, 5, "");
  g.SetText(6, 5, "");
}

// ---- the editor line ---------------------------------------------------------------------------

void Form13::Text1_GotFocus() { WorkLong15 = 4711; }

void Form13::Text1_LostFocus() {
  if (WorkLong15 != 4715) WorkLong15 = 0;
}

void Form13::Text1_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    Grid1.SetFocus();
  }
}

void Form13::Text1_Change() {
  if (WorkLong15 != 4711) return;
  const int32_t c = Grid1.ActiveCol(), r = Grid1.ActiveRow();
  if (Grid1.Style(c, r).type == CellType::StaticText) return;
  Grid1.SetText(c, r, Text1.Text());
  if (SettingStrings[156] == "1" && Caption() == T(795) && r >= 1 && r <= 4) {
    OpTextScratch = Text1.Text();
    OpArg1 = static_cast<float>(CurrentCuttingClass);
    OpArg2 = static_cast<float>(r);
    OpArg3 = static_cast<float>(c);
    Header_change();
  }
}

void Form13::Grid1_Change(int32_t Col, int32_t Row) {
  if (WorkLong15 != 0) return;
  GridEdited = -1;
  Text1.SetText(Grid1.Text(Col, Row));  // WorkLong15 is 0: the editor line does not write back
  if (SettingStrings[156] == "1" && Caption() == T(795) && Row >= 1 && Row <= 4) {
    OpTextScratch = Grid1.Text(Col, Row);
    OpArg1 = static_cast<float>(CurrentCuttingClass);
    OpArg2 = static_cast<float>(Row);
    OpArg3 = static_cast<float>(Col);
    Header_change();
  }
}

}  // namespace vovida::forms
