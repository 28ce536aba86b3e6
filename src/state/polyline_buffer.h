// The curve point buffer of the current overlay, which the project file, member profiles and the
// polyline editor share.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The curve point buffer: the flattened points of every stored curve of the current overlay,
// entries from 1; PolylineBufferLength is the number of entries (not of points). Each curve is a
// header entry (x = its first row, y = -1001) followed by its points, the last one written twice.
struct PolylineBufferColumns {
  std::vector<float> X, Y;
};
inline PolylineBufferColumns PolylineBuffer;
inline std::int32_t PolylineBufferLength = 0;

// 1 once rows of a stored polyline were deleted or moved (by the deletion or the move of marked
// records, or by the polyline editor for them); the callers clear it before and read it after.
inline std::int32_t PolylinesChanged = 0;

}  // namespace vovida
