// The shared quantities of the member converter and its per-code conversions (one processing
// record in the member's own coordinates); used only by the converter's own files.
#pragma once
#include <cstdint>

#include "geometry/vector3.h"

namespace vovida::member_converter_detail {

struct Record {
  // The member and its part.
  int32_t h = 0, pos = 0, hdr = 0, type = 0;
  Vector3 S, E, U, V, W, SVf, SUg;
  double f = 0, g = 0;
  // The record: its row, code, origin, directions, offsets, the dimensions of row p - 2, the flag
  // value t with its tens digit d and units digit u, the reference point R and its face.
  int32_t p = 0, code = 0;
  Vector3 P, a, b, c, R;
  double o1 = 0, o2 = 0, o3 = 0;
  double p2x1 = 0, p2y1 = 0, p2z1 = 0, p2x2 = 0, p2y2 = 0, p2z2 = 0;
  double t = 0;
  int32_t d = 0, u = 0, face = 0;
  // The last row before this call's rows, and the tangent kept from the last slanted groove on
  // face 2 (an opposite groove on face 1 merges with it).
  int32_t firstRow = 0;
  double slantTangent = 0;
  // The member's side view (saw cuts): cosine and sine of minus its plan direction, of its
  // inclination, and of the view's turn.
  double cp = 1, sp = 0, ci = 1, si = 0, cv = 0, sv = 1;

  double along(const Vector3& q) const { return Dot(q - S, W); }
  double across(const Vector3& q) const { return Dot(S - q, U); }
  double up(const Vector3& q) const { return Dot(S - q, V); }
  // Appends a row of zeros with P1 = p1, Kind = the part number and state 1; its index, or 0 when
  // the list is full.
  int32_t Row(int32_t p1) const;
  // Drops (3, 4) or places (10, 11) the part's end-cut entry of one end.
  void EndCut(int32_t op) const;
  double HeaderP3() const;
  double HeaderP5() const;
};

bool Near(const Vector3& a, const Vector3& b, double tol);

// Drillings, slots, end joints and end cuts.
void Drilling(Record& x);
void DoubleHole(Record& x);
void StepJointFirst(Record& x);
void StepJointSecond(Record& x);
void LapJointPair(Record& x);
void GerberJoint(Record& x);
void Mortise(Record& x);
void Lap(Record& x);
void EndJoint(Record& x);
void DovetailEndJoint(Record& x);
void Tenon(Record& x);
void EndGroove(Record& x);
void AngledEndCut(Record& x);
void SquareEndCut(Record& x);
// Pockets, housings, grooves, notches, markings (the other codes) and saw cuts.
void ConvertOtherCode(Record& x);
void SawCut(Record& x, int32_t p);
void HandToDovetail(Record& x);

}  // namespace vovida::member_converter_detail
