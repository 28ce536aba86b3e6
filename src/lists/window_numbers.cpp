// Handing the numbers of the window list over to the window and door elements of the plan.
#include <cmath>
#include <string>

#include "drawing/redraw.h"
#include "geometry/point_buffer.h"
#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"

namespace vovida::forms {

namespace window_numbers {

bool IsOpeningElement(int32_t e) {
  const auto& t = ElementTable;
  return e > 4 && t.IsRef(e) && (t.Kind[static_cast<size_t>(e)] == 185 || t.Kind[static_cast<size_t>(e)] == 187);
}

// A whole number of a cell; a cell that does not read as a number counts as 0 (the row is skipped).
int32_t WholeNumber(const platform::Grid& g, int32_t col, int32_t row) {
  return static_cast<int32_t>(std::trunc(CellNumber(g, col, row)));
}

}  // namespace window_numbers

using namespace window_numbers;

void Form13::cmdPos_Click() {
  const platform::Grid& g = Grid1;
  auto& t = ElementTable;
  // The data rows: below the row marked "  Nr." down to the first row with an empty position.
  int32_t heading = 0, end = 0;
  for (int32_t r = 1; r <= g.MaxRows(); ++r) {
    if (g.Text(0, r) == UiText[2400]) {
      heading = r;
    } else if (heading > 0 && g.IsEmpty(1, r)) {
      end = r;
      break;
    }
  }
  bool changed = false;
  if (heading > 0 && end > 0) {
    for (int32_t r = heading + 1; r < end; ++r) {
      const int32_t n = WholeNumber(g, 1, r), e = WholeNumber(g, 15, r);
      if (n <= 0 || g.IsEmpty(3, r) || !IsOpeningElement(e)) continue;
      const size_t label = static_cast<size_t>(e - 4);
      if (t.Z1[label] != static_cast<float>(n)) {
        UndoSaveRecord(e - 4);
        t.Z1[label] = static_cast<float>(n);
        changed = true;
      }
    }
  }
  // Merged elements take the number of the element whose row remained.
  const int32_t pairs = std::min<int32_t>(PointBuffer.Count, 199);
  for (int32_t k = 1; k <= pairs; ++k) {
    const int32_t target = ProfileDirty[static_cast<size_t>(k)];
    const int32_t source = static_cast<int32_t>(OutlineBuffer.X[static_cast<size_t>(k)]);
    if (!IsOpeningElement(target) || !IsOpeningElement(source)) continue;
    UndoSaveRecord(target - 4);
    t.Z1[static_cast<size_t>(target - 4)] = t.Z1[static_cast<size_t>(source - 4)];
  }
  if (!changed) return;
  CurrentOverlay = 2;
  PlanMode = 1;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  VisibleModelArea(x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
}

}  // namespace vovida::forms
