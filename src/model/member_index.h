// Index of the floor plan's members by position, so that member creation finds an equal or
// overlapping member without walking the whole member chain of the floor plan (overlay 2).
//
// The index holds the member heads of that chain (rows h whose row h + 1 is of kind -1) in a grid
// of square cells, each under a box that holds its two long edges (rows h and h + 2) and, for any
// plan direction within a degree of its Angle or of the opposite one, the rectangle that its axis
// and its second edge span across and along that direction. It answers with the heads whose boxes
// meet a given box, in the order in which the chain walk visits them (newest first); the callers
// test them with the current values of their rows, as the walk does.
//
// It follows the table by itself where it can: rows appended to the chain are read when it is
// next asked (walking the chain from its newest row down to the newest row it holds), and a chain
// whose oldest row changed, or that no longer leads down to that row, is read again whole. Rows
// changed in place are announced by the undo save that precedes every change
// (MemberIndexRowChanging) and watched until the step ends or the command reports them written
// (MemberIndexRowsWritten); wholesale changes (undo and redo, reading a project, a new project, a
// chain repair) by InvalidateMemberIndex.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The heads whose boxes meet the box x0..x1, y0..y1, in the chain walk's order.
void MembersNear(double x0, double y0, double x1, double y1, std::vector<int32_t>& heads);

// Before row n is changed in place.
void MemberIndexRowChanging(int64_t n);
// After changes the index cannot follow row by row.
void InvalidateMemberIndex();
// The rows saved so far in the running edit step hold their values for now: the index reads them
// once and stops watching them (a later save watches a row again). A command that changes many
// records in one step calls it between the records, so that no question walks all the rows the
// step has saved.
void MemberIndexRowsWritten();

// While set, every row announced by MemberIndexRowChanging is appended to it too, and 0 for a change
// announced by InvalidateMemberIndex (the annotation lookup of a batched command follows the table
// by it).
inline std::vector<int32_t>* ChangingRowLog = nullptr;

// For tests: when set, the callers also walk the chain and count every answer that differs.
inline bool MemberIndexCheck = false;
inline int64_t MemberIndexMismatches = 0;
// For tests: the first head whose entry no longer fits its rows after the index followed the
// table, or 0.
int32_t FirstStaleMemberEntry();

void ResetMemberIndexState();

}  // namespace vovida
