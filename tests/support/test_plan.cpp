#include "support/test_plan.h"

#include <algorithm>
#include <string>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/plan_render_state.h"
#include "state/view_state.h"

namespace vovida::test {

namespace test_plan_detail {

int32_t Row(int32_t kind, float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style) {
  AppendRecord(z1, z2, x1, y1, x2, y2, angle, style, static_cast<float>(kind), 1);
  return ElementTable.Count;
}

void TextBlock(float x, float y, float size, float angle, const std::string& a, const std::string& b, int32_t colour) {
  TextLines.assign(8, "");
  TextLines[0] = a;
  TextLines[1] = b;
  TextAngle = angle;
  float px = x, py = -y, a3 = 0, s = size, a5 = 0, a6 = 0, u = 0, c = static_cast<float>(colour);
  TextRecordOps(px, py, a3, s, a5, a6, u, c, 0);
  TextAngle = 0;
}

}  // namespace test_plan_detail

int32_t BuildTestPlan() {
  using test_plan_detail::Row;
  auto& t = ElementTable;
  const int32_t before = t.Count;
  // Outer wall lines (kind 200: drawn by the redraw, not by the annotation passes).
  Row(200, 0, 0, 0, 0, 10, 0, 0, 0);
  Row(200, 0, 0, 10, 0, 10, 8, 90, 0);
  Row(200, 0, 0, 10, 8, 0, 8, 180, 0);
  Row(200, 0, 0, 0, 8, 0, 0, -90, 0);
  // A dimension chain along the bottom: head over the whole length, members per gap.
  const int32_t head = Row(226, 10, 0, 0, -1, 10, -1, 0, 0);
  t.Param[head] = head;
  for (float x : {0.0f, 4.0f, 6.5f}) {
    const float x2 = x == 0 ? 4.0f : x == 4 ? 6.5f : 10.0f;
    const int32_t m = Row(226, x2 - x, 0, x, -1, x2, -1, 0, 0);
    t.Param[m] = head;
    t.Z1[m] = x2 - x;
  }
  // A free dimension up the right side and one on the other side of its line (kind 243).
  const int32_t right = Row(226, 8, 0, 11, 0, 11, 8, 90, 4);
  t.Param[right] = 0;
  t.Z1[right] = 8;
  const int32_t short243 = Row(243, 1.25f, 0, 2, 8.5f, 3.25f, 8.5f, 0, 0);
  t.Z1[short243] = 1.25f;
  // Level and height marks.
  Row(227, 2.45f, 0, 1, 5, 0, 0, 0, 0);
  Row(228, -0.30f, 0, 8, 5, 0, 0, 0, 2);
  Row(244, 3.10f, 0, 2, 6.5f, 0, 0, 0, 0);
  Row(245, 5.75f, 0, 8, 6.5f, 0, 0, 0, 0);
  const int32_t hm = Row(204, 2.5f, 4.8f, 3, 3, 0, 0, 30, 0);
  t.Owner[hm] = 0;
  Row(250, 1.1f, 2.2f, 7, 3, 0, 0, 150, 0);
  // Profile marks (a pair), a zero mark, a measure label, an angle mark.
  const int32_t pm1 = Row(231, 0, 0, 5, 0.5f, 0, 0, 90, 4);
  t.Param[pm1] = 1200;
  const int32_t pm2 = Row(231, 0, 0, 5, 7.5f, 0, 0, -90, 4);
  t.Param[pm2] = 1200;
  Row(229, 0, 0, 0.5f, 0.5f, 0, 0, 0, 0);
  Row(273, 3.75f, 0, 4, 2, 0, 0, 0, 1);
  const int32_t am = Row(238, 35, 10, 1.5f, 1.5f, 0, 0, 35, 0);
  (void)am;
  // Processing symbols: a drilling and a tenon outline.
  Row(261, 0, 0, 6, 2, 45, 0, 0, 0);
  const int32_t tenon = Row(258, 120.08f, 0, 7, 1.5f, 0, 0.02f, 0, 0);
  t.Y2[tenon] = 0.02f;
  // Wall label (kind 249 after its type row), a wall bubble with its wall row, a position number.
  Row(200, 1, 0, 2, 2, 2, 2, 0, 0);
  t.Z1[t.Count] = 1;
  t.X2[t.Count] = 3;
  const int32_t label = Row(249, 12, 1, 2, 2, 0, 0, 0, 0);
  t.Param[label] = 175;
  t.X2[label] = 0.2f;
  t.Y2[label] = 0.2f;
  const int32_t pos = Row(255, 7, 0, 8.5f, 1.5f, 0, 0, 0, 9);
  (void)pos;
  // Detail frame and its enlarged frame.
  const int32_t df = Row(268, 0, 0, 8.5f, 4, 0.5f, 0.4f, 0, 0);
  t.X2[df] = 0.5f;
  t.Y2[df] = 0.4f;
  const int32_t ef = Row(269, 0, 0, 8.5f, 6.5f, 0.75f, 0.6f, 0, 0);
  t.X2[ef] = 0.75f;
  t.Y2[ef] = 0.6f;
  // Text blocks: a plain one and a rotated, framed one.
  test_plan_detail::TextBlock(1, 7.5f, 10, 0, "Grundriss EG", "M 1:50", 0);
  test_plan_detail::TextBlock(6, 5, 8, 90, "Wohnen", "", 4);
  t.Y2[t.Count - 1] = 104;  // frame
  return t.Count - before;
}

void ViewTestPlan(int w, int h) {
  // 13 by 12 m of the plan fill the window.
  ViewScale = static_cast<float>(std::min(15.0 * w / 13.0, 15.0 * h / 12.0));
  ViewOriginX = 5;
  ViewOriginY = -4;
  ScreenRefX = 15.0f * w / 2;
  ScreenRefY = 15.0f * h / 2;
  ClipMinX = ViewOriginX - ScreenRefX / ViewScale;
  ClipMaxX = ViewOriginX + ScreenRefX / ViewScale;
  ClipMinY = ViewOriginY - ScreenRefY / ViewScale;
  ClipMaxY = ViewOriginY + ScreenRefY / ViewScale;
  DeviceClipMinX = 0;
  DeviceClipMaxX = 15.0f * w;
  DeviceClipMinY = 0;
  DeviceClipMaxY = 15.0f * h;
}

}  // namespace vovida::test
