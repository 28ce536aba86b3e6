// The hand-over of clipped face outlines to the modelling component, which may compute a
// processing for them (a birdsmouth of a contact, a rectangular lap), and the rows made from its
// answer.
#pragma once
#include "component/face_processing.h"

namespace vovida {

// The placement pair handed with the faces: [0] the member (S, W, -V, U), [1] the processing or
// contact member; every y negated.
inline PartPlacement PartPlacementRecord[2];

// Stores point p and three axes into a placement record, every y negated.
void SetPartPlacement(PartPlacement& r, const float p[3], const float w[3], const float v[3], const float u[3]);

// OpCode 1 (birdsmouth) or 2 (rectangular lap); OpArg1 to OpArg4 four sizes; OpArg5, OpArg6 the first
// and last entry of the clipped-face list (PointBuffer X, Y, Attr2; heads where Attr5 > 0, their
// normals in FaceNormal); OpArg7 the value for Kind of the rows; OpArg8 the code for the component.
// Out: OpArg1 = 1 when the component handled the faces (rows written, or nothing to machine), else 0.
void ConvertFaceOutlinesByComponent();

void ResetFaceOutlinesState();

}  // namespace vovida
