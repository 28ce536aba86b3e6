// Searches of the current overlay for existing members of a roof profile: all members of one
// category, the shown drawing rows of one kind, and the head row above a clicked row. They only read
// the element table and write their matches into FoundRecords (from entry 1).
#pragma once
#include <cstdint>

namespace vovida {

// Members of category kennza in the member chain: rows of that kind, and live member heads (kind
// 145) whose Param is kennza. anzahl = their number, isuch = the last in walk order (the oldest),
// bauteilnr = its Param; the first 49 go to FoundRecords.
void Bauteil_such(int32_t kennza, int32_t& isuch, int32_t& bauteilnr, int32_t& anzahl);
// Shown drawing rows of kind kennza (above 200) in the drawing chain; the first 169 go to FoundRecords.
void Bauteil_bem_such(int32_t sch, int32_t kennza, int32_t& isuch, int32_t& anzahl);
// The row of kind `kind` at or below the start row, at most ten rows down and not below the oldest
// member row; a row of a kind more than 10 away from the start row's ends the search. 0 when none;
// in overlay 0 or 1 the result is left as it was.
void FindRecordOfKindBackwards(int32_t start, int32_t kind, int32_t& result);

}  // namespace vovida
