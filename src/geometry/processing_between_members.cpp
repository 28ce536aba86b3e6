#include "geometry/processing_between_members.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/processing_records.h"
#include "model/edit_steps.h"
#include "model/element_table.h"

namespace vovida {

namespace processing_between_members {

// Operation 4: the kind-275 rows of member m's processing chain (from Owner of m + 6 through Ref,
// at most 50 links) are deleted and hidden; rows of other processing kinds stay. The walk stops at a
// link that is 0 or negative, at a row of a kind below 258 and when it comes back to the member.
void DeleteMemberProcessings(int32_t m) {
  auto& t = ElementTable;
  if (!t.IsRef(m + 6)) return;
  int32_t r = t.Owner[m + 6];
  for (int32_t step = 0; step < 50 && r > 0 && t.IsRef(r); ++step) {
    if (t.Kind[r] < 258) return;
    if (t.Kind[r] == 275) {
      OpCode = 4;
      OpArg1 = static_cast<float>(r);
      OpArg2 = 0;
      ProcessingRecordOps();
      UndoSaveRecord(r);
      t.State[r] = -3;
    }
    r = t.Ref[r];
    if (r == m) return;
  }
}

}  // namespace processing_between_members

void AddProcessingBetweenMembers() {
  const int32_t op = VbRoundInt32(OpCode);
  ProcessingBetweenMembersCalls.push_back(op);
  if (op == 4) processing_between_members::DeleteMemberProcessings(VbRoundInt32(OpArg1));
}

}  // namespace vovida
