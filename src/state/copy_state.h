// The options of the copy of marked elements (the copy dialog "Element kopieren" shows and sets
// them) and the state of the copy tool that places the copies.
#pragma once
#include <cstdint>

namespace vovida {

// -1 on, 0 off: "Drehen" (on at start), "spiegeln" (on at start, offered while "Drehen" is on),
// "Original löschen" (off at start). Kept while the program runs.
inline int16_t CopyRotate = -1, CopyMirror = -1, CopyDeleteOriginal = 0;
// 0 placing copies; 2 waiting for a click on a new drop point.
inline int32_t CopyToolState = 0;
// The clipboard slot (0 to 3) the copy tool places.
inline int32_t CopyClipboardSlot = 0;

inline void ResetCopyToolState() {
  CopyToolState = 0;
  CopyClipboardSlot = 0;
}

}  // namespace vovida
