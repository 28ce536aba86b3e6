#include "component/hidden_line_view.h"

#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/korvovida_object.h"
#include "geometry/face_exchange.h"
#include "geometry/member_faces.h"
#include "geometry/point_buffer.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/main_window_state.h"

namespace vovida {

namespace hidden_line_view_detail {

void Entry(int32_t i, double x, double y, double z, int32_t code) {
  auto& e = FaceExchange;
  if (i >= static_cast<int32_t>(e.X.size())) e.Resize(i + 50);
  e.X[i] = static_cast<float>(x);
  e.Y[i] = static_cast<float>(y);
  e.Z[i] = static_cast<float>(z);
  e.Code[i] = code;
}

// The cut planes from entry `next` on: a point (code 0) and a normal (code 1) each.
int32_t CutPlanes(int32_t next) {
  const auto& b = PointBuffer;
  for (int64_t i = CutPlaneFirst; i <= CutPlaneLast && i >= 0 && i <= PointBufferLast(); ++i) {
    Entry(next++, b.X[i], -b.Y[i], b.Z[i], 0);
    Entry(next++, b.Code[i], -b.Attr1[i], b.Attr2[i], 1);
    if (i == CutPlaneFirst) {
      OpPoint7X = b.X[i], OpPoint7Y = b.Y[i], OpPoint7Z = b.Z[i];
      OpPoint8X = b.Code[i], OpPoint8Y = b.Attr1[i], OpPoint8Z = b.Attr2[i];
    } else if (i == CutPlaneFirst + 1) {
      if (std::fabs(OpPoint8X + b.Code[i]) < 0.0001 && std::fabs(OpPoint8Y + b.Attr1[i]) < 0.0001 &&
          std::fabs(OpPoint8Z + b.Attr2[i]) < 0.0001) {
        OpArg1 = (OpPoint7X - b.X[i]) * OpPoint8X + (OpPoint7Y - b.Y[i]) * OpPoint8Y + (OpPoint7Z - b.Z[i]) * OpPoint8Z;
        OpFlag1 = VbTrue;
      }
    }
  }
  return next;
}

void Send(int32_t count, int16_t flags) {
  auto& e = FaceExchange;
  korvovida::SetHiddenLineViewCall call{&e.X, &e.Y, &e.Z, &e.Code, count, -1, PlacementFrame, flags, flags, flags};
  KorVovida().SetHiddenLineView(call);
}

}  // namespace hidden_line_view_detail

void SizeFaceExchange() {
  auto& e = FaceExchange;
  if (e.Capacity == 0) {
    e.Resize(50);
    korvovida::SizeExchangeArraysCall call{&e.X, &e.Y, &e.Z, &e.Code, 50};
    KorVovida().SizeExchangeArrays(call);
  } else {
    const int32_t entries = VbRoundInt32(OpArg1) + 50;
    if (entries > e.Capacity) e.Resize(entries);
    korvovida::ResizeExchangeArraysCall call{&e.X, &e.Y, &e.Z, &e.Code, entries};
    KorVovida().ResizeExchangeArrays(call);
  }
}

void SizeSegmentExchange() {
  auto& e = SegmentExchange;
  const int32_t entries = VbRoundInt32(OpArg1);
  e.Resize(entries);
  korvovida::SizeExchangeArraysCall call{&e.X, &e.Y, &e.Z, &e.Code, entries};
  KorVovida().SizeExchangeArrays(call);
}

void SetUpHiddenLineView() {
  using namespace hidden_line_view_detail;
  const int32_t kind = VbRoundInt32(OpCode);
  OpFlag1 = VbFalse;
  if (kind >= 2 && kind <= 4) {
    Entry(0, View3DX, -View3DY, View3DZ, 98 + kind);
    Entry(1, OpPoint3X, -OpPoint3Y, OpPoint3Z, 111);
    if (kind == 4) {
      Entry(2, 0.1, 1000, 0, 112);
    } else {
      Entry(2, 0.5, 200, 45, 112);
    }
    int32_t next = 3;
    if (kind == 3) Entry(next++, OpPoint4X * 1.05, 0, 0, 113);
    if (CutPlaneFirst < CutPlaneLast) {
      next = CutPlanes(next);
    } else {
      OpPoint7X = OpPoint7Y = OpPoint7Z = 0;
      OpPoint8X = OpPoint8Y = OpPoint8Z = 0;
    }
    Send(next, 0);
    return;
  }
  OpCode = (PlanMode == 40 || PlanMode == 50) ? 123.0f : 23.0f;
  up::BoardObjectOps();
  const int32_t next = CutPlaneFirst <= CutPlaneLast ? CutPlanes(0) : 0;
  Send(next, VbTrue);
}

void ResetHiddenLineViewState() {
  for (float& v : PlacementFrame) v = 0;
}

}  // namespace vovida
