// Calls of the plan editing commands up into the shell, as function pointers with empty defaults;
// InstallEditingUpcalls() in program_state.cpp points them at the real functions.
#pragma once
#include <cstdint>

#include "geometry/wall_element_record.h"

namespace vovida::up {

// A character typed into the tool panel's length box (shell/length_entry.h): the key (0 swallows
// it), the value in metres and the result (0 nothing taken, 1 Enter on an empty entry, 2 a value
// taken), with the soft and the hard limit.
inline void (*LineLengthEntryKey)(int16_t& key, float& value, int32_t& result, float soft, float hard) =
    [](int16_t&, float&, int32_t& result, float, float) { result = 0; };
// The running tool's input box: clears (1, 11), shows (10 and above) and focuses (shell/command_ui.h).
inline void (*PrepareToolInput)(int32_t action) = [](int32_t) {};
// The line tool's panel follows its registers (state/line_input_state.h): caption, input box or draw
// button, length options, mode labels, "Schliessen".
inline void (*RefreshLineToolPanel)() = [] {};
// Marking for the member edit window (machines/member_pick.h): mode, row, four values.
inline void (*MemberPickOps)(int32_t mode, int32_t& row, float& a, float& b, float& c, float& d) =
    [](int32_t, int32_t&, float& a, float&, float&, float&) { a = 0; };
// The element utility operations of the main window by OpCode (shell/build_up_layer_ops.h); the
// element mode's commands end with 16, which clears the run-time flag column of the model rows.
inline void (*ElementUtilityOps)() = [] {};
// The member edit window "Bearbeiten" follows the element mode's registers (state/element_mode_state.h).
inline void (*RefreshElementEditWindow)() = [] {};
// The copy dialog "Element kopieren": its height (Text1) and width (Text2) factors as typed (0 when
// not a number), shown at its place, and the library window closed.
inline void (*CopyDialogFactors)(float& height, float& width) = [](float& h, float& w) { h = w = 1; };
inline void (*ShowCopyDialog)() = [] {};
inline void (*UnloadLibraryWindow)() = [] {};
// The new-house wizard's placement at a point (OpArg1, OpArg2), by op.
inline void (*NewHouseWizardOps)(int32_t op) = [](int32_t) {};
// The face-cut tool's panel follows FaceCutPanel (editing/face_ops.h): caption "Fläche schneiden",
// the mode labels "Umriss"/"Loch", the caption label and the button " Andere Fläche".
inline void (*RefreshFaceCutPanel)() = [] {};
// The roof profile's follow-up of a changed roof face, by OpCode with OpArg1 the face's owner
// (roof/profile_support/profile_update.h).
inline void (*RoofProfileUpdateOps)() = [] {};
// A plate face cut by the board object's own cut (OpArg1 = 0 when nothing was cut).
inline void (*CutSurface)() = [] {};
// The polyline editor (machines/polyline_editor.h), by OpCode: the line tool's segment (2), typed
// length (12) and opening (18), the deletion (20) and the move (21) of a stored polyline.
inline void (*PolylineEditorOps)() = [] {};
// The board machining editor's processing from the offset band (machines/board_machining.h, OpCode
// 18) and the board processing file's picked point (machines/pba_steps.h, OpCode 23).
inline void (*BoardProcessingOps)() = [] {};
inline void (*WritePbaFile)() = [] {};
// The processing tool's placement (machines/member_pick.h) and the profile processing of the
// member edit window (machines/profile_processing.h): two result cells, the line tool's four
// values, the event.
inline void (*PlaceProcessing)(float& r1, float& r2, float& a1, float& a2, float& a3, float& a4, int32_t event) =
    [](float&, float&, float&, float&, float&, float&, int32_t) {};
inline void (*ApplyProfileProcessing)(float& r1, float& r2, float& a1, float& a2, float& a3, float& a4,
                                      int32_t event) = [](float&, float&, float&, float&, float&, float&, int32_t) {};
// The element view's content built by the area input (AreaInputOps, OpCode 1, OpArg1 = the
// element's register entry); it sets NewRecordMark.
inline void (*AreaInputOps)() = [] {};
// The panels of an element view being opened: the tool bar's floor-plan button, the storey labels,
// the tool panel hidden, the menu window shown with its storey button, the drawing title
// (ElementViewTitle, editing/drawing_title_ops.h) in the drawing-information window.
inline void (*ShowElementViewPanels)() = [] {};
// The layer window's caption and active drawing layer reset for the new overlay (labelklick 20).
inline void (*ResetDrawingLayerCaption)(int32_t code) = [](int32_t) {};
// The room modules follow a changed floor-plan outline (OpCode 7, OpArg1 = the outline row).
inline void (*RoomModuleOps)() = [] {};

// The tool panel follows FreeDrawingPanelView (editing/free_drawing_panel.h).
inline void (*RefreshFreeDrawingPanel)() = [] {};
// Services of the roof-plan tools the line tool hands its input to (roof/; event or mode as the
// tool's own procedure numbers them, a..d passed through by reference).
inline void (*ChimneyInput)(float& a, float& b, float& c, float& d, int32_t& op) =
    [](float&, float&, float&, float&, int32_t&) {};
// The member input commands (roof/member_input.h) and the roof window trimmer and dormer input
// (roof/roof_window_input.h): four values passed through by reference and the mode or event.
using ToolInput = void (*)(float& a, float& b, float& c, float& d, int32_t mode);
inline ToolInput BeamUnderInput = [](float&, float&, float&, float&, int32_t) {};
inline ToolInput DrawMemberByLength = [](float&, float&, float&, float&, int32_t) {};
inline ToolInput PostInput = [](float&, float&, float&, float&, int32_t) {};
inline ToolInput SetupMemberDrawPanel = [](float&, float&, float&, float&, int32_t) {};
inline ToolInput BuildRoofWindowTrimmer = [](float&, float&, float&, float&, int32_t) {};
inline ToolInput InputDormer = [](float&, float&, float&, float&, int32_t) {};
// The member of the current member tool from the band's four corners (mode 0).
inline void (*MemberFromProfile)(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                 int32_t mode) = [](float, float, float, float, float, float, float, float, int32_t) {};
// The symbol library (print/library_ops.h): event 70 places the chosen library element at (x, y).
inline void (*LibraryOps)(int32_t op, int32_t row, int32_t& priority, float x, float y) =
    [](int32_t, int32_t, int32_t&, float, float) {};
// The element input panel's tool that sets member tops up to the roof (shell, Form1.xtoolnr24):
// event 4 applies it to the chosen members.
inline void (*xtoolnr24)(int32_t event) = [](int32_t) {};
// The members of the element view recomputed after a change (walls/element_members.h).
inline void (*UpdateElementMembers)() = [] {};
// The roof profile follows a profile member removed (mode 2) or changed in the plan
// (roof/profile_support/profile_tool_edit.h).
inline void (*ApplyProfileToolEdit)(int32_t head, float second, float third, int32_t mode) =
    [](int32_t, float, float, int32_t) {};
// The notch marks of a roof profile by OpCode, OpArg1 a row (roof/profile_support/profile_notch_marks.h).
inline void (*ProfileEditRefreshOps)() = [] {};
// The dimension rows resting on a profile rafter after it moved (1), went (2) or was rebuilt (3)
// (roof/profile_tools/rafter_moving.h).
inline void (*Sp_versch)(float pw, float ph, int32_t rafter, int32_t mode) = [](float, float, int32_t, int32_t) {};
// The length-input tools of the line tool's click step 4 (roof/length_tool_router.h): a, b, c, d by
// reference as the event gives them (4: start a, b and end c, d; 7: the row in a; 9: the key in a;
// 10: the point in a, b, which may come back moved).
inline void (*CopyDormer)(float& a, float& b, float& c, float& d, int32_t mode) =
    [](float&, float&, float&, float&, int32_t) {};
// The rafter division with its four values by reference (roof/rafter_division.h): mode 22 refits
// rafter `third` moved by (x, y); fourth comes back 4711 when the division left it alone.
inline void (*DivideRaftersAt)(float& x, float& y, float& third, float& fourth, int32_t mode) =
    [](float&, float&, float&, float& fourth, int32_t) { fourth = 4711; };
// A wall element rebuilt from its record (walls/wall_recompute.h) with no storey chosen.
inline void (*RecomputeWallElement)(WallElementRecord& rec) = [](WallElementRecord&) {};
// The member edit window "Bearbeiten" takes the focus (machines/, while it is shown).
inline void (*FocusElementEditWindow)() = [] {};
// The element joint tool and "Trennen" (roof/joint_input.h), event by reference.
inline void (*JointInput)(float& x, float& y, float& x3, float& y3, int32_t& event) =
    [](float&, float&, float&, float&, int32_t&) {};
// The board division of an element face after its rows changed (operation 6: rows deleted).
inline void (*BoardDivisionEditOps)(int32_t op) = [](int32_t) {};
// Wall creation (walls/wall_creation.h): code, the four corners, entry and wall row; the head
// row comes back in OpCode.
inline void (*CreateWallElement)(double code, double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4, double entry, double wallRow) =
    [](double, double, double, double, double, double, double, double, double, double, double) {};
// True while the tool panel's "Linienzug " box (Form1.chkLinienzug) is ticked.
inline bool (*WallPolylineChecked)() = [] { return false; };
// The floor-plan openings (walls/edit_openings.h): four arguments by reference and the code.
inline void (*EditOpenings)(float& a1, float& a2, float& a3, float& a4, float& code) =
    [](float&, float&, float&, float&, float&) {};
// The dialogs that own a tool's input switch between drawing and moving after FreeClickState: the
// copy dialog (shell/copy_dialog.h), the library dialog (print/library_ops.h), the board machining
// window (machines/board_machining.h) and the processing editor (machines/processing_editor.h).
inline void (*CopyDialogSetZeichen)() = [] {};
inline void (*LibraryDialogSetZeichen)() = [] {};
inline void (*BoardMachiningSetZeichen)() = [] {};
inline void (*ProcessingEditorSetZeichen)() = [] {};

}  // namespace vovida::up
