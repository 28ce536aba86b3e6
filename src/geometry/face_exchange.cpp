#include "geometry/face_exchange.h"

#include "base/param_block.h"
#include "geometry/face_list.h"
#include "geometry/upcalls.h"

namespace vovida {

void ExchangeArrays::Resize(int32_t entries) {
  if (entries < 0) entries = 0;
  const auto n = static_cast<size_t>(entries);
  X.resize(n, 0.0f);
  Y.resize(n, 0.0f);
  Z.resize(n, 0.0f);
  Code.resize(n, 0);
  Capacity = entries;
  if (Count > entries) Count = entries;
}

void HandFaceToExchange(int32_t v, int32_t startCode) {
  if (v <= 0 || v > FaceList.Count) return;
  auto& e = FaceExchange;
  const int64_t needed = static_cast<int64_t>(e.Count) + 10 + (FaceList.Count - v);
  if (needed > e.Capacity) {
    OpArg1 = static_cast<float>(needed);
    up::SizeFaceExchange();
  }
  const int64_t entries = static_cast<int64_t>(FaceList.Count) - v + 2;
  if (e.Count + entries > static_cast<int64_t>(e.X.size())) return;
  auto put = [&](int32_t row, int32_t code) {
    const int32_t i = e.Count++;
    e.X[i] = FaceList.X[row];
    e.Y[i] = -FaceList.Y[row];
    e.Z[i] = FaceList.Z[row];
    e.Code[i] = code;
  };
  put(v - 1, startCode);
  for (int32_t r = v; r <= FaceList.Count; ++r) put(r, 1);
}

void ResetFaceExchangeState() {
  for (ExchangeArrays* a : {&FaceExchange, &SegmentExchange, &BoardEdgeExchange}) {
    a->X.clear();
    a->Y.clear();
    a->Z.clear();
    a->Code.clear();
    a->Count = 0;
    a->Capacity = 0;
  }
}

}  // namespace vovida
