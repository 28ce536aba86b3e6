// Editing the rows of a list: insert and delete with the list's cell types, the undo copy,
// subtotals, copy, cut and paste through the row clipboard, and sorting.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace list_rows {

using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

void Warn(const std::string& text, const std::string& title) {
  platform::MsgBox(text, platform::MbOk | platform::MbWarning, title);
}

// The fields of a tab-separated line.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  size_t pos = 0;
  while (true) {
    const size_t tab = line.find('\t', pos);
    f.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
    if (tab == std::string::npos) return f;
    pos = tab + 1;
  }
}

}  // namespace list_rows

using namespace list_rows;

// ---- insert and delete ------------------------------------------------------------------------

void Form13::Z_Einf(int32_t z) {
  platform::Grid& g = Grid1;
  const ListMarkers mk = ScanMarkers(g);
  if (z < 2 || z > g.MaxRows() + 1) return;
  GridEdited = -1;
  int32_t last = 0;
  for (int32_t r = g.MaxRows(); r >= 1; --r)
    if (CellFilled(g, 1, r)) {
      last = r;
      break;
    }
  if (last > g.MaxRows() - 5) g.SetMaxRows(g.MaxRows() + 10);
  g.InsertRows(z);
  g.SetMaxRows(g.MaxRows() - 1);  // the sheet keeps its size; the last row falls off
  const std::string title = Caption();
  const bool timber = title == T(795) || title == T(1840);
  const bool tiles = title == T(388);
  const bool windows = title == T(680);
  if (!timber && !tiles && !windows) return;
  const auto number = [&](int32_t c, CellType type, int16_t decimals) {
    g.Format(c, z, c, z, [&](platform::CellStyle& s) {
      s.type = type, s.decimals = decimals, s.align = platform::CellAlign::Right;
    });
  };
  const auto text = [&](int32_t c1, int32_t c2, bool overflow) {
    g.Format(c1, z, c2, z, [&](platform::CellStyle& s) {
      s.type = CellType::Edit, s.maxLength = 255, s.overflow = overflow;
    });
  };
  if (z <= mk.heading) {
    g.SetText(0, z, "-");
    text(1, timber || tiles ? 7 : 15, true);
    return;
  }
  if (timber) {
    number(1, CellType::Integer, 0);
    text(2, 2, false);
    number(3, CellType::Number, 1);
    number(4, CellType::Number, 1);
    number(5, CellType::Integer, 0);
    for (int32_t c = 6; c <= 11; ++c) number(c, CellType::Number, 3);
  } else if (tiles) {
    for (int32_t c = 1; c <= 7; ++c) number(c, CellType::Integer, 0);
  } else {
    number(1, CellType::Integer, 0);
    text(2, 7, false);
    g.SetText(4, z, T(798));
    for (int32_t c = 8; c <= 11; ++c) number(c, CellType::Number, 3);
    number(12, CellType::Integer, 0);
    g.SetCellType(13, z, CellType::Check);
    number(14, CellType::Integer, 0);
    number(15, CellType::Integer, 0);
    ShiftOpeningListRows(z);
  }
}

// The window list's rows stored in the openings of the walls: every row from z on moves down.
void Form13::ShiftOpeningListRows(int32_t z) {
  const auto& t = ElementTable;
  int32_t w = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(w) && steps <= t.Count; ++steps) {
    const size_t i = static_cast<size_t>(w);
    if (t.Kind[i] == 246 && t.IsRef(static_cast<int64_t>(w) + 1) && t.Kind[i + 1] == 232) {
      const int32_t ov = static_cast<int32_t>(t.Z1[i]);
      if (OverlayTableColumns::IsOverlay(ov)) {
        int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
        for (int64_t s2 = 0; t.IsRef(r) && s2 <= t.Count; ++s2) {
          const size_t j = static_cast<size_t>(r);
          const bool opening = IsLiveState(t.State[j]) && t.IsRef(static_cast<int64_t>(r) + 1) &&
                               ((t.Kind[j] == 186 && t.Kind[j + 1] == -1) || (t.Kind[j] == 145 && t.Param[j] == 186) ||
                                (t.Kind[j] == 188 && t.Kind[j + 1] == -1) || (t.Kind[j] == 145 && t.Param[j] == 188));
          if (opening) {
            const int32_t o = t.Owner[j + 1];
            const int32_t want = (t.Kind[j] == 188 || t.Param[j] == 188) ? 187 : 185;
            if (t.IsRef(static_cast<int64_t>(o) + 2) && t.Kind[static_cast<size_t>(o)] == want &&
                t.Owner[static_cast<size_t>(o) + 2] >= z) {
              UndoSaveRecord(o + 2);
              ElementTable.Owner[static_cast<size_t>(o) + 2] += 1;
            }
          }
          if (r == OverlayTable.MemberChainTail[static_cast<size_t>(ov)]) break;
          r = t.Link[j];
        }
      }
    }
    if (w == OverlayTable.LineChainFirst[1]) break;
    w = t.Link[i];
  }
}

