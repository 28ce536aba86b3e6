// The BTL V10.1 processing records of member parts, by processing code and variant: end cuts and
// longitudinal cuts, notches, step joints, laps and joints, drillings, mortises, tenons, markings,
// dovetails, slots, grooves and shaped ends. Each row of the machine processing list gives at most
// one record of its own; the rafter-seat notch and the stepped lap add deferred records
// (btl_processings.h).
#pragma once
#include <cstdint>
#include <string>

#include "machines/writers/btl_format.h"

namespace vovida {

struct BtlRowInput {
  int32_t Row = 0;         // the processing row
  int32_t Head = 0;        // the part's head row
  double StartOffset = 0;  // the member's start offset E0 in metres
  double ReferenceEnd = 0; // the part's reference end PE in metres
  int32_t MemberKind = 0;  // ElementTable.Kind of the member's head row (0 without a member)
};

struct BtlRowRecord {
  std::string Key;  // the PROCESSKEY line; empty: the row has no record of its own
  BtlRecord Record;
  // 0, or 1 / 3: a notch asks for a drilling on side 3 / 4 after it.
  int32_t DrillRequest = 0;
  // The last slot of the deferred block the row filled (EmptyDeferredBtlBlock: none).
  int32_t DeferredLast = 33000;
};

// The record of one processing row. Rows of codes and variants without a record give an empty key.
BtlRowRecord BuildBtlMemberRecord(const BtlRowInput& in);
// The same into a record the caller keeps from row to row (its key keeps its room).
void BuildBtlMemberRecord(const BtlRowInput& in, BtlRowRecord& out);

}  // namespace vovida
