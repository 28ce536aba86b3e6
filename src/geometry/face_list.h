// The face list: solids kept as lists of plane faces in one shared table. A face is a start row
// (its unit normal, pointing out of the solid) followed by its vertex rows. The prism builder and
// the overlap test (geometry/prism_faces.h) and the 3D kernel write and read it; the two face groups
// name the faces of the two solids that an operation works on.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/zero_memory.h"

namespace vovida {

// Last row of the face list: the row count is a 16-bit number.
inline constexpr int32_t FaceListLast = 32767;

// Parallel columns indexed by row from 1 (row 0 unused) to FaceListLast.
struct FaceListColumns {
  platform::ZeroColumn<float> X, Y, Z;   // a vertex, or the unit normal on a start row
  platform::ZeroColumn<int32_t> Code;    // row code (FaceRowCode)
  int16_t Count = 0;            // last row in use; rows above it are scratch
};

inline FaceListColumns FaceList;

// Start rows of the faces of each group, entries from 1 (entry 0 unused) to FaceListLast.
inline platform::ZeroColumn<int16_t> FaceGroupA, FaceGroupB;
inline int16_t FaceGroupACount = 0, FaceGroupBCount = 0;

// Row codes. The first vertex row of a closed face holds minus the number of the face's vertex
// rows instead of Vertex (so a closed triangle carries -3, the same value as Deleted).
namespace FaceRowCode {
inline constexpr int32_t FirstOfGroupA = 110;  // start row of the first face of group A
inline constexpr int32_t FirstOfGroupB = 210;  // start row of the first face of group B
inline constexpr int32_t Later = 10;           // start row of every later face of either group
inline constexpr int32_t WithHoles = 101;      // start row of a group-A face with inner contours
inline constexpr int32_t ZeroNormal = 9;       // start row of a face without a normal, in no group
inline constexpr int32_t Vertex = 1;           // a corner of the outline
inline constexpr int32_t ContourStart = 50;    // first corner of an inner contour
inline constexpr int32_t Deleted = -3;         // marked for removal while a face is being closed
}  // namespace FaceRowCode

// True when row r is a row of the face list's columns (1 to FaceListLast).
inline bool IsFaceListRow(int64_t r) { return r >= 1 && r <= FaceListLast; }

// Empty list and groups, every column back to its full size with zeros.
void ResetFaceList();

}  // namespace vovida
