// The machine job of the modelling component: the component is told that a machine transfer
// begins, is given the element table and the member range of the floor plan, and at the end takes
// over the machine file it writes itself (machine type 8).
#pragma once
#include <cstdint>
#include <string>

namespace vovida::korvovida {

struct BeginMachineJobCall {};

// The oldest and the newest row of the floor plan's member chain.
struct SetMemberRangeCall {
  int32_t Oldest = 0, Newest = 0;
};

// The job's switches: three truth values (-1 true, 0 false), one number and a field kept 0.
struct MachineJobSwitches {
  int16_t TearOutFree = 0, Switch2 = 0, Switch3 = 0;
  float Value = 0;
  int32_t Reserved = 0;
};

struct HandOverMachineFileCall {
  std::string File;
  std::string IniFile;
  MachineJobSwitches Switches;
  std::string FirmText;
  int32_t Answer = 0;  // what the component may hand back; not read
};

// A board of an element to be numbered: mode 0, 1 or 2 (by the transfer's selection), its row and
// the number it would take; the component sets Numbered when it numbered it.
struct NumberBoardCall {
  int16_t Mode = 0;
  int32_t Row = 0;
  int32_t Number = 0;
  int16_t Numbered = 0;
};

}  // namespace vovida::korvovida

namespace vovida {

// IKorVovida.BeginMachineJob.
void BeginComponentMachineJob();

// The whole element table to the component, then the member range of overlay 2 (its oldest row,
// then its newest).
void PassMemberOverlayToComponent();

// IKorVovida.HandOverMachineFile with the file, the machine control ini file, the switches and the
// firm text.
void HandOverMachineFileToComponent(const std::string& file, const std::string& iniFile,
                                    const korvovida::MachineJobSwitches& switches, const std::string& firmText);

// IKorVovida.NumberBoard: true when the component numbered the board (false without a component).
bool NumberBoardWithComponent(int16_t mode, int32_t row, int32_t number);

}  // namespace vovida
