// What the drawing windows ask of the commands above them: the running command's handling of a
// mouse or key event. Filled at start-up like model/upcalls.h.
#pragma once
#include <cstdint>

namespace vovida::up {

// editing/line_tool.h: event 1 press, 2 move, 3 release, 11 key.
inline void (*HandleLineTool)(int32_t event, float x, float y, int32_t record, int32_t key, int32_t pick,
                              int32_t setUp) = [](int32_t, float, float, int32_t, int32_t, int32_t, int32_t) {};

// print/print_stroke_number.h: a dimension number on the printer object as line strokes.
inline void (*PrintStrokeNumber)(float x, float y, float angle, float value, int32_t mode, int32_t colour) =
    [](float, float, float, float, int32_t, int32_t) {};
// shell/name_list_ops.h: the register-driven name-list operations (12: scale adaptation).
inline void (*NameListOps)() = [] {};
// editing: the running tool's transient graphics over the plan (markers, rubber lines, previews).
inline void (*RedrawMeasureOverlay)() = [] {};
// The OpenGL drawing window: renders its display lists, swaps and draws the transient graphics;
// false when there is none.
inline bool (*DisplayGlDrawing)() = [] { return false; };
// Gives the OpenGL drawing window the focus when it is visible.
inline void (*FocusGlDrawing)() = [] {};

// print: the list block of a kind-254 row at a device point (mode 25 printed page, 0 window).
inline void (*PrintListRows)(int32_t row, float x, float y, int32_t mode) = [](int32_t, float, float, int32_t) {};
// print: the table object of the row in OpCode (kind 281), mode in OpArg1.
inline void (*DrawTableObject)() = [] {};
// print: the placeholder texts of legends (operation 5 on RecordText, see LegendTextOps).
inline void (*LegendTextOps)() = [] {};

}  // namespace vovida::up
