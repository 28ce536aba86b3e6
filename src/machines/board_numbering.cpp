#include "machines/board_numbering.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/plan_fill.h"
#include "machines/polyline_editor.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/machine_processing_list.h"

namespace vovida {

void NumberBoardsForMachine() {
  if (VbRoundInt32(OpCode) != 1) return;
  auto& t = ElementTable;
  const int32_t element = VbRoundInt32(OpArg3);
  constexpr int32_t MostBoards = 995;
  if (SortedValues.size() < MostBoards + 3) SortedValues.resize(MostBoards + 3, 0.0f);
  if (SortedRecords.size() < MostBoards + 3) SortedRecords.resize(MostBoards + 3, 0);
  int32_t n = 0;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (r <= 10 || t.Kind[r] != 280 || t.SubCode[r] < -2 || t.Kind[r - 1] != 272 || t.Owner[r - 2] != element ||
        t.Kind[r - 10] != 248)
      return true;
    if (n + 1 > MostBoards) return false;
    ++n;
    SortedValues[static_cast<size_t>(n)] = -t.Y1[r - 10];
    SortedRecords[static_cast<size_t>(n)] = r;
    SortedValues[static_cast<size_t>(n) + 1] = SortedValues[static_cast<size_t>(n) + 2] = 1000;
    return true;
  });
  // Ascending by key; equal keys keep the order of collection (newest first).
  std::vector<int32_t> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) {
    return SortedValues[static_cast<size_t>(a)] < SortedValues[static_cast<size_t>(b)];
  });
  std::vector<float> keys(static_cast<size_t>(n));
  std::vector<int32_t> rows(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    keys[static_cast<size_t>(i)] = SortedValues[static_cast<size_t>(order[static_cast<size_t>(i)])];
    rows[static_cast<size_t>(i)] = SortedRecords[static_cast<size_t>(order[static_cast<size_t>(i)])];
  }
  for (int32_t i = 0; i < n; ++i) {
    SortedValues[static_cast<size_t>(i) + 1] = keys[static_cast<size_t>(i)];
    SortedRecords[static_cast<size_t>(i) + 1] = rows[static_cast<size_t>(i)];
  }
  // Reversed: ascending Y1, the older of equal boards first.
  for (int32_t i = 1; i <= n; ++i) t.Mark[i] = SortedRecords[static_cast<size_t>(n + 1 - i)];
  MachineProcessingCount = 0;
  float running = OpArg2;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t r = t.Mark[i];
    OpArg1 = static_cast<float>(r);
    OpArg2 = running;
    QueryBoardNumber();
    running = OpArg2;
    UndoSaveRecord(r - 6);
    t.Z1[r - 6] = running + 0.1f;
    UndoSaveRecord(r - 11);
    t.Z1[r - 11] = running + 0.1f;
    t.State[r - 11] = 1;
  }
  OpArg2 = running;
}

}  // namespace vovida
