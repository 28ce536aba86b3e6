// The manual outline of a roof face in the roof plan (line tool, CurrentTool 13): each line drawn
// becomes an outline row of the face CurrentRefRecord, and a face whose outline is complete is
// rebuilt from its lines.
#pragma once
#include <cstdint>

namespace vovida {

// Appends the outline line (x1, y1)-(x2, y2) as one undo step: style 6 (1306, dashed, while
// FaceHoleMode is 1 for a hole outline), Owner = CurrentRefRecord, kind 5 along the face direction
// (ElementTable.Angle of CurrentRefRecord), 6 at right angles to it, 8 otherwise. A line shorter than
// 0.0001 appends nothing. The mode is not read.
void AppendFaceOutlineLine(double x1, double y1, double x2, double y2, int32_t mode);

}  // namespace vovida
