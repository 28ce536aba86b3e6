#include "state/main_window_state.h"

namespace vovida {

void ResetMainWindowState() {
  ProgramExecutableName = "vovida.exe";
  CommandLineText.clear();
  CommandLineArguments.clear();
  HelpFilePath.clear();
  FrameBorderWidth = FrameBorderHeight = CaptionHeight = MenuBarHeight = MinWindowHeight = 0;
  WindowEventsSuspended = 0;
  FirstActivationRunning = false;
  HighlightBackColor = 0;
  DerivedColours.fill(0);
  LeicaReadFactor = 1.0f;
  ShelledProcessId = 0;
  ActiveToolButton = -1;
  TooltipItem = -1;
  ToolMenuPaintState = 0;
  StoreyCount = 1;
  HasBasement = 0;
  StoreyHeights.fill(0);
  ColourTable = ColourTableColumns{};
  Shadow3D = 0;
  PrintSheetOptions = 0;
  CustomerBattenOffset = 0;
  CustomerDisplaySettings.fill(0);
  BoardColourTriples.fill(0);
  LibraryDir1Selection.fill(0);
  LibraryDir2Selection.fill(0);
  LibraryFileSelection.fill(0);
  ToolAngle = 0;
  ToolSide = -1;
  ComponentFlagA = ComponentFlagB = 0;
  CurrentRoofLayerRow = 0;
  CurrentParam = 0;
  PointBufferImportEnd = 0;
  RoomModuleImport = 0;
  CurrentOwnerRecord = 0;
  PickedX = PickedY = 0;
  DimensionValueSlot = 1;
  ProfileSide = 1;
  ProfileViewSwitches.fill(0);
  MeasureKindSelection = SavedMeasureKindSelection = MeasureMode = 0;
  SavedKindSelection = 0;
  View3DX = View3DY = View3DZ = 0;
  SavedViewScale = 0;
  TextDialogSizeIndex = 1;
  TextDialogSize = 8.0f;
  ProjectDataDialogState = 0;
  ProjectClient.clear();
  ProjectName.clear();
  ProjectTown.clear();
  ProjectStreet.clear();
  PrintDialogFolder.clear();
  View3DDisplayFilter = 0;
  OverlaySwitchMarker = 0;
  UndoExchangeCounters.fill(0);
  NextRoomModuleNumber = 0;
  PolylineOpeningWidth = 0;
  WallListDeductionLimit = 0;
  RafterWidthText.clear();
  AlwaysOnOption = 0;
  MaterialListSwitches.fill(0);
  HliImportOptions.fill(0);
  MemberProfileTable = MemberProfileTableCells{};
  ProcessingParams = ProcessingParamCells{};
  TextLines.clear();
  ToolPanelTop = ToolPanelLeft = ToolPanelPlaced = 0;
  TeilungHomeLeft = TeilungHomeTop = -1;
  BildnameHomeLeft = BildnameHomeTop = -1;
  FolieHomeTop = Form7HomeTop = Form14HomeTop = SortierHomeTop = -1;
  EditorWindowTop = 0;
}

}  // namespace vovida
