// Numbering and sums of every list of the list window (`Form13.nummern`): position numbers in the
// marker column, row formulas and live sum formulas chosen by the list title. It rebuilds all of
// them from the markers each time, so calling it twice gives the same grid.
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/point_buffer.h"
#include "lists/list_grid.h"
#include "platform/grid_formula.h"
#include "lists/list_window.h"
#include "lists/lists_state.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"

namespace vovida::forms {

namespace list_numbering {

using platform::CellType;
using platform::Grid;

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }


std::string Sum(int32_t col, int32_t a, int32_t b) { return "SUM(" + CellName(col, a) + ":" + CellName(col, b) + ")"; }

// A sum cell: its type first (none, integer or float), then the formula.
void SumCell(Grid& g, int32_t col, int32_t row, CellType type, bool setType, const std::string& formula) {
  if (setType) {
    const int16_t decimals = g.Style(col, row).type == CellType::Number ? g.Style(col, row).decimals : 3;
    g.SetCellType(col, row, type, decimals);
  }
  g.SetFormula(col, row, formula);
}

struct Section {
  int32_t first, last;
};

}  // namespace list_numbering

using namespace list_numbering;

void Form13::nummern() {
  Grid& g = Grid1;
  const std::string title = Caption();

  // The roof-layer list takes its rows from the registers.
  if (title == T(3647)) {
    const int32_t f = VbRoundInt32(OpCode), s = VbRoundInt32(OpArg1), m = VbRoundInt32(OpArg2);
    if (s <= 0 || m < 1 || m > 4 || s > g.MaxRows()) return;
    int32_t n = 0;
    for (int32_t r = std::max(f, 1); r <= s - 1; ++r) {
      g.SetText(0, r, std::to_string(++n));
      const std::string R = std::to_string(r);
      if (m == 2) g.SetFormula(7, r, "D" + R + "/E" + R + "/F" + R);
      if (m == 3) g.SetFormula(7, r, "E" + R + "/F" + R);
      if (m == 4) g.SetFormula(7, r, "E" + R + "*F" + R);
    }
    SumCell(g, 7, s, CellType::Number, m != 1, Sum(7, f, s - 1));
    if (m == 2) SumCell(g, 4, s, CellType::Number, true, Sum(4, f, s - 1));
    if (m == 3) SumCell(g, 5, s, CellType::Number, true, Sum(5, f, s - 1));
    if (m == 4) SumCell(g, 6, s, CellType::Number, true, Sum(6, f, s - 1));
    return;
  }

  // The roof-area list: sums over pairs of columns, no numbering.
  if (title == T(387)) {
    const int32_t s = ScanMarkers(g).sum;
    if (s == 0) return;
    const int32_t pairs[3][2] = {{2, 3}, {4, 5}, {6, 7}};
    for (const auto& p : pairs) {
      g.SetCellType(p[0], s, CellType::Number, 3);
      g.SetFormula(p[0], s, "SUM(" + CellName(p[0], 5) + ":" + CellName(p[1], s - 1) + ")");
      g.SetCellType(p[0], s, CellType::StaticText);
      g.SetAlign(p[0], s, platform::CellAlign::Right);
    }
    return;
  }

  // Numbering, and the sections between subtotal rows.
  const ListMarkers mk = ScanMarkers(g);
  const int32_t h = mk.heading, s = mk.sum;
  const std::string& zsm = T(4914);
  std::vector<Section> sections{{h + 1, s - 1}};
  int32_t counter = 0;
  for (int32_t r = h > 0 ? h + 1 : 1; r <= g.MaxRows(); ++r) {
    const std::string marker = g.Text(0, r);
    if (marker == "-") continue;
    if (marker == zsm) {
      if (r < s - 2) {
        const int32_t end = sections.back().last;
        sections.back().last = r - 1;
        sections.push_back({r + 2, end});
      } else {
        sections.back().last = r - 1;
      }
      continue;
    }
    ++counter;
    // Rows marked "Sum" keep their marker (the wall list has three of them); they use up a number.
    if (r != s && marker != T(757)) g.SetText(0, r, std::to_string(counter));
  }
  if (title != T(387) && title != T(3647)) {
    auto& pb = PointBuffer;
    pb.Count = static_cast<int32_t>(sections.size());
    for (size_t k = 0; k < sections.size() && k + 1 < pb.X.size(); ++k) {
      pb.X[k + 1] = static_cast<float>(sections[k].first);
      pb.Code[k + 1] = static_cast<float>(sections[k].last);
    }
  }
  if (s == 0) return;

  const auto rowFormulas = [&](int32_t a, int32_t b, bool volume, const char* divisor) {
    for (int32_t r = a; r <= b; ++r) {
      const std::string R = std::to_string(r);
      g.SetFormula(7, r, "E" + R + "*F" + R);
      if (volume) g.SetFormula(8, r, "E" + R + "*F" + R + "*C" + R + "*D" + R + divisor);
    }
  };
  const int32_t a = h + 1, b = s - 1;

  if (title == T(795) || title == T(1840)) {
    const bool planedSum = SettingStrings[60].empty();
    std::vector<int32_t> subtotals;
    for (const Section& sec : sections) {
      rowFormulas(sec.first, sec.last, true, "/10000");
      const int32_t st = sec.last + 1;
      if (st < 1 || st > g.MaxRows()) continue;
      subtotals.push_back(st);
      SumCell(g, 5, st, CellType::Integer, true, Sum(5, sec.first, sec.last));
      for (int32_t c : {7, 8, 11}) g.SetFormula(c, st, Sum(c, sec.first, sec.last));
      if (planedSum) g.SetFormula(9, st, Sum(9, sec.first, sec.last));
    }
    if (sections.size() >= 2 && !subtotals.empty()) {
      const int32_t grand = subtotals.back() + 2;
      if (grand <= g.MaxRows()) {
        const auto list = [&](int32_t c) {
          std::string f = "SUM(";
          for (size_t k = 0; k < subtotals.size(); ++k) f += (k ? "," : "") + CellName(c, subtotals[k]);
          return f + ")";
        };
        SumCell(g, 5, grand, CellType::Integer, true, list(5));
        for (int32_t c : {7, 8, 11}) g.SetFormula(c, grand, list(c));
        if (planedSum) g.SetFormula(9, grand, list(9));
      }
    }
    return;
  }
  if (title == T(4063)) {
    for (int32_t r = a; r <= b; ++r) {
      const std::string R = std::to_string(r);
      g.SetFormula(7, r, "E" + R + "*F" + R);
      g.SetFormula(9, r, "E" + R + "*F" + R + "*H" + R);
    }
    SumCell(g, 5, s, CellType::Integer, true, Sum(5, a, b));
    SumCell(g, 7, s, CellType::Number, true, Sum(7, a, b));
    SumCell(g, 9, s, CellType::Number, true, Sum(9, a, b));
  } else if (title == T(4059)) {
    rowFormulas(a, b, true, "/10000");
    SumCell(g, 5, s, CellType::Integer, true, Sum(5, a, b));
    SumCell(g, 6, s, CellType::Number, true, Sum(6, a, b));
    SumCell(g, 7, s, CellType::Number, true, Sum(7, a, b));
  } else if (title == T(4060)) {
    rowFormulas(a, b, true, "/10000");
    SumCell(g, 5, s, CellType::Integer, true, Sum(5, a, b));
  } else if (title == "Gesamt kg" || title == "Raumzelle kg") {
    rowFormulas(a, b, true, "/10000");
    g.SetFormula(8, s, Sum(8, a, b));
  } else if (title == T(388)) {
    for (int32_t c = 2; c <= 7; ++c) g.SetFormula(c, s, Sum(c, a, b));
  } else if (title == T(794) || title == T(735) || title == T(4061) || title == T(4984) || title == T(4998)) {
    rowFormulas(a, b, true, SettingsMatrix(6, 26) == 1 ? "/1000000000" : "/10000");
    SumCell(g, 5, s, CellType::Integer, true, Sum(5, a, b));
    g.SetFormula(7, s, Sum(7, a, b));
    g.SetFormula(8, s, Sum(8, a, b));
  } else if (title == T(4062)) {
    rowFormulas(a, b, false, "");
    SumCell(g, 5, s, CellType::Integer, true, Sum(5, a, b));
    g.SetFormula(7, s, Sum(7, a, b));
  } else if (title == T(796)) {
    if (WallListFaceChoice == 6 || s + 2 > g.MaxRows()) return;
    for (int32_t c = 4; c <= 9; ++c) g.SetFormula(c, s + 2, Sum(c, a, b));
  } else if (title == T(762)) {
    rowFormulas(a, b, true, "/10000");
    if (Check2[0].Value() == 1) {
      SumCell(g, 5, s, CellType::Number, true, Sum(5, a, b));
      SumCell(g, 6, s, CellType::Number, true, Sum(6, a, b));
      g.SetFormula(7, s, Sum(7, a, b));
      g.SetFormula(8, s, Sum(8, a, b));
      SumCell(g, 9, s, CellType::Number, true, Sum(9, a, b));
    } else {
      g.SetFormula(10, s, Sum(10, a, b));
    }
  }
}

}  // namespace vovida::forms
