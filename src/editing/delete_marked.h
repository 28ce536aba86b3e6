// Deleting the marked records with everything that depends on them. Rows are never removed or
// moved: a deleted row keeps its place with ElementTable.State -3. Every changed row is saved for
// undo first; the caller closes the edit step (EditStepOps code 1000) and draws the plan again.
#pragma once
#include <cstdint>

#include "state/polyline_buffer.h"  // PolylinesChanged: 0 at the start, 1 once polyline rows went

namespace vovida {

// Deletes the records of RecordList entries 1 to RecordList.Count (C the marked row, A and B the first and
// last row of its block) in that order; the list and its count are left as they are. Asks once per
// call before outer wall lines go, refuses outer wall lines a profile mark holds and wall outlines
// that wall dimensions depend on (each message at most once per call).
void DeleteMarkedElements();

// The member block of head h (a row followed by the edge row of kind -1): its processing chain,
// its three outline chains and the rows first..last (never below row 3), with the plan rows and
// text blocks of rafters and openings.
void DeleteMemberBlock(int32_t h, int32_t first, int32_t last);

void ResetDeleteMarkedState();

}  // namespace vovida
