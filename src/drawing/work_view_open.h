// The "3D" button of the drawing windows: the 3D work view of the modelling component opened on the
// whole model, or, from a wall or element view, on that element's members alone; and the window
// frmOpenGl in which the component draws it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class Zeichnung1;

// The 3D work window: the component renders into its picture.
class frmOpenGl : public platform::Form {
 public:
  frmOpenGl();
  platform::PictureBox picOpenGl{this, "picOpenGl"};
};

}  // namespace forms

inline platform::FormRef<forms::frmOpenGl> frmOpenGl;

// Opens the work view from drawing window w (its visible rectangle becomes the view's frame).
void OpenWorkView3D(forms::Zeichnung1& w);

}  // namespace vovida
