#include "platform/dialogs.h"

#include "platform/backend.h"

namespace vovida::platform {

CommonDialog::CommonDialog(Control* parent, std::string name)
    : Control(parent, std::move(name), ControlKind::CommonDialog) {
  SetVisible(false);
}

bool CommonDialog::Cancelled() {
  if (CancelError) throw DialogCancelled();
  return false;
}

bool CommonDialog::FileDialog(bool save) {
  FileDialogRequest r;
  r.Save = save;
  r.FileName = FileName;
  r.Filter = Filter;
  r.FilterIndex = FilterIndex;
  r.InitDir = InitDir;
  r.DefaultExt = DefaultExt;
  r.DialogTitle = DialogTitle;
  r.Flags = Flags;
  r.Left = DialogLeft;
  r.Top = DialogTop;
  if (!save) {
    r.PreviewBox = PreviewBox;
    r.OnSelectionChanged = OnPreview;
  }
  if (!CurrentBackend().FileDialog(r)) return Cancelled();
  FileName = r.FileName;
  FileTitle = r.FileTitle;
  FilterIndex = static_cast<int16_t>(r.FilterIndex);
  return true;
}

bool CommonDialog::ShowOpen() { return FileDialog(false); }
bool CommonDialog::ShowSave() { return FileDialog(true); }

bool CommonDialog::ShowColor() {
  Color c = DialogColor;
  if (!CurrentBackend().ColorDialog(c, Flags)) return Cancelled();
  DialogColor = c;
  return true;
}

bool CommonDialog::ShowPrinter(bool setupOnly) {
  PrintDialogRequest r;
  r.SetupOnly = setupOnly;
  r.PrinterName = PrinterName;
  r.Copies = Copies;
  r.FromPage = FromPage;
  r.ToPage = ToPage;
  r.MinPage = Min;
  r.MaxPage = Max;
  r.Flags = Flags;
  r.Orientation = Orientation;
  if (!CurrentBackend().PrintDialog(r)) return Cancelled();
  PrinterName = r.PrinterName;
  Copies = static_cast<int16_t>(r.Copies);
  FromPage = static_cast<int16_t>(r.FromPage);
  ToPage = static_cast<int16_t>(r.ToPage);
  Orientation = static_cast<int16_t>(r.Orientation);
  return true;
}

void CommonDialog::ShowHelp() { CurrentBackend().ShowHelp(HelpFile, HelpContext); }

bool ShowFileDialog(FileDialogRequest& request) { return CurrentBackend().FileDialog(request); }

}  // namespace vovida::platform
