#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/post_tool.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class PostToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ProfileTool = 6;
    ProfileBaseX = 10;
  }
  // A driven run: every parameter preset, the tool started afresh.
  void Run(float width, float edge, float top, float bottom, int32_t slot0) {
    ProfileToolParams.fill(1000);
    ProfileToolParams[0] = width;
    ProfileToolParams[1] = edge;
    ProfileToolParams[2] = top;
    ProfileToolParams[3] = bottom;
    SelectedIndex = -1;
    int32_t ev = 15, inp = 0;
    float a = 0, b = 0;
    // The saved slot 0 of the post tool decides the edge, as a pick on the sketch leaves it.
    SetToolFlag(ToolFlagsA, 0, 6, slot0);
    SetToolFlag(ToolFlagsB, 0, 6, slot0 == 1 ? 150 : -150);
    SetToolFlag(ToolFlagsC, 0, 6, 2100);
    xtoolnr6(ev, inp, a, b);
    category = a;
  }
  static std::vector<uint32_t> Bits(int32_t from, int32_t to) {
    std::vector<uint32_t> out;
    const ElementTableColumns& t = ElementTable;
    for (int32_t n = from; n <= to; ++n) {
      for (const auto* c : {&t.X1, &t.Y1, &t.Z1, &t.X2, &t.Y2, &t.Z2, &t.Angle}) {
        uint32_t v;
        std::memcpy(&v, &(*c)[static_cast<std::size_t>(n)], 4);
        out.push_back(v);
      }
      for (const auto* c : {&t.Param, &t.Kind, &t.Owner, &t.Link, &t.SubCode, &t.Code, &t.State, &t.Ref})
        out.push_back(static_cast<uint32_t>((*c)[static_cast<std::size_t>(n)]));
    }
    return out;
  }
  float category = 0;
};

using Corner = std::pair<float, float>;

TEST_F(PostToolTest, WritesItsEightRowBlock) {
  struct Case {
    const char* what;
    int32_t side, slot0;
    float width, edge, top, bottom;
    float outerPlanX, innerPlanX;  // plan x of the edge toward the wall and the other one
  };
  const Case cases[] = {
      {"inner edge given", 1, 1, 0.14f, 2.0f, 2.6f, 0.2f, 11.86f, 12.0f},
      {"outer edge given", 1, 2, 0.14f, 2.0f, 2.6f, 0.2f, 12.0f, 12.14f},
      {"slot 0 unset counts as the outer edge", 1, 0, 0.12f, 1.5f, 3.0f, 0.0f, 11.5f, 11.62f},
      {"side -1, inner edge given", -1, 1, 0.2f, 1.5f, 2.4f, -0.1f, 8.7f, 8.5f},
      {"side -1, outer edge given", -1, 2, 0.2f, 1.5f, 2.4f, -0.1f, 8.5f, 8.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileSide = c.side;
    const int32_t before = ElementTable.Count;
    Run(c.width, c.edge, c.top, c.bottom, c.slot0);
    ASSERT_EQ(ElementTable.Count, before + 8);
    EXPECT_EQ(SelectedIndex, 5);
    EXPECT_EQ(category, 60);
    const int32_t h = before + 5;
    const ElementTableColumns& t = ElementTable;
    // Parameter rows.
    EXPECT_EQ(t.Kind[h - 4], ToolParamKind);
    EXPECT_EQ(t.Ref[h - 4], TwoRowSetRef);
    EXPECT_EQ(t.Param[h - 4], 6);
    EXPECT_EQ(t.Ref[h - 3], c.side);
    EXPECT_FLOAT_EQ(t.X1[h - 4], c.width);
    // Width dimension at mid height, across the post.
    const float m = (c.top + c.bottom) / 2;
    EXPECT_EQ(t.Kind[h - 2], 226);
    EXPECT_FLOAT_EQ(t.Z1[h - 2], c.width);
    EXPECT_EQ(t.Z2[h - 2], 0);
    EXPECT_FLOAT_EQ(t.Y1[h - 2], m);
    EXPECT_FLOAT_EQ(t.Y2[h - 2], m);
    EXPECT_NEAR(std::min(t.X1[h - 2], t.X2[h - 2]), std::min(c.outerPlanX, c.innerPlanX), 1e-5);
    EXPECT_NEAR(std::max(t.X1[h - 2], t.X2[h - 2]), std::max(c.outerPlanX, c.innerPlanX), 1e-5);
    // Height dimension 0.1 beyond the edge of smaller plan x.
    EXPECT_EQ(t.Kind[h - 1], 226);
    EXPECT_FLOAT_EQ(t.Z1[h - 1], std::fabs(c.top - c.bottom));
    EXPECT_FLOAT_EQ(t.Z2[h - 1], 0.1f);
    EXPECT_LT(t.X1[h - 1], std::min(c.outerPlanX, c.innerPlanX) - 0.05f);
    EXPECT_NEAR(t.X2[h - 1], t.X1[h - 1], 1e-6);
    EXPECT_NEAR(std::min(t.Y1[h - 1], t.Y2[h - 1]), std::min(c.top, c.bottom), 1e-5);
    EXPECT_NEAR(std::max(t.Y1[h - 1], t.Y2[h - 1]), std::max(c.top, c.bottom), 1e-5);
    // The outline: four rows through the corners, heights negated, the head marked as a post.
    std::set<Corner> corners, expected;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(t.Kind[h + i], 145 + i);
      EXPECT_EQ(t.State[h + i], StateShown);
      corners.insert({std::round(t.X1[h + i] * 1e4f) / 1e4f, std::round(t.Y1[h + i] * 1e4f) / 1e4f + 0.0f});
      corners.insert({std::round(t.X2[h + i] * 1e4f) / 1e4f, std::round(t.Y2[h + i] * 1e4f) / 1e4f + 0.0f});
    }
    for (float x : {c.outerPlanX, c.innerPlanX})
      for (float y : {-c.top, -c.bottom}) expected.insert({std::round(x * 1e4f) / 1e4f, std::round(y * 1e4f) / 1e4f + 0.0f});
    EXPECT_EQ(corners, expected);
    EXPECT_EQ(t.Param[h], 60);
  }
}

