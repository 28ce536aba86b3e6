// The board and batten layout settings of the element coverings, as the board layout window keeps
// them: one column per covering (0 to 10 the coverings of the element shown in the element view,
// 11 the scratch column of the build-up dialogs), fields 1 to 13 per column, all 0 at the start.
// Fields read by the face operations: 1 axis width across ("Breite(Achse)"), 3 total joint across
// in cm ("Gesamtluft[cm]"), 6 axis length along ("Länge(Achse)"), 7 total joint along in cm, 13 the
// length of the long board laid across openings ("Zwischenfeldbreite"; field 6 stands for it while
// it is 0).
// The board layout window owns the table, its controls and the element's hidden parameter rows;
// it sets BoardLayoutHalfBoardStart from its box "Anfang 1/2 Platte".
#pragma once
#include <cstdint>

namespace vovida {

struct BoardLayoutSettingsTable {
  static constexpr int Fields = 13;
  static constexpr int Coverings = 11;
  float Cells[Fields + 1][Coverings + 1] = {};
  // Field (1 to 13) of covering (0 to 11); a cell outside the table reads 0 and takes no value.
  float& operator()(int field, int covering) {
    if (!IsCell(field, covering)) return Outside = 0;
    return Cells[field][covering];
  }
  float operator()(int field, int covering) const { return IsCell(field, covering) ? Cells[field][covering] : 0.0f; }
  static bool IsCell(int field, int covering) {
    return field >= 1 && field <= Fields && covering >= 0 && covering <= Coverings;
  }

 private:
  float Outside = 0;
};

inline BoardLayoutSettingsTable BoardLayoutSettings;
// 1 while the box "Anfang 1/2 Platte" (start with half a board) of the board layout window is ticked.
inline int16_t BoardLayoutHalfBoardStart = 0;

inline void ResetBoardLayoutSettingsState() {
  BoardLayoutSettings = BoardLayoutSettingsTable{};
  BoardLayoutHalfBoardStart = 0;
}

}  // namespace vovida
