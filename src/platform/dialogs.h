// The common dialogs as a control that a form carries (`Form1.CommonDialog2`): open and save
// (the open dialog with a preview panel), colour, print and print set-up, and help. A cancelled
// dialog with CancelError set raises DialogCancelled (error 32755) to the caller, as the
// commands that treat Cancel as an error expect.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/color.h"
#include "platform/control.h"

namespace vovida::platform {

class PictureBox;

enum FileDialogFlags : int32_t {
  FdReadOnly = 0x1,
  FdOverwritePrompt = 0x2,
  FdHideReadOnly = 0x4,
  FdNoChangeDir = 0x8,
  FdAllowMultiselect = 0x200,
  FdPathMustExist = 0x800,
  FdFileMustExist = 0x1000,
  FdCreatePrompt = 0x2000,
  FdExplorer = 0x80000,
};

constexpr int DialogCancelledError = 32755;
struct DialogCancelled : VbError {
  DialogCancelled() : VbError(DialogCancelledError, "Cancel was selected.") {}
};

class CommonDialog : public Control {
 public:
  CommonDialog(Control* parent, std::string name);

  std::string FileName, FileTitle, Filter, InitDir, DefaultExt, DialogTitle;
  int16_t FilterIndex = 1;
  int32_t Flags = 0;
  bool CancelError = false;
  // Screen position of the file dialog in pixels; both 0 leave it to the system.
  int32_t DialogLeft = 0, DialogTop = 0;
  // The preview panel of the open dialog.
  PictureBox* PreviewBox = nullptr;
  std::function<void(const std::string& path)> OnPreview;

  Color DialogColor = 0;
  int16_t Copies = 1, FromPage = 0, ToPage = 0, Min = 0, Max = 0, Orientation = 1;
  std::string PrinterName;
  std::string HelpFile;
  int32_t HelpContext = 0;

  // Each returns true when the user confirmed; false (or DialogCancelled with CancelError) when
  // the user cancelled.
  bool ShowOpen();
  bool ShowSave();
  bool ShowColor();
  bool ShowPrinter(bool setupOnly = false);
  void ShowHelp();

 private:
  bool FileDialog(bool save);
  bool Cancelled();
};

// The same dialogs without a control, for code that has none at hand.
bool ShowFileDialog(FileDialogRequest& request);

}  // namespace vovida::platform
