// The active corner definition of the wall element tools: cell (value row 1 to 82, corner case 1 to
// 14). Rows 1 to 44 hold layer codes and shifts, 45 to 80 rail values; cell (82, 1) switches the
// corner definition on (1) or off (2), 0 when none is defined.
#pragma once

namespace vovida {

struct CornerDefinitionCells {
  static constexpr int Rows = 82, Cases = 14;
  float Cells[Rows + 1][Cases + 1] = {};
  // A cell outside the table reads 0 and takes no value.
  float& operator()(int row, int corner) {
    if (row < 0 || row > Rows || corner < 0 || corner > Cases) return Outside = 0;
    return Cells[row][corner];
  }
  float operator()(int row, int corner) const {
    return row < 0 || row > Rows || corner < 0 || corner > Cases ? 0.0f : Cells[row][corner];
  }

 private:
  float Outside = 0;
};

inline CornerDefinitionCells CornerDefinition;

inline void ResetCornerDefinition() { CornerDefinition = CornerDefinitionCells{}; }

}  // namespace vovida
