// The eaves block of a roof profile: the rows that carry the eaves construction of the active
// rafter. The eaves tool hands it the shift of the new eaves end; the block holds the tool's
// inputs, the measures of the eaves point, the eaves' own tile division record, the two eaves
// pieces cut from the rafter's companion line and from the rafter, and four hidden member slots.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// By OpCode: 1 builds the block for the shift (OpArg1, OpArg2) = (m, o) of the new eaves end from
// the rafter's reference point (the end lies at reference x - m, reference y + o): appended, or, with
// WallFlag set, rewritten in place at the block whose first piece is WallLoopIndex (eaves members
// listed after the block are deleted then). OpArg4 = the head row of the first eaves piece (4 or
// less when nothing was built).
// A curved rafter (row R + 1 Param 4114, its outline ring at Z1 of R + 2): the eaves point is put on
// the curve (RoofFaceOps code 6) and the block takes the local slope there (code 7); then
// OpCode 2 follows: OpArg1, OpArg2 the eaves point on the curve, OpArg3 the head row of the rafter's
// eaves piece, OpArg6 the rafter depth. It reads the curved outline (roof-face operation 4: the
// polyline from PointBuffer 70001 to PointBuffer.Count, segment directions in Attr3/Attr4, end flag
// OpArg8, the end cut's two further corners at entries 2001 and 2002), cuts the piece from the eaves
// point over the extension beyond the old end, classifies the old end into the rafter end-cut
// registers, cuts the new end the same way and writes the piece as the eaves piece's curved outline
// (roof-face operation 10). A call whose outline cannot be read is recorded in CurvedEavesRequests.
void BuildEavesMembers();

inline std::vector<int32_t> CurvedEavesRequests;

// The end cut of a rafter in the coding of the rafter end-cut dialog (RafterEndCutKind and its
// values).
struct RafterEavesCut {
  int32_t Kind = 0;
  float Value = 0, Angle1 = 0, Angle2 = 0, Length = 0;
};

struct CurvePoint {
  double x = 0, y = 0;
};

// The piece of a curved outline (points in walking order from the eaves end) that starts at the
// foot of the eaves point on the first segment within 0.01 of it and follows the outline over the
// length s (an end point is added only when more than 0.01 of a segment is left). Empty when no
// segment lies near the point.
std::vector<CurvePoint> CurvedEavesPiece(const std::vector<CurvePoint>& outline, CurvePoint eaves, double s);

// The existing end of a curved rafter classified: first and second the outline's first two points
// (the rafter direction), next and after the end cut's further corners; endFlag 1 for a one-line
// cut; depth the rafter depth.
struct CurvedRafterEnd {
  CurvePoint first, second, next, after;
  int32_t endFlag = 1;
  double depth = 0;
};
RafterEavesCut ClassifyCurvedRafterEnd(const CurvedRafterEnd& end);

// The end cut `cut` applied at the start of `top` (the piece's top line, from the eaves end) to
// the underside `bottom` (the same line offset by the rafter depth): the underside begins where
// the cut line meets it; kinds 3, 4 and 6 put their extra corner before it. side -1 mirrors x.
void CutCurvedPieceEnd(const std::vector<CurvePoint>& top, std::vector<CurvePoint>& bottom, const RafterEavesCut& cut,
                       double depth, int32_t side);

// A member outline of the profile as the base-line reader gives it: base line A-B, opposite face
// C-D (C across from B), kind and code; the segment list holds its extra corners afterwards.
struct ProfileSectionCorners {
  float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
  int32_t kind = 0, code = 0;
};
ProfileSectionCorners ReadProfileSection(int32_t n);

void ResetEavesMembersState();

}  // namespace vovida
