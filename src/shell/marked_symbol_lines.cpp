// Master-data operation 6: the marked set as symbol lines in the library buffer, relative to the
// copy's base point (PickDX, PickDY). A marked set with more rows than the buffer holds sets
// MarkedSetOverflow: the caller writes none of it.
#include "shell/master_data_ops.h"

#include <algorithm>

#include "model/element_table.h"
#include "model/library_files.h"
#include "state/machine_processing_list.h"
#include "state/selection.h"

namespace vovida {

void MarkedSetToSymbolLines() {
  const auto& t = ElementTable;
  auto& b = LibraryBuffer;
  MarkedSetOverflow = false;
  MachineProcessingCount = 1;
  b.Kind[1] = 721;
  b.X1[1] = PickDX, b.Y1[1] = PickDY;
  b.X2[1] = b.Y2[1] = b.Z1[1] = b.Z2[1] = b.Angle[1] = 0;
  b.Param[1] = b.Owner[1] = b.SubCode[1] = b.CodeDigit[1] = b.State[1] = b.Ref[1] = 0;
  for (int32_t i = 1; i <= RecordList.Count; ++i) {
    if (RecordList.C[i] <= 0) continue;
    for (int32_t r = std::max(RecordList.A[i], 4); r <= RecordList.B[i] && t.IsRef(r) && r <= t.Count; ++r) {
      const int32_t k = t.Kind[r];
      if (k <= 0 || t.State[r] <= 0) continue;
      // A member (a head row with its edge rows) is more than its plan line: it is not carried here.
      if (t.IsRef(r + 1) && t.Kind[r + 1] == -1) continue;
      if (MachineProcessingCount >= MarkedSetBufferRows) {
        MarkedSetOverflow = true;
        return;
      }
      const int32_t n = ++MachineProcessingCount;
      const bool drawing = k >= ElementKind::PlanLine;
      // Drawing rows keep their y the other way round: the base point is taken the same way.
      const float by = drawing ? -PickDY : PickDY;
      b.X1[n] = t.X1[r] - PickDX;
      b.Y1[n] = t.Y1[r] - by;
      const bool angles = k == ElementKind::Arc;
      b.X2[n] = angles ? t.X2[r] : t.X2[r] - PickDX;
      b.Y2[n] = angles ? t.Y2[r] : t.Y2[r] - by;
      b.Z1[n] = t.Z1[r];
      b.Z2[n] = t.Z2[r];
      b.Angle[n] = t.Angle[r];
      b.Param[n] = t.Param[r];
      b.Kind[n] = k;
      b.Owner[n] = 0;
      b.SubCode[n] = t.SubCode[r];
      b.CodeDigit[n] = t.Code[r] % 10;
      b.State[n] = 1;
      b.Ref[n] = t.Ref[r];
    }
  }
}

}  // namespace vovida