void Form13::Z_Lösch() {
  platform::Grid& g = Grid1;
  if (!g.WholeRowsSelected()) return;
  GridEdited = -1;
  const platform::GridBlock sel = *g.Selection();
  const int32_t first = std::min(sel.row1, sel.row2), last = std::max(sel.row1, sel.row2);
  for (int32_t k = 0; k <= last - first; ++k) {
    const ListMarkers mk = ScanMarkers(g);
    int32_t nr = 0;
    for (int32_t r = 1; r <= g.MaxRows(); ++r)
      if (g.Text(0, r) == T(2400)) {
        nr = r;
        break;
      }
    int32_t candidate = g.ActiveRow();
    if ((candidate == nr && last > nr) || (candidate == mk.sum && last > mk.sum)) candidate += 1;
    if (candidate > 1 && candidate != nr && g.Text(0, candidate) != T(757) && candidate <= g.MaxRows()) {
      g.DeleteRows(candidate);
      g.SetMaxRows(g.MaxRows() + 1);
    }
  }
}

void Form13::cmdZeinfügen_Click() {
  Picture2.SetVisible(false);
  if (Caption() == T(680)) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SaveUndoCopy();
  Z_Einf(Grid1.ActiveRow());
  nummern();
  Grid1.ClearSelection();
}

void Form13::cmdZlöschen_Click() {
  Picture2.SetVisible(false);
  if (Caption() == T(680)) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SaveUndoCopy();
  Z_Lösch();
  nummern();
  if (Caption() == T(796)) wnd_kalk();
  Grid1.ClearSelection();
}

void Form13::Grid1_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == 45) cmdZeinfügen_Click();
  else if (KeyCode == 46) cmdZlöschen_Click();
}

void Form13::munZurück_Click() {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  if (!WorkFolder.empty()) Grid1.LoadFromFile(WorkFolder + "spread_z.ss");
}

void Form13::mnuZwischenSumme_Click() {
  platform::Grid& g = Grid1;
  const int32_t a = g.ActiveRow();
  const ListMarkers mk = ScanMarkers(g);
  const int32_t h = mk.heading, s = mk.sum;
  if (a < h + 2) return Warn(T(4912), T(4911));
  if (a > s - 1) return Warn(T(4913), T(4911));
  for (int32_t r = h + 1; r <= s - 1; ++r)
    if (g.Text(0, r) == T(4914) && (r == a || r + 1 == a || r + 2 == a))
      return Warn("An einer vorhandenen Zwischensumme ist keine zweite Zwischensumme möglich.", T(4911));
  Picture2.SetVisible(false);
  if (Caption() == T(680)) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SaveUndoCopy();
  const bool trailing = s >= 3 && g.Text(0, s - 2) == T(4914) && g.Text(0, s - 1) == "-";
  const auto subtotal = [&](int32_t row) {
    Z_Einf(row);
    Z_Einf(row);
    g.SetText(0, row, T(4914));
    g.Format(1, row, 11, row, [](platform::CellStyle& st) { st.back = platform::QBColor(7); });
    g.SetText(0, row + 1, "-");
  };
  subtotal(a);
  if (!trailing) subtotal(ScanMarkers(g).sum);
  nummern();
  g.ClearSelection();
}

// ---- copy, cut and paste ----------------------------------------------------------------------

namespace list_rows {

// The rows of the selection (or the active row) as tab-separated lines of columns 1 to lastCol,
// at most 99; false when a 100th row would be taken.
bool TakeRows(const platform::Grid& g, int32_t lastCol, std::vector<std::string>& out) {
  int32_t f = g.ActiveRow(), l = f;
  if (auto s = g.Selection(); s && s->row1 > 0) f = std::min(s->row1, s->row2), l = std::max(s->row1, s->row2);
  out.clear();
  for (int32_t r = f; r <= l; ++r) {
    if (out.size() == 99) return false;
    std::string line = g.ClipText(1, r, lastCol, r);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    out.push_back(line);
  }
  return true;
}

}  // namespace list_rows

void Form13::mnuKopieren_Click() {
  TakeRows(Grid1, 15, TextWorkList);
  WorkLong10 = static_cast<int32_t>(TextWorkList.size());
}

void Form13::mnuAusschneiden_Click() {
  platform::Grid& g = Grid1;
  if (Caption() == T(680)) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SaveUndoCopy();
  if (!g.WholeRowsSelected()) return Warn(T(2508), T(727));
  int32_t nr = 0;
  for (int32_t r = 1; r <= g.MaxRows() && nr == 0; ++r)
    if (g.Text(0, r) == T(2400)) nr = r;
  const platform::GridBlock sel = *g.Selection();
  if (std::min(sel.row1, sel.row2) < nr) return Warn(T(2509), T(727));
  // The cut rows go into the row clipboard, so that pasting inserts them.
  if (!TakeRows(g, 8, TextWorkList)) {
    WorkLong10 = static_cast<int32_t>(TextWorkList.size());
    return;
  }
  WorkLong10 = static_cast<int32_t>(TextWorkList.size());
  Z_Lösch();
  nummern();
  if (Caption() == T(796)) wnd_kalk();
  g.ClearSelection();
}

