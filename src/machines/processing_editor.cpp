#include "machines/processing_editor.h"

#include "state/line_input_state.h"

namespace vovida {

void ProcessingEditorSetZeichen() { ProcessingEditorSetZeichenStates.push_back(FreeClickState); }

}  // namespace vovida
