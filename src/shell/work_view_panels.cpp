#include "shell/work_view_panels.h"

#include "model/ui_text.h"
#include "shell/command_ui.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"

namespace vovida {

void WorkViewPanels(int32_t step, float& width, float& height) {
  switch (step) {
    case 1:
      if (forms::Form1* panel = Form1.IfLoaded()) panel->SetCaption(UiText[2845]);
      if (forms::MDIForm1* main = MDIForm1.IfLoaded()) {
        if (main->bild3.Exists(16)) {
          platform::PictureBox& b = main->bild3[16];
          b.SetVisible(true);
          DrawToolbarButtonUp(16);
          b.SetCurrentX(290);
          b.SetCurrentY(70);
          b.Print(UiText[198], false);
        }
      }
      break;
    case 2:
      if (forms::bildname* info = bildname.IfLoaded()) info->txtBildname.SetText(UiText[2848]);
      if (forms::MDIForm1* main = MDIForm1.IfLoaded()) {
        width = main->Width();
        height = main->Height();
      } else {
        width = height = 0;
      }
      break;
    case 3: ShowMenuPanel(frmMenü.Get()); break;
    default: break;
  }
}

}  // namespace vovida
