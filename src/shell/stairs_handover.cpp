#include "shell/stairs_handover.h"

#include <algorithm>
#include <string>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/view_commands.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_files.h"
#include "model/settings_loader.h"
#include "model/symbol_files.h"
#include "model/ui_text.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "shell/command_ui.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace stairs_handover {

constexpr const char* HandOverTitle = "Übergabe an Trevanto";
constexpr const char* HandOverFile = "Zbiblio2.lib";

int16_t Small(int32_t v, int16_t above) { return v > 32000 ? above : static_cast<int16_t>(v); }

// The placed floor plan of the visible region, as rows behind the count it returns.
int32_t PlaceVisibleRegion() {
  const forms::Zeichnung1* w = ActiveDrawingWindow();
  const double width = w ? w->Width() : 0, height = w ? w->Height() : 0;
  const double scale = ViewScale != 0 ? ViewScale : 1;
  const double halfW = (width - 800) / 2 / scale, halfH = (height - ToolbarHeight - 800) / 2 / scale;
  const double xmin = ViewOriginX - halfW, xmax = ViewOriginX + halfW;
  const double ymin = ViewOriginY - halfH, ymax = ViewOriginY + halfH;
  const auto cx = static_cast<float>((xmin + xmax) / 2), cy = static_cast<float>((ymin + ymax) / 2);

  OpCode = 12;
  OpArg1 = 2;
  OpArg2 = static_cast<float>(xmax);
  OpArg3 = static_cast<float>(xmin);
  OpArg4 = static_cast<float>(ymax);
  OpArg5 = static_cast<float>(ymin);
  OpArg6 = 0;
  WorkLong13 = 0;
  WorkLong17 = 0;
  ViewDefinition& v = ViewTable[11];
  v.ViewKind = 2;
  v.Scale = static_cast<int16_t>(std::clamp(VbRound(ViewScale), -32768.0, 32767.0));
  v.SourceRow = 0;
  v.Reserved = 0;
  const int32_t before = ElementTable.Count;
  AppendRecord(0, 0, cx, -cy, cx, -cy, 0, 0, 277, 1);
  ElementTable.Angle[ElementTable.Count] = 1;
  WorkLong4 = ElementTable.Count;
  v.X[1] = cx;
  v.Y[1] = cy;
  PlanSheetOps();
  return before;
}

// The rows behind `first` into the library buffer, the storey heights in the second entry and the
// end mark on the last.
void CollectRows(int32_t first) {
  const auto& t = ElementTable;
  auto& b = LibraryBuffer;
  MachineProcessingCount = 0;
  for (int32_t r = first + 1; r <= t.Count && MachineProcessingCount < StairsHandOverRows; ++r) {
    if (!NextMachineListRow()) break;
    const int32_t i = MachineProcessingCount;
    b.X1[i] = t.X1[r], b.Y1[i] = t.Y1[r], b.Z1[i] = t.Z1[r];
    b.X2[i] = t.X2[r], b.Y2[i] = t.Y2[r], b.Z2[i] = t.Z2[r];
    b.Angle[i] = t.Angle[r];
    b.Param[i] = Small(t.Param[r], 0);
    b.Kind[i] = t.Kind[r];
    b.Owner[i] = Small(r, 1);
    b.SubCode[i] = Small(t.SubCode[r], 0);
    b.CodeDigit[i] = 1;
    b.State[i] = t.State[r];
    b.Ref[i] = Small(t.Ref[r], 1);
  }
  const int32_t n = MachineProcessingCount;
  if (n >= 2) {
    const int32_t storey = CurrentStorey == 0 ? 1 : CurrentStorey;
    auto height = [](int32_t s) { return s >= 0 && s < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[s] : 0.0f; };
    b.Z1[2] = height(storey);
    b.Z2[2] = storey < StoreyCount ? height(storey + 1) : height(storey);
  }
  if (n >= 1) b.CodeDigit[n] = 3;
}

// The hand-over file written beside the old one and put in its place whole, so that the staircase
// program never reads a half-written file; the old file's records behind the new last entry stay.
bool WriteHandOverFile(const std::string& folder) {
  const std::string staging = platform::JoinPath(folder, ".vovida-handover");
  const std::string target = platform::JoinPath(folder, HandOverFile);
  const std::string staged = platform::JoinPath(staging, HandOverFile);
  if (platform::CreateFolders(staging) != platform::FileOk) return false;
  if (platform::FileExists(target)) platform::CopyFileTo(target, staged, true);
  StairsFolder = staging;
  WriteSymbolFile(2, 0);
  WriteSymbolFile(3, 0);
  StairsFolder = folder;
  const bool done = platform::FileExists(staged) && platform::RenameFile(staged, target) == platform::FileOk;
  platform::RemoveFile(staged);
  platform::RemoveFile(staging);
  return done;
}

}  // namespace stairs_handover

using namespace stairs_handover;

void HandOverToStairsProgram() {
  const std::string folder = SettingStrings[1];
  StairsFolder = folder;
  const std::string program = platform::JoinPath(folder, "vovida.exe");
  if (folder.empty() || !platform::FileExists(program)) {
    platform::MsgBox("vovida.exe wurde im angegeben Unterverzeichnis nicht gefunden", platform::MbWarning, HandOverTitle);
    StairsFolder.clear();
    return;
  }
  if (CurrentOverlay != 2) {
    platform::MsgBox(UiText[2100], platform::MbWarning, "Treppe in Trevanto");
    StairsFolder.clear();
    return;
  }
  ResetCommand();
  const int32_t before = PlaceVisibleRegion();
  CollectRows(before);
  // The placement row and the placed drawing are taken back again.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);

  platform::SetScreenMousePointer(11);
  WriteHandOverFile(folder);
  // Started by path with its switch as one argument: the folder's name is never read as a command.
  if (platform::StartProgram(platform::HostPath(program), {"-a"}) == 0)
    platform::MsgBox("Trevanto konnte nicht geöffnet werden", platform::MbWarning, HandOverTitle);
  platform::SetScreenMousePointer(0);
  StairsFolder.clear();
}

}  // namespace vovida
