// The work overlay 170: the temporary overlay in which profile, wall, element and member views are
// drawn for the moment. Entering it empties it (dropping what a previous temporary view appended)
// and, unless a silent query runs, sets up the windows for such a view.
#pragma once
#include <cstdint>

namespace vovida {

// 301 while a silent query runs (a width query, a section rebuilt without window changes):
// entering the work overlay then leaves the window mode, the upper zone and the tool bar alone.
inline int32_t ProcessingQuery = 0;
// ElementTable.Count when the work overlay was entered.
inline int32_t SavedElementCount = 0;

// Makes overlay 170 current and empty: when it already was current, the rows appended since
// WorkOverlayStart are dropped first; WorkOverlayStart becomes -1; the overlay's chains and view
// rectangle and PolylineBufferLength become 0. Unless ProcessingQuery is 301 it also ends the
// window mode, empties the upper zone and, outside the import window, clears the hint line (in the
// given colour mode), hides the view buttons 10 to 12 of the active drawing window and clears the
// component's undo history of overlay 170.
void EnterWorkOverlay(int32_t mode);

inline void ResetWorkOverlayState() {
  ProcessingQuery = 0;
  SavedElementCount = 0;
}

}  // namespace vovida
