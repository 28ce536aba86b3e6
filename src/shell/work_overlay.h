// The work overlay 170: the temporary overlay in which profile, wall, element and member views are
// drawn for the moment. Entering it empties it (dropping what a previous temporary view appended)
// and, unless a silent query runs, sets up the windows for such a view.
#pragma once
#include "state/work_overlay.h"
#include <cstdint>

namespace vovida {


// Makes overlay 170 current and empty: when it already was current, the rows appended since
// WorkOverlayStart are dropped first; WorkOverlayStart becomes -1; the overlay's chains and view
// rectangle and PolylineBufferLength become 0. Unless ProcessingQuery is 301 it also ends the
// window mode, empties the upper zone and, outside the import window, clears the hint line (in the
// given colour mode), hides the view buttons 10 to 12 of the active drawing window and clears the
// component's undo history of overlay 170.
void EnterWorkOverlay(int32_t mode);


}  // namespace vovida
