// The header lines of the timber list and the header and cell editor line above the grid.
#include "base/param_block.h"
#include "base/text.h"
#include "model/dimension_ops.h"
#include "model/text_blocks.h"
#include "state/main_window_state.h"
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
      s.align = platform::CellAlign::General;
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


// ---- header cells stored in the project --------------------------------------------------------

namespace list_header {

constexpr float HeaderMarker = 471058;

// The text of the first character row of the text block whose head is `head` (text block
// operation 3088); false when `head` is no block head followed by a character row.
bool ReadBlockLine(int32_t head, std::string& line) {
  const auto& t = ElementTable;
  if (!t.IsRef(head) || !t.IsRef(static_cast<int64_t>(head) + 1) || t.Kind[static_cast<size_t>(head)] != 259 ||
      t.Kind[static_cast<size_t>(head) + 1] != 260)
    return false;
  if (TextLines.empty()) TextLines.resize(8);
  TextLines[0].clear();
  float a1 = static_cast<float>(head), a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3088);
  line = TextLines[0];
  return true;
}

// Writes one line into a text block: rewriting the block `head`, or creating a new one after the
// last row of the table when `head` is 0 (text block operations 3089 and create, size 8).
void WriteBlockLine(int32_t head, const std::string& line) {
  if (TextLines.size() < 8) TextLines.resize(8);
  for (size_t k = 0; k < 8; ++k) TextLines[k] = k == 0 ? line : std::string();
  float a1 = 0, a2 = 0, a3 = 0, a4 = 8, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
  if (head != 0) {
    OpArg1 = static_cast<float>(head);
    TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3089);
  } else {
    TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
  }
}

// The marker row of a stored header cell part, the first met walking overlay 1's drawing chain
// from its newest row; 0 when there is none.
int32_t FindHeaderMarker(int32_t cls, int32_t row, int32_t col, int32_t part) {
  const auto& t = ElementTable;
  int32_t r = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 272 && t.State[i] == -3 && t.Z1[i] == HeaderMarker && t.Z2[i] == HeaderMarker && t.Code[i] == cls &&
        t.Param[i] == row && t.Owner[i] == col && t.Angle[i] == part)
      return r;
    if (r == OverlayTable.LineChainFirst[1]) break;
    r = t.Link[i];
  }
  return 0;
}

}  // namespace list_header

void Form13::Header_laden() {
  const auto& t = ElementTable;
  const int32_t cls = VbRoundInt32(OpArg1);
  std::array<std::string, 151> names{};
  bool found = false;
  int32_t r = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 272 && t.State[i] == -3 && t.Z1[i] == HeaderMarker && t.Z2[i] == HeaderMarker && t.Code[i] == cls) {
      const int64_t index = 100 * static_cast<int64_t>(t.Angle[i]) + 10 * static_cast<int64_t>(t.Param[i]) + t.Owner[i];
      std::string text;
      if (index >= 0 && index <= 150 && ReadBlockLine(r + 1, text)) {
        names[static_cast<size_t>(index)] = text == " " ? std::string() : text;
        found = true;
      }
    }
    if (r == OverlayTable.LineChainFirst[1]) break;
    r = t.Link[i];
  }
  if (!found) return;
  for (int32_t row = 1; row <= 4; ++row)
    for (int32_t col = 1; col <= 9; ++col) {
      const size_t k = static_cast<size_t>(10 * row + col);
      if (names[k].empty()) continue;
      std::string text = names[k] + names[k + 100];
      if (row == 1 && col == 1) text = T(WorkLong1 == 2 ? 2507 : 2402) + text;
      Grid1.SetText(col, row, text);
    }
}

void Form13::Header_change() {
  auto& t = ElementTable;
  const int32_t cls = VbRoundInt32(OpArg1), row = VbRoundInt32(OpArg2), col = VbRoundInt32(OpArg3);
  std::string text = OpTextScratch;
  if (row == 1 && col == 1) {
    const std::string& prefix = T(WorkLong1 == 2 ? 2507 : 2402);
    const size_t n = TextLen(prefix);
    if (TextLen(text) <= n) return;
    text = TextMid(text, n + 1);
  }
  const std::string parts[2] = {TextLeft(text, 17), TextMid(text, 18, 17)};
  const bool two = TextLen(text) > 17;
  for (int32_t i = 0; i <= 1; ++i) {
    const std::string line = parts[i].empty() ? std::string(" ") : parts[i];
    if (const int32_t m = FindHeaderMarker(cls, row, col, i)) {
      WriteBlockLine(m + 1, line);
      t.State[static_cast<size_t>(m) + 1] = -3;
      if (t.IsRef(static_cast<int64_t>(m) + 2)) t.State[static_cast<size_t>(m) + 2] = -3;
    } else if (i == 0 || two) {
      const int32_t overlay = CurrentOverlay;
      CurrentOverlay = 1;
      MemberCreatedFlag = 1;
      AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);
      const size_t m = static_cast<size_t>(t.Count);
      t.State[m] = -3;
      t.Z1[m] = t.Z2[m] = HeaderMarker;
      t.X1[m] = t.Y1[m] = t.X2[m] = t.Y2[m] = 0;
      t.Code[m] = cls;
      t.Param[m] = row;
      t.Owner[m] = col;
      t.Angle[m] = static_cast<float>(i);
      WriteBlockLine(0, line);
      t.State[static_cast<size_t>(t.Count)] = -3;
      t.State[static_cast<size_t>(t.Count) - 1] = -3;
      CurrentOverlay = overlay;
    }
  }
}

}  // namespace vovida::forms

namespace vovida {

std::string StoredHeaderText(int32_t cls, int32_t row, int32_t col, int32_t part) {
  using namespace forms::list_header;
  std::string text;
  const int32_t m = FindHeaderMarker(cls, row, col, part);
  if (m == 0 || !ReadBlockLine(m + 1, text) || text == " ") return std::string();
  return text;
}

}  // namespace vovida
