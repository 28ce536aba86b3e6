// The main window's element-row and name-list dispatcher.
#pragma once

namespace vovida {

// By operation code in OpCode:
//   2   the members in the band of a key member (FindMembersInBand, member_band_search.h).
//   3   reads the three user name lists of the master-data folder into UiText (cutting classes,
//       packages, verge lines) and refreshes CuttingClassMasterNames (ReadUserNameLists).
//   6   OpArg1 = an element head row: removes the rows that depend on it (saved for undo first).
//   7   OpArg1 = a head row: removes the marker rows of kinds 112 and 113 it owns.
//   9   OpArg1 = an element head row: hides the rows that depend on it.
//   10  repaints the tool buttons of the main tool bar; OpArg1 (above 0) the button shown active,
//       which becomes ActiveToolButton.
//   12  adapts the drawing scale N in OpArg3 to the view's extent in OpArg2 against the reference
//       length in OpArg1 (AdaptDrawingScale).
//   18  OpArg1 = the element head row: the current element's build-up from its rows into
//       BuildUpOffsets (thicknesses, running sums, layer names and codes), BuildUpLayerName,
//       BuildUpCoreName/Code, CurrentBuildUpElement and ElementTextCount
//       (LoadCurrentElementBuildUp).
//   20  OpArg1 = a wall element's head row: its running layer offsets into LayerOffsetsAlt.
//   5   OpArg1 = an element's overlay: the layer names of its legend into NameList 1 to 11 and
//       their codes into PointBuffer.Attr5 1 to 11, by legend slot (ReadLegendLabels).
//   13, 14, 15, 16, 116  the member boxes and the member display of the element views
//       (element_member_display.h).
// Any other code does nothing.
void NameListOps();
void AdaptDrawingScale();
void LoadCurrentElementBuildUp();
void ComputeLayerOffsetsAlt();
void ReadLegendLabels();

}  // namespace vovida
