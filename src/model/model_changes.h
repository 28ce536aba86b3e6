// Whether the model changed since the last save: a counter that every change of a saved row or
// overlay entry raises (appends, rows saved for undo before a change, undo and redo steps), and
// its value at the last save or refusal. The row count alone misses an edit that keeps it.
#pragma once
#include <cstdint>

namespace vovida {

inline std::uint64_t ModelChangeCount = 0;
// ModelChangeCount at the last save, or when the user declined to save.
inline std::uint64_t SavedChangeCount = 0;

// Counts a change of row n (1 to ElementTable.Count, 0 for a change of the whole model such as
// an undo step) or of overlay entry n - Capacity. Rows of the member view's work zone (overlay
// 170 above WorkOverlayStart) and of the zones above the count do not count.
void NoteModelChange(std::int64_t n);
// The model as it is now counts as saved: SavedCount and SavedChangeCount take the current values.
void MarkModelSaved();

void ResetModelChanges();

}  // namespace vovida
