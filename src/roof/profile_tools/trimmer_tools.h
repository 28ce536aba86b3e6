// The trimmer tools of the roof profile: the roof-opening trimmer ("Zu waagerechtem Futter",
// profile tool 11), the chimney trimmer (tool 12) and the upper and lower trimmers (tool 13).
// Their callers: the profile menu's events, the change of an existing trimmer and the rebuild of a
// changed profile, which loads a trimmer's stored inputs and calls its tool once with event 0
// while ToolBatchRun is 1 (the member WallLoopIndex; the opening trimmer also takes the opening's
// text from GridText and its value from RoofValueB).
//
// The tools themselves come with the trimmer work: until then every call is recorded; a rebuild
// call of the opening trimmer ends on its last step (SelectedIndex 9) and no row is written.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

void xtoolnr11(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);
void EditRoofProfileChimneyTrimmer(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);
void xtoolnr13(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

// The opening and value a roof-opening trimmer of head row `head` was built for, made ready for its
// tool: the first line of the text block at head + 21 into GridText, Z1 of head + 17 into
// RoofValueB. Rows that are not there leave both as they are.
void ReadOpeningTrimmerInputs(int32_t head);

struct TrimmerToolCall {
  int32_t Tool = 0;                       // 11, 12 or 13
  int32_t Event = 0, Input = 0, Step = 0;  // ev_nr, inp_nr, SelectedIndex at the call
  int32_t Member = 0, Mark = 0, Batch = 0;  // WallLoopIndex, CurrentRefRecord, ToolBatchRun
  float Param0 = 0;                        // ProfileToolParams (0) as loaded
  std::string Text;                        // GridText (opening trimmer)
  float Value = 0;                         // RoofValueB (opening trimmer)
};
inline std::vector<TrimmerToolCall> TrimmerToolCalls;

// The chimney trimmer tool's call with the values it starts from: the chimney (WorkLong4) and the
// trimmer values the chimney tool left in ProfileToolParams 0, 1, 3, 4 and 5.
struct ChimneyTrimmerToolCall {
  int32_t Event = 0, Input = 0, Mark = 0, Chimney = 0;
  float SidePieceWidth = 0, SidePieceThickness = 0, LeftDistance = 0, Length = 0, Offset = 0;
};
inline std::vector<ChimneyTrimmerToolCall> ChimneyTrimmerToolCalls;

inline void ResetTrimmerToolState() {
  TrimmerToolCalls.clear();
  ChimneyTrimmerToolCalls.clear();
}

}  // namespace vovida