void Form13::mnuEinfügen_Click() {
  platform::Grid& g = Grid1;
  if (Caption() == T(680)) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SaveUndoCopy();
  int32_t nr = 0;
  for (int32_t r = 1; r <= g.MaxRows() && nr == 0; ++r)
    if (g.Text(0, r) == T(2400)) nr = r;
  int32_t first = g.ActiveRow();
  if (auto s = g.Selection(); s && s->row1 > 0) first = std::min(s->row1, s->row2);
  if (first < nr) return Warn(T(2510), T(727));
  Z_Lösch();
  const int32_t a = g.ActiveRow();
  const int32_t n = std::min<int32_t>(WorkLong10, static_cast<int32_t>(TextWorkList.size()));
  for (int32_t k = 0; k < n; ++k) Z_Einf(a);
  for (int32_t k = 0; k < n; ++k) g.SetClipText(1, a + k, 15, a + k, TextWorkList[static_cast<size_t>(k)]);
  nummern();
  if (Caption() == T(796)) wnd_kalk();
  g.ClearSelection();
}

// ---- sorting ----------------------------------------------------------------------------------

void Form13::tabsort(int32_t c, int32_t o) {
  platform::Grid& g = Grid1;
  const ListMarkers mk = ScanMarkers(g);
  int32_t e = g.MaxRows();
  for (int32_t r = mk.heading; r <= g.MaxRows(); ++r) {
    bool empty = true;
    for (int32_t k = 0; k < 4 && empty; ++k) empty = r + k > g.MaxRows() || !CellFilled(g, c, r + k);
    if (empty) {
      e = r - 1;
      break;
    }
  }
  if (mk.sum > 0) e = std::min(mk.sum - 1, e);
  g.SortRows(mk.heading + 1, e, c, o == 1);
  nummern();
}

void Form13::Grid1_Click(int32_t Col, int32_t Row) {
  Picture2.SetVisible(false);
  if (Row != 0) return;
  if (Grid1.Text(Col, 0) != "A-Z") {
    Grid1.SetText(Col, 0, "A-Z");
    tabsort(Col, 1);
  } else {
    Grid1.SetText(Col, 0, "Z-A");
    tabsort(Col, 0);
  }
}

void Form13::mnuAuf_Click() { tabsort(1, 0); }
void Form13::mnuAb_Click() { tabsort(1, 1); }

void Form13::cmdSort_Click() {
  platform::Grid& g = Grid1;
  for (int32_t c : {3, 4, 6}) g.SetText(c, 0, "Z-A");
  const ListMarkers mk = ScanMarkers(g);
  int32_t n = mk.sum - mk.heading - 1;
  const bool swap = SettingStrings[155] == "1";
  struct Row {
    std::vector<std::string> texts;  // columns 1 to 8
    std::string col12;
    double B, H, L;
  };
  std::vector<Row> rows;
  std::vector<int32_t> places;  // the rows that take part keep their places
  for (int32_t i = 1; i <= n; ++i) {
    if (i == 1000) {
      n = 999;
      Warn(T(4097), T(4098));
      break;
    }
    const int32_t r = mk.heading + i;
    // Only complete position rows take part; spacer, subtotal and empty rows stay where they are.
    if (!CellFilled(g, 1, r) || !CellFilled(g, 2, r) || !CellFilled(g, 6, r)) continue;
    Row row;
    for (int32_t c = 1; c <= 8; ++c) row.texts.push_back(g.Text(c, r));
    row.col12 = g.Text(12, r);
    row.B = CellNumber(g, 3, r) / 100, row.H = CellNumber(g, 4, r) / 100, row.L = CellNumber(g, 6, r);
    if (swap && row.B < row.H - 0.001) std::swap(row.B, row.H);
    rows.push_back(std::move(row));
    places.push_back(r);
  }
  for (size_t k = 1; k < rows.size(); ++k)
    for (size_t j = rows.size() - 1; j >= k; --j) {
      const Row& a = rows[j - 1];
      const Row& b = rows[j];
      const bool exchange = a.B < b.B - 0.001 || (std::fabs(a.B - b.B) <= 0.001 && a.H < b.H - 0.001) ||
                            (std::fabs(a.B - b.B) <= 0.001 && std::fabs(a.H - b.H) <= 0.001 && a.L < b.L - 0.001);
      if (exchange) std::swap(rows[j - 1], rows[j]);
    }
  for (size_t k = 0; k < rows.size(); ++k) {
    Row& row = rows[k];
    const int32_t r = places[k];
    if (swap && TextNumber(row.texts[2]) < TextNumber(row.texts[3]) - 0.001) std::swap(row.texts[2], row.texts[3]);
    // Columns 1 to 6 take the moved texts; the running metres and volume stay live formulas of
    // their own row.
    for (int32_t c = 1; c <= 6; ++c) g.SetText(c, r, row.texts[static_cast<size_t>(c - 1)]);
    const std::string R = std::to_string(r);
    g.SetFormula(7, r, "E" + R + "*F" + R);
    g.SetFormula(8, r, "E" + R + "*F" + R + "*C" + R + "*D" + R + "/10000");
    g.SetText(12, r, row.col12);
  }
}

}  // namespace vovida::forms
