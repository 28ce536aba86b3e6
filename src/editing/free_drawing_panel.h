// The tool panel of the line tool's drawing tools besides plain lines (rectangles, chimney, posts,
// the sloping drilling, circles, curves, the section line, the general element, the library, the
// copy, the new house, the processing tools): FreeDrawingPanel sets the panel up and routes the
// line tool's further events of the chimney, post, section, processing and element tools to the
// procedures that do the work. It draws nothing in the plan.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// What the tool panel (Form1) shows for these tools; the shell shows it (up::RefreshFreeDrawingPanel).
// The value labels' texts are LineValueLabelA (Bz4, the long side or the section depth) and
// LineValueLabelB (Bz3, the short side), state/line_input_state.h.
struct FreeDrawingPanelState {
  std::string Caption;                     // the panel's caption
  std::string CaptionLabel;                // Bezeichnung29
  bool CaptionLabelShown = false;
  bool LengthInputShown = true;            // Bezeichnung25, Text1(0) and cmdMess
  bool DrawButtonShown = false;            // befehl2, shown and focused
  int32_t DrawButtonLeft = 0;              // twips; 0 keeps its place
  bool TurnButtonShown = true;             // Befehl18 "Um 180° drehen"
  bool ElementPictureShown = false;        // stab_bild, set up for kind 10
  bool LongLabelShown = false, ShortLabelShown = false;  // Bz4(0), Bz3(0), framed
  // 1 the circle samples and menu, 2 the curve's; 0 none (Picture3, lblFarbe, lblStrichst, Bild5).
  int32_t SamplePanel = 0;
  int32_t SampleColour = 0, SampleWidth = 1;  // QB colour and width step 1..3 of the sample lines
  int32_t SampleBackColour = 7;            // QB colour of the sample's filled box
  std::vector<std::string> MenuLabels;     // lblMenu2.. in order
  int32_t MenuSelected = 0;                // 1-based entry of MenuLabels shown white on QB colour 3
  std::array<std::string, 4> ValueLabels;  // lblKreis(0..3): radius, start, end, sides
  std::array<bool, 4> ValueLabelShown{};
  bool PolylineBoxShown = false;           // chkFortmass "Als Linienzug"
  bool PolylineBoxValue = false;
  int32_t PanelHeight = 0, Picture1Top = 0;  // twips; 0 keeps them
  bool HideChimneyPanel = false;           // Picture2 is hidden at the next refresh (then cleared)
  bool LengthOptionsHidden = false;        // Option1..Option3 hidden
  std::string Hint;                        // the hint line, when the set-up gave one
};
inline FreeDrawingPanelState FreeDrawingPanelView;


// a1..a4 pass through to the tool procedures; for tool 201 at set-up a1 is the short side, a2 the
// long side and (a3, a4) the insertion point; for event 7 a1 is the picked record and a2 receives 1.
// Events: 1 set-up, 4 take, 7 a line picked, 9 draw/move toggled, 10 a point picked, 11 Enter on an
// empty entry, 12 a direction from the magnifier, 13 moved to the end point, 15 a free point.
void FreeDrawingPanel(float& a1, float& a2, float& a3, float& a4, int32_t event);

void ResetFreeDrawingPanelState();

}  // namespace vovida
