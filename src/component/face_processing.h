// The component's face processing: a list of clipped face outlines of a member (each face as its
// normal, then its points) handed to the modelling component with the placement of the member and
// of the processing or contact member, answered with up to two result records whose first field
// is the status (-2 nothing to machine, -1 failed, above -1 the row code of the processing).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vovida {

// One entry of the point array: x, y, z and a flag (1000 marks a face normal, 0 a point).
struct FacePointRecord {
  float X = 0, Y = 0, Z = 0;
  int32_t Flag = 0;
};

// The placement pair: a point and three axes, every y negated.
struct PartPlacement {
  std::array<float, 12> Values{};
};

struct FaceProcessingAnswer {
  std::array<float, 17> A{};  // A[16] is the row's 16-bit code as the component returns it
  std::array<float, 17> B{};
};

}  // namespace vovida

namespace vovida::korvovida {

struct SizePointArrayCall {
  std::vector<FacePointRecord>* Points = nullptr;
  int32_t Last = 0;  // the array holds the indexes 0 to Last
};

struct ComputeFaceProcessingCall {
  PartPlacement* Member = nullptr;
  PartPlacement* Processing = nullptr;
  int32_t MachineType = 0;
  int32_t Code = 0;
  int32_t Count = 0;
  std::vector<FacePointRecord>* Points = nullptr;
  double Size1 = 0, Size2 = 0, Size3 = 0, Size4 = 0;
  FaceProcessingAnswer* Answer = nullptr;
};

struct QueryProcessingSidesCall {
  int32_t Member = 0;
  float Points[6][3] = {};  // y negated
  int16_t First = 0, Second = 0;
  float Tolerance = 0.0009f;
  int16_t Success = 0;
};

}  // namespace vovida::korvovida

namespace vovida {

// Sizes the point array to n + 1 entries in the component, then asks it for the processing of the
// faces. The status A[0] comes back; -1 (failed) when the component is missing or does not offer
// the operation.
float ComputeFaceProcessingWithComponent(PartPlacement& member, PartPlacement& processing, int32_t machineType,
                                         int32_t code, std::vector<FacePointRecord>& points, int32_t n,
                                         const std::array<double, 4>& sizes, FaceProcessingAnswer& answer);

// Asks the component on which sides a processing box (six points, in the order the caller gives
// them) meets member h. False when the component cannot answer.
bool QueryProcessingSidesWithComponent(int32_t h, const float points[6][3], bool& first, bool& second);

}  // namespace vovida
