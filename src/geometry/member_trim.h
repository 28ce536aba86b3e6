// The one entry through which the program trims or extends the end of a timber member, a wall
// element or a drawing line: to a picked target line (optionally at a distance from it), by a
// displacement, to a face of a picked element or a cut plane, or with the shape of the end-cut
// dialog. The end that lies nearer the pick point (PickDX, PickDY) is the one trimmed; on equal
// distances the far end.
//
// Registers of a running trim: WorkLong5 the target line's row (0 none: the end moves by the
// displacement), WorkLong18 the picked target element, WorkLong20 above 0 in a 3D view, and the
// values of state/trim_state.h (ColourValue, TrimTargetText, TrimOptionChosen, TrimmedEndFlag,
// KeepProcessingsFlag). The procedure closes no edit step and redraws nothing: its callers do.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// Trim modes.
//   1  trim the end of memberRow nearest the pick point to the target line WorkLong5, or move it by
//      (pointAX, -pointAY); routed by the kind of memberRow and by TrimTargetText;
//   2  tool start on a pick (the panel's distance and slope labels, roof lines handed to the
//      roof-face trim, the interactive end trim set up);
//   3  forwarded to TrimAlongPolyline operation 17; 4 and 5 to TrimLinesToPlane operations 3 and 4;
//   7, 8  clean-up after the start (7) or far (8) end moved from point A to point B;
//   10  forwarded to TrimMemberEnds operation 10;
//   11  the member cut at a face of the picked element WorkLong18 or at a level, square or
//       height plane (TrimTargetText).
// statusFlag receives 1 when a target line is parallel to the trimmed edge (or a circle target is
// missed). trimMode is reused as the result flag of modes 7, 8 and 11 and may come back changed.
void TrimMembersToTarget(float& pointAX, float& pointAY, float& pointBX, float& pointBY, int32_t& statusFlag,
                         int32_t& auxRecord, int32_t& memberRow, float& auxValue, int32_t& trimMode);

// The texts of the trim panel's distance and slope labels for the values ColourValue and
// TrimSlopeValue (mode 2 shows them).
std::string TrimDistanceLabelText();
std::string TrimSlopeLabelText();

// Every trim procedure not built yet that a trim handed work to (name and mode or operation), in
// order: the wall-element, wall-outline and line trims, the plane and polyline trims.
inline std::vector<std::string> PendingTrimRequests;

void ResetMemberTrimState();

}  // namespace vovida
