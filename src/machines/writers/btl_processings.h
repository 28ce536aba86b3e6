// The BTL records of a processing row that need geometry beyond one record: the rafter-seat notch
// with its jack cut (processing code 103), the lap with a second step (code 107) and the free
// contours that trace a notch with rounded inner corners or a stepped lap. The records of one row
// are collected in a deferred block and written after the row's own record.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

// The deferred record block: slots from FirstDeferredBtlSlot on, each a PROCESSKEY line (empty:
// the slot is skipped) and its parameters P01 to P15 as 32-bit values. The caller keeps the last
// used slot; EmptyDeferredBtlBlock means none.
inline constexpr int32_t EmptyDeferredBtlBlock = 33000;
inline constexpr int32_t FirstDeferredBtlSlot = 33001;
inline constexpr int32_t DeferredBtlSlots = 32;
struct DeferredBtlRecordSlots {
  std::array<std::string, DeferredBtlSlots> Key;
  std::array<std::array<float, 16>, DeferredBtlSlots> P{};  // P[slot][1..15]
};
inline DeferredBtlRecordSlots DeferredBtlRecords;
// Markers in P09 of a free contour's records: its first record (written with a REFERENCEPLANE
// line) and each further one; both become the number of the record that follows.
inline constexpr float ContourStartMarker = -234727.0f;
inline constexpr float ContourNextMarker = -234726.0f;

// By OpCode (registers as in the machine file writers):
//   1   writes slots 33001 to OpArg1 into MachineFileNumber's file; OpArg2 in and out: the last
//       PROCESSIDENT written.
//   3   rafter-seat notch of row OpArg1 with depth P10: OpArg2 notch length, OpArg3 head row,
//       OpArg4 position along the member, OpArg5 variant 0 to 2, OpArg6 BTL side code, OpArg7 P4 of
//       the row; fills slots 33001 to 33005 and may append a rounded contour. OpArg1 out: last slot.
//   2   the same with depth P11, all four notch records kept, no contour.
//   107 lap with a second step of row OpArg1: OpArg3 head row, OpArg4 start offset. OpArg1 out.
//   4   rounded free contour from the point registers (OpPoint10X, OpPoint1Y, OpPoint2 to
//       OpPoint8 with arc middles in the z components), OpArg1 last slot, OpArg2 P05 of the first
//       record, OpArg3 33904 or 33905, OpArg4 side code. OpArg1 out.
//   5   polygonal free contour of five points (OpPoint10X/OpPoint1Y, OpPoint2 to OpPoint5).
void WriteBtlProcessings();

void ResetBtlProcessingsState();

}  // namespace vovida
