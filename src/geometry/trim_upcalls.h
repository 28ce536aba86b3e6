// What the trims ask of the areas above member geometry: the trim panel of the tool window shows
// the distance and slope texts, and the roof faces of the profile marks are laid out again after
// a command moved a roof face. Filled at start-up (InstallTrimUpcalls in program_state.cpp).
#pragma once
#include <cstdint>
#include <string>

namespace vovida::up {

// shell/tool_panel.h: Form1.lblFarbe and Form1.lblStrichst get the texts and are made visible;
// Form1.chkFortmass shows "Beide als Eck".
inline void (*ShowTrimPanelLabels)(const std::string& distance, const std::string& slope) =
    [](const std::string&, const std::string&) {};
// roof/profile_marks.h.
inline void (*UpdateProfileMarks)(int32_t mode, int32_t a, int32_t b) = [](int32_t, int32_t, int32_t) {};
// The roof profile's eaves trim (Form1.Trauftrimm) after the eaves end of member row p moved by
// (dx, dy), and its ridge trim (Form1.Firsttrimm) with the new ridge-end point (x, y). The profile
// tools install them; until then the calls are kept in ProfileTrimCalls.
inline void (*ProfileEavesTrim)(float dx, float dy, int32_t p) = [](float, float, int32_t) {};
inline void (*ProfileRidgeTrim)(float x, float y, int32_t p) = [](float, float, int32_t) {};

// After a member end moved (the clean-up of the trims): walls/ UpdateWallFraming (the framing of
// the wall or opening of member row `member` rebuilt), the element dimensions regenerated
// (RegenerateElementDimensions with OpCode 1) and the roof layer of row OpArg1 recomputed
// (RoofLayerStackOps with OpCode 2).
inline void (*UpdateWallFraming)(int32_t member) = [](int32_t) {};
inline void (*TrimElementDimensions)(float& y1, float& y2) = [](float&, float&) {};
inline void (*TrimRoofLayerStack)() = [] {};
// roof/: the trim tool's picks in a 3D view (TrimLinesToPlane 13) and the end of a trim (2).
inline void (*TrimPlanePick)(int32_t code) = [](int32_t) {};
// roof/: the end-cut dialog's sketch (TrimMemberEnds 1) with its length and angle dimensions (2, 3)
// and the trim panel's set-up at the start of the trim tool (11).
inline void (*EndCutDialog)(int32_t code) = [](int32_t) {};

}  // namespace vovida::up
