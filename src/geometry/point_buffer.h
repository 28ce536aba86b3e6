// The shared point stores: the PointBuffer (points and polylines of views, sections, outlines,
// previews and the contour ranges of the polygon operations), the EdgeList that runs beside it,
// the OutlineBuffer of outline points and the PolygonWork slots of the polygon operations.
//
// They are scratch stores shared by many subsystems: each user keeps to its own zones (below) and
// saves what it needs around the calls of others.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/zero_memory.h"

namespace vovida {

// ---- PointBuffer --------------------------------------------------------------------------------

inline constexpr int32_t PointBufferStartCapacity = 620000;

// Parallel 32-bit float columns, indexed from 0 to PointBufferCapacity. A polyline starts at an
// entry of Code 0 and goes on through entries of Code -1000.
struct PointBufferColumns {
  platform::ZeroColumn<float> X, Y, Z, Code, Attr1, Attr2, Attr3, Attr4, Attr5;
  int32_t Count = 0;  // the shared count register of several users
};

inline PointBufferColumns PointBuffer;
// Last index of every PointBuffer and EdgeList column.
inline int32_t PointBufferCapacity = PointBufferStartCapacity;

// Three 32-bit integer columns beside the PointBuffer (same index, same length): a link, a state
// and flags per entry. In a contour range State is -3 for a separator and 1 for a point, and Flags
// tells outer contours (0, 10) from holes (1, 11).
struct EdgeListColumns {
  platform::ZeroColumn<int32_t> Index, State, Flags;
};

inline EdgeListColumns EdgeList;

// Last entry that every PointBuffer and EdgeList column holds.
inline int32_t PointBufferLast() { return static_cast<int32_t>(PointBuffer.X.size()) - 1; }

// Zones of the PointBuffer that several subsystems agree on (first entry of each).
inline constexpr int32_t WorkPolygonZone = 1;            // the working polygon or outline of a call
inline constexpr int32_t ClipOperandZone = 1001;         // clipping scratch; operand A of outline clips
inline constexpr int32_t ClipOutlineZone = 1201;         // the four-point clip outline (operand B)
inline constexpr int32_t JointLineZone = 2000;           // the two points of a wall joint line
inline constexpr int32_t ClipScratchZone2 = 2001;        // second clipping scratch zone
inline constexpr int32_t ProcessingOutlineZone = 3001;   // plane outline of a processing, to 3012
inline constexpr int32_t DetailViewEntry = 9998;         // drawing parameters of a member detail
inline constexpr int32_t SolidOperandBZone = 18001;      // operand B of the solid overlap test
inline constexpr int32_t CutSegmentZone = 19001;         // cut segments of two faces
inline constexpr int32_t SingleCutOutlineZone = 19941;   // one cut outline, to 19945
inline constexpr int32_t CutPlaneZone = 19950;           // the cut planes of a member
inline constexpr int32_t ProjectedPointsZone = 19999;    // two projected points, 19999 and 20000
inline constexpr int32_t FaceCollectionZone = 20001;     // face and edge collections
inline constexpr int32_t SolidOperandAZone = 21001;      // operand A of the solid overlap test
inline constexpr int32_t SolidResultZone = 24001;        // result of the solid overlap test
inline constexpr int32_t ProcessingBodyZone = 77001;     // processing bodies as polylines
inline constexpr int32_t EdgeFlagsRowListZone = 100001;  // EdgeList.Flags as a list of row numbers

// ---- OutlineBuffer ------------------------------------------------------------------------------

// Outline point arrays X, Y, Z, indexed from 0 to OutlineBufferLast. The polygon operations keep
// the split points of one edge in slots 1 to 100 and its overlap intervals from slot 101 upward.
inline constexpr int32_t OutlineBufferLast = 2000;

struct OutlineBufferColumns {
  std::vector<float> X, Y, Z;
};

inline OutlineBufferColumns OutlineBuffer;

// ---- PolygonWork --------------------------------------------------------------------------------

// The working copy of the two operands of a polygon operation, slots numbered from 1 to
// PolygonWorkLast: X, Y, Z, Mark as 32-bit floats, State 32-bit for A and 16-bit for B.
inline constexpr int32_t PolygonWorkLast = 100000;

struct PolygonWorkColumns {
  platform::ZeroColumn<float> AX, AY, AZ, AMark;
  platform::ZeroColumn<int32_t> AState;
  platform::ZeroColumn<float> BX, BY, BZ, BMark;
  platform::ZeroColumn<int16_t> BState;
};

inline PolygonWorkColumns PolygonWork;

// Every store above back to its start size, all values 0. The large stores live in zeroed memory
// that is touched only where entries are written (platform/zero_memory.h).
void ResetPointBuffer();

}  // namespace vovida
