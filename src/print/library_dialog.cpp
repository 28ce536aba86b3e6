#include "print/library_dialog.h"

#include <algorithm>

#include "platform/files.h"
#include "state/master_data.h"

namespace vovida {
namespace forms {

Form14::Form14() : Form("Form14") {
  SetCaption("Bibliothek");
  SetClientSizeTwips(9000, 7200);
  Picture1.Move(120, 600, 6000, 6400);
  Picture1.SetAutoRedraw(true);
  cmdZeichnen.SetCaption("Zeichnen");
  cmdZeichnen.Move(6240, 2100, 1500, 375);
  for (int16_t i = 0; i <= 2; ++i) {
    auto& c = Combo1.Add(i);
    c.Move(6240 + 0, 600 + 480 * i, 2640, 315);
  }
}

}  // namespace forms

std::string LibraryGroupFolder() {
  using platform::JoinPath;
  auto& f = *Form14;
  return JoinPath(JoinPath(JoinPath(MasterDataFolder, "bib99"), f.Combo1[0].Text()), f.Combo1[1].Text());
}

platform::PictureBox* LibraryPreviewPicture() { return &Form14->Picture1; }

std::string LibraryDialogCaption() { return Form14->Caption(); }

std::vector<std::string> LibraryEntryFileNames() {
  auto& list = Form14->Combo1[2];
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(std::max(0, static_cast<int>(list.ListCount()))));
  for (std::int32_t i = 0; i < list.ListCount(); ++i) names.push_back(list.List(i));
  return names;
}

}  // namespace vovida
