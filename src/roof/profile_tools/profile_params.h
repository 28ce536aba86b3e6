// The numbered parameter inputs of the roof-profile tools. A tool calls one input per parameter in
// parameter order on every event, with its step counter and the event's input number; a call acts
// only when the step counter equals its parameter number. A parameter already set (below 1000) is
// shown, becomes the tool's default and the counter moves on; an unset one takes the delivered value
// (input 1 the default, 2 a typed value, 3 and 4 clicks, 6 a width from the floor plan) or prompts.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// A plain length with the caller's limits: soft upper (asks), hard upper (refuses), soft lower,
// hard lower. The sketch points (dimension and label) belong to the panel drawing.
void xtoolin(float mode, float top, float offset, const std::string& prompt, int32_t ind, int32_t& nr,
             int32_t& inp_nr, float x1, float y1, float x2, float y2, float labelX, float labelY, float softMax,
             float hardMax, float softMin, float hardMin);
// The height of a point: a click (input 3) keeps the clicked height pending, Enter takes it, a typed
// value is added to it, a double click (4) takes it; with takeWidth 1 a double click also sets the
// next parameter to the clicked point's distance from the base line.
void xtoolin1(float x, float y, int32_t ind, int32_t& nr, int32_t& inp_nr, int32_t takeWidth);
// A width from the outer wall edge: a click keeps its distance from the base line pending; input 6
// takes a width measured in the floor plan.
void xtoolin2(float x, float y, int32_t ind, int32_t& nr, int32_t& inp_nr, int32_t row);
// An angle in degrees (above 0.01, at step 30 at least 0; below 89.9).
void xtoolin4(int32_t ind, int32_t& nr, int32_t& inp_nr);
// The perpendicular distance from the point (x, y) of the sketch to the top edge of the rafter or
// brace, between -1 and 1.
void InputBraceParam(float x, float y, int32_t ind, int32_t& nr, int32_t& inp_nr);

// The plan x of a distance xi from the profile's base line.
float ProfilePlanX(float xi);
// Slot 0 of a tool at its start: the tool's saved choice, label point and captions, or, when neither
// WallFlag nor a saved label point of slot 0 is set, the given default.
void RestoreSlot0(int32_t tool, int32_t defaultChoice, float labelX, float labelY, const std::string& caption1);

// Slot `slot` of a tool at its start: the saved choice, label point and captions when any of the
// slot's saved flags (ToolFlagsA/B/C) is set, else the given default.
void RestoreSlotIfSaved(int32_t slot, int32_t tool, int32_t defaultChoice, float labelX, float labelY,
                        const std::string& caption1);

// The default column of the running tool (the layer tool: one column per layer row), and a checked
// read and write of ProfileToolDefaults.
int32_t ProfileDefaultColumn();
float ProfileDefault(int32_t param, int32_t column);
void SetProfileDefault(int32_t param, int32_t column, float v);

// The range check of a typed value: above the hard maximum or below the hard minimum refused with a
// warning ("Eingabe > " / "Eingabe < " with the limit and the unit), above the soft maximum or below
// the soft minimum asked as an OK/Cancel question; false when refused.
bool InputWithinLimits(float v, float softMax, float hardMax, float softMin, float hardMin, const std::string& unit);

}  // namespace vovida
