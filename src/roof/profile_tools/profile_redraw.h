// The redraw of the active profile over what the active drawing window shows, as the profile tools
// do after a build.
#pragma once

namespace vovida {

// Redraws CurrentOverlay over the rectangle the active drawing window shows, centred on the view
// origin.
void RedrawProfileInPlace();

// Clears the profile panel's sketch picture (Form1.Bild8), its kept drawing too.
void ClearProfileSketch();

}  // namespace vovida
