// The steps of member change that stand apart from the row arithmetic of change_member.cpp: the
// roof-profile annotation rows of purlins and rafters, the update and rebuild of members in space,
// and the outline sub-rows. Corners P1 to P8 are indexed 1 to 8 (index 0 unused).
#pragma once
#include <cstdint>

#include "geometry/create_member.h"

namespace vovida {

struct MemberCorner {
  double x = 0, y = 0, z = 0;
};

// Purlins (kinds 20, 30, 50): height labels, section label and dimension rows in front of the head,
// when the block carries them. theta: the plan angle of P1 to P2, (ux, uy) its unit direction.
void WritePurlinAnnotationRows(int32_t n, const CreateMemberArgs& a, const MemberCorner (&p)[9], double theta,
                               double ux, double uy);
// Rafters (kind 10): the dimension rows along the slope and the chain head of the roof profile.
void WriteRafterDimensionRows(int32_t n, const CreateMemberArgs& a, const MemberCorner (&p)[9], double theta,
                              double ux, double uy);
// The rafter's three dimension rows in front of its block appended again (for a rebuild), the old
// ones hidden.
void CopyRafterDimensionRows(int32_t n);

// The update of a member with an axis row from its corners and the CutPoint heights.
void UpdateMemberInSpace(int32_t n, CreateMemberArgs& a, const MemberCorner (&p)[9]);
// The member replaced by a member in space whose end cuts are end faces; a.Result the new head.
void RebuildMemberInSpace(int32_t n, CreateMemberArgs& a);

// The outline sub-rows of the three chains of rows n + 3, n + 4 and n + 5 removed and rebuilt from
// the SegmentList windows.
void RebuildOutlineSubRows(int32_t n, const CreateMemberArgs& a, const MemberCorner (&p)[9]);

}  // namespace vovida
