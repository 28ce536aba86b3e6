// Picking the profile marks, walls and ceilings of the floor plan by proximity. A profile mark has
// two grips: its point, which picks the mark, and a handle 210 screen twips along its direction,
// which makes the mark's roof profile the current reference and starts the follow-up of the
// running command. Walls (their kind-246 row) and ceilings (kind 283) are picked near their first
// point. Also the roof face under the pointer, found on moves for the commands that work on faces.
#pragma once
#include <array>
#include <cstdint>

namespace vovida {

struct RoofFaceHoverState {
  // Per face number 1 to 500: edges crossed by the vertical through the pointer at or below, and
  // above, the pointer.
  std::array<int32_t, 501> FaceCrossingsLow{}, FaceCrossingsHigh{};
  // The profile mark of the roof face last found under the pointer.
  int32_t HoverFaceMark = 0;
};

inline RoofFaceHoverState RoofFaceHover;

// What the proximity walk found.
enum class MarkGrip : int8_t { None, MarkPoint, MarkHandle, Wall, Ceiling };

// Who activates a profile mark.
enum class MarkActivation : int8_t { ReleaseHandle, FaceHover };

// The release variant, walking overlay 1: sets PickPriority (3 mark point, 4 handle, 5 wall or
// ceiling), PickHit and the picked row. False when it ended the release (a handle grip in window
// modes 202, 10 and 51).
bool PickPlanMarkOnRelease(float x, float y, int32_t& picked);
// The measuring variant: the first mark point, wall or ceiling within reach; priority 3 or 5.
bool PickPlanMarkForMeasuring(float x, float y, int32_t& picked, int32_t& priority);
// The roof-plan variant (PlanMode 10): true when a profile mark was hit (the release ends).
bool PickRoofPlanMark(float x, float y);
// The hover variant: true when a mark point or handle lies under the pointer (the hover marker
// then stays as it is).
bool HoverGripUnderPointer(float x, float y);
// Activates profile mark m (CurrentRefRecord): the follow-up point (fx, fy) and value go to the line
// tool. False when the roof face has no edges (the event ends with the message).
bool ActivateProfileMark(int32_t m, MarkActivation caller, float fx, float fy, int32_t value);
// The roof-face hover of a move while TrackMouseMove is 1.
void TrackRoofFaceUnderPointer(float x, float y);

void ResetPlanMarkPickState();

}  // namespace vovida
