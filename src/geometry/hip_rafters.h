// Hip, valley and gable rafters between roof faces of the floor plan, and their workshop details:
// CutBevelOps, driven by OpCode and the argument registers.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// OpCode 4: a hip (kind 150) or valley rafter (kind 151, WorkLong5 = -1) along the line where two
//   roof faces meet: OpArg1, OpArg2 the plan angles between the hip line and each face's fall
//   line, OpArg3..OpArg6 the hip line's low and high end, OpArg7, OpArg8 the faces' fall
//   directions, OpArg9, OpArg10 their slopes across the rafter, OpArg11 1 from the interactive
//   tool (the rafter fields are re-divided), WorkLong2 and WorkLong3 the two faces' hip edges,
//   PlanToolParams 0, 2, 3 the width, the part of it on face 1's side and the height. The rafter
//   gets its foot, ridge, top and seat cuts, and the bevel labels ("Backe:", "Senkel:", "Grund:",
//   "M.wnkl:") beside it in the floor plan.
// OpCode 5: a gable rafter (kind 152) beside one edge of a roof face (WorkLong2), offset by
//   PlanToolParams 0, of width and height PlanToolParams 1 and 2, on side WorkLong7.
// OpCode 1: the workshop detail of hip, valley or gable rafter OpArg1 in the member detail view;
//   2: its processing marks; 3: the outlines of its upward faces.
// Other codes do nothing. The new rafter's head row is ElementTable.Count - 7 afterwards.
void CutBevelOps();

// The bevel label text of one roof face: plumb, cheek, plan and middle angle parts, each shown by
// its flag (long or short captions).
std::string BevelLabelText(double alpha, double pitch, bool shortLabels);

// Operations 1 to 3 (hip_rafter_detail.cpp).
void DrawHipRafterDetail();
void DrawHipRafterProcessingMarks();
void DrawHipRafterFaceOutlines();

}  // namespace vovida
