// The drawing-information window `bildname`: the name of the drawing shown, which the plan
// sheets and the print title take.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class bildname : public platform::Form {
 public:
  bildname();

  platform::TextBox txtBildname{this, "txtBildname"};

  void Form_Load() override;
  // Held keys keep working for the OpenGL drawing window while this window has the focus.
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  // A window shown from the menu leaves its place as its home position.
  void Form_Unload(int16_t& Cancel) override;
};

}  // namespace forms

inline platform::FormRef<forms::bildname> bildname;
// True while the window shown from the menu "Zeichnungsinfo" is open.
inline bool BildnameShownFromMenu = false;

}  // namespace vovida
