// The working store of one element face: parallel columns indexed from 1 (vertex coordinates,
// four value pairs per edge, a fifth key/offset pair, the edge mark, the clean-up mark, and by
// contour the last vertex of each contour). Every face loader and writer overwrites it; the plan
// fills use its X and Y for their outlines.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct ElementPolygonColumns {
  std::vector<float> X, Y, Z;
  std::vector<float> Value4, Value5, Value6, Value7, Value8, Value9, Value10, Value11, Value12, Value13;
  std::vector<int16_t> Flag, State;
  std::vector<int32_t> Flag2;  // by contour: the index of its last vertex
  // Grows every column to hold index n (contents kept).
  void Ensure(size_t n) {
    for (auto* c : {&X, &Y, &Z, &Value4, &Value5, &Value6, &Value7, &Value8, &Value9, &Value10, &Value11, &Value12,
                    &Value13})
      if (c->size() < n + 1) c->resize(n + 1, 0.0f);
    for (auto* c : {&Flag, &State})
      if (c->size() < n + 1) c->resize(n + 1, 0);
    if (Flag2.size() < n + 1) Flag2.resize(n + 1, 0);
  }
};
inline ElementPolygonColumns ElementPolygon;
inline int32_t ElementPolygonCount = 0;  // vertices
inline int32_t ElementPolygonFlag = 0;   // contours

inline void ResetElementPolygonState() {
  ElementPolygon = ElementPolygonColumns{};
  ElementPolygonCount = ElementPolygonFlag = 0;
}

}  // namespace vovida
