// The numeric master settings: rows 1 to 15, columns 1 to 50 of 32-bit floats, kept in "Stamm.lib".
#pragma once

namespace vovida {

struct SettingsMatrixTable {
  static constexpr int Rows = 15;
  static constexpr int Columns = 50;
  float Cells[Rows + 1][Columns + 1] = {};
  // Cell (row, column), 1-based as the program names them; row or column 0 is a spare cell.
  float& operator()(int row, int column) { return Cells[row][column]; }
  float operator()(int row, int column) const { return Cells[row][column]; }
};

inline SettingsMatrixTable SettingsMatrix;

}  // namespace vovida
