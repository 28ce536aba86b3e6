#include "print/layer_stack_dialog.h"

#include <string>

#include "model/ui_text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "state/master_data.h"

namespace vovida {
namespace forms {

frmSchichtsp::frmSchichtsp() : Form("frmSchichtsp") {
  SetCaption("Schichten");
  SetClientSizeTwips(9600, 6000);
  File1.Move(120, 120, 2400, 4200);
  Text1.Move(120, 4440, 2400, 315);
  fpSpread1.Move(2640, 120, 6840, 4200);
  fpSpread1.SetMaxRows(LayerSetRows);
  fpSpread1.SetMaxCols(LayerSetColumns);
  Option1.SetCaption("Alle Sparren im Profil");
  Option1.Move(2640, 4440, 2400, 255);
  Option2.SetCaption("Nur aktiver Sparren");
  Option2.Move(2640, 4740, 2400, 255);
  Option2.SetValue(true);
  Label1.Move(5160, 4440, 4320, 600);
  Command1.SetCaption("Speichern");
  Command1.Move(5160, 5280, 1500, 375);
  Command2.SetCaption("Abbrechen");
  Command2.Move(6840, 5280, 1500, 375);
  Command2.OnClick = [this] { Command2_Click(); };
  File1.OnClick = [this] { File1_Click(); };
}

void frmSchichtsp::Command2_Click() { Hide(); }

void frmSchichtsp::File1_Click() {
  if (File1.ListIndex() < 0) return;
  const std::string name = File1.Text();
  Text1.SetText(name);
  LoadLayerStackFile(name);
}

}  // namespace forms

namespace layer_stack_dialog {

void Refuse(const std::string& text) { platform::MsgBox(text, platform::MbOk | platform::MbWarning, UiText[3691]); }

// The cells of the set hold numbers or nothing.
bool SetReadable(const platform::Grid& g) {
  if (g.MaxRows() < LayerSetRows || g.MaxCols() < LayerSetColumns) return false;
  for (int32_t row = 1; row <= LayerSetRows; ++row)
    for (int32_t col = 1; col <= LayerSetColumns; ++col)
      if (!g.IsEmpty(col, row) && !g.Value(col, row)) return false;
  return true;
}

}  // namespace layer_stack_dialog

std::string LayerStackFolder() { return platform::JoinPath(MasterDataFolder, "schicht_def"); }

void FillLayerStackFileList() {
  platform::ListBox& list = frmSchichtsp->File1;
  list.Clear();
  for (const std::string& name : platform::ListFolder(LayerStackFolder())) list.AddItem(name);
}

bool LayerStackNameUsable(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

bool LoadLayerStackFile(const std::string& name) {
  using namespace layer_stack_dialog;
  const std::string path = platform::JoinPath(LayerStackFolder(), name);
  if (!LayerStackNameUsable(name)) {
    Refuse("Dieser Name kann nicht als Dateiname verwendet werden:\n" + name);
    return false;
  }
  if (!platform::FileExists(path)) {
    Refuse("Die Datei wurde nicht gefunden:\n" + path);
    return false;
  }
  // A file that is no grid file leaves the grid as it was; a grid file that holds no readable set
  // is taken out again.
  platform::Grid& grid = frmSchichtsp->fpSpread1;
  const std::string held = grid.ClipText(1, 1, LayerSetColumns, LayerSetRows);
  const bool loaded = grid.LoadFromFile(path);
  const bool readable = loaded && SetReadable(grid);
  if (loaded) {
    grid.SetMaxRows(LayerSetRows);
    grid.SetMaxCols(LayerSetColumns);
  }
  if (!readable) {
    if (loaded) {
      grid.ClearAll();
      grid.SetClipText(1, 1, LayerSetColumns, LayerSetRows, held);
    }
    Refuse("Die Datei ist beschädigt oder kein Schichtsatz und wurde nicht geladen:\n" + path);
    return false;
  }
  LayerStackNameUsed = name;
  return true;
}

bool SaveLayerStackFile() {
  using namespace layer_stack_dialog;
  forms::frmSchichtsp& f = *frmSchichtsp;
  const std::string name = f.Text1.Text();
  if (!LayerStackNameUsable(name)) {
    Refuse("Dieser Name kann nicht als Dateiname verwendet werden:\n" + name);
    return false;
  }
  const std::string folder = LayerStackFolder();
  const std::string path = platform::JoinPath(folder, name);
  int error = platform::FolderExists(folder) ? platform::FileOk : platform::CreateFolders(folder);
  if (error == platform::FileOk && !f.fpSpread1.SaveToFile(path)) error = platform::ErrDeviceIo;
  if (error != platform::FileOk) {
    const int text = platform::FileErrorUiText(error);
    Refuse((text > 0 ? UiText[static_cast<std::size_t>(text)] + "\n" : std::string()) +
           "Die Datei wurde nicht gespeichert:\n" + path);
    return false;
  }
  LayerStackNameUsed = name;
  FillLayerStackFileList();
  return true;
}

}  // namespace vovida
