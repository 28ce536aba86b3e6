#include "lists/lists_state.h"

namespace vovida {

void ResetListsState() {
  CurrentCuttingClass = 0;
  PackageInUse.fill(0);
  CurrentPackageFilter = -1;
  WritePositionNumbers = 0;
  PlaningInSquareMetres = 0;
  MoveTargetClass = 0;
  ListGridSaved = 0;
  ListRowsCollected = 0;
  ListAllowanceWidth = ListAllowanceHeight = 0;
  TextWorkList.clear();
  RoofLayerListOptions = 0;
  MaterialListNumberFilter = 0;
  WallListFaceChoice = 0;
  WallListCurrentDefinitionOnly = 0;
  WallListLayerOnly = 0;
  RoofAreaDeductionLimit = 0;
  for (auto& slot : RoofLayerListValues) slot.fill(0);
  OptimisationSheetIndex = -1;
  RailListExportActive = 0;
  PrintDrawingName.clear();
  PlaningOutlineActive = 0;
  WallNumber = 0;
  ListSketchTitle.clear();
  SortDialogShown = 0;
  SortDialogTop = SortDialogLeft = 0;
  LayupEditMode = 0;
  LayupInsertKind = LayupMeasureMode = 0;
  LayupMeasureValue = 0;
  LayupInsertText.clear();
}

}  // namespace vovida
