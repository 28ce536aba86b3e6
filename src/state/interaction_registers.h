// Registers of the running command that the drawing windows, the tool panel and the menu window
// read and the tools set: which tool of each menu runs, the tool panel's state, and the few
// switches by which a tool asks the windows for more (the roof face under the pointer, a click
// mode of the print sheet). Each tool that sets one says what it means for it.
#pragma once
#include <array>
#include <cstdint>

#include "state/member_cut_state.h"
#include "state/project_state.h"

namespace vovida {

// The roof-profile tool (profile menu items and buttons).
inline int32_t ProfileTool = 0;
// The wall tool (wall menu items), the step of the wall panel and its element flag.
inline int32_t WallToolState = 0;
inline int32_t WallPanelStep = 0;
inline int32_t WallFlag = 0;
inline int32_t WallLoopIndex = 0;
// The chimney, trimmer and post input's type; 0 none, 99 switches the profile-mark handle off.
inline int32_t ChimneyType = 0;
// 1 while the numeric entry window frmInput is open.
inline int32_t InputDialogOpen = 0;
// 100 while a value is being typed into the tool panel's entry field.
inline int32_t ToolInputState = 0;
// Values a tool leaves for the next step (the hip and valley tool reads the pointer from
// MachValueA and RoofValueF).
inline float MachValueA = 0, MachValueB = 0;
// 1 while the running command wants the roof face under the pointer.
inline int32_t TrackMouseMove = 0;
// 1 after a redraw in the zoomed fill drawing.
inline int32_t ZoomedFillMode = 0;
// -1 while Ctrl is down in the element mode.
inline int32_t CtrlKeyDown = 0;
// Shared flags of the element mode and the processing tools.
inline int32_t WorkFlag1 = 0;
// 1 while the redraw runs; 1 keeps the paint overlay from drawing.
inline int32_t RedrawInProgress = 0;
// 1 while the measuring preview is on the screen.
inline int32_t MeasurePreviewShown = 0;

// The line tool's typed values (directions in degrees) and its offset-line switch; the widths that
// the running tool's outline is drawn with.
inline std::array<float, 21> DimensionValues{};
inline int32_t OffsetLineActive = 0;
inline float ProfileWidth = 0, PbaBoardWidth = 0, TextFieldHeight = 0, MemberDrawWidth = 0;
inline int32_t ElementInputKind = 0;

// While -1 a window's Load returns at once (code that unloads windows by reference sets it).
inline int32_t DialogOpenFlag = 0;
// The element's type 1 (set when an element view opens).
inline int32_t ElementTypeOne = 0;
// The numeric entry of the tool panel: the box in use (0 to 5), 0 nothing typed / 1 typed / 3 clear
// at the next key, the last accepted value in metres, a plain number (no unit), the last result
// (0 nothing taken, 1 Enter on an empty entry, 2 a value taken).
inline int32_t ActiveInputIndex = 0;
inline int32_t NumericEntryState = 0;
inline float InputValue = 0;
inline int32_t PlainNumberEntry = 0;
inline int32_t LengthEntryResult = 0;
// While 1 the command reset does not close the edit step.
inline int32_t KeepEditStepOpen = 0;
// The stop register of long operations (the dormer input, the machine file writers): while it is
// not 0 they write and change nothing more.
inline int32_t CancelFlag = 0;
// The measured length of the measuring tool.
inline float DimensionValue = 0;
// 1 while the post and chimney panel takes the typed keys.
inline int32_t PostChimneyInputActive = 0;
// The points of a leader or path being entered.
inline int32_t PathPointCount = 0;

inline void ResetInteractionRegisters() {
  DialogOpenFlag = ElementTypeOne = 0;
  ActiveInputIndex = NumericEntryState = PlainNumberEntry = LengthEntryResult = PathPointCount = PostChimneyInputActive = 0;
  KeepEditStepOpen = CancelFlag = 0;
  DimensionValue = 0;
  InputValue = 0;
  DimensionValues.fill(0);
  OffsetLineActive = 0;
  ProfileWidth = PbaBoardWidth = TextFieldHeight = MemberDrawWidth = 0;
  ElementInputKind = 0;
  ProfileTool = WallToolState = WallPanelStep = WallFlag = WallLoopIndex = 0;
  MemberCutState = ChimneyType = InputDialogOpen = ToolInputState = 0;
  MachValueA = MachValueB = 0;
  TrackMouseMove = ZoomedFillMode = CtrlKeyDown = WorkFlag1 = 0;
  RedrawInProgress = MeasurePreviewShown = 0;
}

}  // namespace vovida
