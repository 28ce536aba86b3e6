#include "roof/profile_tools/profile_layer_sets.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "drawing/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/zone_rows.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace profile_layer_sets {

constexpr int32_t LayerTool = 25;
constexpr float MainOutlineMark = 7145;

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

// The main outline of a layer: rows r to r + 3 of kinds 145 to 148, marked 7145, of the mark.
bool IsLayerOf(int32_t r, int32_t mark) {
  const auto& t = ElementTable;
  if (r <= 6 || !IsRow(int64_t{r} + 3) || t.Owner[r] != mark || t.Z1[r] != MainOutlineMark) return false;
  for (int32_t k = 0; k < 4; ++k)
    if (t.Kind[r + k] != 145 + k) return false;
  return true;
}

// The live layers of the mark in the current overlay, newest first.
std::vector<int32_t> LayersOf(int32_t mark) {
  std::vector<int32_t> found;
  if (mark <= 0 || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return found;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  WalkChain(OverlayTable.MemberChainHead[o], OverlayTable.MemberChainTail[o], [&](int32_t r) {
    if (IsLiveState(ElementTable.State[r]) && IsLayerOf(r, mark)) found.push_back(r);
    return true;
  });
  return found;
}

// The layer row of a layer (from the layer code of its parameter set), 0 when it has none.
int32_t LayerRow(int32_t r) {
  const int32_t code = ElementTable.Ref[r - 4];
  return code / 100;
}

float& P(int i) { return ProfileToolParams[static_cast<std::size_t>(i)]; }

bool WholeNumber(float v) { return std::fabs(v - std::round(v)) < 1e-4f; }

// Builds row n of the set on the rafter of CurrentRefRecord with the layer tool in one run.
void BuildRow(const ProfileLayerSetRow& row, int32_t n) {
  const float kindValue = row.Col[24];
  if (!WholeNumber(kindValue)) return;
  const auto kind = static_cast<int32_t>(std::lround(kindValue));
  const int32_t text = ProfileLayerKindText(n, kind);
  if (text == 0) return;
  for (int i = 0; i <= 32; ++i) P(i) = 1000;
  for (int i = 1; i <= 20; ++i) P(i) = row.Col[static_cast<std::size_t>(i)];
  P(0) = row.Col[25];
  for (int k = 0; k <= 2; ++k)
    ProfileToolOptions[static_cast<std::size_t>(k)] = static_cast<int32_t>(std::lround(row.Col[21 + static_cast<std::size_t>(k)]));
  CurrentProfileLayer = n;
  platform::ComboBox* combo = up::ProfilePanel().cmbWechsel;
  FillProfileLayerKinds();
  if (combo) {
    combo->SetEnabled(false);
    combo->SetText(UiText[static_cast<std::size_t>(text)]);
  }
  const int32_t column = 21 + n;
  for (int i = 0; i <= 20; ++i)
    if (P(i) < 999) SetProfileDefault(i, column, P(i));
  for (int k = 0; k <= 2; ++k) SetToolFlag(ToolFlagsA, k, column, ProfileToolOptions[static_cast<std::size_t>(k)]);
  SelectedIndex = -1;
  ToolBatchRun = 1;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  EditRoofProfileLayers(ev, inp, a, b);
  ToolBatchRun = 0;
  if (combo) combo->SetEnabled(true);
}

}  // namespace profile_layer_sets

bool GatherActiveRafterLayers(ProfileLayerSet& set) {
  using namespace profile_layer_sets;
  const std::vector<int32_t> layers = LayersOf(CurrentRefRecord);
  if (layers.empty()) {
    platform::MsgBox(UiText[3928], platform::MbOk | platform::MbWarning, UiText[3927]);
    return false;
  }
  set = ProfileLayerSet{};
  // The running tool keeps its inputs: the layers are read through its tables.
  std::array<float, 21> params{};
  std::array<int16_t, 3> flags{};
  for (int i = 0; i <= 20; ++i) params[static_cast<std::size_t>(i)] = P(i);
  for (int k = 0; k <= 2; ++k) flags[static_cast<std::size_t>(k)] = ToolFlag(ToolFlagsA, k, ProfileTool);
  const int32_t tool = ProfileTool;
  ProfileTool = LayerTool;
  for (const int32_t r : layers) {
    const int32_t n = LayerRow(r);
    if (n < 1 || n > 14) continue;
    int32_t at = r - 6, mode = 2;
    const float opCode = OpCode;
    ToolParamRecordLoadOps(at, mode);
    OpCode = opCode;
    if (mode != 0) continue;  // no parameter set before the layer
    ProfileLayerSetRow& row = set[static_cast<std::size_t>(n)];
    row.Used = true;
    for (int i = 1; i <= 20; ++i) row.Col[static_cast<std::size_t>(i)] = P(i);
    for (int k = 0; k <= 2; ++k) row.Col[21 + static_cast<std::size_t>(k)] = ToolFlag(ToolFlagsA, k, LayerTool);
    row.Col[24] = static_cast<float>(ElementTable.Ref[r - 4] - 100 * n);
    row.Col[25] = P(0);
  }
  ProfileTool = tool;
  for (int i = 0; i <= 20; ++i) P(i) = params[static_cast<std::size_t>(i)];
  for (int k = 0; k <= 2; ++k) SetToolFlag(ToolFlagsA, k, ProfileTool, flags[static_cast<std::size_t>(k)]);
  return true;
}

void BuildProfileLayerSet(const ProfileLayerSet& set, bool allRafters) {
  using namespace profile_layer_sets;
  const auto& t = ElementTable;
  std::vector<int32_t> marks;
  if (allRafters) {
    for (int32_t m = 1; m <= t.Count; ++m)
      if (t.Kind[m] == ElementKind::ProfileMark && t.State[m] > 0 && static_cast<int32_t>(t.Z1[m]) == CurrentOverlay &&
          t.Owner[m] > 0)
        marks.push_back(m);
  } else if (IsRow(CurrentRefRecord) && t.Owner[CurrentRefRecord] > 0) {
    marks.push_back(CurrentRefRecord);
  }
  const int32_t ref = CurrentRefRecord, owner = CurrentOwnerRecord;
  for (const int32_t m : marks) {
    CurrentRefRecord = m;
    CurrentOwnerRecord = t.Owner[m];
    std::array<bool, 15> present{};
    for (const int32_t r : LayersOf(m)) {
      const int32_t n = LayerRow(r);
      if (n >= 1 && n <= 14) present[static_cast<std::size_t>(n)] = true;
    }
    for (int32_t n = 4; n <= 14; ++n) {
      const ProfileLayerSetRow& row = set[static_cast<std::size_t>(n)];
      if (row.Used && !present[static_cast<std::size_t>(n)]) BuildRow(row, n);
    }
  }
  CurrentRefRecord = ref;
  CurrentOwnerRecord = owner;
  // The tool waits for a kind again.
  FillProfileLayerKinds();
  SelectedIndex = -1;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  EditRoofProfileLayers(ev, inp, a, b);
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  float y1 = 0, y2 = 0;
  OpCode = 1;
  up::RegenerateElementDimensions(y1, y2);
  RedrawProfileInPlace();
}

}  // namespace vovida
