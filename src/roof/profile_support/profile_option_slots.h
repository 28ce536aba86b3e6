// The option slots of the open profile tool: the chosen value of each slot with the label point on
// the parameter sketch and its two caption lines, and the values kept per dormer part or layer
// (column CancelFlag) that fill a tool's unset parameters and its options when it opens.
#pragma once

namespace vovida {

// By operation code in OpCode:
//   1  OpArg1 the tool (ProfileTool), OpArg2..OpArg6 the values of option slots 0 to 4: each slot
//      the tool uses takes its value (rounded); a value the tool lists also places the slot's label
//      and sets its captions, any other value leaves label and captions as they were. Tools that
//      list no options change nothing.
//   2  every parameter 0..35 still unset (1000) takes the kept value of column CancelFlag when one
//      is kept (below 1000); every option 0..6 with a kept value takes it.
//   3  every kept parameter and option of every column becomes unset.
// Any other code does nothing.
void ProfileToolOptionOps();

// Operation 1 for the open tool (ProfileTool) with its option slots 0 to 4, as every profile tool
// calls it after its options changed.
void SetOpenToolOptionSlots();

// What a profile tool does with its options when it opens: in dormer input (DormerMode above 0) the
// values kept for the dormer part are taken (operation 2) and the slots set (operation 1); on a
// re-run of a stored member (WallFlag above 0) the slots are set likewise.
void OpenToolOptionSlots();

}  // namespace vovida
