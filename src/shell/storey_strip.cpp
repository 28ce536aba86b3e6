#include "shell/storey_strip.h"

#include <string>

#include "state/command_state.h"
#include "shell/main_window.h"

namespace vovida {

void DrawStoreyButtons(int32_t mode) {
  forms::MDIForm1* f = MDIForm1.IfLoaded();
  if (!f || !f->bild3.Exists(14)) return;
  platform::PictureBox& strip = f->bild3[14];
  strip.Cls();
  strip.SetCurrentX(60);
  strip.SetCurrentY(60);
  strip.Print(std::to_string(CurrentStorey), false);
}

}  // namespace vovida
