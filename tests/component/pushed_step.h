// Test helpers that read what the component's undo histories hold, through the component's own
// operations: a step is read by taking it back and forward again, so the history ends where it was.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "model/edit_steps.h"

namespace vovida::test {

struct PushedStep {
  UndoHeader Before;
  UndoHeader After;
  std::vector<UndoChangeDetail> Records;
};

// The step that the next undo of the history would take back, if any.
inline std::optional<PushedStep> NewestPushedStep(bool overlay170 = false) {
  auto& c = KorVovida();
  PushedStep s;
  int32_t count = 0;
  const auto back = overlay170 ? c.UndoReadStepBackOverlay170(0, s.Before, s.Records, count)
                               : c.UndoReadStepBack(0, s.Before, s.Records, count);
  if (!korvovida::IsYes(back)) return std::nullopt;
  s.Records.resize(static_cast<size_t>(count));
  std::vector<UndoChangeDetail> again;
  if (overlay170) c.UndoReadStepOverlay170(0, s.After, again, count);
  else c.UndoReadStep(0, s.After, again, count);
  return s;
}

// The number of steps pushed to the history since it was cleared (0 without a component).
inline int32_t PushedStepCount(bool overlay170 = false) {
  int32_t count = 0;
  auto& c = KorVovida();
  if (overlay170) c.UndoStepCountOverlay170(count);
  else c.UndoStepCount(count);
  return count;
}

}  // namespace vovida::test
