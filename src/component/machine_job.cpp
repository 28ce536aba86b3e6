#include "component/machine_job.h"

#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "model/element_table.h"

namespace vovida {

void BeginComponentMachineJob() {
  EnsureKorVovida();
  korvovida::BeginMachineJobCall call;
  KorVovida().BeginMachineJob(call);
}

void PassMemberOverlayToComponent() {
  EnsureKorVovida();
  SendElementTable();
  korvovida::SetMemberRangeCall call;
  call.Oldest = OverlayTable.MemberChainTail[2];
  call.Newest = OverlayTable.MemberChainHead[2];
  KorVovida().SetMemberRange(call);
}

void HandOverMachineFileToComponent(const std::string& file, const std::string& iniFile,
                                    const korvovida::MachineJobSwitches& switches, const std::string& firmText) {
  EnsureKorVovida();
  korvovida::HandOverMachineFileCall call;
  call.File = file;
  call.IniFile = iniFile;
  call.Switches = switches;
  call.FirmText = firmText;
  KorVovida().HandOverMachineFile(call);
}

bool NumberBoardWithComponent(int16_t mode, int32_t row, int32_t number) {
  korvovida::NumberBoardCall call;
  call.Mode = mode, call.Row = row, call.Number = number;
  if (KorVovida().NumberBoard(call) == korvovida::Result::NotAvailable) return false;
  return call.Numbered != 0;
}

}  // namespace vovida
