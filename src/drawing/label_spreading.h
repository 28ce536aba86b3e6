// Label layout and label spreading: the number labels of the drawing rows measured as boxes
// (PrintMode 6 for the one row being moved, 7 for the labels around it) by the same painters that
// draw them, and the spreading that moves a row's label offset in steps until its labels are clear
// of their neighbours.
#pragma once
#include <cstdint>

namespace vovida {

// Lays out, without drawing, the numbers of the current overlay's labelled rows as label boxes in
// PolygonWork (through the dimension text primitive): PrintMode 6 the row OpArg10, 7 all rows
// whose boxes meet the clip rectangle. OpArg1 to OpArg3 come back unchanged.
void LayoutDimensionTexts();

// The spreading of one row (DimensionOps operation 80 after its gate): measures the row's labels,
// collects the labels around them and moves the row's label-offset columns until they are clear.
void SpreadLabels(int32_t row);

// The current step along and across the row's direction.
inline float TextShiftAlong = 0.0f, TextShiftAcross = 0.0f;

void ResetLabelSpreadingState();

}  // namespace vovida
