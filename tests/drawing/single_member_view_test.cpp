#include <gtest/gtest.h>

#include <cmath>

#include "drawing/single_member_view.h"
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
  for (const Case& c : {Case{45, 90, 180}, Case{15, 90, 90}, Case{-45, -90, -180}, Case{0, -90, -90}, Case{345, 15, 0},
                        Case{-345, -15, 0}}) {
    SingleMemberViewAngle = c.from;
    TurnSingleMemberView(c.step);
    EXPECT_EQ(SingleMemberViewAngle, c.to) << c.from << " " << c.step;
  }
  SingleMemberViewAngle = 0;
  for (int k = 0; k < 24; ++k) TurnSingleMemberView(15);
  EXPECT_EQ(SingleMemberViewAngle, 0);
}

}  // namespace
}  // namespace vovida::test
