#include "component/solid_registration.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"
#include "geometry/member_solid.h"
#include "model/element_table.h"
#include "state/machine_processing_list.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

namespace solid_registration_detail {

void Grow(int32_t capacity) {
  RegPointListCapacity = capacity;
  const auto n = static_cast<size_t>(capacity) + 1;
  RegPointList.Id.resize(n, 0);
  RegPointList.X.resize(n, 0);
  RegPointList.Y.resize(n, 0);
  RegPointList.Z.resize(n, 0);
}

void Put(int32_t code, double x, double y, double z) {
  if (RegPointListLast + 1 > RegPointListCapacity) Grow(RegPointListCapacity + 500);
  const int32_t i = ++RegPointListLast;
  RegPointList.Id[i] = code;
  RegPointList.X[i] = x;
  RegPointList.Y[i] = y;
  RegPointList.Z[i] = z;
}

// The faces of one group: a start entry with its normal, then its vertex rows.
void QueueGroup(const platform::ZeroColumn<int16_t>& group, int16_t count) {
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t head = group[k];
    if (!IsFaceListRow(head) || head + 1 > FaceList.Count) continue;
    const int32_t code = FaceList.Code[head + 1];
    const int32_t vertices = code < 0 ? -code : 1;
    if (RegPointListLast + vertices + 3 > RegPointListCapacity) Grow(RegPointListCapacity + 500 + vertices + 3);
    Put(10, FaceList.X[head], -FaceList.Y[head], FaceList.Z[head]);
    for (int32_t r = head + 1; r <= head + vertices && r <= FaceList.Count; ++r)
      Put(1, FaceList.X[r], -FaceList.Y[r], FaceList.Z[r]);
  }
}

void Queue(int code) {
  ++WorkLong8;
  if (!KorVovidaObject) return;
  if (WorkLong8 == 1) {
    RegPointListLast = -1;
    if (RegPointListCapacity < 4) Grow(500);
    MemberFrameArgs f;
    f.Row = VbRoundInt32(OpArg2);
    GetMemberFrame(f);
    const double b = f.Width, h = f.Height;
    Put(100, OpPoint8X, -OpPoint8Y, OpPoint8Z);
    Put(101, OpPoint9X, -OpPoint9Y, OpPoint9Z);
    const double px = f.A0X - MemberFrame.VX * b / 2 - MemberFrame.UX * h / 2;
    const double py = f.A0Y - MemberFrame.VY * b / 2 - MemberFrame.UY * h / 2;
    const double pz = f.A0Z - MemberFrame.VZ * b / 2 - MemberFrame.UZ * h / 2;
    Put(102, px, -py, pz);
    const int64_t lengthRow = static_cast<int64_t>(f.Row) - 3;
    Put(103, ElementTable.IsRow(lengthRow) ? ElementTable.Z1[lengthRow] : 0.0, b, h);
    QueueGroup(FaceGroupA, FaceGroupACount);
  }
  if (code != 35) {
    Put(50, OpArg1 == 2 ? 2 : 1, 0, 0);
    QueueGroup(FaceGroupB, FaceGroupBCount);
  }
}

// Group A from the component's answer in the point list, entries 0 to n.
void ReadResult(int32_t n) {
  int32_t first = 0, hole = 0;
  for (int32_t i = 0; i <= n && FaceList.Count < FaceListLast; ++i) {
    const int32_t code = RegPointList.Id[i];
    const int32_t r = ++FaceList.Count;
    FaceList.X[r] = static_cast<float>(RegPointList.X[i]);
    FaceList.Y[r] = static_cast<float>(-RegPointList.Y[i]);
    FaceList.Z[r] = static_cast<float>(RegPointList.Z[i]);
    if (code == 10 || code == 11) {
      FaceList.Code[r] = code == 11 ? FaceRowCode::WithHoles
                         : FaceGroupACount == 0 ? FaceRowCode::FirstOfGroupA
                                                : FaceRowCode::Later;
      FaceGroupA[++FaceGroupACount] = static_cast<int16_t>(r);
      first = r + 1;
      hole = 0;
      continue;
    }
    if (code == 12) {
      FaceList.Code[r] = FaceRowCode::ContourStart;
      hole = r;
      continue;
    }
    FaceList.Code[r] = FaceRowCode::Vertex;
    const int32_t next = i < n ? RegPointList.Id[i + 1] : 0;
    if (i == n || next == 10 || next == 11 || next == 12) {
      OpCode = hole > 0 ? 6.0f : 4.0f;
      OpArg1 = static_cast<float>(first);
      if (hole > 0) OpArg2 = static_cast<float>(hole);
      BuildMemberSolid();
    }
  }
}

