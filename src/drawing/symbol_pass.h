// The symbol walk of the plan pass: detail frames, profile marks, the wall-element marker, height
// marks, measure labels and processing symbols.
#pragma once
#include <cstdint>

namespace vovida {

// The second walk over the current overlay's drawing chain; relies on what DrawPlan has set.
void DrawSymbolRecords();

// The painter of one symbol-walk kind; false for other kinds.
bool PaintSymbolRecord(int32_t row);

}  // namespace vovida
