// The parameter sketch of the roof-profile tools on the tool panel's profile page (Bild8): a fixed
// schematic picture of the member a tool builds, with the choice markers by which the user picks
// the tool's options. A sketch point (x, y) lies at picture point (1700 + x * ProfileSide, y),
// in twips with y growing downward. The marker points are stored as the options' label points, so
// they are part of the saved tool state.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// Draws the sketch of the tool in ProfileTool. Mode 1 the whole picture into the persistent image;
// 2 the choice markers of the current step; 3 tests the click in SketchClickX/Y against the same
// markers and records the hit; 0 (and any other value below 4) only the lines tied to no mode.
// Modes 4 and up do nothing.
void DrawProfileToolSketch(int16_t mode);

// One line of the sketch in palette colour `colour`, and one in the picture's pen.
void SketchColouredLine(float x1, float y1, float x2, float y2, int16_t colour);
void SketchPenLine(float x1, float y1, float x2, float y2);

// The tool entry of profile tool state 26: shows the profile combo when the tool has just been
// chosen (SelectedIndex -1).
void ShowProfileCombo(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b);

// The sketch primitives, each in sketch points and drawn only in the modes given.
// The mark of a set value between two points: grey circles of radius 40 at both and a grey line
// between them (every mode).
void SketchPointMarks(float x1, float y1, float x2, float y2);
// A box outline (mode 1 only), the same dash-dot-dot (mode 1 only), a closed four-point outline
// (mode 1 only).
void xtools13(float xa, float xb, float ya, float yb, int16_t mode);
void xtools6(float xa, float xb, float ya, float yb, int16_t mode);
void xtools5(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int16_t mode);
// A dark grey dash-dot-dot line and a red dotted vertical axis (every mode).
void xtools8(float x1, float y1, float x2, float y2);
void xtools11(float x, float y1, float y2);
// A member box (mode 1) with a point marker at its corner (xb, ya) (modes 2 and 3).
void xtools10(float xa, float xb, float ya, float yb, int16_t mode, int32_t choice, const std::string& caption1,
              const std::string& caption2);
// A choice marker of kind 1 (point), 2 (side leader), 3 (low arrow), 4 (pitch angle) or 5 (level
// line): mode 2 draws it, mode 3 tests the stored click and records a hit as the option of slot
// CurrentOptionSlot.
void xtools7(float x, float y, int16_t mode, int32_t choice, const std::string& caption1, const std::string& caption2,
             int32_t kind);
// The segment marker between two points, likewise.
void xtools71(float x1, float y1, float x2, float y2, int16_t mode, int32_t choice, const std::string& caption1,
              const std::string& caption2);

// The legend of the layer tool's rows (OpCode 1, OpArg1 = the sketch mode). It belongs to the layer
// tool's panel, which is not built yet: it draws nothing and counts its calls.
void DrawRoofProfileLayerLegend();
inline int32_t LayerLegendCalls = 0;

}  // namespace vovida
