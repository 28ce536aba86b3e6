// The covering selection of the board list: the panel "  Beläge auswählen" with the grid of every
// wall and ceiling element of the plan, its group, wall number, storey, inside or outside position
// and the names of its covering layers, and the four filter boxes.
#include <cmath>
#include <string>
#include <vector>

#include "lists/list_window.h"
#include "model/element_table.h"
#include "model/text_blocks.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace covering_selection {

using platform::CellAlign;
using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }
size_t I(int32_t r) { return static_cast<size_t>(r); }

// A wall (246) or ceiling element (283) head of overlay 1: the row after it is of kind 232.
bool IsElementHead(int32_t r) {
  const auto& t = ElementTable;
  if (!t.IsRef(r) || !t.IsRef(static_cast<int64_t>(r) + 1) || t.State[I(r)] < -2) return false;
  const int32_t k = t.Kind[I(r)];
  return (k == 246 || k == 283) && t.Kind[I(r) + 1] == 232;
}

// The oldest member row of the element's own overlay (0 when it has none or it is no overlay).
int32_t ElementAnchor(int32_t r) {
  const auto& t = ElementTable;
  const double o = t.Z1[I(r)];
  if (!(o >= 1 && o <= OverlayTableColumns::Size)) return 0;
  const int32_t a = OverlayTable.MemberChainTail[static_cast<size_t>(o)];
  return t.IsRef(a) && t.IsRef(static_cast<int64_t>(a) + 11) ? a : 0;
}

std::string StoreyText(int32_t s) {
  const bool top = s == UpperStoreyCount;
  switch (s) {
    case 0: return T(2477);
    case 1: return T(2478);
    case 2: return top ? T(2480) : T(2479);
    case 3: return top ? T(2480) : T(2481);
    case 4: return top ? T(2480) : T(2482);
    case 5: return top ? T(2480) : T(2483);
    case 6: return T(2480);
    default: return " " + std::to_string(s) + "  ";  // storeys above the table: their number
  }
}

// Adds a value to a filter box unless an entry has that text; the box keeps as its selection the
// entry last compared.
void AddUnlisted(platform::ComboBox& box, const std::string& value) {
  for (int32_t i = 0; i < box.ListCount(); ++i) {
    box.SetListIndex(i);
    if (box.List(i) == value) return;
  }
  box.AddItem(value);
}

// The first character row of a label text block.
std::string LabelText(int32_t head) {
  float a1 = static_cast<float>(head), a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
  if (TextLines.size() < 8) TextLines.resize(8);
  TextLines[0].clear();
  TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 3088);
  std::string s = TextLines[0];
  if (s.size() > 19) s.resize(19);
  return s;
}

// The first three characters of a text (whole UTF-8 characters).
std::string FirstCharacters(const std::string& s, int count) {
  size_t i = 0;
  for (int c = 0; c < count && i < s.size(); ++c) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

}  // namespace covering_selection

using namespace covering_selection;

void Form13::Command2_Click() {
  if (Command2.Caption() == T(4076)) {
    ThreeDSketch();
    return;
  }
  ShowCoveringSelection();
}

