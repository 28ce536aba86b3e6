// The numeric master settings: rows 1 to 15, columns 1 to 50 of 32-bit floats, kept in "Stamm.lib".
#pragma once

namespace vovida {

struct SettingsMatrixTable {
  static constexpr int Rows = 15;
  static constexpr int Columns = 50;
  float Cells[Rows + 1][Columns + 1] = {};
  // Cell (row, column), 1-based as the program names them; row or column 0 is a spare cell. A cell
  // outside the table reads 0 and takes no value.
  float& operator()(int row, int column) {
    if (!IsCell(row, column)) return Outside = 0;
    return Cells[row][column];
  }
  float operator()(int row, int column) const { return IsCell(row, column) ? Cells[row][column] : 0.0f; }
  static bool IsCell(int row, int column) { return row >= 0 && row <= Rows && column >= 0 && column <= Columns; }

 private:
  float Outside = 0;
};

inline SettingsMatrixTable SettingsMatrix;

// Notch depth of the rafter tools, from cell (2,11); 1000 means not set.
inline float NotchDepth = 1000.0f;
// Set once a "Stamm.lib" shorter than one record was reported: the user hears of it once a run.
inline bool ShortSettingsFileReported = false;

// Reads "Stamm.lib" (StammLibPath) into SettingsMatrix and sets the derived values. A missing or
// empty file gets the built-in defaults, which are saved; columns a short file lacks get theirs.
void ReadSettingsMatrix();

// Saves the matrix to "Stamm.lib": record 0 saves columns 1 to 41 and sets the derived values;
// 1 to 50 saves that column alone. The previous file is replaced only by a complete new one.
void WriteSettingsMatrix(int record);

// Every cell of rows 1 to 15, columns 1 to 50 to -1, then the built-in defaults.
void SetDefaultSettingsMatrix();

// AutoSaveMinutes with the auto-save timer, PrintLineWidthMode and NotchDepth from the matrix.
void SetSettingsDerivedValues();

void ResetSettingsMatrixState();

}  // namespace vovida
