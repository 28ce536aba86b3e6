// The chimney and trimmer parameter area of the tool panel (Picture2): a fixed sketch with one value
// label per field, walked through one field at a time. The field being asked is marked red on the
// sketch and typed into the entry box; known fields show their values in black and are skipped;
// when every field the chosen item needs is known, "Zeichnen" is shown.
#pragma once
#include <cstdint>

namespace vovida {

// Events: 1 reset (fields not given, labels, combo and boxes hidden, sketch drawn, step -1);
// 4 a key typed into the entry box (*key; a complete value is taken by the field being asked);
// 5 the label `index` clicked (that field asked again); 6 a check box changed (walk from the first
// field); any other event the walk only. The walk of the post panel (PostChimneyPanelKind 1)
// belongs to the post tool and is not done here.
void ChimneyPostPanelEvent(int32_t event, int32_t index, int16_t* key = nullptr);

// The sketch of the current tool (CurrentTool 14 the chimney and its trimmers) into Picture2.
void DrawPostPanelSketch();
// One line in palette colour `colour`, and a box outlined in `colour` and filled grey, on Picture2.
void PostSketchLine(float x1, float y1, float x2, float y2, int16_t colour);
void PostSketchBox(float x1, float y1, float x2, float y2, int16_t colour);

}  // namespace vovida
