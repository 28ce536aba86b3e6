// The steps of the plan line tool shared by its files (editing/line_tool.cpp: set-up, direction
// and keys; line_take.cpp: taking a length, extending to a line, closing the chain, value prompts;
// line_second_point.cpp: the second-point input and the band between two points).
#pragma once
#include <cstdint>
#include <string>

namespace vovida::line_tool {

// The next line begins a new chain (a new start point was set).
inline bool ChainStartPending = false;
// The panel's free-point box "frei(f)".
inline bool FreePointChosen = false;
// Characters stand in the length box since the last take.
inline bool LengthTextTyped = false;
// Where the band's offset edge meets the line picked to extend a member to (step 1).
inline float OffsetMeetX = 0, OffsetMeetY = 0;

bool OverlayHasMemberRows();
void ScreenStart(float& sx, float& sy);
void UpdateScreenStart();
float CurrentDirection();
void SetBothDirections(float a);
bool IsParallelToToolAngle(double a);
// After a line: at right angles to ToolAngle after a line along it, else along ToolAngle.
void ResetDirectionAfterLine(double used);
// The floor-plan openings (up::EditOpenings) with the four values and the code, OpArg19 = 0.
void ToEditOpenings(float a1, float a2, float a3, float a4, int32_t code);
// The dialog that owns the running tool's input switches between drawing and moving: the library
// (228), the copy dialog (229), the board machining window (127), the processing editor (235, 236
// while WorkFlag1 is set).
void OwnerSetZeichen();
// The length-input tool of click step 4 (the router up::CopyDormer) with event `mode`; the four
// values go by reference, so a tool may hand a point back.
void ToLengthToolRef(int32_t mode, float& a, float& b, float& c, float& d);
inline void ToLengthTool(int32_t mode, float a = 0, float b = 0, float c = 0, float d = 0) {
  ToLengthToolRef(mode, a, b, c, d);
}
// FreeDrawingPanel with the event and four values (by value; the panel's results are not read).
void Panel(int32_t event, float a1 = 0, float a2 = 0, float a3 = 0, float a4 = 0);
void ShowLengthBox();
void ShowDrawButton();
void LengthHint();
void ShowDirectionMarkers();
inline bool LengthBoxEmpty() { return !LengthTextTyped; }
double UnitFactorForKeys();

// The take: request 1 the length in InputValue, 2 a length found by a picked line whose meeting
// point (ix, iy) becomes the end point; record the picked line (or 0).
void TakeLength(int32_t request, double ix, double iy, int32_t record);
void ExtendToLine(int32_t record, float x, float y, float modelX, float modelY);
void CloseChain();
void ValuePrompt(int32_t event);

// The second-point input.
void BeginSecondPoint();
void SecondPointMode(int32_t event, float x, float y, int32_t key, int32_t pick, float modelX, float modelY);
void TrimTargetPick(int32_t record, int32_t pick, float modelX, float modelY);
void TrimToPoint(double sx, double sy, double ex, double ey);
// A pick while the trim's start point is set (step 3): a roof face, the face or plane of the trim
// panel's target for members, or a point; false when the pick is a target line (extended to).
bool TrimToTarget(int32_t record, int32_t pick, float modelX, float modelY);

// The roof-plan tools' hand-over (editing/line_roof_face.cpp): a roof face picked (event 30), the
// button "Um 180° drehen" (event 71) and the rafter length choice (LineInputMode 11); each of the
// first two returns true when the call ends there. A new base angle in the rafter division: false
// when it is refused (at right angles to the face or along its rafters), else the sloped rafter.
bool RoofFacePicked();
bool TurnButton();
void RafterLengthChoice(int32_t event, int32_t record, int32_t pick);
bool SlopedRafterAngleAccepted();

}  // namespace vovida::line_tool
