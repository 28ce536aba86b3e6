// The body of a member in space: the rebuild of its face rows from its section and cuts
// (CollectMemberParts mode 0), and the refresh of its block after the rebuild (length, axis, cut
// positions, label and plan rows following the new body).
#pragma once
#include <cstdint>

#include "geometry/vector3.h"

namespace vovida {

// h: the head row; tail: the chain tail of the collection (mode 10) that ran just before, which
// comes back as the new tail. Reads the part lists of that collection and OpArg1.
void RebuildMemberBody(int32_t h, int32_t& tail);

// The block of member h follows its rebuilt body. o, w, v, u: the frame of the rebuild (the axis
// row's start and the member axes). axisSet: the rebuild of a bent member has already set the axis
// row and expressed the cuts against it; they are left as they are.
void RefreshMemberBlock(int32_t h, const Vector3& o, const Vector3& w, const Vector3& v, const Vector3& u,
                        int32_t& tail, bool axisSet = false);

// Writes row r as the plan line from p to q (its points ordered as the table orders them; Param 1
// when they were swapped) with the heights of its ends in Z1, Z2, and kind.
void WritePlanRowWithHeights(int32_t r, const Vector3& p, const Vector3& q, int32_t code, int32_t kind);

}  // namespace vovida
