// The floating tool panel `Form1`: one page per tool family (the general page `Bild5` with the
// element input panel `stab_bild`, the pages `Bild6` to `Bild12`), the tool label
// `Bezeichnung29`, the numeric input box `Text1` (0) and the tool-tip timer.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class Form1 : public platform::Form {
 public:
  Form1();

  platform::Label Bezeichnung29{this, "Bezeichnung29"};
  platform::PictureBox Bild5{this, "Bild5"};
  platform::PictureBox stab_bild{&Bild5, "stab_bild"};
  platform::ControlArray<platform::Label> Bz4{&Bild5, "Bz4"};
  platform::ControlArray<platform::TextBox> Text1{&Bild5, "Text1"};
  platform::Label lblMenu1{&Bild5, "lblMenu1"};
  platform::Label lblMenu2{&Bild5, "lblMenu2"};
  platform::Label lblFarbe{&Bild5, "lblFarbe"};
  platform::PictureBox Bild4{this, "Bild4"};
  platform::PictureBox Bild6{this, "Bild6"};
  platform::PictureBox Bild8{this, "Bild8"};
  platform::PictureBox Bild10{this, "Bild10"};
  platform::PictureBox Bild12{this, "Bild12"};
  platform::PictureBox Picture1{this, "Picture1"};
  platform::PictureBox Picture2{this, "Picture2"};
  platform::PictureBox Picture3{this, "Picture3"};
  // The tool-tip timer (1,500 ms).
  platform::Timer ToolTimer{this, "ToolTimer"};

  void Form_Load() override;
};

}  // namespace forms

inline platform::FormRef<forms::Form1> Form1;

// Gives a window and its plain controls (labels, buttons, check and option boxes, frames) the
// colour of the window colour scheme, or the system button colour for scheme 0.
void ApplyColourScheme(platform::Form& form);

}  // namespace vovida
