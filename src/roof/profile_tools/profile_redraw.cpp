#include "roof/profile_tools/profile_redraw.h"

#include "drawing/redraw.h"
#include "model/element_table.h"
#include "platform/controls.h"
#include "roof/upcalls.h"
#include "state/view_state.h"

namespace vovida {

void RedrawProfileInPlace() {
  if (ViewScale == 0) return;
  const float halfW = (static_cast<float>(ActiveWindowWidth) - 800) / 2 / ViewScale;
  const float halfH = (static_cast<float>(ActiveWindowHeight - ToolbarHeight) - 800) / 2 / ViewScale;
  Redraw(ViewOriginX - halfW, ViewOriginY - halfH, ViewOriginX + halfW, ViewOriginY + halfH, CurrentOverlay);
}

void ClearProfileSketch() {
  platform::PictureBox* p = up::ProfilePanel().Bild8;
  if (!p) return;
  const bool keep = p->AutoRedraw();
  p->SetAutoRedraw(true);
  p->Cls();
  p->SetAutoRedraw(keep);
}

}  // namespace vovida
