// Element picking: what lies under the pointer in the current overlay of the active drawing
// window. A point to snap to (grid point, end point, division point, point at a set distance from
// a line end, centre and rim points of circles and arcs, the crossing of the two nearest lines)
// wins over the nearest line; failing both, the board object whose outline holds the pointer.
// The pick radius is always 150 twips on the screen. While scanning, the element heads of every
// line within reach fill the candidate list that the pick dialog offers.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

// What a pick hit (the values of PickPriority after a click).
enum PickResultCode : int16_t {
  PickNothing = 0,
  PickPoint = 1,
  PickLine = 2,       // on a line or on a circle
  PickProfileMark = 3,
  PickFace = 4,
  PickElementMark = 5,  // element mark, wall mark or member link
  PickBoardInside = 11,
  PickOpenedByProgram = 105,
};

// One entry of the candidate list: an element head (or a plain row) and its distance.
struct PickCandidate {
  int32_t Row = 0;
  float Distance = 0;
};

// The pick saved when the candidate dialog opens: its code, the picked plan point and the click
// in twips.
struct PickContextRecord {
  int16_t Priority = 0;
  float X = 0, Y = 0;
  float ScreenX = 0, ScreenY = 0;
};

// The pick state that lives between clicks: the hit gate, the candidate list, the pick filter
// the commands set, the pick options of the pick dialog and what the next click is meant for.
struct PickState {
  // 1 once a click yielded a point or row; opens the click gate of every window mode until an
  // angle or zero-point pick or the section views' click clears it.
  int16_t PickHit = 0;
  // Candidates 1 to 10 (entry 0 unused).
  std::array<PickCandidate, 11> PickCandidates{};
  int32_t PickCandidateCount = 0;
  // (PickFilter and PickPointPurpose, which the menu commands set, are state/project_state.h.)
  // Division points of lines: on, number of parts, or for the next dispatched click only.
  int16_t PickDivisionPoints = 0;
  int16_t PickDivisionCount = 2;
  int16_t PickDivisionPointOnce = 0;
  // Points at a distance from both line ends: on, the distance as number text, or one click only.
  int16_t PickEndDistanceOn = 0;
  std::string PickEndDistance = "0";
  int16_t PickEndDistanceOnce = 0;
  // Kept and shown by the pick dialog; no pick consults them.
  int16_t PickActiveFaceFirst = 0;
  int16_t PickActiveLayerFirst = 0;
  PickContextRecord PickContext;
  // The candidate highlighted in the pick dialog (1-based, 0 none).
  int32_t PickCandidateHighlight = 0;
};

inline PickState Picking;

// Pick option asking for the hover form of the pick (no board interior, a large imported drawing
// skipped).
inline constexpr int16_t HoverPickOption = 4815;

// The result of one pick. X and Y are a screen position in twips after a point or line hit (the
// snapped point, the foot of the perpendicular) and the click's plan point otherwise; ScreenPosition
// says which, so that nobody converts a plan point a second time.
struct PickResult {
  int16_t Priority = PickNothing;
  int32_t Record = 0;
  bool HasPoint = false;
  float PointX = 0, PointY = 0;  // the snapped point (point hits only), plan units
  float X = 0, Y = 0;
  bool ScreenPosition = false;
  float ClickX = 0, ClickY = 0;  // the click's plan point
  // The plan point of the snapped position: the point, the foot of the perpendicular after a line
  // hit, the click's plan point otherwise.
  float SnapX = 0, SnapY = 0;
};

// Picks at the click (x, y), twips of the active drawing window. priority below 3 asks for the full
// scan, HoverPickOption for the hover form, 3 and above looks only at the grid. record is what the
// result keeps when nothing is hit. Sets Picking.PickHit after a point, line (not circle) or
// outline hit; fills the candidate list (the caller empties it first).
PickResult PickElementAt(int16_t priority, float x, float y, int32_t record = 0);

// The element head of row r: an edge row (kinds -1 to -7) gives r plus its kind; a row followed by a
// kind -1 row is its own head; from row 4 on, a row of kind 145 followed by 146 at r, r - 1, r - 2
// or r - 3 is the head (the last match wins). 0 when no rule applies.
int32_t ElementHead(int32_t r);

// The plan point of a pointer position in twips, and the screen position of a plan point.
float PointerPlanX(float sx);
float PointerPlanY(float sy);
float ScreenX(float px);
float ScreenY(float py);

void ResetElementPickState();

}  // namespace vovida
