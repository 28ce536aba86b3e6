// The open-file dialog of the project commands with its drawn project preview: the dialog object
// `CdlgEx`, which keeps its properties from call to call, and the preview of the selected project
// file's floor-plan members and curves, read from the file itself.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {
namespace platform {
class PictureBox;
}

struct FileDialogEx {
  std::string FileName;     // in: the proposed name; out: the chosen path
  std::string FileTitle;    // out: the chosen file's name without folder
  std::string DialogTitle;  // empty: the system's
  std::string Filter;       // "Bauvorhaben (*.zim)|*.zim|"
  int32_t FilterIndex = 1;
  std::string InitDir;      // empty: the user data folder
  std::string DefaultExt;
  int32_t flags = 0;
  bool CancelError = false;
  int32_t Left = 0, Top = 0;  // screen position in pixels; both 0 leave it to the system
  std::string OKText, CancelText, HelpText;

  // The open dialog: true when a file was chosen. A cancel with CancelError set raises
  // platform::DialogCancelled; without it the properties stay as they were.
  bool ShowOpen();
  bool ShowSave();
};
// The one dialog object of the run.
inline FileDialogEx CdlgEx;
// The picture box the preview is drawn into while the dialog is open (nullptr otherwise).
inline platform::PictureBox* PreviewPictureBox = nullptr;

// Draws the preview of the selected file into PreviewPictureBox: nothing for a path that does not
// exist or is a folder; project files (".zim") are drawn, backups (".zig") are not.
void PreviewSelectedFile(const std::string& path);
// Draws the floor-plan members and curves of a project file into the box, fitted to it. A file
// that cannot be read is drawn as far as it could be read.
void DrawProjectFilePreview(platform::PictureBox& box, const std::string& path);

void ResetProjectPreviewState();

}  // namespace vovida
