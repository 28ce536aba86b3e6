// Carrying a changed roof profile over to the model: the snapshot of a profile before one of its
// members is edited, with the old outlines shown in the upper zone (op 11); the profile's own
// members rebuilt on the new rafter (op 14) and the roof plan brought into line with the profile
// (op 12).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// By OpCode, with OpArg1 the profile's mark row. Op 11: OpArg2 = 1 also shows the old outline of
// every member of the profile as upper-zone rows (Ref 21, SubCode 13, Owner the mark, Param the
// member's head row, Z1 = 1 when the row's points were stored exchanged, Z2 = 1 on the two long
// faces), through which the member tools find the plan copies of the member they change; it leaves
// OpCode at 1. Op 14: when the rafter's pitch or heights differ from the snapshot of this profile,
// its eaves details and eaves steps, roof-opening trimmers, tile and batten division, purlins,
// sills, ties, chimney trimmers, upper and lower trimmers and layer stack (members more than 55
// rows after the mark) are rebuilt in place by their tools from their stored inputs, each tool
// prepared by ToolParamRecordStoreOps mode 6, the last collected first; when only the boarding's
// ends moved, the eaves details and steps, opening trimmers and tile division alone. Started from the
// rafter tool (ProfileTool 1), the panel then belongs to the rafter tool again: its parameters
// (parameter record of the mark + 4) loaded and re-run with its pitch kept, the eaves overhang
// (parameter 19) offered next. Op 13: face edge WorkLong11 moved by (OpArg1, OpArg2) and its neighbours WorkLong10 and
// WorkLong12 made to meet it again (parallel neighbours: the edge stays moved alone); OpArg3 = 1
// flags the sides of the three lines. Op 4: the collinear face lines of profile OpArg1 that touch
// end to start, on opposite sides of the common point, joined into the row with the lower number.
// Ops 12 and 14 are recorded (the plan's faces and rafters follow the profile through the
// roof-plan work). Ops 7, 8 and 9 list the profile's eaves members and build the missing ones for
// the face's edges (eaves_edge_members.h).
void RoofProfileUpdateOps();

// True when m is a live profile mark (kind 231) with its base rows.
bool IsProfileAnchor(int32_t m);

struct ProfileUpdateRequest {
  int32_t Op, Mark;
};
// Ops 12 and 14 asked for, in order.
inline std::vector<ProfileUpdateRequest> ProfileUpdateRequests;
// The members op 14 rebuilt since the start, and how often it then gave the panel back to the
// rafter tool.
inline int32_t ProfileMembersRebuilt = 0, ProfileRafterPanelRestores = 0;

// The snapshot of op 11: the rafter's pitch and heights at the base, the boarding, and the ends of
// the profile's members (distance from the base, head row, which end, still valid).
struct ProfileSnapshotEnd {
  float Distance = 0;
  int32_t Head = 0;
  int32_t SecondEnd = 0;
  bool Valid = true;
};
struct ProfileSnapshotStore {
  int32_t Mark = 0;
  float Pitch = 0, TopAtBase = 0, BottomAtBase = 0, BoardingStart = 0, BoardingEnd = 0;
  std::vector<ProfileSnapshotEnd> Ends;
};
inline ProfileSnapshotStore ProfileSnapshot;

inline void ResetProfileUpdateState() {
  ProfileUpdateRequests.clear();
  ProfileSnapshot = {};
  ProfileMembersRebuilt = 0;
  ProfileRafterPanelRestores = 0;
}

}  // namespace vovida
