// Small operations of the main window that many commands share: packing seven flags into one
// number and back, the next row of the machine processing list, splitting texts, and handing the
// member view to the modelling component and back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/machine_processing_list.h"

namespace vovida {

// Operation 1: OpArg2 = OpFlag1 + 2 OpFlag2 + ... + 64 OpFlag7 (each flag that is not 0 counts).
// Operation 2: the flags from OpArg2 rounded (weights 64 down to 2, then OpFlag1 when 1 is left).
void FlagBitsOps();
// NextMachineListRow: state/machine_processing_list.h.
// The parts of the text between the separators (compare 0 exact, 1 ignoring case). A limit of
// -1 takes every separator, n at most n parts; an empty text or a limit of 0 gives no part, an
// empty separator the whole text.
std::vector<std::string> SplitText(const std::string& text, const std::string& separator, int32_t limit,
                                   int32_t compare);
// Operation 1: OpText and OpText2 become the parts before and after the first OpText2 in OpText
// (OpFlag1 true); without one both are empty and OpFlag1 false.
void SplitOpText();
// Operation 1 hands the member view to the component (OpFlag1 its answer), operation 2 appends
// the rows the component gives back.
void MemberViewComponentOps();

}  // namespace vovida
