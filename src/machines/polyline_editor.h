// Services of the polyline and plate editor that other subsystems call: the curve point buffer
// of the current overlay, the board-object update and the polyline drawing dispatchers.
#pragma once
#include <cstdint>
#include <string>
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

// Requests made of the board objects and of the polyline drawing that have nothing to work on
// yet (the board model and the curve rebuild come with the polyline editor), in order, one text
// per request (e.g. "BoardObjectOps 1").
inline std::vector<std::string> PolylineEditorRequests;

// The board objects, by operation code in OpCode:
//   1  brings the board objects of the floor plan and of the element views up to date in the
//      element table (the board rows of kinds 272 and 281).
void BoardObjectOps();
// The polylines, by operation code in OpCode:
//   5  rebuilds the curve point buffer from the stored rows and draws the board polylines again.
void DrawPolylines();

void ResetPolylineEditorState();

}  // namespace vovida
