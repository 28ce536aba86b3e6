// Pushing edit steps to the component's undo histories, counting and clearing them. The program
// records before each change which rows and overlay entries it is about to change (UndoSaveRecord);
// a push compares them with the present state and hands exactly the differences to the component
// as one step, with the view and chain state before and after it.
#pragma once

namespace vovida {

// Pushes the pending changes to the normal history as one step. Does nothing in overlay 170, while
// the active window's type sub-code is 169 or 170, or when nothing is pending. A step that only
// appended rows is pushed too: its two row counts undo and redo it.
void UndoPushChanges();
// The same for overlay 170's history, in any overlay.
void UndoPushChangesOverlay170();
// OpArg1 = the number of steps pushed to the history since it was cleared (-1 without component).
void GetUndoStepCount();
void GetUndoStepCountOverlay170();
// OpCode 2 clears the normal history and its header's row count, 4 overlay 170's; others nothing.
void UndoHistoryOps();

}  // namespace vovida
