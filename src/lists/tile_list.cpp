// The roof tile list ("Dachziegelliste"): the tiles of every roof face whose tile division has
// been computed in the current roof plan.
#include <cmath>
#include <string>

#include "lists/list_grid.h"
#include "lists/list_window.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida::forms {

namespace tile_list {

using platform::CellAlign;
using platform::CellType;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

}  // namespace tile_list

using namespace tile_list;

void Form13::BuildTileList() {
  platform::Grid& g = Grid1;
  auto& t = ElementTable;
  // Seven columns; an eighth holds the date of row 2 so that it shows.
  g.SetMaxCols(8);
  const double widths[9] = {4, 1000, 1000, 800, 800, 800, 800, 800, 800};
  for (int32_t c = 0; c <= 8; ++c) g.SetColWidth(c, c == 0 ? widths[0] : widths[c] / 99 * ColumnScale);
  g.SetText(0, 0, "-");
  for (int32_t c = 1; c <= 7; ++c) g.SetText(c, 0, "A-Z");
  for (int32_t r = 1; r <= 3; ++r) g.SetText(0, r, "-");
  g.SetText(0, 4, T(2400));
  for (int32_t r = 5; r <= g.MaxRows(); ++r) g.SetText(0, r, std::to_string(r - 4));
  g.Format(1, -1, 7, -1, [](platform::CellStyle& s) { s.type = CellType::Integer, s.align = CellAlign::Right; });
  g.Format(1, 1, 8, 1, [](platform::CellStyle& s) { s.back = platform::Rgb(255, 255, 190); });
  g.Format(3, 1, 5, 1, [](platform::CellStyle& s) { s.type = CellType::Edit, s.align = CellAlign::General; });
  g.Format(1, 1, 1, 1, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.fontSize = 20, s.align = CellAlign::General; });
  const std::string project = ReadProjectTexts()[0];
  g.SetText(1, 1, project.empty() ? T(2490) : T(2489) + project);
  g.Format(1, 2, 7, 3, [](platform::CellStyle& s) { s.type = CellType::Edit, s.overflow = true, s.align = CellAlign::General; });
  g.SetText(1, 2, T(2403) + FirmName + "," + UserFirmTown);
  g.Format(8, 2, 8, 2, [](platform::CellStyle& s) { s.type = CellType::Edit, s.align = CellAlign::Right; });
  g.SetText(8, 2, ListDateText());
  g.SetText(1, 3, T(2491));
  g.SetText(5, 3, T(2404) + FirmText2);
  g.Format(1, 4, 3, 4, [](platform::CellStyle& s) { s.type = CellType::Button; });
  g.SetText(1, 4, T(837));
  g.SetText(2, 4, T(672));
  g.SetText(3, 4, T(671));
  WorkLong15 = 4711;
  const int checks[4] = {838, 839, 840, 841};
  for (int32_t c = 4; c <= 7; ++c) {
    g.Format(c, 4, c, 4, [&](platform::CellStyle& s) {
      s.type = CellType::Check, s.items = T(checks[c - 4]), s.back = platform::QBColor(7);
    });
    g.SetText(c, 4, c <= 5 ? "1" : "0");
  }
  WorkLong15 = 0;

  int32_t row = 4;
  const int32_t ov = CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(ov)) {
    int32_t d = OverlayTable.LineChainLast[static_cast<size_t>(ov)];
    for (int64_t steps = 0; t.IsRef(d) && steps <= t.Capacity; ++steps) {
      const size_t i = static_cast<size_t>(d);
      if (t.Kind[i] == 500 && t.State[i] > 0) {
        ++row;
        if (row + 3 > g.MaxRows()) g.SetMaxRows(row + 10);
        const int32_t face = t.Param[i];
        int32_t right = 0, left = 0;
        int32_t m = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
        for (int64_t s2 = 0; t.IsRef(m) && s2 <= t.Capacity; ++s2) {
          const size_t mi = static_cast<size_t>(m);
          if (t.Owner[mi] == face) {
            if (t.Kind[mi] == 198) ++right;
            if (t.Kind[mi] == 197) ++left;
          }
          if (m == OverlayTable.MemberChainTail[static_cast<size_t>(ov)]) break;
          m = t.Link[mi];
        }
        const double tiles = std::trunc(t.Z1[i]);
        g.SetText(1, row, std::to_string(t.IsRef(face) ? t.Param[static_cast<size_t>(face)] : 0) + " ");
        g.SetNumber(2, row, tiles - right - left);
        g.SetNumber(3, row, tiles != 0 ? t.Z2[i] : 0);
        g.SetNumber(4, row, right);
        g.SetNumber(5, row, left);
        g.SetNumber(6, row, 0);
        g.SetNumber(7, row, 0);
      }
      if (d == OverlayTable.LineChainFirst[static_cast<size_t>(ov)]) break;
      d = t.Link[i];
    }
  }
  const int32_t sum = std::max(row, 4) + 2;
  if (sum > g.MaxRows()) g.SetMaxRows(sum + 1);
  g.SetText(0, sum, T(757));
  g.SetCellType(1, sum, CellType::StaticText);
  g.Format(1, sum, 7, sum, [](platform::CellStyle& s) { s.back = platform::QBColor(7); });
}

}  // namespace vovida::forms
