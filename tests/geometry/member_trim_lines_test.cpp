// The trim of plan lines and line groups: a line cut at a vertical target line, with "Beide als Eck"
// the target's nearer end meeting it at the corner; a line group picked on one of its side lines is
// trimmed as a whole (the three lines and the caps of the chosen end), halfway picks trim its start.
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/member_trim.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/drawing_window_state.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class MemberTrimLinesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    RecordList.Count = 0;
    NextRecordListSlot();
  }
  static int32_t Line(float x1, float y1, float x2, float y2, float angle, int32_t kind = 1) {
    EditStepOps(x1, y1, x2, y2, 1, kind, 0, 0);
    auto& t = ElementTable;
    t.Kind[t.Count] = kind;
    t.Angle[t.Count] = angle;
    return t.Count;
  }
  static void Trim(int32_t& row, float pickX, float pickY) {
    PickDX = pickX, PickDY = pickY;
    float ax = 0, ay = 0, bx = 0, by = 0, value = 0;
    int32_t status = 0, aux = 0, mode = 1;
    TrimMembersToTarget(ax, ay, bx, by, status, aux, row, value, mode);
  }
};

TEST_F(MemberTrimLinesTest, LineEndsAtTheTargetAndTheTargetMeetsItAsACorner) {
  auto& t = ElementTable;
  int32_t line = Line(0, 0, 4, 0, 0);
  const int32_t target = Line(3, -1, 3, 2, 90);
  RecordList.C[1] = line;
  WorkLong5 = target;
  Trim(line, 3.9f, 0);
  EXPECT_NEAR(t.X1[line], 0, 1e-5);
  EXPECT_NEAR(t.X2[line], 3, 1e-5);
  EXPECT_NEAR(std::min(t.Y1[target], t.Y2[target]), -1, 1e-5);  // without "Beide als Eck" the target stays
  // With "Beide als Eck" and the mouse near the target's lower point, that point moves to the corner.
  line = Line(0, 0, 4, 0, 0);
  RecordList.C[1] = line;
  TrimBothAsCorner = 1;
  ViewScale = 1, ViewOriginX = ViewOriginY = 0, ScreenRefX = ScreenRefY = 0;
  Mouse3DX = 3, Mouse3DY = -0.9f;
  Trim(line, 3.9f, 0);
  EXPECT_NEAR(t.X2[line], 3, 1e-5);
  EXPECT_NEAR(t.X1[target], 3, 1e-5);
  EXPECT_NEAR(std::min(t.Y1[target], t.Y2[target]), 0, 1e-5);
  EXPECT_NEAR(std::max(t.Y1[target], t.Y2[target]), 2, 1e-5);
  // A line of another direction than the marked one is left alone.
  int32_t other = Line(0, 1, 4, 2, 14);
  Trim(other, 4, 2);
  EXPECT_NEAR(t.X2[other], 4, 1e-5);
}

TEST_F(MemberTrimLinesTest, LineGroupPickedOnASideLineIsTrimmedWithItsCaps) {
  auto& t = ElementTable;
  const int32_t outer = Line(0, 0.2f, 4, 0.2f, 0, 142);
  Line(0, 0.1f, 4, 0.1f, 0, 142);
  const int32_t g = Line(0, 0, 4, 0, 0, 140);
  Line(2, 0, 2, 0, 0, 1);                // the label position
  Line(0, 0, 0, 0.1f, 90, 1);            // g + 2: a start cap
  Line(4, 0.1f, 4, 0.2f, 90, 1);         // g + 3: an end cap
  Line(0, 0.1f, 0, 0.2f, 90, 1);         // g + 4: a start cap
  Line(4, 0, 4, 0.1f, 90, 1);            // g + 5: an end cap
  const int32_t target = Line(3, -1, 3, 2, 90);
  RecordList.C[1] = outer;
  WorkLong5 = target;
  int32_t row = outer;
  Trim(row, 2, 0.2f);  // exactly halfway: the start end
  EXPECT_EQ(row, g);
  for (int32_t r : {g, g - 1, g - 2}) {
    EXPECT_NEAR(t.X1[r], 3, 1e-5) << r;
    EXPECT_NEAR(t.X2[r], 4, 1e-5) << r;
  }
  EXPECT_NEAR(t.X1[g + 2], 3, 1e-5);
  EXPECT_NEAR(t.X2[g + 2], 3, 1e-5);
  EXPECT_NEAR(t.X1[g + 4], 3, 1e-5);
  EXPECT_NEAR(t.X1[g + 3], 4, 1e-5);  // the far caps stay
  EXPECT_NEAR(t.X1[g + 1], 3.5, 1e-5);
}

}  // namespace
}  // namespace vovida
