// The main tool bar, the floor-plan tool menu, the hint line and the end of a command: what the
// running command asks of the main window and the tool panel.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// Draws the icon of button i (0..12) of the main tool bar.
void DrawToolbarIcon(int32_t i);
// Shows button n of the main tool bar pressed: the button pressed before is raised again, and n
// (above 1) becomes ActiveToolButton.
void PressToolbarButton(int32_t n);
// Paints button n of the main tool bar raised, or pressed (0 to 12 and 26 to 28 filled in the
// highlight colour).
void DrawToolbarButtonUp(int32_t n);
void DrawToolbarButtonDown(int32_t n);
// Hides the tool panel with its pictures Picture1 and Bild5.
void HideToolPanel();
// Shows three texts, joined by two blanks, in the hint line of the active drawing window: colour
// mode 1175 white on red, 1176 red text, any other value black text.
void ShowHint(const std::string& a, const std::string& b, const std::string& c, int32_t colourMode);
// Ends whatever the previous command left behind (its dialogs, tool-panel controls, markers and
// registers) and shows or hides the tool panel by WindowMode, which it leaves as it found it;
// closes the edit step unless KeepEditStepOpen or SuppressCheckpoint is set.
void ResetCommand();
// Clears (1, 11), shows (10 and above) and focuses (all but 255) the input box of the running tool.
void PrepareToolInput(int32_t action);

}  // namespace vovida

namespace vovida {

// Ends the running sub-command: leaves an open 3D view for the floor plan, clears the tool
// registers and the hint line (in colour mode `mode`); with 0 in the floor plan it repaints the
// floor-plan tool menu and resets the plan tool.
void ReturnToFloorPlan(int32_t mode);
// Switches the drawing window to the floor plan (overlay 2) and redraws it.
void ShowFloorPlan(int32_t mode);
// The current view is a roof profile (the row two before its member chain's tail is a profile
// mark), or the work overlay holds a dormer profile while a dormer is being entered.
bool InRoofProfileView();
// The current view is a wall element view (kind 249 eleven rows after its member chain's tail).
bool InWallElementView();
// The ShowFloorPlan mode for leaving the current view: 0 from a roof profile, 4 otherwise. An
// unfinished dormer input is finished, or dropped after the user's OK; -1 when the user keeps it.
int32_t FloorPlanReturnMode();

}  // namespace vovida
