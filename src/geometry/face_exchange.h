// The exchange arrays of the hidden-line views: faces, segments and board edges handed to the
// modelling component and the visible edges it hands back. Four parallel arrays per set (indexed
// from 0); every y is the model y negated. The bridge sizes them (component/hidden_line_view.h);
// the solid service appends faces to the face set (BuildMemberSolid operations 46 and 47).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

struct ExchangeArrays {
  std::vector<float> X, Y, Z;
  std::vector<int32_t> Code;
  int32_t Count = 0;     // entries in use
  int32_t Capacity = 0;  // entries allocated (0 before the first use)
  // Every array holds `entries` entries afterwards, the entries below kept.
  void Resize(int32_t entries);
};

inline ExchangeArrays FaceExchange, SegmentExchange, BoardEdgeExchange;

// Appends the face whose first vertex row is v (it runs to FaceList.Count) to FaceExchange: a start
// entry with startCode and the normal of its header row, then one entry of code 1 per vertex row.
// The arrays are sized through the bridge first when they are too small (OpArg1 is then the number
// of entries needed); a face that still does not fit is left out. v of 0 or less does nothing.
void HandFaceToExchange(int32_t v, int32_t startCode);

void ResetFaceExchangeState();

}  // namespace vovida
