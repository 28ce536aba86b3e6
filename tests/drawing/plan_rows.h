// Helpers of the drawing tests: rows written straight into the element table and chained into an
// overlay's member chain (oldest first), the remembered view of an overlay, and the recorder of
// the active drawing window.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "drawing/drawing_window.h"
#include "model/element_table.h"
#include "platform/headless/recorder_surface.h"

namespace vovida::test {

struct RowSpec {
  int32_t kind = 200;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t state = 1, subCode = 0, ref = 1;
};

// Writes row n (angle from its points, as the member appends store it).
void PutRow(int32_t n, const RowSpec& s);

// Chains the rows into the member chain of the overlay, the first named the oldest.
void ChainMemberRows(int32_t overlay, std::initializer_list<int32_t> rows);
void ChainMemberRows(int32_t overlay, const std::vector<int32_t>& rows);

// The remembered view rectangle of an overlay.
void SetOverlayView(int32_t overlay, float x1, float y1, float x2, float y2);

// The recorder behind the active drawing window (loaded on first use).
platform::headless::RecorderSurface& WindowRecorder();

}  // namespace vovida::test
