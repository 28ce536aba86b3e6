#include "plan_rows.h"

#include "base/trig.h"

namespace vovida::test {

void PutRow(int32_t n, const RowSpec& s) {
  auto& e = ElementTable;
  e.Kind[n] = s.kind;
  e.X1[n] = s.x1;
  e.Y1[n] = s.y1;
  e.X2[n] = s.x2;
  e.Y2[n] = s.y2;
  e.Angle[n] = static_cast<float>(SegmentAngle(s.x1, s.y1, s.x2, s.y2));
  e.State[n] = s.state;
  e.SubCode[n] = s.subCode;
  e.Ref[n] = s.ref;
  if (n > e.Count) e.Count = n;
}

void ChainMemberRows(int32_t overlay, std::initializer_list<int32_t> rows) {
  ChainMemberRows(overlay, std::vector<int32_t>(rows));
}

void ChainMemberRows(int32_t overlay, const std::vector<int32_t>& rows) {
  auto& e = ElementTable;
  int32_t previous = 0;
  for (int32_t r : rows) {
    e.Link[r] = previous == 0 ? r : previous;
    if (previous == 0) OverlayTable.MemberChainTail[overlay] = r;
    previous = r;
  }
  OverlayTable.MemberChainHead[overlay] = previous;
}

void SetOverlayView(int32_t overlay, float x1, float y1, float x2, float y2) {
  OverlayTable.ViewX1[overlay] = x1;
  OverlayTable.ViewY1[overlay] = y1;
  OverlayTable.ViewX2[overlay] = x2;
  OverlayTable.ViewY2[overlay] = y2;
}

platform::headless::RecorderSurface& WindowRecorder() {
  return static_cast<platform::headless::RecorderSurface&>(DrawingWindow(ActiveWindowIndex).GetSurface());
}

}  // namespace vovida::test
