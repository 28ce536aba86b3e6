#include "roof/profile_tools/post_tool.h"

#include <cmath>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"

namespace vovida {

namespace post_tool {

constexpr int32_t Tool = 6;

// The outer edge (towards the outer wall) from the edge parameter 1 and the width.
float OuterEdge() {
  return ProfileToolOptions[0] == 1 ? ProfileToolParams[1] - ProfileToolParams[0] : ProfileToolParams[1];
}

struct Rows {
  float width, outer, top, bottom;
};

// The two dimensions, written new or into the rows w (width) and h (height).
void WriteDimensions(const Rows& r, int32_t widthRow, int32_t heightRow) {
  const float m = (r.top + r.bottom) / 2;
  const float xa = ProfilePlanX(r.outer), xb = ProfilePlanX(r.outer + r.width);
  const float xv = std::min(xa, xb) - 0.1f;
  const float height = std::fabs(r.top - r.bottom);
  float angle0 = 0, angle90 = 90, style = 8;
  if (widthRow == 0) {
    AppendRecord(r.width, 0, xa, m, xb, m, 0, 8, 226, 1);
    widthRow = ElementTable.Count;
  } else {
    ChangeRecord(widthRow, r.width, 0, xa, m, xb, m, angle0, style, 226, 1);
  }
  ElementTable.Y1[widthRow] = m;
  ElementTable.Y2[widthRow] = m;
  ElementTable.Z2[widthRow] = 0;
  style = 8;
  if (heightRow == 0) AppendRecord(height, 0.1f, xv, r.top, xv, r.bottom, 90, 8, 226, 1);
  else ChangeRecord(heightRow, height, 0.1f, xv, r.top, xv, r.bottom, angle90, style, 226, 1);
}

void Build(float& a) {
  a = 60;
  const Rows r{ProfileToolParams[0], OuterEdge(), ProfileToolParams[2], ProfileToolParams[3]};
  ProfileValueA = r.outer;
  ProfileValueB = r.top;
  ProfileValueE = r.bottom;
  const float xa = ProfilePlanX(r.outer), xb = ProfilePlanX(r.outer + r.width);
  if (WallFlag == 0) {
    if (std::fabs(r.width) < 0.001f) return;
    int32_t row = 0, mode = 3;
    ToolParamRecordStoreOps(row, mode);
    WriteDimensions(r, 0, 0);
    PointInSegmentAxes(xa, -r.bottom, xa, -r.top, xb, -r.top, xb, -r.bottom, 145, 2003, 0);
    ElementTable.Param[ElementTable.Count - 3] = 60;
  } else {
    const int32_t h = WallLoopIndex;
    if (!ElementTable.IsRef(h - 4) || !ElementTable.IsRef(h + 3)) return;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    int32_t row = h - 4, mode = 4;
    ToolParamRecordStoreOps(row, mode);
    if (std::fabs(r.width) < 0.001f || std::fabs(r.top - r.bottom) < 0.001f) {
      // The post is taken out of view whole: its outline and both dimensions.
      for (int32_t n = h - 2; n <= h + 3; ++n) {
        UndoSaveRecord(n);
        ElementTable.State[n] = StateDeleted;
      }
    } else {
      WriteDimensions(r, h - 2, h - 1);
      OrientPointsToSegment(h, xa, -r.bottom, xa, -r.top, xb, -r.top, xb, -r.bottom, 145, 2003);
      ElementTable.Param[h] = 60;
    }
  }
  RedrawProfileInPlace();
  FocusDrawingWindow(1);
  SelectedIndex = 5;
}

}  // namespace post_tool

void xtoolnr6(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  using namespace post_tool;
  (void)ev_nr, (void)b;
  if (SelectedIndex == -1) {
    SelectedIndex = 0;
    RestoreSlot0(Tool, 2, -150, 2100, UiText[28]);
    if (WallFlag > 0) SetOpenToolOptionSlots();
  }
  int32_t& s = SelectedIndex;
  xtoolin(0, 0, 900, UiText[573], 0, s, inp_nr, -150, 1700, 150, 1700, -50, 1800, 0.3f, 1, 0, 0);
  if (s == 1) {
    CurrentOptionSlot = 0;
    SketchClickToTool = 1;
    DrawProfileToolSketch(2);
    xtoolin2(ToolOptionLabelX[0], ToolOptionLabelY[0], 1, s, inp_nr, 1);
    if (s == 1) ProfileParamPrompt = UiText[ProfileToolOptions[0] == 1 ? 574 : 3143];
    else ProfileValueA = OuterEdge();
  }
  xtoolin1(0, 1150, 2, s, inp_nr, 0);
  xtoolin1(0, 2250, 3, s, inp_nr, 0);
  if (s == 3) ProfileParamPrompt = UiText[575];
  if (s == 4) Build(a);
}

}  // namespace vovida
