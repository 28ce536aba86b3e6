// Profile marks and the records that tie outer-wall lines to a roof profile: the mark row on a
// wall line (overlay 1), the wall line's link columns, and the block of reserved rows behind every
// mark that the profile editor fills by fixed offsets. Form1.schnittmarke creates, places and
// deletes them.
#pragma once
#include <cstdint>

namespace vovida {

// The direction across the outer-wall line that a new mark takes (the normal that WalkConnectedLines
// returns for the line within its closed chain).
inline float ProfileLineAngle = 0;

// The rows behind a mark that it owns (mark + 1 to mark + 54) and the offsets the profile editor
// fills: the eaves member and the profile's rafter record.
inline constexpr int32_t ProfileRowBlock = 54;
inline constexpr int32_t ProfileEavesOffset = 46;
inline constexpr int32_t ProfileRafterOffset = 51;

// Operations (nr):
//   2  a mark on the outer-wall line WorkLong23 (CurrentOverlay the profile; ProfileLineAngle,
//      CurrentOwnerRecord); the new mark is ElementTable.Count, its number in CurrentParam;
//  12  as 2 with the position first moved 0.2 into the roof;
//   3  the mark CurrentRefRecord deleted with its ties and roof-face lines, its lines freed;
//   5  the profile-side mark of the mark CurrentRefRecord (row + 8);
//   6  a new profile for the outer-wall line in OpCode: profile number, mark, row block and
//      profile-side mark; CurrentOverlay the new profile, CurrentRefRecord the new mark,
//      WorkRecordValue the mark that was current. With no free profile number (3 to 500) it
//      refuses with a message and writes nothing.
void schnittmarke(int16_t& nr);

// The block of reserved rows behind a new mark m of the current profile, at base level `level` and
// base x b (ProfileSide gives the side of its +2 stub); the last row closes the edit step.
void AppendProfileRowBlock(int32_t m, double level, double b);

}  // namespace vovida
