// The hidden-line views through the modelling component: the exchange arrays of faces and segments
// (geometry/face_exchange.h) sized for the component, and the view set up in it (eye, target,
// projection and the cut planes of the current section, or the work plane).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

namespace korvovida {
struct SizeExchangeArraysCall {
  std::vector<float>* x = nullptr;
  std::vector<float>* y = nullptr;
  std::vector<float>* z = nullptr;
  std::vector<int32_t>* code = nullptr;
  int32_t entries = 0;
};
struct ResizeExchangeArraysCall {
  std::vector<float>* x = nullptr;
  std::vector<float>* y = nullptr;
  std::vector<float>* z = nullptr;
  std::vector<int32_t>* code = nullptr;
  int32_t entries = 0;
};
struct SetHiddenLineViewCall {
  std::vector<float>* x = nullptr;
  std::vector<float>* y = nullptr;
  std::vector<float>* z = nullptr;
  std::vector<int32_t>* code = nullptr;
  int32_t count = 0;
  int32_t mode = -1;
  const float* frame = nullptr;  // the 12 values of PlacementFrame
  int16_t flag1 = 0, flag2 = 0, flag3 = 0;
};
}  // namespace korvovida

// The current work plane: origin and three axis vectors, every y negated (12 values), as
// BoardObjectOps operation 23 fills it.
inline float PlacementFrame[12] = {};

// Capacity 50 on the first call, otherwise OpArg1 + 50 (the entries written are kept).
void SizeFaceExchange();
// SegmentExchange sized to OpArg1 entries.
void SizeSegmentExchange();
// View kind OpCode 2, 3 or 4: eye point, target (OpPoint3), projection values and the cut planes
// CutPlaneFirst to CutPlaneLast into FaceExchange from entry 0; any other kind: the work plane and
// the cut planes. OpPoint7, OpPoint8 = the first cut plane (zero without planes); OpFlag1 = -1 and
// OpArg1 = the slab thickness when the first two planes face each other.
void SetUpHiddenLineView();

void ResetHiddenLineViewState();

}  // namespace vovida