TEST_F(PostToolTest, PostWithoutWidthIsNotCreated) {
  const int32_t before = ElementTable.Count;
  Run(0.0004f, 2, 2.5f, 0, 1);
  EXPECT_EQ(ElementTable.Count, before);
  EXPECT_EQ(SelectedIndex, 4);
}

// A re-run rewrites the stored post in place inside one edit step; taking the step back restores
// every row bit for bit. Top and bottom at one height take the whole post out of view.
TEST_F(PostToolTest, RerunRewritesInPlaceAndUndoRestores) {
  Run(0.14f, 2.0f, 2.6f, 0.2f, 1);
  const int32_t h = ElementTable.Count - 3;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const std::vector<uint32_t> before = Bits(h - 4, h + 3);
  const int32_t count = ElementTable.Count;

  WallFlag = 1;
  WallLoopIndex = h;
  Run(0.2f, 3.0f, 2.8f, 0.2f, 2);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_FLOAT_EQ(ElementTable.X1[h - 4], 0.2f);
  EXPECT_FLOAT_EQ(ElementTable.Z1[h - 2], 0.2f);
  EXPECT_EQ(ElementTable.Param[h], 60);
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 4; ++i) {
    minX = std::min({minX, ElementTable.X1[h + i], ElementTable.X2[h + i]});
    maxX = std::max({maxX, ElementTable.X1[h + i], ElementTable.X2[h + i]});
  }
  EXPECT_NEAR(minX, 13.0f, 1e-5);
  EXPECT_NEAR(maxX, 13.2f, 1e-5);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(Bits(h - 4, h + 3), before);

  Run(0.14f, 2.0f, 1.5f, 1.5f, 1);
  for (int32_t n = h - 2; n <= h + 3; ++n) EXPECT_EQ(ElementTable.State[n], StateDeleted) << n;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(Bits(h - 4, h + 3), before);
}

}  // namespace
}  // namespace vovida
