// Allowances of a list: width and height allowances added to the sections shown, the length
// allowance and round-up step of the timber list's "Holzliste" view, and the planing column.
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/master_data.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace list_allowances {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The lower bound of a width or height allowance: the messages name 0.1 cm, so values below it
// are refused.
constexpr double SmallestAllowance = 0.1;

}  // namespace list_allowances

using namespace list_allowances;

void Form13::OpenAllowancePanel(int mode) {
  Picture4.SetVisible(true);
  Label12.SetCaption(T(mode == 0 ? 4101 : mode == 1 ? 4103 : 4102));
  Text3[0].SetVisible(mode != 2);
  Text3[1].SetVisible(mode != 1);
  if (mode != 2) Text3[0].SetText(NumberText(ListAllowanceWidth));
  if (mode != 1) Text3[1].SetText(NumberText(ListAllowanceHeight));
  (mode != 2 ? Text3[0] : Text3[1]).SetFocus();
}

void Form13::mnuZugb_h_Click() { OpenAllowancePanel(0); }
void Form13::mnuZug_b_Click() { OpenAllowancePanel(1); }
void Form13::mnuZug_h_Click() { OpenAllowancePanel(2); }

void Form13::Text3_GotFocus(int16_t Index) {
  Text3[Index].SetSelStart(0);
  Text3[Index].SetSelLength(static_cast<int32_t>(Text3[Index].Text().size()));
}

void Form13::Text3_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    Command14_Click();
  }
}

void Form13::Text3_Change(int16_t Index) {
  const double v = TextNumber(Text3[Index].Text());
  if (v > 0.0001 && v < 100) (Index == 0 ? ListAllowanceWidth : ListAllowanceHeight) = static_cast<float>(v);
}

void Form13::Command14_Click() {
  const std::string mode = Label12.Caption();
  const auto warn = [&](int text) { platform::MsgBox(T(text), platform::MbOk | platform::MbWarning, T(3178)); };
  // Checks of one value: above 4.001 too large, a positive value below the smallest too small.
  const auto bad = [&](double v, int large, int small) {
    if (v > 4.001) return warn(large), true;
    if (v > 0 && v < SmallestAllowance) return warn(small), true;
    return false;
  };
  double width = 0, height = 0;
  if (mode == T(4101)) {
    if (Text3[0].Text().empty() || Text3[1].Text().empty()) return;
    width = TextNumber(Text3[0].Text());
    height = TextNumber(Text3[1].Text());
    if (width > 4.001) return warn(868);
    if (height > 4.001) return warn(869);
    if (width > 0 && width < SmallestAllowance) return warn(870);
    if (height > 0 && height < SmallestAllowance) return warn(871);
    ListAllowanceWidth = static_cast<float>(width);
    ListAllowanceHeight = static_cast<float>(height);
  } else if (mode == T(4103)) {
    if (Text3[0].Text().empty()) return;
    width = TextNumber(Text3[0].Text());
    if (bad(width, 868, 870)) return;
    ListAllowanceWidth = static_cast<float>(width);
  } else if (mode == T(4102)) {
    if (Text3[1].Text().empty()) return;
    height = TextNumber(Text3[1].Text());
    if (bad(height, 869, 871)) return;
    ListAllowanceHeight = static_cast<float>(height);
  }
  RoofWidth = static_cast<float>(width);
  RoofValueB = static_cast<float>(height);
  Zugabe();
  Picture4.SetVisible(false);
}

void Form13::Command15_Click() { Picture4.SetVisible(false); }

void Form13::Zugabe() {
  platform::Grid& g = Grid1;
  const ListMarkers mk = ScanMarkers(g);
  for (int32_t r = mk.heading + 1; r <= mk.sum - 1; ++r) {
    if (CellFilled(g, 3, r)) g.SetNumber(3, r, CellNumber(g, 3, r) + RoofWidth);
    if (CellFilled(g, 4, r)) g.SetNumber(4, r, CellNumber(g, 4, r) + RoofValueB);
  }
}

void Form13::Grid1_ValueChanged(int32_t Col, int32_t Row) {
  platform::Grid& g = Grid1;
  if (Caption() != T(795) || (Col != 3 && Col != 6) || g.Text(0, Row) != "-") return;
  const double v = TextNumber(g.Text(Col, Row));
  if (Col == 3) TimberListAllowance = static_cast<float>(v);
  else TimberListRoundUp = static_cast<float>(v);
  const ListMarkers mk = ScanMarkers(g);
  OpArg1 = static_cast<float>(mk.heading);
  OpArg2 = static_cast<float>(mk.sum);
  RecomputeListLengths();
}

void Form13::RecomputeListLengths() {
  platform::Grid& g = Grid1;
  const int32_t first = VbRoundInt32(OpArg1) + 1, last = VbRoundInt32(OpArg2) - 1;
  for (int32_t r = std::max(first, 1); r <= last && r <= g.MaxRows(); ++r) {
    if (!CellFilled(g, 6, r)) continue;
    const double L = CellFilled(g, 12, r) ? CellNumber(g, 12, r) : CellNumber(g, 6, r);
    const double v = L + TimberListAllowance;
    const double t = TimberListRoundUp;
    // The scaled value is taken to 9 decimals first, so that a length 1 mm above a multiple
    // (4.001 + 0.049 = 4.05) is the exact half it is in decimals and stays at the multiple.
    const auto steps = [](double x) { return VbRound(std::round(x * 1e9) / 1e9); };
    double rounded;
    if (t < 0.02) rounded = steps(100 * v) / 100;
    else if (t < 0.07) rounded = steps(20 * (v + 0.024)) / 20;
    else rounded = steps(10 * (v + 0.049)) / 10;
    g.SetNumber(6, r, rounded);
    g.SetNumber(12, r, L);
  }
}

void Form13::chkHobeln_Click() {
  if (!chkHobeln.Enabled()) return;
  if (WorkLong1 == 2) {
    BaseColumnWidths[9] = BaseColumnWidths[11] = 0;
  } else if (chkHobeln.Value() == 1) {
    PlaningInSquareMetres = 1;
    BaseColumnWidths[11] = 830.0 / 110;
    BaseColumnWidths[9] = 0;
  } else {
    PlaningInSquareMetres = 0;
    BaseColumnWidths[9] = 830.0 / 110;
    BaseColumnWidths[11] = 0;
  }
  Grid1.SetColWidth(9, BaseColumnWidths[9] * ColumnScale);
  Grid1.SetColWidth(11, BaseColumnWidths[11] * ColumnScale);
}

}  // namespace vovida::forms
