#include <algorithm>
#include <cmath>

#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/beam_tool.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class BeamToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ProfileTool = 7;
    ProfileBaseX = 20;
  }
  float Run(float height, float edge, float end1, float end2, int32_t slot0) {
    ProfileToolParams.fill(1000);
    ProfileToolParams[0] = height;
    ProfileToolParams[1] = edge;
    ProfileToolParams[2] = end1;
    ProfileToolParams[3] = end2;
    SetToolFlag(ToolFlagsA, 0, 7, slot0);
    SetToolFlag(ToolFlagsB, 0, 7, -200);
    SetToolFlag(ToolFlagsC, 0, 7, slot0 == 1 ? 1500 : 1750);
    SelectedIndex = -1;
    int32_t ev = 15, inp = 0;
    float a = 0, b = 0;
    xtoolnr7(ev, inp, a, b);
    return a;
  }
};

TEST_F(BeamToolTest, WritesItsNineRowBlock) {
  struct Case {
    const char* what;
    int32_t side, slot0;
    float height, edge, end1, end2;
    float top, bottom, leftX, rightX;
  };
  const Case cases[] = {
      {"bottom edge given", 1, 2, 0.2f, 2.4f, 0.3f, 5.0f, 2.6f, 2.4f, 20.3f, 25.0f},
      {"top edge given, ends the other way round", 1, 1, 0.2f, 2.4f, 5.0f, 0.3f, 2.4f, 2.2f, 20.3f, 25.0f},
      {"side -1", -1, 2, 0.16f, 1.0f, 0.5f, 3.5f, 1.16f, 1.0f, 16.5f, 19.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileSide = c.side;
    const int32_t before = ElementTable.Count;
    EXPECT_EQ(Run(c.height, c.edge, c.end1, c.end2, c.slot0), 145);
    ASSERT_EQ(ElementTable.Count, before + 9);
    const int32_t h = before + 6;
    const ElementTableColumns& t = ElementTable;
    EXPECT_EQ(t.Ref[h - 5], TwoRowSetRef);
    EXPECT_EQ(t.Param[h - 5], 7);
    // Height mark at the middle of the beam.
    EXPECT_EQ(t.Kind[h - 3], 208);
    EXPECT_FLOAT_EQ(t.Z1[h - 3], c.top);
    EXPECT_NEAR(t.X1[h - 3], (c.leftX + c.rightX) / 2, 1e-5);
    // Length dimension 0.2 above the top edge.
    EXPECT_EQ(t.Kind[h - 2], 226);
    EXPECT_NEAR(t.Z1[h - 2], std::fabs(c.end1 - c.end2), 1e-6);
    EXPECT_FLOAT_EQ(t.Y1[h - 2], c.top + 0.2f);
    EXPECT_FLOAT_EQ(t.Y2[h - 2], c.top + 0.2f);
    EXPECT_FLOAT_EQ(t.Z2[h - 2], 0.2f);
    // Height dimension 0.1 left of the middle.
    EXPECT_EQ(t.Kind[h - 1], 226);
    EXPECT_FLOAT_EQ(t.Z1[h - 1], c.height);
    EXPECT_NEAR(t.X1[h - 1], (c.leftX + c.rightX) / 2 - 0.1f, 1e-5);
    EXPECT_EQ(t.X1[h - 1], t.X2[h - 1]);
    EXPECT_FLOAT_EQ(t.Z2[h - 1], 0.1f);
    // Outline.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(t.Kind[h + i], 145 + i);
      minX = std::min(minX, t.X1[h + i]);
      maxX = std::max(maxX, t.X1[h + i]);
      minY = std::min(minY, t.Y1[h + i]);
      maxY = std::max(maxY, t.Y1[h + i]);
    }
    EXPECT_NEAR(minX, c.leftX, 1e-5);
    EXPECT_NEAR(maxX, c.rightX, 1e-5);
    EXPECT_NEAR(minY, -c.top, 1e-5);
    EXPECT_NEAR(maxY, -c.bottom, 1e-5);
    EXPECT_EQ(t.Param[h], 70);
  }
}

TEST_F(BeamToolTest, EqualEndsCreateNothingAndARerunWithThemHidesTheBeam) {
  const int32_t before = ElementTable.Count;
  Run(0.2f, 2.4f, 3.0f, 3.0005f, 2);
  EXPECT_EQ(ElementTable.Count, before);
  EXPECT_EQ(SelectedIndex, 4);

  Run(0.2f, 2.4f, 1.0f, 3.0f, 2);
  const int32_t h = ElementTable.Count - 3;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  WallFlag = 1;
  WallLoopIndex = h;
  Run(0.2f, 2.4f, 3.0f, 3.0f, 2);
  for (int32_t n = h - 3; n <= h + 3; ++n) EXPECT_EQ(ElementTable.State[n], StateDeleted) << n;
  EXPECT_EQ(ElementTable.Kind[h - 5], ToolParamKind);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  for (int32_t n = h - 3; n <= h + 3; ++n) EXPECT_NE(ElementTable.State[n], StateDeleted) << n;
}

}  // namespace
}  // namespace vovida
