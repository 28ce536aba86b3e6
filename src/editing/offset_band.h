// The band between two clicked points of the line tool: the rubber band while the cursor moves,
// the prompt for the second point, and the object of the current tool laid between the points.
#pragma once

namespace vovida {

// By OpCode: 1 the preview from the first point to the cursor (OpArg1, OpArg2 the position drawn
// last, OpArg3, OpArg4 the cursor in twips; hands back the new position in OpArg1, OpArg2);
// 2 creates the object of CurrentTool between OpPoint1 and OpPoint2 (OpArg1 2: OpPoint3 is the far
// corner at the second point); 3 asks for the second point. Other codes do nothing.
void DrawOffsetLine();

}  // namespace vovida
