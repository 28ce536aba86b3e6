// The 3D work view of the modelling component as the tool panel and the drawing windows reach it:
// a typed value or Enter handed to the work view's running pick (OpArg1 1 with the text in OpText,
// 13 for Enter), the work view's state operations, and what opening it hands over (the members to
// show, the projection, the visible frame).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "korvovida/exchange_records.h"

namespace vovida {
namespace platform {
class Canvas;
}

namespace korvovida {
// The model rows to show: all (count 0, not filtered), or those whose mark is 1 among the first
// `count` rows.
struct LoadWorkViewModelCall {
  int32_t count = 0;
  int32_t filtered = 0;
  const std::vector<int32_t>* marks = nullptr;
};
// The projection of the work view onto its picture: perspective (0) or orthogonal (-1).
struct SetWorkViewProjectionCall {
  int32_t mode = 0;
  platform::Canvas* target = nullptr;
  int32_t orthogonal = 0;
};
// A fresh point array of the component with `size` points.
struct NewPointArrayCall {
  int32_t size = 0;
  std::vector<ExchangePointRecord>* points = nullptr;
};
// The component's model rebuilt from the element table (the three flags as the caller passes them).
struct RebuildModelCall {
  int32_t a = 0, b = 0, c = 0;
};
// The four corners of the visible part of the view (left bottom, right bottom, right top, left top).
struct SetWorkViewFrameCall {
  const std::vector<ExchangePointRecord>* points = nullptr;
};
}  // namespace korvovida

void PickInWorkView();

// The work view's state operations (OpCode with OpArg2 and OpArg3) come with the 3D work window;
// until then each call is recorded.
struct WorkViewStateRequest {
  int32_t Operation;
  float Arg2, Arg3;
};
inline std::vector<WorkViewStateRequest> WorkViewStateRequests;
void WorkViewStateOps();

// What the drawing windows handed to the work view, in order ("LoadWorkViewModel 12 1",
// "SetWorkViewProjection -1 -1", "RebuildModel", "SetWorkViewFrame", "SyncOverlays", "PickMode"),
// for the tests of the callers; the component answers each as far as it offers the operation.
inline std::vector<std::string> WorkViewHandOvers;
// The frame points last handed over (model x, negated y, z).
inline std::vector<korvovida::ExchangePointRecord> WorkViewFramePoints;

// The members to show: every row (marks null), or the rows 1..count whose mark is 1.
void LoadWorkViewModel(int32_t count, const std::vector<int32_t>* marks);
void SetWorkViewProjection(platform::Canvas* target, bool orthogonal);
// The colours and visibility of the overlays into the component, and the work view's pick mode.
void SyncOverlaysWithComponent();
void SetWorkViewPickMode();
// The model rebuilt, then the four frame corners (each x, y, z as the component takes them).
void RebuildWorkViewModel();
void SetWorkViewFrame(const std::array<korvovida::ExchangePointRecord, 4>& corners);

void ResetWorkViewState();

}  // namespace vovida
