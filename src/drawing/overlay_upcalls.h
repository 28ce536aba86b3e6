// What the figures over the plan (markers, cursor symbols, aids, fills) ask of the tool panel, the
// tools and the dialogs above the drawing layer. Filled at start-up like drawing/upcalls.h; an
// uninstalled seam does nothing and returns its empty value.
#pragma once
#include <cstdint>
#include <string>

#include "geometry/upcalls.h"

namespace vovida::platform {
class PictureBox;
}

namespace vovida::up {

// shell/tool_panel.h: the tool panel's picture `Form1.Picture1` (nullptr when the panel is not
// loaded); the angle dial, the compass and the magnifier draw on it.
inline platform::PictureBox* (*ToolPanelPicture)() = [] { return static_cast<platform::PictureBox*>(nullptr); };
// shell/tool_panel.h: hides the label `Form1.Bz1`(0) that the angle dial covers.
inline void (*HideToolPanelDialLabel)() = [] {};

// shell/tool_panel.h: the mouse pointer of the tool panel (11 hourglass, 0 default).
inline void (*SetToolPanelPointer)(int16_t pointer) = [](int16_t) {};
// print/: redraws the pattern preview of the hatch dialog when it is shown.
inline void (*RedrawHatchPreview)() = [] {};
// roof/: RoofFaceOps by OpCode is declared with the member geometry's seams (geometry/upcalls.h).

// roof/: RoofLayerStackOps by OpCode (7: is row OpArg1 part of a roof covering layer; OpArg2 = 1,
// OpArg3 its marker text row, OpArg4 its slot in RoofLayerVisible).
inline void (*RoofLayerStackOps)() = [] {};

// shell/tool_panel.h: the distance text of `Form1.cmbSpar` while the box "Abstand"
// (`Form1.chkSpar`) is ticked, else nothing; and the caption of `Form1.Bezeichnung29`.
inline bool (*ToolPanelDistance)(std::string& text) = [](std::string&) { return false; };
inline std::string (*ToolPanelCaption29)() = [] { return std::string(); };

// editing/: the drawing-title operations by OpCode (6: the info block's width into OpArg1 and its
// height, negative, into OpArg2; both 0 when the print dialog's "Info" is not ticked).
inline void (*DrawingTitleOps)() = [] {};
// shell/window_switch.h: fensterwechsel2, the model context of a drawing-window slot made current
// without the user interface and without a redraw.
inline void (*SwitchWindowContext)(int32_t slot) = [](int32_t) {};

// print/: the previews of the text dialog (`frmText.txt_zeigen`) and of the table dialog
// (`frmListe.liste_zeigen`) at the snap point.
inline void (*ShowTextPreview)() = [] {};
inline void (*ShowTablePreview)() = [] {};

// The routines that answer the preview query of the cursor symbols (each tool's own event 301,
// 302 or 17 as drawing/cursor_symbols.cpp calls it); the registers are set by the asker.
enum PreviewRoutine : int32_t {
  PreviewDivideRafters = 1, PreviewBuildRoofWindowTrimmer, PreviewDrawMemberByLength, PreviewBeamUnderInput,
  PreviewChimneyInput, PreviewPostInput, PreviewEditOpenings, PreviewWritePbaFile, PreviewDimensionInputOps,
  PreviewSectionViewOps, PreviewToolPanelMemberType, PreviewBoardProcessingOps, PreviewLibraryOps,
  PreviewCopyMarkedElements, PreviewNewHouseWizardOps, PreviewPlaceProcessing, PreviewApplyProfileProcessing,
};
// routine, event number (301, 302 or 17), cursor x and y in twips.
inline void (*PreviewQuery)(int32_t routine, int32_t event, float x, float y) = [](int32_t, int32_t, float, float) {};

}  // namespace vovida::up
