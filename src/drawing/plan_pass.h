// The plan drawing pass: draws the annotation records of the current overlay's drawing chain
// (dimension lines, level marks, roof-profile marks, plan symbols, list blocks, text blocks, table
// objects) into the target that PrintMode selects, then runs the symbol walk and the label walk
// over the same chain. Every figure goes through the primitives (line, arc, dimension number,
// text); the pass keeps no state between calls beyond the globals it leaves set.
#pragma once

namespace vovida {

// Set PrintMode first; for a printer pass also the plot scale, reference, origin, clip rectangles
// and PrinterHandle; for PrintMode 3 and 6 OpArg10 = the one row, OpArg12 > 0 switches the
// window's automatic redraw on around the call. ViewScale = 0 makes the call do nothing.
void DrawPlan();

}  // namespace vovida
