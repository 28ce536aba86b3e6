#include "roof/profile_tools/beam_tool.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "drawing/view_redraw.h"
#include "geometry/base_lines.h"
#include "geometry/quad_rows.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "roof/profile_support/profile_option_slots.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace beam_tool {

constexpr int32_t Tool = 7;

float TopEdge() {
  return ProfileToolOptions[0] == 1 ? ProfileToolParams[1] : ProfileToolParams[1] + ProfileToolParams[0];
}

// The height mark and the two dimensions, appended (rows 0) or rewritten.
void WriteDrawingRows(int32_t markRow, int32_t lengthRow, int32_t heightRow) {
  const float p0 = ProfileToolParams[0], p2 = ProfileToolParams[2], p3 = ProfileToolParams[3];
  const float top = ProfileValueB, bottom = ProfileValueE;
  const float xm = ProfilePlanX((p2 + p3) / 2), x2 = ProfilePlanX(p2), x3 = ProfilePlanX(p3);
  float angle = 100, style = 8;
  if (markRow == 0) {
    AppendRecord(top, 0, xm, top, 0, 0, 100, 8, 208, 1);
  } else {
    ChangeRecord(markRow, top, 0, xm, top, 0, 0, angle, style, 208, 1);
  }
  angle = 0, style = 8;
  if (lengthRow == 0) {
    AppendRecord(std::fabs(p2 - p3), 0, x2, top, x3, top, 0, 8, 226, 1);
    lengthRow = ElementTable.Count;
  } else {
    ChangeRecord(lengthRow, std::fabs(p2 - p3), 0, x2, top, x3, top, angle, style, 226, 1);
  }
  ElementTable.Y1[lengthRow] = ElementTable.Y2[lengthRow] = top + 0.2f;
  ElementTable.Z2[lengthRow] = 0.2f;
  angle = 90, style = 8;
  if (heightRow == 0) {
    AppendRecord(p0, 0, xm, bottom, xm, top, 90, 8, 226, 1);
    heightRow = ElementTable.Count;
  } else {
    ChangeRecord(heightRow, p0, 0, xm, bottom, xm, top, angle, style, 226, 1);
  }
  ElementTable.X1[heightRow] = ElementTable.X2[heightRow] = xm - 0.1f;
  ElementTable.Z2[heightRow] = 0.1f;
}

// The plan row of the stored beam among the old-outline rows of the profile, or 0.
void Build(float& a) {
  a = 145;
  const float p2 = ProfileToolParams[2], p3 = ProfileToolParams[3];
  ProfileValueB = TopEdge();
  ProfileValueE = ProfileValueB - ProfileToolParams[0];
  const float x1 = std::min(ProfilePlanX(p2), ProfilePlanX(p3)), x2 = std::max(ProfilePlanX(p2), ProfilePlanX(p3));
  const float top = ProfileValueB, bottom = ProfileValueE;
  if (WallFlag == 0) {
    if (std::fabs(p2 - p3) < 0.001f) return;
    int32_t row = 0, mode = 3;
    ToolParamRecordStoreOps(row, mode);
    WriteDrawingRows(0, 0, 0);
    PointInSegmentAxes(x1, -top, x2, -top, x2, -bottom, x1, -bottom, 145, 2003, 0);
    ElementTable.Param[ElementTable.Count - 3] = 70;
  } else {
    const int32_t h = WallLoopIndex;
    if (!ElementTable.IsRef(h - 5) || !ElementTable.IsRef(h + 3)) return;
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
    int32_t row = h - 5, mode = 4;
    ToolParamRecordStoreOps(row, mode);
    if (std::fabs(p2 - p3) < 0.001f || std::fabs(top - bottom) < 0.001f) {
      // The beam is taken out of view whole: its outline and its three drawing rows.
      for (int32_t n = h - 3; n <= h + 3; ++n) {
        UndoSaveRecord(n);
        ElementTable.State[n] = StateDeleted;
      }
    } else {
      WriteDrawingRows(h - 3, h - 2, h - 1);
      OrientPointsToSegment(h, x1, -top, x2, -top, x2, -bottom, x1, -bottom, 145, 2003);
      ElementTable.Param[h] = 70;
    }
    if (WallFlag == 1 && SkipProfileUpdateFlag == 0 && ElementTable.UpperZoneEnd > 0) {
      if (const int32_t r = FindOldOutlineRow(h)) {
        OpCode = static_cast<float>(r);
        OpArg1 = 70;
        ApplyProfileToolEdit(h, 0, 0, 6);
      }
    }
    SkipProfileUpdateFlag = 0;
  }
  if (WorkLong17 != 4712) RedrawProfileInPlace();
  FocusDrawingWindow(1);
  SelectedIndex = 5;
}

}  // namespace beam_tool

void xtoolnr7(int32_t& ev_nr, int32_t& inp_nr, float& a, float& b) {
  using namespace beam_tool;
  (void)ev_nr, (void)b;
  if (SelectedIndex == -1) {
    SelectedIndex = 0;
    RestoreSlot0(Tool, 2, -200, 1750, UiText[144]);
    if (WallFlag > 0) SetOpenToolOptionSlots();
  }
  int32_t& s = SelectedIndex;
  xtoolin(0, 0, 900, UiText[576], 0, s, inp_nr, 0, 1500, 0, 1750, 210, 1550, 0.3f, 1, 0, 0);
  if (s == 1) {
    CurrentOptionSlot = 0;
    SketchClickToTool = 1;
    DrawProfileToolSketch(2);
    xtoolin1(ToolOptionLabelX[0], ToolOptionLabelY[0], 1, s, inp_nr, 0);
    if (s == 1) ProfileParamPrompt = UiText[ProfileToolOptions[0] == 1 ? 273 : 3144];
    else ProfileValueB = TopEdge();
  }
  xtoolin2(-800, 1500, 2, s, inp_nr, 0);
  if (s == 2) ProfileParamPrompt = UiText[577];
  xtoolin2(800, 1500, 3, s, inp_nr, 1);
  if (s == 3) ProfileParamPrompt = UiText[578];
  if (s == 4) Build(a);
}

}  // namespace vovida
