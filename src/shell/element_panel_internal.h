// Shared pieces of the element input panel's set-up (element_panel_setup.cpp: the frame, the
// prompts, the clicked height and the highlight; element_panel_kinds.cpp: the sketches and fields of
// each tool and kind). Only these two files include it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/color.h"

namespace vovida {
namespace forms {
class Form1;
}

namespace element_panel {

// Panel colours: the classic palette and the three greys of the sketches.
platform::Color Palette(int n);
inline constexpr platform::Color Grey160 = platform::Rgb(160, 160, 160), Grey170 = platform::Rgb(170, 170, 170),
                                 Grey190 = platform::Rgb(190, 190, 190);

// Draws on the panel in twips: a line, a line on from the previous end, a box (filled while the fill
// style is solid) and text with its top left corner at (x, y).
void Line(forms::Form1& f, float x1, float y1, float x2, float y2, platform::Color c);
void LineOn(forms::Form1& f, float x, float y, platform::Color c);
void Box(forms::Form1& f, float x1, float y1, float x2, float y2, platform::Color c);
void Text(forms::Form1& f, float x, float y, const std::string& text);
void SolidFill(forms::Form1& f, platform::Color fill);
void NoFill(forms::Form1& f);

// Places field n with its marker (the phases of Form1::stm_eingabe).
void Field(forms::Form1& f, int n, float x1, float y1, float x2, float y2, float left, float top, int phase);
// A level mark field (phase 3) at p1.
inline void LevelField(forms::Form1& f, int n, float x, float y, float left, float top) {
  Field(f, n, x, y, 0, 0, left, top, 3);
}

// Asks for a value that is still missing: the prompt after three line breaks, the title, the cancel
// button "Abbrechen"; an empty answer (also Cancel) stores 0.
void AskValue(float& cell, const std::string& prompt, const std::string& title);
// True for a value the panel asks for: exactly 0, or for heights below 0.001 in size.
inline bool Missing(float v) { return v == 0; }
bool MissingHeight(float v);

// Focus to the general input box of the page (Text1(ActiveInputIndex)) or to the command picture
// befehl2, each only when visible.
void FocusInputBox(forms::Form1& f);
void FocusCommandPicture(forms::Form1& f);
// All input fields hidden; the height buttons, "Alle" and Combo6 hidden.
void HideFields(forms::Form1& f);
void HideMemberButtons(forms::Form1& f);
// Writes chkLinienzug's value as the program, not the user (marker 1147).
void SetLineChainBox(forms::Form1& f, bool on);

// The set-up of each tool family (operation 10).
void SetUpSockets(forms::Form1& f);
void SetUpDoorOrWindow(bool door);
void SetUpRecess(forms::Form1& f);
void SetUpTimberFrameWall(forms::Form1& f);
void SetUpMember(forms::Form1& f);
// Returns false in the polyline mode, which ends the set-up without the cross-section preview.
bool SetUpProfileMember(forms::Form1& f);
void SetUpGeneralElement(forms::Form1& f);

// The highlight of field n in the value column key: the marker's points and phase (2 dimension,
// 4 level mark); false when the pair has no marker.
struct Marker {
  int Phase = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
bool HighlightMarker(int key, int n, Marker& m);

}  // namespace element_panel
}  // namespace vovida
