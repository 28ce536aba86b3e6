// The 3D work view of the modelling component as the tool panel and the drawing windows reach it:
// a typed value or Enter handed to the work view's running pick (OpArg1 1 with the text in OpText,
// 13 for Enter).
#pragma once

namespace vovida {

void PickInWorkView();

}  // namespace vovida
