// Registers of the main window and the start-up: the command line, help, system metrics, the
// first-activation guard, the derived display colours, and the registers that the reset to an
// empty project (MasterDataOps code 5) and the main window's load give their start values.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"

namespace vovida {

// "Korvane", or the edition title.
inline std::string ProgramTitle = "Korvane";
// The main window's caption as the project commands last set it.
inline std::string MainWindowCaption;

// The executable whose running copies the start-up counts.
inline std::string ProgramExecutableName = "vovida.exe";
// The program's arguments as received, joined by blanks (a path with blanks comes back quoted).
inline std::string CommandLineText;
// The program's arguments one by one; the project to open is taken from here.
inline std::vector<std::string> CommandLineArguments;
// "\Korvane.chm", appended to the program folder when help is opened.
inline std::string HelpFilePath;

// System metrics in pixels, read once in the main window's load.
inline int16_t FrameBorderWidth = 0, FrameBorderHeight = 0, CaptionHeight = 0, MenuBarHeight = 0,
               MinWindowHeight = 0;
// 1000 from the main window's load until the end of its first activation, then 0; the drawing
// windows' Resize and Activate handlers do nothing while it is above 1.
inline int32_t WindowEventsSuspended = 0;
// True while the main window's first activation runs (a nested activation then does nothing).
inline bool FirstActivationRunning = false;
// Background of the layer label and of pressed tool bar buttons: RGB (170, 220, 255).
inline platform::Color HighlightBackColor = 0;
// Display colours 1 to 15 derived from entry 11 of the colour table at load.
inline std::array<platform::Color, 16> DerivedColours{};
// Scale factor for survey-instrument files.
inline float LeicaReadFactor = 1.0f;

// The process id of the outside program last started from a menu.
inline int32_t ShelledProcessId = 0;

// The tool bar button shown pressed, -1 none.
inline int32_t ActiveToolButton = -1;
// The menu window item whose tool tip is pending, -1 none.
inline int32_t TooltipItem = -1;
// Paint state of the tool menus of the menu window.
inline int32_t ToolMenuPaintState = 0;

// Storeys: StoreyCount 1 to 6, a basement as storey 9 when HasBasement is 1; the heights by storey.
inline int32_t StoreyCount = 1;
inline int32_t HasBasement = 0;
inline std::array<float, 10> StoreyHeights{};

// The window colour scheme's table of display colours by index: 1 to 9 plan and 3D colours,
// 10 and 11 the two screen colours of SettingsMatrix column 1.
struct ColourTableColumns {
  std::array<int16_t, 12> Red{}, Green{}, Blue{};
};
inline ColourTableColumns ColourTable;
// 3 when the 3D view draws shadows, 0 when not.
inline int16_t Shadow3D = 0;
// Plan-sheet print options: 1 frame, 2 info block, 4 filled, 8 a further option, 16 legend, 32 colour.
inline int16_t PrintSheetOptions = 0;
// First value of the room-module customer settings file, 0 when that file is not used.
inline float CustomerBattenOffset = 0;
// Slot 1 of the room-module display settings.
inline std::array<float, 11> CustomerDisplaySettings{};
// Board colours: three RGB triples, entries 1 to 9.
inline std::array<int16_t, 10> BoardColourTriples{};
// Library selections restored at start-up (entry 0: the symbol library window).
inline std::array<int16_t, 10> LibraryDir1Selection{}, LibraryDir2Selection{}, LibraryFileSelection{};

// Registers that the reset to an empty project sets (their owners give their meanings).
inline float ToolAngle = 0;                  // base direction of the line tool
inline int32_t ToolSide = -1;                // side to which widths and offsets are laid
inline int32_t ComponentFlagA = 0, ComponentFlagB = 0;
inline int32_t CurrentRoofLayerRow = 0;
inline int32_t CurrentParam = 0;
inline int32_t PointBufferImportEnd = 0;
inline int32_t RoomModuleImport = 0;
inline int32_t CurrentOwnerRecord = 0;
inline float PickedX = 0, PickedY = 0;
inline int32_t DimensionValueSlot = 1;       // slot of the typed values in DimensionValues
inline int32_t ProfileSide = 1;
inline std::array<int32_t, 3> ProfileViewSwitches{};  // 0 ProfileSide's two further switches
inline int32_t MeasureKindSelection = 0, SavedMeasureKindSelection = 0, MeasureMode = 0;
inline int32_t SavedKindSelection = 0;       // line style code of the line tool
inline float View3DX = 0, View3DY = 0, View3DZ = 0;
inline float SavedViewScale = 0;
inline int32_t TextDialogSizeIndex = 1;
inline float TextDialogSize = 8.0f;
inline int32_t ProjectDataDialogState = 0;
inline std::string ProjectClient, ProjectName, ProjectTown, ProjectStreet;
inline std::string PrintDialogFolder;
inline int32_t View3DDisplayFilter = 0;
inline int32_t OverlaySwitchMarker = 0;
// The three working counters of the undo step exchange.
inline std::array<int32_t, 3> UndoExchangeCounters{};

// Built-in start values of the main window's load.
inline int32_t NextRoomModuleNumber = 0;
inline float PolylineOpeningWidth = 0;
inline float WallListDeductionLimit = 0;
inline std::string RafterWidthText;
inline int32_t AlwaysOnOption = 0;
inline std::array<int16_t, 15> MaterialListSwitches{};  // entries 0 to 14
inline std::array<int16_t, 15> HliImportOptions{};      // entries 0 to 14

// Field values of the element input panel: cell (field row, kind key), lengths in metres.
struct MemberProfileTableCells {
  static constexpr int MaxRow = 30, MaxKind = 140;
  float Cells[MaxRow + 1][MaxKind + 1] = {};
  float& operator()(int row, int kind) { return Cells[row][kind]; }
  float operator()(int row, int kind) const { return Cells[row][kind]; }
};
inline MemberProfileTableCells MemberProfileTable;
// Parameters of the processings: cell (row 1 to 6, column 1 to 30).
struct ProcessingParamCells {
  static constexpr int MaxRow = 20, MaxColumn = 30;
  float Cells[MaxRow + 1][MaxColumn + 1] = {};
  float& operator()(int row, int column) { return Cells[row][column]; }
  float operator()(int row, int column) const { return Cells[row][column]; }
};
inline ProcessingParamCells ProcessingParams;

// The text lines store (entries 0 to TextLinesSize - 1).
inline std::vector<std::string> TextLines;

// Home positions of the tool windows that the first activation places (twips; -1 not set).
// The tool panel's remembered position (twips) and whether it was placed there in this run.
inline int32_t ToolPanelTop = 0, ToolPanelLeft = 0, ToolPanelPlaced = 0;
inline float TeilungHomeLeft = -1, TeilungHomeTop = -1;
inline float BildnameHomeLeft = -1, BildnameHomeTop = -1;
inline float FolieHomeTop = -1, Form7HomeTop = -1, Form14HomeTop = -1, SortierHomeTop = -1;
inline float EditorWindowTop = 0;

void ResetMainWindowState();

}  // namespace vovida
