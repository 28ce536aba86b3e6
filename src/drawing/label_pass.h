// The label walk of the plan pass: wall, room, ceiling and roof labels, wall markers, position
// numbers, profile value marks, level marks, angle dimensions, owner markers and the picture-part
// handles of plan sheets.
#pragma once

namespace vovida {

// The third walk over the current overlay's drawing chain; relies on what DrawPlan has set.
void DrawLabelRecords();

}  // namespace vovida
