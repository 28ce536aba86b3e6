// The state of the timber list and the list window that outlives a build: the cutting class and
// package shown, the flags of the timber list, the allowances, the row clipboard and the options
// of the other lists.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/cutting_class.h"
#include "state/main_window_state.h"
#include "state/wall_creation_state.h"

namespace vovida {

// PackageInUse: state/cutting_class.h (the machine transfer reads it too).
// Package filter of the timber list: -1 all packages, 0 the rest package, 1 to 15 one package.
inline int32_t CurrentPackageFilter = -1;
// WallRailsInTimberList and TakePositionNumbers (project file) are the flags "Wandriegel
// anzeigen" and "Positionsnummern übernehmen" of the timber list.
// 1 around a rebuild that writes each member's position number into the member.
inline int16_t WritePositionNumbers = 0;
// 1: the timber list shows the planed area (column 11) instead of the planed length (column 9).
inline int16_t PlaningInSquareMetres = 0;
// Target class of the move of list positions: 1 to 15, 0 the rest class.
inline int32_t MoveTargetClass = 0;
// 1 once the list window's unload saved its grid to "liste_z.ss".
inline int16_t ListGridSaved = 0;
// 1 when a member or rail list collected rows.
inline int16_t ListRowsCollected = 0;
// Width and height allowance of the list (cm). The length allowance and round-up step of the
// timber list are TimberListAllowance and TimberListRoundUp (state/master_data.h).
inline float ListAllowanceWidth = 0, ListAllowanceHeight = 0;
// The row clipboard of the list grids: one tab-separated line per row (1 to WorkLong10).
inline std::vector<std::string> TextWorkList;
// Options of the other lists shown by the list window (WallListDeductionLimit and
// MaterialListSwitches, which the main window's load sets, are in state/main_window_state.h).
inline int32_t RoofLayerListOptions = 0;
inline float MaterialListNumberFilter = 0;
inline int16_t WallListFaceChoice = 0;  // the measuring face of the wall list: Combo5's index minus 5
inline int16_t WallListCurrentDefinitionOnly = 0;
inline int16_t WallListLayerOnly = 0;
inline float RoofAreaDeductionLimit = 0;
inline std::array<std::array<float, 13>, 6> RoofLayerListValues{};  // [slot 1..5][layer type 1..12]
inline int32_t OptimisationSheetIndex = -1;
// The print dialog exports the rail take-off of a wall element.
inline int16_t RailListExportActive = 0;
inline std::string PrintDrawingName;

// The proposed drawing name of the last plan sketch of a list ("Holzliste " and the class).
inline std::string ListSketchTitle;
// 1 while the corners of a planing outline are being clicked.
inline int32_t PlaningOutlineActive = 0;
// Whether the cutting-class dialog is on screen, and where it was last closed (twips).
inline int16_t SortDialogShown = 0;
inline float SortDialogTop = 0, SortDialogLeft = 0;

// The glulam lay-up plan's controls, kept while the program runs: edit mode (-1 on), the kind of
// line "Einfügen" inserts (0 dry joint, 1 text, 2 measuring line), the measuring mode (0 from the
// left, 1 from the middle, 2 vertical) and value, and the text of an inserted text line.
inline int16_t LayupEditMode = 0;
inline uint8_t LayupInsertKind = 0;
inline uint8_t LayupMeasureMode = 0;
inline float LayupMeasureValue = 0;
inline std::string LayupInsertText;

void ResetListsState();

}  // namespace vovida
