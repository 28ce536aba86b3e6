// The Edit menu's "Zurück" and "Vor": one step back or forward in the undo history, with what the
// running tool must forget or redo around the step, and the redraw.
#pragma once

namespace vovida {

// forward false: "Zurück" (EditStepOps 999), true: "Vor" (EditStepOps 1999).
void UndoCommand(bool forward);

}  // namespace vovida
