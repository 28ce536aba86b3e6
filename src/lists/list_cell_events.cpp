// Moving from cell to cell in the list grid: typed values of the roof-layer, wall and roof-area
// lists take effect, the timber list can be typed row by row, and selecting whole rows of the
// timber list offers the move into another cutting class.
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace list_cell_events {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The layer type (1 to 12) of a button text of the roof-layer list, 0 for none.
int LayerType(const std::string& text) {
  const int texts[12] = {3706, 3707, 3941, 4031, 3945, 4032, 4033, 4034, 3955, 3956, 4035, 3950};
  for (int k = 0; k < 12; ++k)
    if (text == T(texts[k])) return k + 1;
  return 0;
}

}  // namespace list_cell_events

using namespace list_cell_events;

void Form13::Grid1_MouseDown(int16_t, int16_t, float, float) { WorkLong4 = 1; }
void Form13::Grid1_MouseUp(int16_t, int16_t, float, float) { WorkLong4 = 0; }

void Form13::Grid1_LeaveCell(int32_t a, int32_t b, int32_t c, int32_t d, bool& Cancel) {
  platform::Grid& g = Grid1;
  const std::string title = Caption();
  if (title == T(3647)) {
    const bool order = Option2[1].Value();
    int slot = 0;
    if (order && (a == 5 || a == 6)) slot = a == 5 ? 4 : 5;
    if (a == 2 || (a == 3 && order)) slot = !order ? 3 : (a == 2 ? 1 : 2);
    if (slot > 0) {
      if (g.Style(a, b).type == platform::CellType::Number && CellFilled(g, a, b)) {
        const double value = CellNumber(g, a, b);
        for (int32_t r = b; r >= 1; --r) {
          if (g.Style(2, r).type != platform::CellType::Button) continue;
          if (const int type = LayerType(g.Text(2, r)))
            RoofLayerListValues[static_cast<size_t>(slot)][static_cast<size_t>(type)] = static_cast<float>(value);
          break;
        }
      }
      ClearGrid();
      Holzauf6();
    }
    return;
  }
  if (title == T(796)) {
    if (a == 9 && b == 3) {
      WallListDeductionLimit = static_cast<float>(ReadLeadingNumber(g.Text(9, 3)));
      ClearGrid();
      Holzauf5();
      return;
    }
  }
  if (title == T(387)) {
    if (a == 2 && b == 3) {
      RoofAreaDeductionLimit = static_cast<float>(TextNumber(g.Text(2, 3)));
      ClearGrid();
      Holzauf4();
      return;
    }
    if (g.Style(a, b).type != platform::CellType::StaticText) nummern();
  }
  if (c >= 0 && d >= 0) {
    // With WorkLong15 at 0 the editor line only shows the text; it writes nothing back.
    Text1.SetText(g.Style(c, d).type == platform::CellType::StaticText ? std::string() : g.Text(c, d));
  }
  if (title == T(795) && WorkLong4 == 0 && a == 6) {
    const ListMarkers mk = ScanMarkers(g);
    if (c == 1 && mk.heading <= b && b < mk.sum) {
      SaveUndoCopy();
      Z_Einf(d);
      nummern();
    } else if (c == 6 && d == b + 1 && mk.heading <= b && b < mk.sum) {
      bool complete = true;
      for (int32_t k = 1; k <= 6 && complete; ++k) complete = CellFilled(g, k, b);
      if (complete) {
        SaveUndoCopy();
        Z_Einf(d);
        nummern();
        g.SetNumber(1, d, CellNumber(g, 1, b) + 1);
        for (int32_t k = 2; k <= 5; ++k) g.SetText(k, d, g.Text(k, b));
      }
    }
  }
  if (title == T(795)) {
    if (a == 7 || a == 8) g.Recalc();
    g.SetEditEnterAction(c < 6 ? platform::GridEnterNextCell : platform::GridEnterNextRow);
  }
  if (title == T(796)) wnd_kalk();
}

void Form13::Grid1_BlockSelected(int32_t BlockCol, int32_t BlockRow, int32_t BlockCol2, int32_t BlockRow2) {
  if (Caption() != T(795)) return;
  if (BlockCol == -1) {
    Picture2.SetVisible(true);
    Command23.SetVisible(CurrentOverlay == 2 && PlanMode == 1);
    if (Command11.Visible()) Command11.SetFocus();
    WorkLong7 = std::min(BlockRow, BlockRow2);
    WorkLong8 = std::max(BlockRow, BlockRow2);
  } else {
    Picture2.SetVisible(false);
  }
}

}  // namespace vovida::forms
