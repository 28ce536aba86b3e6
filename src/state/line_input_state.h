// The shared registers of the plan line tool and of the commands that feed it: the current mode
// (draw or move), the last measured value, the start point of the last line, the sides of the
// drawn rectangles, and the tool panel's choices the line tool reads (length options, connect mode,
// the "Schliessen" button). The line tool (editing/line_tool.h) owns their meaning; the tool panel
// shows them and writes the choices a user makes.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// 1 draw mode ("Zeichnen"), 0 move mode ("Verschieben"): selects DimensionValues (1) or (0).
inline int32_t FreeClickState = 1;
// The line tool's input state: 1 click input (after the set-up); 7 a length option is offered to a
// tool that runs under the line tool (the roof-face rafter tool); above 3 while the rafter length
// options are offered. The line tool resets it.
inline int32_t LineToolInputState = 0;
// The last value the measuring tool took (metres); key M and command 16 hand it to the line tool.
inline float MeasuredValue = 0;
// Start point of the line appended last.
inline float PreviousPointX = 0, PreviousPointY = 0;
// 1 while the first-point marker is shown.
inline int32_t FirstPointMarked = 0;
// The long and the short side of the rectangles of the free-drawing shapes (metres).
inline float RectangleLongSide = 0, RectangleShortSide = 0;
// 2 while the outside component's 3D work window is the input window.
inline int32_t View3DState = 0;
// The value a line drawn under the symbol menu carries in Param (cleared before each line).
inline int32_t SymbolLineFlag = 0;
// The height of the point picked in an elevation or section view.
inline float PickedZ = 0;

// The tool panel's choices read by the line tool:
// length option of the next line: 1 "Waagrechtlänge", 2 "Senkrechtlänge", 3 "Neigungslänge".
inline int32_t LineLengthOption = 3;
inline bool LineLengthOptionsShown = false;
// The selected mode label: 0 " Länge eingeben", 1 " 2 Punkte verbinden", 2 " Punkte verbinden".
inline int32_t LineConnectMode = 0;
inline bool LineConnectLabelsShown = false;
// The button "Schliessen" (close the chain) is offered.
inline bool LineCloseButtonShown = false;
// The line tool's draw button (true) or its length input box (false) is the panel's input.
inline bool LineDrawButtonShown = false;
// The texts of the value labels: the long side or section depth (Bz4), the short side, sheathing
// thickness or clearance (Bz3).
inline std::string LineValueLabelA, LineValueLabelB;
// The band's distance option "Abstand" and its distance (metres).
inline bool BandDistanceOn = false;
inline float BandDistance = 0;
// 1 while the band tool waits for its second point.
inline int32_t BandInputActive = 0;

// The curve tool "Bezier Linie": 1 "Linie", 2 "Linienzug", 3 "Punkte verschieben"; its line width
// step (1 to 3) and QB colour.
inline int32_t BezierToolMode = 0, BezierLineWidth = 1, BezierColour = 0;

inline void ResetLineInputState() {
  FreeClickState = 1;
  MeasuredValue = 0;
  PreviousPointX = PreviousPointY = 0;
  FirstPointMarked = 0;
  RectangleLongSide = RectangleShortSide = 0;
  View3DState = 0;
  SymbolLineFlag = 0;
  PickedZ = 0;
  LineLengthOption = 3;
  LineLengthOptionsShown = false;
  LineConnectMode = 0;
  LineConnectLabelsShown = false;
  LineCloseButtonShown = false;
  LineDrawButtonShown = false;
  LineValueLabelA.clear();
  LineValueLabelB.clear();
  BandDistanceOn = false;
  BandDistance = 0;
  BandInputActive = 0;
  BezierToolMode = 0, BezierLineWidth = 1, BezierColour = 0;
}

}  // namespace vovida