void Run(int code) {
  if (WorkLong8 <= 0) return;
  FaceGroupACount = 0;
  FaceList.Count = 0;
  PointCursor4 = 40000;
  if (!KorVovidaObject) return;
  if (code == 13) {
    SendPointList2();
  } else {
    SendPointList();
  }
  const int32_t n = VbRoundInt32(OpArg1);
  if (n <= 3 || n > RegPointListCapacity) return;
  ReadResult(n);
}

bool Exchange(bool second) {
  auto& component = KorVovida();
  const int32_t entries = RegPointListLast + 1;
  korvovida::SizePointListCall size{&RegPointRecords, entries};
  component.SizePointList(size);
  if (static_cast<int32_t>(RegPointRecords.size()) < entries) RegPointRecords.resize(static_cast<size_t>(entries));
  for (int32_t i = 0; i < entries; ++i) {
    RegPointRecords[i] = {static_cast<float>(RegPointList.X[i]), static_cast<float>(RegPointList.Y[i]),
                 static_cast<float>(RegPointList.Z[i]), RegPointList.Id[i]};
  }
  int32_t n = -1;
  if (second) {
    korvovida::RunSolidBoolean2Call call{0, entries, &RegPointRecords};
    if (!korvovida::IsYes(component.RunSolidBoolean2(call))) return false;
    n = std::min(static_cast<int32_t>(RegPointRecords.size()) - 2, call.count - 1);
  } else {
    korvovida::RunSolidBooleanCall call{VbRoundInt32(OpArg1), 0, &RegPointRecords};
    if (!korvovida::IsYes(component.RunSolidBoolean(call))) return false;
    n = static_cast<int32_t>(RegPointRecords.size()) - 2;
  }
  if (n > RegPointListCapacity - 5) {
    RegPointList = {};
    Grow(RegPointListCapacity + 1000 + n + 5);
  }
  for (int32_t i = 0; i <= n && i < static_cast<int32_t>(RegPointRecords.size()); ++i) {
    RegPointList.Id[i] = RegPointRecords[i].code;
    RegPointList.X[i] = RegPointRecords[i].x;
    RegPointList.Y[i] = RegPointRecords[i].y;
    RegPointList.Z[i] = RegPointRecords[i].z;
  }
  OpArg1 = static_cast<float>(n);
  return true;
}

}  // namespace solid_registration_detail

void RegisterElementsWithComponent() {
  using namespace solid_registration_detail;
  const int code = static_cast<int>(std::lround(OpCode));
  switch (code) {
    case 3:
    case 33:
    case 35:
      Queue(code);
      break;
    case 4:
    case 34:
    case 13:
      Run(code);
      break;
    case 7:
      if (EnsureKorVovida()) {
        korvovida::RegisterElementCall call{VbRoundInt32(OpArg1)};
        KorVovida().RegisterElement(call);
      }
      break;
    case 8:
      if (EnsureKorVovida()) {
        korvovida::FinishRegistrationCall call;
        KorVovida().FinishRegistration(call);
      }
      break;
    default:
      break;
  }
}

void SendPointList() {
  if (!solid_registration_detail::Exchange(false)) OpArg1 = -1;
}

void SendPointList2() {
  if (!solid_registration_detail::Exchange(true)) OpArg1 = -1;
}

void SendSegmentList() {
  auto& m = MachineProcessingList;
  korvovida::PutSegmentListCall call{static_cast<int16_t>(std::min<int32_t>(HighlightCount, HighlightSlots)), &m.P1, &m.P2, &m.P5, &m.P3, &m.P4, &m.P6, &m.Side};
  KorVovida().PutSegmentList(call);
}

void ResetSolidRegistrationState() {
  RegPointList = {};
  RegPointListLast = 0;
  RegPointListCapacity = 0;
  RegPointRecords.clear();
}

}  // namespace vovida
