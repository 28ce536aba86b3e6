#include <gtest/gtest.h>

#include <cmath>

#include "drawing/single_member_view.h"
#include "drawing/drawing_window.h"
#include "drawing/members_labelled.h"
#include "geometry/member_block.h"
#include "platform/headless/headless.h"
#include "drawing/view_buttons.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida::test {
namespace {

using SingleMemberViewTest = ProgramTest;

TEST_F(SingleMemberViewTest, ARafterIsDrawnAsAnElevationWithItsMarks) {
  WriteProjectStartRows();
  CurrentOverlay = 2;
  MemberSpec s;
  s.category = 10, s.width = 0.1, s.height = 0.2;
  s.x1 = 0, s.y1 = 0, s.z1 = 0, s.x2 = 4, s.y2 = 0, s.z2 = 3;  // 5 m long at atan(3/4)
  const int32_t h = BuildMember(s);
  NextRecordListSlot();
  RecordList.C[static_cast<size_t>(RecordList.Count)] = h;
  const int32_t before = ElementTable.Count;
  DrawSingleMemberView();
  EXPECT_EQ(InsertMode, 11);
  EXPECT_EQ(WindowMode, 30);
  auto& t = ElementTable;
  int outlines = 0, slope = 0, dims = 0;
  double length = 0;
  for (int32_t r = before + 1; r <= t.Count; ++r) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 10) ++outlines;
    if (t.Kind[i] == 229) ++slope;
    if (t.Kind[i] == 215) length = t.Z1[i];
    if (t.Kind[i] == 226) ++dims;
  }
  EXPECT_GE(outlines, 8 + 4);  // the eight segments, their joins and the section sketch
  EXPECT_EQ(slope, 1);
  EXPECT_NEAR(length, 5.0, 1e-3);
  EXPECT_EQ(dims, 2);  // width and height of the section sketch
}

TEST_F(SingleMemberViewTest, RotationPicturesTurnTheView) {
  InsertMode = 11;
  struct Case {
    int16_t from;
    int32_t step;
    int16_t to;
  };
  // Steps: 1 and -1 the small pictures (15 degrees), 2 and -2 the quarter-turn pictures.
  for (const Case& c : {Case{45, 2, 180}, Case{15, 2, 90}, Case{-45, -2, -180}, Case{0, -2, -90}, Case{345, 1, 0},
                        Case{-345, -1, 0}}) {
    SingleMemberViewAngle = c.from;
    RotationPictureClick(c.step);
    EXPECT_EQ(SingleMemberViewAngle, c.to) << c.from << " " << c.step;
  }
  SingleMemberViewAngle = 0;
  for (int k = 0; k < 24; ++k) RotationPictureClick(1);
  EXPECT_EQ(SingleMemberViewAngle, 0);
}


// A member whose ends are cut records (it has an axis row): the outline is drawn from the end-cut
// corners; a second cut at one end draws that end square from the frame and ends the view with
// one warning, also when two such members are shown. The finishing steps run: the labelled
// drawing, the rotation pictures placed at the window's right edge, the fill indicator hidden.
TEST_F(SingleMemberViewTest, MembersWithEndCutRecordsAndTheFinishingSteps) {
  WriteProjectStartRows();
  CurrentOverlay = 2;
  ActiveWindowIndex = 1;
  forms::Zeichnung1& w = DrawingWindow(1);
  w.Move(0, 0, 9000, 7000);
  auto& t = ElementTable;
  auto cut = [&](int32_t head, int32_t& tail, double at, double a) {
    const int32_t r = ++t.Count;
    t.Kind[r] = head - r, t.SubCode[r] = MemberSubRowCode::MemberCut, t.State[r] = 1, t.Owner[r] = 0;
    t.Link[r] = tail, t.Owner[tail] = r, tail = r;
    t.X1[r] = static_cast<float>(at), t.X2[r] = static_cast<float>(a), t.Y2[r] = 90;
  };
  MemberSpec s;
  s.category = 70, s.width = 0.1, s.height = 0.2, s.axisRow = true;
  s.x1 = 0, s.y1 = 0, s.z1 = 0, s.x2 = 5, s.y2 = 0, s.z2 = 0;
  const int32_t a = BuildMember(s);
  int32_t tailA = a + 7;
  cut(a, tailA, 0.5, -90);  // the start cut half a metre in
  cut(a, tailA, 5, 45);     // the far end bevelled across the width
  s.y1 = s.y2 = 1;
  const int32_t b = BuildMember(s);
  int32_t tailB = b + 7;
  cut(b, tailB, 0, -90);
  cut(b, tailB, 4, 90);
  cut(b, tailB, 4.5, 90);  // the far end cut twice
  s.y1 = s.y2 = 2;
  const int32_t c = BuildMember(s);
  int32_t tailC = c + 7;
  cut(c, tailC, 0, -90);
  cut(c, tailC, 4, 90);
  cut(c, tailC, 4.5, 90);
  for (int32_t m : {a, b, c}) {
    NextRecordListSlot();
    RecordList.C[static_cast<size_t>(RecordList.Count)] = m;
  }
  platform::headless::ExpectMsgBox(1, "in 2 Richtungen geschnitten");
  const int32_t before = t.Count;
  DrawSingleMemberView();
  // Member a's first segment runs from its start cut at 0.5 to the far corner at 5.
  bool fromCut = false;
  for (int32_t r = before + 1; r <= t.Count; ++r)
    if (t.Kind[r] == 70 && std::fabs(t.X1[r] - 0.5) < 1e-4 && std::fabs(t.X2[r] - 5) < 1e-4) fromCut = true;
  EXPECT_TRUE(fromCut);
  EXPECT_EQ(MembersLabelledCalls, 1);
  EXPECT_EQ(w.pic_3d_r.Left(), 9000 - 355);
  EXPECT_EQ(w.pic_3d_l.Left(), 9000 - 1210);
  EXPECT_TRUE(w.pic_3d_rr.Visible());
  EXPECT_FALSE(w.picFüll.Visible());
  EXPECT_EQ(w.picFac.Left(), 9000 - 1825);
}

}  // namespace
}  // namespace vovida::test
