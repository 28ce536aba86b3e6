// Fetching a step of the component's undo histories forward (redo) and back (undo) and writing it
// into the element table, the overlay table and the view registers. A step made in another view
// than the one shown is applied in two stages: the first request only switches to the step's plan
// mode, overlay, storey and zoom; the next applies the data.
#pragma once

namespace vovida {

// Redo in the normal history. Nothing happens in overlay 170. When the step's view differs from
// the one shown and its overlay holds member rows (number 18 or below, or a newest member row of
// 121 or more), only the view is switched; otherwise the step's new values are written in record
// order. A view switch reports the former overlay, plan mode and storey in OpArg1..OpArg3 and the
// differences in OpFlag1..OpFlag3 to RestoreViewAfterUndo.
void UndoFetchStep();
// The same for overlay 170's history, in any overlay.
void UndoFetchStepOverlay170();
// Undo in the normal history. OpFlag1 on entry: -1 applies the step even when it was made in
// another view. On return OpFlag1 is -1 when the step's data were read for restoring, 0 when only
// the view was switched or there was no step to read; with an empty history it is left as it was.
void UndoFetchStepBack();
// The same for overlay 170's history, in any overlay.
void UndoFetchStepBackOverlay170();

}  // namespace vovida
