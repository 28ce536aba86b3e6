// The layer-stack file dialog `frmSchichtsp`: the stored layer sets of the folder
// MasterDataFolder + "\schicht_def" (its file list and a name box), the grid of one set (rows 1 to
// 14 the layer rows of a rafter, columns 1 to 25 the inputs of a layer), the choice between every
// rafter of the profile and the active rafter only, and the buttons "Speichern" (which the profile
// panel captions "Einlesen" when it reads a set) and "Abbrechen".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace vovida {
namespace forms {

class frmSchichtsp : public platform::Form {
 public:
  frmSchichtsp();

  platform::ListBox File1{this, "File1"};          // the files of the folder
  platform::TextBox Text1{this, "Text1"};          // the name box
  platform::Grid fpSpread1{this, "fpSpread1"};     // one row per layer row, columns 1 to 25
  platform::OptionButton Option1{this, "Option1"};  // "Alle Sparren im Profil"
  platform::OptionButton Option2{this, "Option2"};  // "Nur aktiver Sparren"
  platform::CommandButton Command1{this, "Command1"};  // "Speichern" / "Einlesen"
  platform::CommandButton Command2{this, "Command2"};  // "Abbrechen"
  platform::Label Label1{this, "Label1"};

 private:
  void Command2_Click();
  void File1_Click();
};

}  // namespace forms

inline platform::FormRef<forms::frmSchichtsp> frmSchichtsp;

// The rows and columns of a layer set in the grid.
inline constexpr int32_t LayerSetRows = 14;
inline constexpr int32_t LayerSetColumns = 25;

// The name of the layer set used last, offered at the next opening.
inline std::string LayerStackNameUsed;
inline void ResetLayerStackDialogState() { LayerStackNameUsed.clear(); }

// MasterDataFolder + "\schicht_def".
std::string LayerStackFolder();

// Refills the dialog's file list from the folder.
void FillLayerStackFileList();

// A name typed for a layer set names one file of the folder: an empty name, "." and "..", a name
// with a path separator ("/", "\"), with ".." or with a control character is refused.
bool LayerStackNameUsable(std::string_view name);

// Reads the set stored under `name` into the dialog's grid and remembers the name. A missing or
// damaged file (not a grid file, fewer than 14 rows or 25 columns, a cell of the set that is no
// number) is refused with a message naming the file, and the grid stays as it was.
bool LoadLayerStackFile(const std::string& name);

// The dialog's own "Speichern": the grid written under the name in the name box (the file is put in
// place only when complete). A refused name or a failed write is reported and nothing is written.
bool SaveLayerStackFile();

}  // namespace vovida
