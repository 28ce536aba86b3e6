// The steps of the board processing line that other parts of the program call.
#pragma once
#include <string>
#include <vector>

namespace vovida {

// Requests made of the board processing file while it is not built, in order, one text per
// request (e.g. "WritePbaFile 23 (1,2)").
inline std::vector<std::string> PbaFileRequests;

// OpCode 5: the boxes of column OpArg1 of the board-line plan in the current overlay (a row of kind
// 145 followed by rows whose Params are 100, 102 and 102; the third row's Z1 is the column, its Z2
// the place in the column). OpArg4 becomes 1 when the plan holds any box (it is left as it was
// otherwise); OpArg5 the number of boxes in the column (0 none); OpArg3 the largest x of those
// boxes; OpArg6 and OpArg7 the place and the top y of the column's highest box.
// Other codes do nothing.
void PbaStepOps();

// OpCode 23: takes the point (OpArg1, OpArg2) picked for the board processing file. Noted until the
// board processing file is built. Other codes do nothing.
void WritePbaFile();

inline void ResetPbaStepsState() { PbaFileRequests.clear(); }

}  // namespace vovida
