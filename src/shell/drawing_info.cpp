#include "shell/drawing_info.h"

#include "drawing/gl_drawing_window.h"
#include "model/ui_text.h"
#include "shell/tool_panel.h"
#include "state/main_window_state.h"

namespace vovida::forms {

bildname::bildname() : Form("bildname", platform::FormKind::MdiChild) {
  SetBorderStyle(4);
  SetCaption("Zeichnungsinfo");
  Move(0, 0, 3800, 900);
  txtBildname.Move(60, 60, 3560, 315);
  txtBildname.SetText("Dachgeschoss");
}

void bildname::Form_Load() {
  ApplyColourScheme(*this);
  SetCaption(UiText[12]);
  txtBildname.SetText(UiText[13]);
}

void bildname::Form_KeyDown(int16_t& KeyCode, int16_t) { GlKeyDown(KeyCode); }
void bildname::Form_KeyUp(int16_t& KeyCode, int16_t) { GlKeyUp(KeyCode); }

void bildname::Form_Unload(int16_t&) {
  if (BildnameShownFromMenu) {
    BildnameHomeLeft = Left();
    BildnameHomeTop = Top();
  }
  BildnameShownFromMenu = false;
}

}  // namespace vovida::forms
