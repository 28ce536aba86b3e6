// The clicks of the tool panel's chimney and trimmer area (Picture2) handed to the chimney panel.
#pragma once

namespace vovida {
namespace forms {
class Form1;
}

// Binds the combo (cmbPic2), the value labels (lblG_ein), the four switches (chkS, chkLb, chkRb,
// chkSt), the trimmer options (Check6) and "Zeichnen" (cmdGZeichnen) of Form1.
void BindChimneyPanel(forms::Form1& f);

}  // namespace vovida
