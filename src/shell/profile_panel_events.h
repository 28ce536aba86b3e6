// The clicks of the tool panel's roof-profile page (Bild8) handed to the profile menu: the tool
// buttons, the parameter labels, the ridge kinds, the tool-switch label, the values from other
// views, the mirror and adapt commands, the page's check boxes (to the profile tools) and clicks
// on the sketch.
#pragma once

namespace vovida {
namespace forms {
class Form1;
}

void BindProfilePanel(forms::Form1& f);

}  // namespace vovida
