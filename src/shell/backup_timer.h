// The main window's two timers: the 60-second timer of the rotating backups and the automatic
// saves, and the 10 ms timer that keeps the warning of a damaged file in the hint line.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// The model state at the last backup and at the last automatic save: with the record count, the
// change counter, so that an edit that keeps the count is protected too.
inline uint64_t AutoBackupSeenChange = 0;
inline uint64_t AutoSaveSeenChange = 0;

// The hint shown while a broken record chain is known.
inline constexpr const char* FileFaultyHint = "  ------Datei ist fehlerhaft ! -------. Bitte Datensicherung öffnen! ";

// The path of backup file k: WorkFolder + "\Absich" + k + ".zig".
std::string BackupFilePath(int32_t k);

// One tick of MDIForm1.Timer2: a backup after SettingsMatrix(2, 1) counted minutes with changes,
// else an automatic save every AutoSaveMinutes minutes with changes. A tick that comes while a
// tick is still running (a question or file dialog of the save is open) does nothing.
void BackupTimerTick();
// Writes the next rotating backup (slots 1 to 14, then 1 again) of the model without the member
// view's work rows. Returns the file error (0 done).
int WriteAutomaticBackup();
// One tick of MDIForm1.Timer1: the damaged-file warning in the hint line while ModelFaulty is set.
void FastTimerTick();

void ResetBackupTimerState();

}  // namespace vovida