void Form13::ShowCoveringSelection() {
  const auto& t = ElementTable;
  platform::Grid& g = fpSpread2;
  Picture1.SetVisible(true);
  WorkLong15 = 4711;
  WorkLong13 = 0;
  for (int16_t i = 0; i <= 3; ++i) Combo2[i].Clear();
  cmdP8.SetVisible(false);
  befehl2.SetVisible(false);
  Bezeichnung1.SetCaption("");
  Bezeichnung2.SetCaption("");

  StandardGridStyle(g);
  g.SetGridLines(true, true);
  g.SetMaxCols(26);
  static const double widths[16] = {0, 400, 700, 700, 500, 350, 350, 350, 350, 350, 350, 350, 350, 350, 350, 350};
  for (int32_t c = 1; c <= 15; ++c) g.SetColWidth(c, widths[c] / 105);
  for (int32_t c = 16; c <= 26; ++c) g.SetColWidth(c, 0);
  g.SetText(0, 0, "-");
  g.SetText(1, 0, T(808));
  g.SetText(2, 0, T(199));
  g.SetText(3, 0, T(698));
  g.SetText(4, 0, T(809));
  for (int32_t c = 5; c <= 9; ++c) g.SetText(c, 0, T(810 + c - 5));
  g.SetText(10, 0, " W");
  for (int32_t c = 11; c <= 15; ++c) g.SetText(c, 0, T(815 + c - 11));
  g.Format(1, -1, 2, -1, [](platform::CellStyle& s) { s.type = CellType::Integer, s.decimals = 0; });
  g.Format(3, -1, 15, -1, [](platform::CellStyle& s) { s.type = CellType::StaticText; });
  g.Format(1, -1, 15, -1, [](platform::CellStyle& s) { s.align = CellAlign::Right; });

  // The elements of the plan, ordered by their element number (a ceiling element by its own).
  std::vector<std::pair<double, int32_t>> elements;
  int32_t r = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    if (t.Kind[I(r)] > 200 && IsElementHead(r)) {
      const int32_t a = ElementAnchor(r);
      elements.emplace_back(a ? t.Z1[I(a) + 11] : 0.0, r);
    }
    if (r == OverlayTable.LineChainFirst[1]) break;
    r = t.Link[I(r)];
  }
  for (size_t k = 1; k < elements.size(); ++k)  // stable: equal keys keep the chain's order
    for (size_t j = elements.size() - 1; j >= k; --j)
      if (elements[j - 1].first > elements[j].first) std::swap(elements[j - 1], elements[j]);

  int32_t row = 0;
  for (const auto& [key, head] : elements) {
    ++row;
    if (g.MaxRows() - 5 < row) g.SetMaxRows(g.MaxRows() + 10);
    const int32_t a = ElementAnchor(head);
    if (a == 0) continue;
    const int32_t number = static_cast<int32_t>(std::trunc(t.Z1[I(a) + 11]));
    const int32_t group = number > 999 ? number / 1000 : 0;
    if (number > 999) {
      g.SetNumber(1, row, group);
      AddUnlisted(Combo2[1], std::to_string(group));
    }
    g.SetNumber(2, row, number - 1000 * group);
    const std::string storey = StoreyText(static_cast<int32_t>(std::lround(t.Z2[I(a) + 11])));
    g.SetText(3, row, storey);
    AddUnlisted(Combo2[0], storey);
    const bool outer = t.Z1[I(a) + 10] == 1;
    g.SetText(4, row, outer ? T(820) : T(821));
    AddUnlisted(Combo2[3], outer ? T(690) : T(797));

    // The layer labels of the element's view.
    double thick = t.Param[I(a) + 11];
    if (thick > 100) thick /= 100;
    const double d = std::fabs(thick) / 100;
    const double o = t.Z1[I(head)];
    const size_t ov = static_cast<size_t>(o);
    double ref = t.Y1[I(a)] + 1.3;
    int32_t m = OverlayTable.MemberChainHead[ov];
    for (int64_t steps = 0; t.IsRef(m) && steps <= t.Capacity; ++steps) {
      if (t.Kind[I(m)] == 140 && t.Z1[I(m)] == 1140) {
        ref = t.Y1[I(m)];
        break;
      }
      if (m == a) break;
      m = t.Link[I(m)];
    }
    double offsets[12];
    for (int k = 1; k <= 5; ++k) offsets[k] = 0.15 + (5 - k) * 0.17;
    for (int k = 6; k <= 10; ++k) offsets[k] = -0.22 - d - (k - 6) * 0.17;
    offsets[11] = -0.05 - d / 3;
    static const int32_t columns[12] = {0, 15, 14, 13, 12, 11, 9, 8, 7, 6, 5, 10};
    int32_t q = OverlayTable.LineChainLast[ov];
    for (int64_t steps = 0; t.IsRef(q) && steps <= t.Capacity; ++steps) {
      if (t.Kind[I(q)] == 259 && t.State[I(q)] >= -2 && std::fabs(t.X1[I(q)] + 1.3) < 0.01) {
        for (int k = 1; k <= 11; ++k) {
          if (std::fabs(offsets[k] - ref - t.Y1[I(q)]) >= 0.01) continue;
          const std::string text = LabelText(q);
          const int32_t c = columns[k];
          g.SetForeColor(c, row, platform::QBColor(std::abs(t.SubCode[I(q)]) % 16));
          g.SetText(c, row, FirstCharacters(text, 3));
          g.SetText(c + 11, row, text);
          AddUnlisted(Combo2[2], text);
        }
      }
      if (q == OverlayTable.LineChainFirst[ov]) break;
      q = t.Link[I(q)];
    }
  }
  WorkLong15 = 0;
  g.SetEditEnterAction(platform::GridEnterNextCell);
}

}  // namespace vovida::forms
