#include "roof/profile_tools/trimmer_tools.h"

#include "model/element_table.h"
#include "model/text_blocks.h"
#include "model/text_records.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {

namespace {

void Record(int32_t tool, int32_t ev_nr, int32_t inp_nr) {
  TrimmerToolCall c;
  c.Tool = tool, c.Event = ev_nr, c.Input = inp_nr, c.Step = SelectedIndex;
  c.Member = WallLoopIndex, c.Mark = CurrentRefRecord, c.Batch = ToolBatchRun;
  c.Param0 = ProfileToolParams[0];
  if (tool == 11) c.Text = GridText, c.Value = RoofValueB;
  TrimmerToolCalls.push_back(c);
}

}  // namespace

void ReadOpeningTrimmerInputs(int32_t head) {
  const auto& t = ElementTable;
  if (t.IsRef(int64_t{head} + 21)) {
    float a[8] = {static_cast<float>(head + 21)};
    TextLines.assign(8, "");
    TextRecordOps(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 3088);
    GridText = TextLines.empty() ? std::string() : TextLines[0];
  }
  if (t.IsRef(int64_t{head} + 17)) RoofValueB = t.Z1[head + 17];
}

void xtoolnr11(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)a, (void)b;
  Record(11, ev_nr, inp_nr);
  if (ev_nr == 0 && ToolBatchRun == 1) SelectedIndex = 9;
}

void EditRoofProfileChimneyTrimmer(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)a, (void)b;
  Record(12, ev_nr, inp_nr);
  const auto& p = ProfileToolParams;
  ChimneyTrimmerToolCalls.push_back({ev_nr, inp_nr, CurrentRefRecord, WorkLong4, p[0], p[1], p[3], p[4], p[5]});
}

void xtoolnr13(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  (void)a, (void)b;
  Record(13, ev_nr, inp_nr);
}

}  // namespace vovida
