// The work overlay 170's state: whether a silent query runs and the row count when the overlay was
// entered. Entering the overlay is shell/work_overlay.h.
#pragma once
#include <cstdint>

namespace vovida {

// 301 while a silent query runs (a width query, a section rebuilt without window changes):
// entering the work overlay then leaves the window mode, the upper zone and the tool bar alone.
inline int32_t ProcessingQuery = 0;
// ElementTable.Count when the work overlay was entered.
inline int32_t SavedElementCount = 0;

inline void ResetWorkOverlayState() {
  ProcessingQuery = 0;
  SavedElementCount = 0;
}

}  // namespace vovida
