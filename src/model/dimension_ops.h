// Dimension services of the plan: the automatic dimensioning of a newly appended drawing row.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// Rows handed to automatic dimensioning (operation 80) that passed its gate, in order; the
// dimension engine works them off.
struct DimensionRequest {
  float Angle;
  int32_t Row;
};
inline std::vector<DimensionRequest> DimensionRequests;

// Set to 1 by member creation before it appends a label row: the next operation 80 then only
// clears it, so that member labels are placed by member creation's own explicit calls.
inline int32_t MemberCreatedFlag = 0;
// Set by the roof-face and dormer procedures: at 1 operation 80 does nothing.
inline int32_t RoofChangedFlag = 0;

// Operation 80: automatic dimensioning of drawing row n. With MemberCreatedFlag at 1 it only clears
// the flag. Otherwise it acts only while automatic dimensioning is on (SettingsMatrix (7,31) above
// 0, or WorkLong15 = 474747), while the roof is not being changed (RoofChangedFlag not 1), and for
// drawing rows of kind 201 and above outside the kinds that carry no dimension.
void DimensionOps(float angle, int32_t n, int32_t op);

// Appends a hidden label or dimension row of member creation: sets MemberCreatedFlag, appends a
// filled drawing row (AppendRecord) and hides it. Returns the new row, or 0 when nothing could be
// appended (no current overlay); no row that was there before is touched.
int32_t AppendHiddenLabelRow(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style,
                             int32_t kind);

void ResetDimensionOpsState();

}  // namespace vovida
