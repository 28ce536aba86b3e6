// The roof-plan pages of the tool panel Form1: the general page Bild5, the roof-plan page Bild6 with
// its seven option labels and command buttons, and the value-input page Bild10 with the numbered
// inputs of the tile, hip and layer tools. The reset of these pages, the numbered value input, the
// set-ups the roof-plan menu makes at a tool choice, and the option group's selection.
#pragma once
#include <cstdint>
#include <string>

#include "platform/form.h"
#include "roof/roof_plan_upcalls.h"

namespace vovida {

// A control of the tool panel by its name (and index within a control array); null when the panel or
// the control does not exist, or it is of another type.
template <class T>
T* RoofPanel(const char* name, int16_t index = -1) {
  platform::Form* f = up::RoofPlanPanelForm();
  return f ? dynamic_cast<T*>(f->FindControl(name, index)) : nullptr;
}

// The option labels of Bild6, numbered 1 to 7: lblGrmenü1, lblGrMenü2, lblGrMenü3, lblGrMeü4,
// lblGrMenü5, lblGrMenü6, lblGrMenü7.
const char* RoofPlanOptionName(int n);
// Makes option n selected (white text on cyan) and the six others unselected (black on grey); 0
// unselects all seven.
void SelectRoofPlanOption(int n);
// The selected option (the label whose text is white), 0 when none.
int RoofPlanOptionChosen();
// Shows or hides option n and sets its caption (an empty caption keeps the caption).
void ShowRoofPlanOption(int n, bool shown, const std::string& caption = {});

// The numbered value input of the roof-plan tools (one call per input index and pass; it acts only
// when step equals index): a present value (PlanToolParams below 1000) is shown and skipped, the
// first missing one is asked for, and an answer (state 1 Enter, 2 a typed value in InputValue) is
// stored. Coordinates are twips on Bild10.
void xtoolgrin(float labelLeft, float labelTop, float labelOffset, const std::string& prompt, int32_t index,
               int32_t& step, int32_t& state, float x1, float y1, float x2, float y2, float valueX, float valueY);

// The set-up of the roof-plan tools 2, 3, 5, 6, 7, 11, 15 and 19 at a tool choice (6 becomes 3).
void SetUpRoofPlanTool();

// The small handlers of the value page: the layer option bits of Check8(index) and the width of
// Bild10 at a click on it.
void RoofPlanLayerOptionBits(int16_t index);

// The width text of the panel's captions: three decimals in the display unit, or feet and inches.
std::string RoofPlanWidthText(float width);

}  // namespace vovida
