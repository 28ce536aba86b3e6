// Whether a processing row (kind 258 and above: cuts, joints, drillings) still lies on the record
// it is chained to, after that record was shortened, split or moved.
#pragma once
#include <cstdint>

namespace vovida {

// record: a member head row (the next row of kind -1) or the first row of a four-row outline or a
// single line; processing: the processing row; mode must be 1 for the test. result becomes 1 when
// the processing lies on the record, 0 when not; a deleted processing (state -3) leaves it as it
// was, and while KeepProcessingsFlag is 1 (a trim just changed the member) every processing lies
// on it. Kinds 258, 263, 264 (and 275 after a row with Param 2 or 4) are judged by their point
// against the ends of the record's two edge lines; 275 on a member by its point inside the
// member's section and length; the others by their two reference points on the edge lines.
// Changes nothing but result and the member frame registers.
void BuildUpGeometryHelper(int32_t record, int32_t processing, int16_t& result, int32_t mode);

}  // namespace vovida
