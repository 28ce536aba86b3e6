#include "shell/drawing_info.h"

#include "shell/tool_panel.h"

namespace vovida::forms {

bildname::bildname() : Form("bildname", platform::FormKind::MdiChild) {
  SetBorderStyle(4);
  SetCaption("Zeichnungsinfo");
  Move(0, 0, 3800, 900);
  txtBildname.Move(60, 60, 3560, 315);
  txtBildname.SetText("Dachgeschoss");
}

void bildname::Form_Load() { ApplyColourScheme(*this); }

}  // namespace vovida::forms
