// After a member or wall-element end moved: the processings that no longer lie on the shortened
// member are removed (saved for undo) together with their paired rows, a joint's partner member is
// rebuilt, and what depends on the member is recomputed (wall framing, element dimensions, roof
// layers).
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "geometry/apply_processing.h"
#include "geometry/member_trim.h"
#include "geometry/member_trim_parts.h"
#include "geometry/processing_on_member.h"
#include "geometry/processing_records.h"
#include "geometry/trim_upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/zone_rows.h"
#include "state/command_state.h"

namespace vovida {
namespace member_trim_cleanup {

constexpr int32_t WallElementKind = 145;

void Remove(int32_t r) {
  auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  UndoSaveRecord(r);
  t.State[r] = StateDeleted;
}

bool SamePoint(int32_t a, int32_t b) {
  const auto& t = ElementTable;
  return t.IsRef(a) && t.IsRef(b) && std::fabs(t.X1[a] - t.X1[b]) <= 0.001 && std::fabs(t.Y1[a] - t.Y1[b]) <= 0.001;
}

// The partner of a removed end processing of kind 275 (its code in the row before it), removed with
// it when it lies at the same point.
void RemoveEndPartner(int32_t r) {
  const auto& t = ElementTable;
  const int32_t code = t.IsRef(r - 1) ? t.Param[r - 1] : 0;
  int32_t partner = 0;
  if (code == 12) partner = r + 4;
  else if (code == 13) partner = r - 4;
  else if (code == 2 || code == 4) partner = r + 6;
  else if (code == 3 || code == 5) partner = r - 6;
  if (!t.IsRef(partner) || t.Kind[partner] != 275 || !t.IsRef(partner - 1)) return;
  const int32_t other = t.Param[partner - 1];
  const bool pairs = (code == 12 && other == 13) || (code == 13 && other == 12) ||
                     ((code == 2 || code == 4) && (other == 3 || other == 5)) ||
                     ((code == 3 || code == 5) && (other == 2 || other == 4));
  if (pairs && SamePoint(r, partner) && t.State[partner] != StateDeleted) Remove(partner);
}

}  // namespace member_trim_cleanup

void CleanUpAfterEndMove(float ax, float ay, float bx, float by, int32_t memberRow, int32_t& trimMode) {
  using namespace member_trim_cleanup;
  auto& t = ElementTable;
  const int32_t mode = trimMode;
  if (!t.IsRef(memberRow)) return;
  const bool wall = t.Kind[memberRow] == WallElementKind;
  const int32_t link = memberRow + (wall ? 2 : 6);
  const int32_t stopBelow = mode == 7 && wall ? 258 : 268;
  const int limit = mode == 7 ? 50 : 150;
  int32_t r = t.IsRef(link) ? t.Owner[link] : 0;
  // The flag goes through every test: a deleted row leaves it as the row before set it.
  int16_t on = static_cast<int16_t>(mode);
  for (int n = 0; n < limit && r > 0 && r != memberRow && t.IsRef(r) && t.Kind[r] >= stopBelow; ++n) {
    BuildUpGeometryHelper(memberRow, r, on, 1);
    trimMode = on;
    const int32_t next = t.Ref[r];
    if (on == 0 && t.State[r] != StateDeleted) {
      Remove(r);
      const int32_t k = t.Kind[r];
      if (mode == 7 && !wall && k == 275) {
        OpCode = 4;
        OpArg1 = static_cast<float>(r);
        OpArg2 = 0;
        ProcessingRecordOps();
      }
      if (k == 258 && t.IsRef(r + 1) && t.Kind[r + 1] == 262) Remove(r + 1);
      if (k == 262 && t.IsRef(r - 1) && t.Kind[r - 1] == 258) {
        Remove(r - 1);
        // The joint's partner member is rebuilt without it.
        ApplyProcessingToMarked(r - 1, static_cast<int32_t>(ax), static_cast<int32_t>(ay), static_cast<int32_t>(bx),
                                static_cast<int32_t>(by), 0, 40);
      }
      if (k == 264 && t.IsRef(r - 1) && t.Kind[r - 1] == 263) Remove(r - 1);
      if (k == 263 && t.IsRef(r + 1) && t.Kind[r + 1] == 264) Remove(r + 1);
      if (mode == 8 && !wall && k == 275) RemoveEndPartner(r);
    }
    r = next;
  }
  const int32_t purpose = t.Param[memberRow];
  const bool framed = purpose == 170 || purpose == 186 || purpose == 188 || purpose == 70 || purpose == 90 ||
                      purpose == 60 || purpose == 172 || (mode == 8 && purpose == 173);
  if (framed) {
    up::UpdateWallFraming(memberRow);
  } else if (purpose == 10 && PlanMode == 10) {
    UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
    OpCode = 1;
    float a = 0, b = 0;
    up::TrimElementDimensions(a, b);
  } else if (purpose == 0 && PlanMode == 10 && wall) {
    const float z = t.Z1[memberRow];
    if (z == 7145 || z == 7146 || z == 7147) {
      OpCode = 2;
      OpArg1 = static_cast<float>(memberRow);
      up::TrimRoofLayerStack();
    }
  }
}

}  // namespace vovida
