// What the drawing windows ask of the commands and windows above them: the running command's
// handling of a mouse or key event (by window mode), and the few steps of a click that reach the
// tool panel, the menu window, the main window or a dialog. Filled at start-up like
// model/upcalls.h; an uninstalled seam does nothing.
#pragma once
#include <cstdint>
#include <string>

#include "geometry/upcalls.h"

namespace vovida {

// What a drawing-window event hands to the command that owns the window mode. Which receiver
// takes it and which of the values it gets is the window-mode table's (shell/window_mode_dispatch).
enum class ToolPhase : int8_t {
  Press,        // a press (the commands of modes 2, 3, 4)
  Move,         // a move with no button held
  Release,      // the mode step of a release
  Click,        // the click that the common handling resolved (event 10 and its kin)
  EmptyClick,   // a click on empty plan in the modes that take one
  DoubleClick,  // the double-click's event 24 (modes 5, 20)
  KeyPress,     // a character typed in the drawing window
  AnglePicked,  // the angle of a picked row was taken into ToolAngle
  FaceHover,    // the pointer stays on the roof face already found (event 6)
  Preview,      // the OpenGL window's display asks the command to draw its preview again
};

struct ToolHandOver {
  int32_t Mode = 0;    // WindowMode when handed over
  int32_t Event = 0;   // the event number of the drawing windows (ToolEventNumber)
  float X = 0, Y = 0;  // the pointer in twips (the snapped position for a click); tools may change them
  int32_t Record = 0;        // the picked row
  int32_t CallerRecord = 0;  // the row the caller identified itself
  int32_t Priority = 0;      // PickPriority; tools may change it
  float PX = 0, PY = 0;      // P: the picked point (0, 0 after a line hit)
  float FX = 0, FY = 0;      // F: the plan point of the snapped position
  float F2X = 0, F2Y = 0;    // F2: F after a line hit, P otherwise
  float CX = 0, CY = 0;      // C: the plan point of the click before the pick
  float Extra = 0, ValueA = 0, ValueB = 0, Angle = 0;
  int16_t Key = 0;  // the character of a key press
};

}  // namespace vovida

