// The library dialog `Form14`: category, group folder and entry list of the library tree in its
// three combo boxes, and the preview picture in which the entries of a group are drawn as a grid
// of thumbnails. The library file operations read the dialog's choices and draw into its picture.
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class Form14 : public platform::Form {
 public:
  Form14();

  // The preview picture, in twips.
  platform::PictureBox Picture1{this, "Picture1"};
  // 0 the category, 1 the group folder, 2 the entry names of that folder.
  platform::ControlArray<platform::ComboBox> Combo1{this, "Combo1"};
  // "Zeichnen": hidden once the vario symbol is stored.
  platform::CommandButton cmdZeichnen{this, "cmdZeichnen"};
};

}  // namespace forms

inline platform::FormRef<forms::Form14> Form14;

// The folder of the library files of the dialog's category and group folder:
// MasterDataFolder + "\bib99\" + category + "\" + group folder.
std::string LibraryGroupFolder();
// The dialog's preview picture (loading the dialog), its caption, and the entry files its third
// list shows for the chosen category and group.
platform::PictureBox* LibraryPreviewPicture();
std::string LibraryDialogCaption();
std::vector<std::string> LibraryEntryFileNames();

}  // namespace vovida
