// Command state: which command receives the drawing windows' events, the running tool and its
// click step, the storey and plan mode shown, and the tool-bar and hint-line requests that the
// model code makes of the main window and the tool panel. The tool-bar and hint-line calls
// themselves are shell/command_ui.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

inline int32_t WindowMode = 0;    // which command receives the drawing windows' mouse events
inline int32_t CurrentTool = 0;   // the running interactive command (0 = none)
inline int32_t ToolStep = 0;      // its click step
inline int32_t RoofPlanTool = 0;  // the floor-plan tool menu's tool
inline int32_t CurrentStorey = 1; // 1 ground floor, 2 and up the upper storeys, 9 the roof storey
inline int32_t PlanMode = 1;      // what the drawing windows show (1 the floor plan, 20/40/50 element views, ...)
inline int32_t HelpContext = 0;   // help topic number of the active command
inline int32_t WindowTypeSubCode = 0;  // type sub-code of the active drawing window
inline float SnapX = -10001.0f, SnapY = 0.0f;        // last snap or pick point (-10001 = none)
inline float LineToolStartX = 0.0f, LineToolStartY = 0.0f;  // start of the plan line tool's line
inline int32_t SelectedCoveringLayer = 0;  // covering layer chosen in the element views
inline int32_t ElementTextCount = 0;       // number of element texts of the current element view
inline int32_t FaceHoleMode = 0;           // 1 while roof-face holes are drawn with the plan tools
inline int32_t ToolbarButtonUnderMouse = 0;  // button of the main tool bar under the mouse

// Requests made of the tool panel, the tool bar and the hint line, in order, for the windows to
// act on (one text per request, e.g. "DrawToolbarIcon 2").
inline std::vector<std::string> CommandStateRequests;


void ResetCommandState();

}  // namespace vovida
