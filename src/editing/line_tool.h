// The plan line tool that receives the drawing windows' events while WindowMode is 2: the
// outer-wall lines, construction lines and every command that takes a start point, a direction
// and a length. Here its start: a command sets WindowMode 2, ToolStep and CurrentTool and calls
// it with the set-up flag, and the tool waits for its first point in the length-entry mode.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// 2 length entry (the main mode), 4 second point, 5 trim target, 11 rafter length choice.
inline int32_t LineInputMode = 0;
// 1 after the set-up.
inline int32_t LineToolInputState = 0;
// The events the tool received, in order (1 press, 2 move, 3 release, 11 key, ...), for the
// input steps that take them.
inline std::vector<int32_t> LineToolEvents;

// The tool's event entry: the event number, the screen point in twips, the picked record, the key
// code, the pick option and the set-up flag (set back to 0). Event 1, or a set-up flag of 1,
// starts the tool for CurrentTool in the length-entry mode.
void HandleLineTool(int32_t event, float x, float y, int32_t record = 0, int32_t key = 0, int32_t pick = 0,
                    int32_t setUp = 0);

void ResetLineToolState();

}  // namespace vovida
