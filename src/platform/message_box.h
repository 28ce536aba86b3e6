// Message boxes. The flags combine one button set, one icon and optionally the default button;
// the result tells the button pressed. The numbers are the ones stored and compared by the
// program's code (OK only 0 … Yes/No 4; question 32, warning 48; result OK 1 … No 7).
#pragma once
#include <string_view>

namespace vovida::platform {

enum MsgBoxFlags : int {
  MbOk = 0,
  MbOkCancel = 1,
  MbAbortRetryIgnore = 2,
  MbYesNoCancel = 3,
  MbYesNo = 4,
  MbRetryCancel = 5,
  MbCritical = 16,
  MbQuestion = 32,
  MbWarning = 48,  // the exclamation icon
  MbInformation = 64,
  MbDefaultButton2 = 256,
  MbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
  MbResultOk = 1,
  MbResultCancel = 2,
  MbResultAbort = 3,
  MbResultRetry = 4,
  MbResultIgnore = 5,
  MbResultYes = 6,
  MbResultNo = 7,
};

// Shows a modal message box and returns the pressed button. Closing the box with its close
// button or Escape answers Cancel where the box has one, else OK (No has no such alias).
int MsgBox(std::string_view text, int flags = MbOk, std::string_view title = {});

// The button set of a flags value (MbOk … MbRetryCancel) and whether a result belongs to it.
int MsgBoxButtons(int flags);
bool MsgBoxAccepts(int flags, int result);

}  // namespace vovida::platform
