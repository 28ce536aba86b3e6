// The print layout over the drawing windows: the printable area's frame with its centre mark, the
// split lines of a sheet printed on two or four pages, the info block and the list block, and on a
// composed sheet where the other windows lie on it and what they hold.
#pragma once

namespace vovida {

void DrawPrintSheetFrames();

}  // namespace vovida
