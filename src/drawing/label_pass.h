// The label walk of the plan pass: wall, room, ceiling and roof labels, wall markers, position
// numbers, profile value marks, level marks, angle dimensions, owner markers and the picture-part
// handles of plan sheets.
#pragma once
#include <cstdint>

namespace vovida {

// The third walk over the current overlay's drawing chain; relies on what DrawPlan has set.
void DrawLabelRecords();

// The painter of one label-walk kind (after SetUpLabelUnits); false for other kinds.
bool PaintLabelRecord(int32_t row);
void SetUpLabelUnits();

}  // namespace vovida
