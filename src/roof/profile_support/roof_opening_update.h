// Roof openings in the floor plan following an edited opening of the roof profile. An opening is
// a hole block in the plan (a row H, then the hole's roof-face lines H+1..H+4 of kinds 5, 6, 5, 6,
// H+2 and H+4 running along the wall, then a label or a roof window), an opening head (kind 272,
// Param 298 for an opening drawn by rows of kind 131, 297 otherwise) and the rafters that stop at
// the opening and are linked to it through their rows g-9..g-7. When the profile's opening member
// is deleted or changed, the hole line of the face it gave moves to the new face, the rafters are
// linked to the opening again and divided anew. No messages; a block of another shape, a missing
// opening head or rafters outside the tests stay as they are. Every changed row is saved for undo.
#pragma once
#include <cstdint>

namespace vovida {

// The row H of the hole block that follows the floor member r: the first row after r that
// continues neither r's drawing chain nor its member chain, or that does and ends a block (its
// Code ends in 3). 0 when none before the floor plan's newest member row.
int32_t OpeningHoleBlockAfter(int32_t r);

// What the walk down from a row finds: the trimmer rafter (a rafter head whose row -9 has Param 3,
// side flag 1, or 4, side flag 0) and the opening head (kind 272 with the given Param).
struct OpeningScan {
  int32_t Trimmer = 0, Head = 0, SideFlag = -1;
};
OpeningScan ScanBackForOpening(int32_t q, int32_t headParam);

// The rafters of reference row R linked to the opening head get rowA (or rowB for links of the
// second kind) as their opening row and are divided anew between (x1, y1) and (x2, y2).
void RelinkOpeningRafters(int32_t head, int32_t sideFlag, int32_t rowA, int32_t rowB, int32_t R, float x1, float y1,
                          float x2, float y2);

// The opening work after the floor member r of the profile opening b (head row of kind 131 or 121)
// was deleted: the hole line of the face read from b moves to the face at offset `face` (face A for
// side flag 0, face B for 1), and the opening's rafters are linked to b.
void FollowDeletedOpening(int32_t b, int32_t r, double face, int32_t sideFlag);

// The opening work after the floor member r of the profile trimmer b (Param 130; the second row's
// Param 110 with Z2 of b 0, or 130 or 120) was changed: the hole lines move to the trimmer's new
// faces (type 110 both faces, the others the face of row b + 4), and a roof window behind the hole
// gets its surface anew (outer rectangle on the window's edge in the section, inner rectangle 0.06
// inside it) and its label. The caller refreshes the processings and divides the rafters anew.
void FollowChangedOpening(int32_t b, int32_t r);

// The opening work for a member of the profile whose first old-outline row F carries 4711 or 4712
// in Z2 (head rows of kinds 131, 121 and 145): the hole lines at the old face position move to the
// new face, a trimmer element (145) rewrites the opening's trimmer rafter onto its new section, and
// the rafters of each opening are linked to the opening again.
void FollowMarkedOpeningMember(int32_t b, int32_t F);

// The face offset and side flag of the opening element b (kind 131: row b + 1, kind 121: row b + 4)
// for reference row R; false for other rows.
bool OpeningFace(int32_t b, int32_t R, double& face, int32_t& sideFlag);
// The same from the face row f and the row after it (f + 1).
bool OpeningFaceRow(int32_t f, int32_t R, double& face, int32_t& sideFlag);

// The cross-section of the profile element b (kinds 145 to 148) seen from reference row R: its
// corners C1..C4 as profile offsets and heights (exchanged in pairs in a mirrored profile), its
// thickness and its base length (C1 to C2).
struct ProfileElementSection {
  double L[4] = {0, 0, 0, 0}, Height[4] = {0, 0, 0, 0};
  double Thickness = 0, Base = 0;
};
bool ReadProfileElementSection(int32_t b, int32_t R, ProfileElementSection& s);

// Rewrites the floor member r (one with an axis row, running across the section of reference row
// R) onto the new cross-section between the axis positions ts and te: with a level axis row both
// rectangles on the faces of C1 and C4, otherwise the bottom on C2 and C3 and the top on C1 and C4;
// start and end at the height of C2. CurrentOverlay is 2 during the change and set back after it.
// `frame` is r's GetMemberFrame reading (its pass-through values go back unchanged).
struct MemberFrameArgs;
void ChangeAcrossSectionMember(int32_t r, int32_t R, const MemberFrameArgs& frame, const ProfileElementSection& n,
                               double ts, double te);

}  // namespace vovida
