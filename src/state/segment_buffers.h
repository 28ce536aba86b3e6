// The two segment buffers drawn over the plan: the highlight buffer (lines and arcs a command shows
// in colour while it works) and the temporary buffer (roof-face edge marks in its lower region,
// dotted guide lines in its upper region). Neither belongs to the model: nothing in them is saved,
// undone or picked, and owners empty them by setting their counts.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/zero_memory.h"

namespace vovida {

// Parallel columns indexed by slot. Coordinates are view coordinates (model units); an arc entry of
// the highlight buffer keeps its centre in X1, Y1, its start and end angle in X2, Y2 and its radius
// in Angle. Style: a line code 1000 w + 100 d + c, an arc code 16000 + 1000 w + c.
struct SegmentBufferColumns {
  platform::ZeroColumn<float> X1, Y1, X2, Y2, Angle;
  platform::ZeroColumn<int16_t> Style;
};

inline constexpr int16_t HighlightSlots = 19999;  // slots 1 to 19,999
inline constexpr int16_t TempSegmentSlots = 799;  // slots 1 to 799
inline constexpr int16_t TempLowRegionLast = 150; // lower region: slots 1 to 150

inline SegmentBufferColumns HighlightBuffer;
// The last slot in use, 0 = empty. Callers raise it before each store; a refused store (beyond the
// last slot) holds it at HighlightSlots + 1, so raising it can never run past its range.
inline int32_t HighlightCount = 0;
inline int16_t HighlightOn = 0;     // 0 draw at every redraw, 1 draw once at the next, 2 drawn

inline SegmentBufferColumns TempSegmentBuffer;
inline int16_t TempSegmentCountLow = 0;   // last slot of the lower region, 0 = empty
inline int16_t TempSegmentCountHigh = 0;  // last slot of the upper region, 150 = empty, 0 = off

// Style code of the segments that mark where a new member overlaps an existing one.
inline constexpr int16_t OverlapMarkStyle = 12;

// Stores a segment in a slot of the highlight buffer. A count above 19,999 stores nothing and
// leaves HighlightCount; otherwise HighlightCount := count. A line (style up to 16,000) whose ends
// lie 0.0001 or more apart is stored with ordered ends (smaller x first; for x within 0.0001 the
// larger y first) and its direction angle; an arc or a very short segment keeps the order given
// and gets angle 0. Callers raise HighlightCount first and pass it as slot and count.
void AddHighlightSegment(int32_t slot, float x1, float y1, float x2, float y2, int32_t count, int32_t style);

// Stores a segment in the temporary buffer: region 0 the lower region (count up to 150), region 1
// the upper region (only while TempSegmentCountHigh lies between 150 and 799). Ends ordered and the
// angle computed for every entry. Other regions store nothing.
void AddTempSegment(int32_t slot, float x1, float y1, float x2, float y2, int32_t count, int32_t style,
                    int32_t region);

// How often the highlight buffer was asked to be drawn (drawing/buffer_drawing.h draws it).
inline int32_t HighlightDrawRequests = 0;

void ResetSegmentBuffersState();

}  // namespace vovida
