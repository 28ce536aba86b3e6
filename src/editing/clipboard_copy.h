// Copying marked elements through the clipboard file: the marked set is written as symbol lines
// into slot 0 of "Zbiblio.lib" and read back (with nothing marked the last copy is pasted), then
// the copy tool (line tool 229) places copies, turned, mirrored and scaled as the copy dialog says.
// The clipboard file comes from outside the running program (an earlier run, another copy of the
// program): it is read with checks, and a damaged or foreign file is refused with a message.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// "Kopieren" of the member edit window (element mode event 45).
void CopyMarkedToClipboard();

// The copy tool. Events: 1 set-up of the orientation (also ends the wait for a new drop point),
// 2 wait for a new drop point, 10 the new drop point clicked (pickKind 1 a point), 17 the preview,
// 70 place one copy at (SnapX, SnapY), 71 place the buffer as a legend at LegendScale. value gets
// the last factor read.
void CopyMarkedElements(int32_t event, float& value, int32_t& pickKind, float x, float y);
inline void CopyMarkedElementsEvent(int32_t event, float x = 0, float y = 0, int32_t pickKind = 1) {
  float value = 0;
  CopyMarkedElements(event, value, pickKind, x, y);
}

// The orientation of a copy: the turn angle and the signed factors along u and v (ToolSide may
// be set to -1 on the way, as the orientation rules say).
struct CopyOrientation {
  double theta = 0, fx = 1, fy = 1;
};
CopyOrientation CopyOrientationNow();

// Checks the clipboard slot just read into the library buffer: the file a whole number of
// records, every row's values finite and of a kind the plan knows, no row missing. why gets the
// reason when it is refused.
bool ClipboardSlotSound(int slot, std::string& why);


}  // namespace vovida
