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
};

}  // namespace forms

inline platform::FormRef<forms::bildname> bildname;

}  // namespace vovida
