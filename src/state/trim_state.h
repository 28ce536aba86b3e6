// Registers of a running trim that the trim procedures (geometry/member_trim.h,
// geometry/member_end_trims.h), the trim panel of the tool window and the end-cut dialog share:
// the distance from the target line, the slope shown on the panel, which end moved, the chosen
// trim target of the panel's option box and its four option labels, and the end-cut shape with
// its twenty values.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

// The signed distance of the new end from the target line in metres (0 = on the line), typed in
// the tool panel's input box.
inline float ColourValue = 0;
// The slope shown on the tool panel.
inline float TrimSlopeValue = 0;
// 1 selects the alternative wall-element behaviour.
inline int32_t TrimModeFlag = 0;
// How the wall-corner trim (TrimMemberEnds 8) meets a new wall: 3 after wall creation.
inline int32_t TrimEndMode = 0;
// Set by every trim: 0 the start end moved, 1 the far end.
inline int32_t TrimmedEndFlag = 0;
// 1 while a member that was first rebuilt is trimmed (its processings stay where they are).
inline int32_t KeepProcessingsFlag = 0;
// The typed value times the unit factor (the height of the " Bis Höhe" cut, metres).
inline float ScaledInput = 0;

// The text of the trim panel's option box (the trim target), as the panel shows it, leading blanks
// included. The panel writes it on every change of the box; the trims compare it exactly.
inline std::string TrimTargetText;
// The panel's four option labels (entries 1 to 4): 1 while the label shows as chosen (white text).
inline std::array<int32_t, 5> TrimOptionChosen{};
// 1 while the panel's check box "Beide als Eck" is ticked.
inline int32_t TrimBothAsCorner = 0;

// 1 asks the trim panel's set-up to bring back its first option and the default target (cleared
// there); the target chosen before the last trim in a 3D view, restored by that reset.
inline int32_t TrimPanelReset = 0;
inline std::string RememberedTrimChoice;

// The end-cut shape: 1 to 7 as chosen in the end-cut dialog; 18 and 19 for one call with a three-
// or four-point profile supplied by the caller.
inline int16_t EndCutKind = 1;
// The end-cut dialog's values, cells 1 to 20 (lengths in metres, angles in degrees).
inline std::array<float, 21> EndCutSettings{};

// The values of the end-cut dialog as the main window's load sets them.
inline void SetEndCutDefaults() {
  EndCutSettings = {0,   90,  0.05f, 0.1f, 0.1f, 0.1f,  0.1f,  90,    135,   0.1f, 0.1f,
                    0.05f, 90, 45,    90,   0.05f, 0.05f, 0,     0,     0.4f,  0};
}

// 1 start, 2 far end of the member picked in a 3D window, 0 none (103 after a cut in the 3D work
// window); which 3D window is open (0 none, 1 the simple view, 2 the work window); the pick
// direction of the 3D work window.
inline int32_t PickedMemberEnd = 0;
inline int32_t Roof3DViewMode = 0;
inline float TrimPickDirectionX = 0, TrimPickDirectionY = 0, TrimPickDirectionZ = 0;

inline void ResetTrimState() {
  ColourValue = TrimSlopeValue = ScaledInput = 0;
  TrimModeFlag = TrimmedEndFlag = KeepProcessingsFlag = TrimEndMode = 0;
  TrimTargetText.clear();
  TrimOptionChosen.fill(0);
  TrimBothAsCorner = 0;
  TrimPanelReset = 0;
  RememberedTrimChoice.clear();
  EndCutKind = 1;
  SetEndCutDefaults();
  PickedMemberEnd = Roof3DViewMode = 0;
  TrimPickDirectionX = TrimPickDirectionY = TrimPickDirectionZ = 0;
}

}  // namespace vovida
