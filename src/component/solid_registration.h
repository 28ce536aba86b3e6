// Member solids and element registration through the modelling component: the component's model
// mirror learns single elements (codes 7 and 8), and member Booleans can be queued for the
// component as one point list (codes 3, 33, 35) and run there (codes 4, 34, 13), the resulting
// faces replacing face group A of the face list.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/zero_memory.h"

namespace vovida {

namespace korvovida {
// One point of the component's point list: x, y, z and the entry code.
struct SolidPointRecord {
  float x = 0, y = 0, z = 0;
  int32_t code = 0;
};
struct SizePointListCall {
  std::vector<SolidPointRecord>* points = nullptr;
  int32_t entries = 0;
};
struct RunSolidBooleanCall {
  int32_t element = 0;
  int32_t mode = 0;
  std::vector<SolidPointRecord>* points = nullptr;
};
struct RunSolidBoolean2Call {
  int32_t mode = 0;
  int32_t count = 0;
  std::vector<SolidPointRecord>* points = nullptr;
};
struct RegisterElementCall {
  int32_t row = 0;
};
struct FinishRegistrationCall {};
struct PutSegmentListCall {
  int16_t count = 0;
  platform::ZeroColumn<float>* x1 = nullptr;
  platform::ZeroColumn<float>* y1 = nullptr;
  platform::ZeroColumn<float>* z1 = nullptr;
  platform::ZeroColumn<float>* x2 = nullptr;
  platform::ZeroColumn<float>* y2 = nullptr;
  platform::ZeroColumn<float>* z2 = nullptr;
  platform::ZeroColumn<int32_t>* colour = nullptr;
};
}  // namespace korvovida

// The point list of queued solids: entry codes 100, 101 (the frame's w and u axes), 102 (the
// section's corner point), 103 (length, width, height), 10 (a face start with its normal), 1 (a
// vertex), 50 (a separator before a tool solid; x = 2 for A minus B, else 1); results add 11 (a face
// with holes) and 12 (a hole). Y is the model y negated (not in entry 103).
struct RegPointListColumns {
  std::vector<int32_t> Id;
  std::vector<double> X, Y, Z;
};
inline RegPointListColumns RegPointList;
inline int32_t RegPointListLast = 0;      // last entry written
inline int32_t RegPointListCapacity = 0;  // entries allocated
// The same list as the component's records while it is exchanged.
inline std::vector<korvovida::SolidPointRecord> RegPointRecords;

// OpCode 3, 33: queue solid A (the first of a batch, WorkLong8 = 1) and tool solid B (OpArg1 the
// operation code of the Boolean, OpArg2 the member row, OpPoint8 and OpPoint9 the frame axes);
// 35: the base solid only. 4, 34: run the queued batch for element OpArg1 (SendPointList) and
// rebuild group A from the result; 13: the same through SendPointList2. 7: register element
// OpArg1 with the component; 8: finish the registration. Other codes do nothing. WorkLong8 counts
// the queued solids; callers set it to 0 before a batch.
void RegisterElementsWithComponent();

// The point list to the component and back: OpArg1 = element row in, the last result entry out
// (-1 when the component did not answer).
void SendPointList();
void SendPointList2();
// The 3D segment list of the processing placement (HighlightCount segments from the machine
// processing list) to the component's work view.
void SendSegmentList();

void ResetSolidRegistrationState();

}  // namespace vovida
