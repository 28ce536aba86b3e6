// The window-mode table: which command receives the drawing windows' events in each WindowMode,
// with which event number and which of the click's values. The drawing windows hand every event
// here (up::DispatchToWindowMode); each hand-over is also recorded, so that a scripted sequence of
// events can be checked against what the tools received.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/upcalls.h"

namespace vovida {

struct WindowModeHandOverRecord {
  ToolPhase Phase = ToolPhase::Click;
  std::string Receiver;  // the procedure that received it ("HandleLineTool", "amess", ...)
  int32_t Mode = 0, Event = 0, Record = 0, Priority = 0;
  float X = 0, Y = 0;    // the twips passed (or the point, for the register-convention receivers)
  float PX = 0, PY = 0;  // the point passed (plan units)
};

// Every hand-over since the last reset, in order.
inline std::vector<WindowModeHandOverRecord> WindowModeHandOvers;

// Hands the event to the receiver of h.Mode (see the table in the .cpp).
void DispatchToWindowMode(ToolPhase phase, ToolHandOver& h);

// A key typed into the tool panel's input box Index goes to the tool that owns the drawing
// windows as event 4; the tool may change or clear the key.
void DispatchPanelKey(int16_t index, int16_t& key);

// Records a hand-over that a command starter makes itself (the shortcut keys, the menu window).
void RecordHandOver(const char* receiver, int32_t mode, int32_t event, int32_t record = 0, int32_t priority = 0);

void ResetWindowModeDispatchState();

}  // namespace vovida
