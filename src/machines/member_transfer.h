// The member transfer: the timber members of the floor plan, package by package, each turned into
// one machine part of the machine processing list, and every package handed to the machine file
// writer of the configured machine type.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// The progress line that the transfer window shows while a run works ("In Bearbeitung: ...").
inline std::string MachineTransferProgress;
// Members handed to each package's writer call, recorded for the plan composition and tests: the
// package (or pass) and the number of parts written.
struct MachinePackageWrite {
  int32_t Package = 0;
  int32_t Parts = 0;
  int32_t EqualMembers = 0;
};
inline std::vector<MachinePackageWrite> MachinePackageWrites;

// The run, from the file choice to the closing of the file. Mode from HelpContext (135 the marked
// records, 117 by package, else by the timber list's cutting class), CurrentCuttingClass,
// MachineTransferOptions 12, 15, 18, 19, 20, PlanMode (101: no file) and the machine type
// SettingsMatrix(5,26). CancelFlag -1 when no file was chosen. A list that runs full stops the run
// with a message; the parts converted so far are written.
void TransferMembersToMachine();

void ResetMemberTransferState();

}  // namespace vovida
