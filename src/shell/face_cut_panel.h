// The tool panel of the face-cut tool "Fläche schneiden": the panel follows the tool's panel state
// (editing/face_ops.h FaceCutPanel), and its "Umriss"/"Loch" labels and " Andere Fläche" button
// reach the tool.
#pragma once

namespace vovida {
namespace forms {
class Form1;
}

void RefreshFaceCutPanel();
void BindFaceCutPanel(forms::Form1& panel);

}  // namespace vovida
