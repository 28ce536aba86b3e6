// Marking elements for the member edit window: the element that holds a clicked row, the rows in
// a marking window or along a marking line. Each marked element is one entry of RecordList (C the
// marked row, A and B the first and last row of its block).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// mode 2: marks (with UnmarkMode -1: unmarks) the element of row; a = 0 when nothing was marked.
// mode 6: marks by the window (a, b) - (c, d) in plan coordinates: dragged left to right the
// elements inside it, right to left the elements crossing it, and then arms the stretch of the
// move (WorkLong15 3458, the window in MachValueA, MachValueB, ScaledInput, SharedValueD).
// mode 4: marks the elements the line (a, b) - (c, d) crosses.
// Modes 3, 5 and 105 (group, all of a kind, 3D view) mark nothing more yet.
void MemberPickOps(int32_t mode, int32_t& row, float& a, float& b, float& c, float& d);

// Requests made of the processing placement while it is not built, in order, one text per
// request (e.g. "PlaceProcessing 4 (1,2,3,4)").
inline std::vector<std::string> ProcessingPlacementRequests;

// The processing tool's placement, with two result cells, the line tool's four values and the
// event: event 4 places the chosen processing (drilling, recess and the others) at the forwarded
// point. Noted until the processing placement is built; the result cells keep their values.
void PlaceProcessing(float& result1, float& result2, float& a1, float& a2, float& a3, float& a4, int32_t event);

inline void ResetMemberPickState() { ProcessingPlacementRequests.clear(); }

}  // namespace vovida
