// The drawing-title operations (reached through OpCode):
//   4  switches the drawing windows to the view of the ceiling or roof element whose register
//      entry (kind 283) is OpArg1 and ends the running command; OpArg2 = 1 drops the work overlay
//      first. The view's title (ElementDrawingTitle) names the element.
//   5  the same without ending the running command.
//   6  the size of the information block of a printed sheet: OpArg1 = its width in twips (also in
//      PrintRefY), OpArg2 = minus its height; with the print dialog's "Info" box not ticked both 0.
//      The block's four text lines (text rows of overlay 1 ending with the newest kind-252 row whose
//      Y1 is 0) go to PathBuffer, GridText, DecodedTitle and DecodedText, WorkLong1 to WorkLong4
//      telling which are not empty, WorkLong6 the marker row.
// Operations 1 to 3 (element faces in 3D, wall faces cut out of a face, edge strips) are recorded
// in DrawingTitleOpCalls only. Other codes do nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

void DrawingTitleOps();

// The drawing title of an element view from its element number n (row h + 11 of the view):
// "BA.b Dach RM.r-x.y" / "... Boden RM...." above 999,999, "Dach RM.r-x.y" / "Boden RM.r-x.y"
// above 999, "Wandnr.n" otherwise.
std::string ElementDrawingTitle(float n);

inline std::vector<int32_t> DrawingTitleOpCalls;
// The title the last element view switch wrote (the drawing-information window shows it).
inline std::string ElementViewTitle;
inline void ResetDrawingTitleOpsState() {
  DrawingTitleOpCalls.clear();
  ElementViewTitle.clear();
}

}  // namespace vovida
