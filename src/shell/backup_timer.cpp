#include "shell/backup_timer.h"

#include <algorithm>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/user_data_folder.h"
#include "state/master_data.h"
#include "state/project_state.h"

namespace vovida {
namespace backup_timer_detail {

bool TickRunning = false;

struct TickGuard {
  TickGuard() { TickRunning = true; }
  ~TickGuard() { TickRunning = false; }
};

bool ChangedSinceBackup() {
  return AutoBackupSeenCount != ElementTable.Count || AutoBackupSeenChange != ModelChangeCount;
}
bool ChangedSinceAutoSave() {
  return AutoBackupLastCount != ElementTable.Count || AutoSaveSeenChange != ModelChangeCount;
}

}  // namespace backup_timer_detail

std::string BackupFilePath(int32_t k) {
  return platform::JoinPath(WorkFolder.empty() ? DataFolder : WorkFolder, "Absich" + std::to_string(k) + ".zig");
}

int WriteAutomaticBackup() {
  auto& t = ElementTable;
  AutoBackupSeenCount = t.Count;
  AutoBackupSeenChange = ModelChangeCount;
  for (int32_t k = OverlayTableColumns::Size; k >= 1; --k) {
    if (OverlayTable.MemberChainHead[k] > 0 && OverlayTable.MemberChainTail[k] > 0 &&
        OverlayTable.MemberChainHead[k] <= t.Count) {
      OverlayCount = k;
      break;
    }
  }
  // The member view's work rows are left out of the backup for the time of the write.
  const int32_t count = t.Count, workStart = WorkOverlayStart;
  const bool memberView = CurrentOverlay == 170 && OverlayTable.MemberChainTail[170] > 2;
  if (memberView) {
    const float code = OpCode;
    OpCode = 35;
    CurrentElementOps();
    OpCode = code;
  }
  platform::SetScreenMousePointer(platform::PointerHourglass);
  BackupSlot = BackupSlot + 1 >= 15 ? 1 : BackupSlot + 1;
  // The backup is written complete beside the previous one of this slot and replaces it only then:
  // a backup cut short never costs the copy it was to replace.
  const int error = WriteProjectFile(BackupFilePath(BackupSlot), false);
  if (memberView) {
    t.Count = count;
    WorkOverlayStart = workStart;
  }
  platform::SetScreenMousePointer(platform::PointerDefault);
  if (error == platform::FileOk) BackupTicks = 0;
  return error;
}

void BackupTimerTick() {
  using namespace backup_timer_detail;
  if (TickRunning) return;
  TickGuard guard;
  auto& t = ElementTable;
  if (t.Count < 4) return;
  const float backupMinutes = SettingsMatrix(2, 1);
  if (ChangedSinceBackup() && backupMinutes > 0) {
    ++BackupTicks;
    if (BackupTicks > backupMinutes) {
      WriteAutomaticBackup();
      return;
    }
  }
  if (AutoSaveMinutes < 1) return;
  ++AutoSaveTicks;
  if (AutoSaveTicks < AutoSaveMinutes) return;
  if (!ChangedSinceAutoSave()) return;
  AutoBackupLastCount = t.Count;
  AutoSaveSeenChange = ModelChangeCount;
  if (ProjectPath.empty()) platform::MsgBox(UiText[3117], platform::MbWarning, UiText[665]);
  OpFlag1 = 0;
  SaveProject();
  AutoSaveTicks = 0;
}

void FastTimerTick() {
  // Sending keystrokes to another application is not supported here: pending keys stay pending.
  if (!ModelFaulty) return;
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (w && w->HintColourMode == 1175 && w->HintText.rfind(FileFaultyHint, 0) == 0) return;
  ShowHint(FileFaultyHint, "", "", 1175);
}

void ResetBackupTimerState() {
  AutoBackupSeenChange = AutoSaveSeenChange = 0;
  backup_timer_detail::TickRunning = false;
}

}  // namespace vovida
