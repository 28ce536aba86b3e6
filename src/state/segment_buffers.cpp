#include "state/segment_buffers.h"

#include <cmath>
#include <utility>

#include "base/trig.h"

namespace vovida {

namespace segment_buffers_detail {

void Size(SegmentBufferColumns& b, int32_t last) {
  for (auto* c : {&b.X1, &b.Y1, &b.X2, &b.Y2, &b.Angle}) platform::ResetZeroColumn(*c, static_cast<size_t>(last));
  platform::ResetZeroColumn(b.Style, static_cast<size_t>(last));
}

// Orders the ends (smaller x first; for x within 0.0001 the larger y first) and returns the
// direction angle of the ordered segment.
float OrderEnds(float& x1, float& y1, float& x2, float& y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (std::fabs(x1 - x2) < 0.0001f && y2 > y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  return static_cast<float>(SegmentAngle(x1, y1, x2, y2));
}

void Write(SegmentBufferColumns& b, int32_t slot, float x1, float y1, float x2, float y2, float angle,
           int32_t style) {
  b.X1[slot] = x1;
  b.Y1[slot] = y1;
  b.X2[slot] = x2;
  b.Y2[slot] = y2;
  b.Angle[slot] = angle;
  b.Style[slot] = static_cast<int16_t>(style);
}

}  // namespace segment_buffers_detail

void AddHighlightSegment(int32_t slot, float x1, float y1, float x2, float y2, int32_t count, int32_t style) {
  using namespace segment_buffers_detail;
  if (count > HighlightSlots) {
    if (HighlightCount > HighlightSlots) HighlightCount = HighlightSlots + 1;
    return;
  }
  HighlightCount = count;
  // Callers pass the count as the slot; a slot outside the buffer stores nothing.
  if (slot < 1 || slot > HighlightSlots) return;
  float angle = 0;
  if (style <= 16000 && PointDistance(x1, y1, x2, y2) >= 0.0001) angle = OrderEnds(x1, y1, x2, y2);
  Write(HighlightBuffer, slot, x1, y1, x2, y2, angle, style);
}

void AddTempSegment(int32_t slot, float x1, float y1, float x2, float y2, int32_t count, int32_t style,
                    int32_t region) {
  using namespace segment_buffers_detail;
  if (region == 0) {
    if (count > TempLowRegionLast) return;
    TempSegmentCountLow = static_cast<int16_t>(count);
  } else if (region == 1) {
    if (TempSegmentCountHigh < TempLowRegionLast || TempSegmentCountHigh > TempSegmentSlots) return;
    TempSegmentCountHigh = static_cast<int16_t>(count);
  } else {
    return;
  }
  if (slot < 1 || slot > TempSegmentSlots) return;
  const float angle = OrderEnds(x1, y1, x2, y2);
  Write(TempSegmentBuffer, slot, x1, y1, x2, y2, angle, style);
}

void ResetSegmentBuffersState() {
  segment_buffers_detail::Size(HighlightBuffer, HighlightSlots);
  segment_buffers_detail::Size(TempSegmentBuffer, TempSegmentSlots);
  HighlightCount = 0;
  HighlightOn = 0;
  TempSegmentCountLow = 0;
  TempSegmentCountHigh = 0;
  HighlightDrawRequests = 0;
}

}  // namespace vovida