namespace vovida::up {

// The window-mode table: the receiver of each mode takes the hand-over.
// The automatic dimension chains of the current element view regenerated from two reference
// heights (editing/element_dimensions.h); walls and roof tools call it.
inline void (*RegenerateElementDimensions)(float& y1, float& y2) = [](float&, float&) {};
// The layer selector of the roof-profile panel and the standing members of the current element
// view (editing/current_wall_record.h, by OpCode): operation 2 at the start of the layer-stack
// tool, operation 3 (OpArg1 = 1 and the members' x range in OpPoint1X, OpPoint2X) for the wall
// element view.
inline void (*CurrentWallRecordOps)() = [] {};
inline void (*DispatchToWindowMode)(ToolPhase phase, ToolHandOver& h) = [](ToolPhase, ToolHandOver&) {};

// editing/line_tool.h: event 1 press, 2 move, 3 release, 10 pick (model point in modelX, modelY), ...
inline void (*HandleLineTool)(int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick,
                              int32_t setUp, float modelX, float modelY) =
    [](int32_t, float, float, int32_t, int32_t, int32_t, int32_t, float, float) {};

// print/print_stroke_number.h: a dimension number on the printer object as line strokes.
inline void (*PrintStrokeNumber)(float x, float y, float angle, float value, int32_t mode, int32_t colour) =
    [](float, float, float, float, int32_t, int32_t) {};
// NameListOps (shell/name_list_ops.h) is declared once, in geometry/upcalls.h.
// editing: the running tool's transient graphics over the plan (markers, rubber lines, previews).
inline void (*RedrawMeasureOverlay)() = [] {};
// The OpenGL drawing window: renders its display lists, swaps and draws the transient graphics;
// false when there is none.
inline bool (*DisplayGlDrawing)() = [] { return false; };
// Gives the OpenGL drawing window the focus when it is visible.
inline void (*FocusGlDrawing)() = [] {};

// print: the list block of a kind-254 row at a device point (mode 25 printed page, 0 window).
inline void (*PrintListRows)(int32_t row, float x, float y, int32_t mode) = [](int32_t, float, float, int32_t) {};
// print: the table object of the row in OpCode (kind 281), mode in OpArg1.
inline void (*DrawTableObject)() = [] {};
// print: the placeholder texts of legends (operation 5 on RecordText, see LegendTextOps).
inline void (*LegendTextOps)() = [] {};
// The tool panel's box "frei(f)": true when it was ticked (a free point for one click); the seam
// unticks it and its twin box of the window that owns the running command.
inline bool (*TakeFreePointBox)() = [] { return false; };
// The main window's "?" toggle is on: an ambiguous click offers the candidate dialog.
inline bool (*PickQueryActive)() = [] { return false; };
// Opens the pick candidate dialog for the candidates of the last pick.
inline void (*ShowPickCandidates)() = [] {};
// Opens the view of a profile mark (3), element or wall mark or member link (5, 105) that was
// clicked; true when the click ends there (the view opened, or the work window took it).
inline bool (*OpenViewFromMark)(int32_t event, int32_t record, int32_t& priority, float x, float y) =
    [](int32_t, int32_t, int32_t&, float, float) { return false; };
// The angle dialog closes after an angle was picked; the zero-point pick places the zero point.
inline void (*CloseAngleDialog)() = [] {};
inline void (*PlaceZeroPoint)(float x, float y) = [](float, float) {};
// The measuring panel's label " Bemassen" is on cyan (the dimensioning item is chosen).
inline bool (*DimensioningChosen)() = [] { return false; };
// The element input panel takes a click in window mode 0 (the member input's height pick).
inline void (*ElementPanelClick)() = [] {};
// The menu window's tool tip and the tool panel's tool-tip timer are withdrawn.
inline void (*WithdrawToolTip)() = [] {};
// The tool panel's measuring item n (lblMenu1 to lblMenu6) is the chosen one: on cyan for the
// items 2 and 3, white text for the items 4 and 6.
inline bool (*MeasureMenuItemChosen)(int32_t item) = [](int32_t) { return false; };
// The tool panel's roof-profile picture Bild8 is shown; the roof-profile menu is painted again.
inline bool (*ProfilePanelShown)() = [] { return false; };
inline void (*RepaintProfileMenu)(int32_t mode) = [](int32_t) {};
// The wall tool panel's label Bezeichnung55 shows " Ausschnitt " on cyan (the cut-out step).
inline bool (*WallCutoutActive)() = [] { return false; };
// The placement clicks of the text (26), table (49) and import-frame (55) modes; false when the
// release ends there.
inline bool (*PlacementClick)(int32_t mode, float x, float y) = [](int32_t, float, float) { return true; };
// A double-click on a row: the element mode starts on it, or in an element view the wall tool of
// the clicked wall element opens (row 0 and head 0 for a double-click on nothing).
inline void (*DoubleClickElement)(int32_t row, int32_t head, int32_t priority, float px, float py) =
    [](int32_t, int32_t, int32_t, float, float) {};
// The library window Form14 is shown (the right button in the symbol library mode).
inline void (*ShowLibraryWindow)() = [] {};
// Shortcut keys of the drawing windows go to the shortcut dispatcher.
inline void (*ShortcutKey)(int16_t keyCode, int16_t shift) = [](int16_t, int16_t) {};
// The full switch of the model context to the active slot (Zeichnung1.fensterwechsel).
inline void (*SwitchToActiveWindow)() = [] {};
// The print dialog's box "Rahmen" shows the frame setting of the window on the print sheet.
inline void (*PrintFrameBoxTicked)(bool ticked) = [](bool) {};
// The profile marks of the floor plan are drawn again (after a repaint).
inline void (*DrawProfileMarksNow)() = [] {};
// Returns to the floor plan (ReturnToFloorPlan); ResetCommand and ShowHint are model/upcalls.h.
inline void (*ReturnToFloorPlan)(int32_t mode) = [](int32_t) {};
// Shows the current storey's records (the storey filter of the main window, MDIForm1.eg_klick).
inline void (*ShowStoreyRecords)(int16_t mode) = [](int16_t) {};
// The panels around the 3D work view being opened: 1 the tool panel's caption and the tool bar's
// floor-plan button; 2 the drawing-information title, and the main window's size (twips) into
// width and height; 3 the mode menu panel shown.
inline void (*WorkViewPanels)(int32_t step, float& width, float& height) = [](int32_t, float&, float&) {};
// The records drawn in the work window stored as the vario symbol ("Symbol Ok"), the library
// window's "Zeichnen" button hidden.
inline void (*StoreVarioSymbol)() = [] {};
// The steel-part window shown docked at (left, top) with its width and height in twips.
inline void (*ShowSteelPartWindow)(float left, float top, float width, float height) = [](float, float, float, float) {};

// drawing windows: stroke text drawn with the line operation of the OpenGL window's form.
inline void (*GlFormStrokeText)(float x, float y, float angle, float height, int32_t italic, int32_t bold,
                                int32_t mark, int32_t colour, const std::string& text) =
    [](float, float, float, float, int32_t, int32_t, int32_t, int32_t, const std::string&) {};

// editing: the face operations (22: the section catalogue value of two sizes into OpArg3).
inline void (*FaceOps)(int32_t op) = [](int32_t) {};

// print: the printer margins (mm) of the active printer profile, portrait or landscape.
inline void (*PrinterMargins)(bool portrait, double& left, double& right, double& top, double& bottom) =
    [](bool, double&, double&, double&, double&) {};
// machines: a board object of the outside component from the current board settings.
inline void (*CreateBoardObjectFromSettings)() = [] {};
// shell: the tool panel's label lblMenu(k + 1) of the circle tool shows white text.
inline bool (*CircleLabelWhite)(int32_t k) = [](int32_t) { return false; };
// shell: the numeric input window frmInput is unloaded.
inline void (*UnloadInputWindow)() = [] {};
// shell: the tool panel's length entry comes back after a circle shape (the line tool's free mode
// cleared, the length box, "M" and "Länge " shown, the three length options for a sloped tool).
inline void (*RestoreLengthEntry)() = [] {};

// walls: the roof-plan tools 26 (ceiling) and 27 (roof element) open the ceiling dialog.
inline void (*ShowCeilingDialog)() = [] {};
// machines: the drawing-information window shown (a sketch was drawn into the work overlay).
inline void (*ShowDrawingInfoWindow)() = [] {};
// machines: the list window's machine button opens the machine transfer window for the list.
inline void (*OpenMachineTransferForList)() = [] {};

}  // namespace vovida::up
