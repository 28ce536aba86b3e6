// State of the main window's project commands that the model code updates: the program title and
// the main window's caption, and the recent-file list "Datoffen.txt" in the user data folder
// (line 1 "0", lines 2 to 5 the four most recent project files, lines 6 to 8 the firm texts,
// line 9 the default project folder).
#pragma once
#include "state/main_window_state.h"
#include "state/master_data.h"
#include <array>
#include <cstdint>
#include <string>

namespace vovida {


// The four recent project files as the File menu shows them, most recent first ("" = none).
inline std::array<std::string, 4> RecentFiles;
// Line 9 of "Datoffen.txt" (lines 6 to 8, FirmName, UserFirmTown and FirmText2, are in
// state/master_data.h).
inline std::string DefaultProjectFolder;

// MDIForm1.Datei_namen: puts the path at the head of the recent-file list unless it is there
// already. A list file that is missing, unreadable or cannot be written is replaced by the
// single line "1" and the menu entries stay as they were.
void Datei_namen(const std::string& path);

// ---- the project commands of the File menu and the tool bar ----

// The row count that the save question compares with SavedCount: the count, or in the member
// view (overlay 170) the count before its work rows.
int32_t ProjectCompareCount();
// The save question before the model is replaced: asks "Wollen Sie ihre Arbeit abspeichern?"
// (Yes, No, Cancel) when the model has changed. Yes saves; No records the refusal. False when the
// command is to end here: Cancel, or a Yes whose save did not happen (a broken record chain, a
// cancelled file dialog, a file error), so that the user's work is never replaced unsaved.
bool AskSaveBeforeReplace();

// MDIForm1.dat_öff: opens a project. Mode 1 with a path opens that path; any other call shows the
// open dialog with its project preview (OpFlag1 true: backups "*.zig", else projects "*.zim").
// A file that cannot be read (damaged, locked by another program, missing) changes nothing of the
// model in memory and keeps the previous project file held.
void OpenProjectCommand(int32_t mode, const std::string& path);
// "Neu": empties the model to the three base rows after the save question and starts the
// outer-wall line tool.
void NewProjectCommand();
// "Speichern": saves a model of more than 3 rows (OpFlag1 0).
void SaveCommand();
// "Speichern unter": asks for a new name and saves under it without a ".zig" copy.
void SaveAsCommand();
// The recent-file entries of the File menu from RecentFiles.
void ShowRecentFileMenu();

void ResetProjectCommandsState();

}  // namespace vovida

namespace vovida {
// BuildUpLayerOps 14 (before a DXF drawing, dxf true) and 15 (before an IFC building project):
// the model emptied to the three base rows after the save question.
void EmptyModelForImport(bool dxf);
}  // namespace vovida
