#include "model/model_changes.h"

#include "model/element_table.h"
#include "model/project_file.h"

namespace vovida {

void NoteModelChange(std::int64_t n) {
  const auto& t = ElementTable;
  const bool memberView = CurrentOverlay == 170;
  if (n > t.Capacity) {
    ++ModelChangeCount;  // an overlay entry
    return;
  }
  if (memberView && (n == 0 || (WorkOverlayStart > 0 && n > WorkOverlayStart))) return;
  if (n > t.Count) return;  // the scratch and upper zones are not saved
  ++ModelChangeCount;
}

void MarkModelSaved() {
  SavedCount = ElementTable.Count;
  SavedChangeCount = ModelChangeCount;
}

void ResetModelChanges() {
  ModelChangeCount = 0;
  SavedChangeCount = 0;
}

}  // namespace vovida
