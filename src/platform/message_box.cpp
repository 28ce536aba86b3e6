#include "platform/message_box.h"

#include <string>

#include "platform/backend.h"

namespace vovida::platform {

int MsgBoxButtons(int flags) { return flags & 0x0F; }

bool MsgBoxAccepts(int flags, int result) {
  switch (MsgBoxButtons(flags)) {
    case MbOk: return result == MbResultOk;
    case MbOkCancel: return result == MbResultOk || result == MbResultCancel;
    case MbAbortRetryIgnore:
      return result == MbResultAbort || result == MbResultRetry || result == MbResultIgnore;
    case MbYesNoCancel:
      return result == MbResultYes || result == MbResultNo || result == MbResultCancel;
    case MbYesNo: return result == MbResultYes || result == MbResultNo;
    case MbRetryCancel: return result == MbResultRetry || result == MbResultCancel;
    default: return false;
  }
}

int MsgBox(std::string_view text, int flags, std::string_view title) {
  return CurrentBackend().MessageBox(std::string(text), flags, std::string(title));
}

}  // namespace vovida::platform
