// Geometry of the profile marks: the roof height that a pair of marks defines in the plan.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The geometry of a twisted ("windschief") roof face between a profile mark Q and the twisted-face
// mark P made from it (row P - 1 a hidden mark row whose Z1 names Q):
// Mode 1: o a mark; o becomes the newest twisted-face mark made from it (mode 1), or stays (mode 1
//         when none exists); mode 0 when o has no profile.
// Mode 2: the face lines of the pair whose twisted-face mark is o, into the member chain when h is 3
//         (the caller's mode), else into the upper zone; a parallel pair gets four border lines and a
//         hatch, a fanned pair its rays with heights. mode 1 when the marks' lines do not meet.
// Mode 3: h = the height of the face at the plan point (x, y); status 0 (parallel) or 3 (fanned),
//         1 when no height was found (h unchanged). The arguments may be overwritten.
// Mode 4: the hatch of a parallel face whose outline is OutlineBuffer 1 to PointBuffer.Count.
// Modes 5 to 7 act on the current mark (CurrentRefRecord): 5 one rafter at a point (not built: the
// request is recorded), 6 the purlins of FoundRecords 1 to o across the face, 7 the rafter line tool
// aimed at the fan point (ToolAngle, DimensionValues; o, h = SnapX, SnapY).
void ProfileMarkGeometryOps(int32_t& o, float& h, float& x, float& y, int32_t& mode);

struct ProfileMarkGeometryRequest {
  int32_t mode = 0, mark = 0;
  float value = 0;
};
inline std::vector<ProfileMarkGeometryRequest> ProfileMarkGeometryRequests;

void ResetProfileMarkGeometryState();

}  // namespace vovida
