// The parts of the new-house wizard that its own files share.
#pragma once
#include <cstdint>

namespace vovida {

enum NewHouseValueKind : int { NewHouseLength = 0, NewHouseAngle = 1, NewHouseLevelLeft = 2, NewHouseLevelRight = 3 };

// The field step of one value (OpArg4 the field, OpArg5 the field asked, OpArg6 the confirmation,
// OpArg7.. the place and limits): shows it, takes a typed or stored value after the limit checks,
// or asks for it through the value-entry panel.
void NewHouseValueStep(int kind);

// The cross-section of the roof part of NewHousePage from its page values into PointBuffer entries
// 1 to Count (WorkLong5 .. WorkLong9 the first entries of rafter, eaves purlin, middle purlin,
// ridge purlin and tie, 0 when absent).
void BuildRoofPartSketch();

// The house generator (roof generator operation 6), the rafter division (7) and the second-wing
// rescaling of the sketch (8).
void BuildNewHouse();
void NewHouseRafterDivision();
void SecondWingSketch();

// The roof generator's operations 9 and 10: whether a position of the current face is free, and
// the positions of its rafters.
void PositionFree();
void ListFaceRafters();

// The project values the profile tools read: the base height (ViewDistance, 1000 read as 0) and
// the rafter end-cut kind saved with the project.
float ViewDistanceForTools();
void SetProjectRafterEndCutKind(int32_t kind);

// The last entry of the drawing segments (from 301) and of the roof lines (from 1001): the kernel's
// PointCursor1 and PointCursor3, for the wizard's files that cannot include the kernel registers
// beside the interaction registers.
int32_t& NewHouseSegmentEnd();
int32_t& NewHouseRoofLineEnd();

// The fixed sketch of the page shown into Picture3(0) (footprints, roof-part section, rafters).
void DrawNewHousePageSketch();

// The footprint's segments copied for the preview of the roof-part pages: PointBuffer entries from
// here, ended by an entry with x = y = -1000, their role tags in EdgeList.State; entries with
// EdgeList.Index 73 are drawn but do not count for the extent.
inline constexpr int32_t FootprintPreviewZone = 90301;
// The roof generator's operation 3: that footprint drawn small in the lower part of Picture3(0),
// the edges of the page's roof part in red.
void DrawFootprintPreview();

// The field the page asks now (SelectedIndex of the wizard; 50 = page complete), for callers that
// must not include the profile tools' registers.
int32_t NewHouseAskedField();

// The member pass of a roof part: the profile of the mark CurrentRefRecord filled with rafter,
// purlins and tie through the profile tools. slot is the roof-part slot (2 to 7).
void FillRoofPartProfile(int slot);
// Clears the remembered tie of the member passes (once per generator run).
void ForgetRememberedTie();

// The eaves-step pass of a roof part: the wall line `line` where the eaves of the part of the mark
// CurrentRefRecord steps, tied to the mark and given its eaves members by the profile's eaves tool.
void RunNewHouseEavesStep(int32_t line);

// The rafter's end cut for an eaves step (RafterEndCutKind and its values) from the temporary pitch p
// of the owner element's base line towards the stored eaves point (or its opposite face line) and
// the owner's pitch; stored: the eaves point the rafter keeps, if any (its line's angle, its
// horizontal distance from the base line's start, its depth below the base line, and the element's
// thickness).
struct StoredEavesPoint {
  double Angle = 0, Along = 0, Depth = 0, Thickness = 0;
};
void ChooseEavesStepEndCut(double p, double ownerPitch, const StoredEavesPoint* stored);

// The storey generator's operation 10: the hip, valley and oblique verge rafters of the roofs of the
// mark list (OpArg1 its end).
void NewHouseHipRafters();
// The storey generator's operations 14 and 15 for the hip tool's "Alle": the two-face member just
// made (14: its bevels in OpArg3 and OpArg4, the mean plan length of its line and partner in OpArg5)
// or the one-face member (15: bevel OpArg3, plan length OpArg5) repeated on every matching line of the
// roofs of the mark list (OpArg1 its end) that carries none of the members in MemberList; the ticks
// HipApplyAllOptions 1 and 2 ask for equal bevels and lengths. The tool's sizes (PlanToolParams) are
// used; cell 2 is mirrored where the bevels come the other way round.
void RepeatHipRafter(int op);
// Operations 12 and 13: MemberList (from entry 1, at most 149, ended by 0) := the floor plan's hip,
// valley and oblique verge rafters (13), or those of the mark CurrentRefRecord and its members of
// kind 140 with a kind-246 row (12).
void ListHipMembers(int op);

// The storey generator's page operations: 1, 3, 7 the preview sections of the rafter, ceiling and
// wall pages (segments from PointBuffer.Count), 4 the section symbol OpArg1 in the rectangle
// OpPoint1..OpPoint2, 2 and 6 the furniture of the ceiling and wall pages.
void NewHouseSectionOps(int op);

// The ceiling and the wall of a storey handed to the element builders (kept in NewHouseCeilings and
// NewHouseWalls).
struct NewHouseCeiling;
struct NewHouseWall;
void MakeNewHouseCeiling(NewHouseCeiling& ceiling);
void MakeNewHouseWall(NewHouseWall& wall);

}  // namespace vovida
