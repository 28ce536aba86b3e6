// Taking over the rafter division of the face across the ridge of a gable roof: the preview shows
// each model rafter on this face, the take-over lays them centred on the model rafters' centre lines
// with the current width (asking first when the widths differ), and picks that cannot be taken over
// are refused.
#include "roof/rafter_takeover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "roof/profile_marks.h"
#include "roof/rafter_division.h"
#include "roof_plan_builder.h"
#include "state/element_input_registers.h"
#include "state/segment_buffers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace hl = platform::headless;
using test::RoofPlan;

class RafterTakeOverTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    north = plan.Mark(2, 90, profile);
    south = plan.Mark(4, -90, profile);
    side = plan.Mark(1, 0, profile);
    plan.Overhang(3, 0.3);
    UpdateProfileMarks(3, 0, 0);
  }
  // Rafters of the given width on the face of mark m at the plan points.
  static void Lay(int32_t m, float width, const std::vector<std::pair<float, float>>& at) {
    CurrentRefRecord = m;
    PickedHeight = width;
    CollectFaceNeighbours(m);
    for (auto [px, py] : at) {
      float x = px, y = py, third = static_cast<float>(CollectedCountA), fourth = 0;
      DivideRafters(x, y, third, fourth, 21);
    }
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  static std::vector<int32_t> RaftersOf(int32_t m) {
    std::vector<int32_t> out;
    const auto& t = ElementTable;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (t.Kind[r] == 10 && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && t.State[r] > 0 && t.Owner[r] == m) out.push_back(r);
      return true;
    });
    return out;
  }
  static double CentreX(int32_t r) {
    const auto& t = ElementTable;
    return (t.X1[r] + t.X1[r + 2]) / 2;
  }
  int32_t north = 0, south = 0, side = 0;
};

TEST_F(RafterTakeOverTest, DivisionOfTheOtherFaceIsPreviewedAndLaidCentredWithTheCurrentWidth) {
  Lay(south, 0.10f, {{2, 0.5f}, {5, 0.5f}, {8, 0.5f}});
  const std::vector<int32_t> model = RaftersOf(south);
  ASSERT_EQ(model.size(), 3u);
  CurrentRefRecord = north;
  PickedHeight = 0.08f;
  TakeOverRafterDivision(72, 0);
  EXPECT_EQ(TempSegmentCountHigh, 150 + 3 * 4) << "one outline of four segments per model rafter";
  EXPECT_TRUE(RaftersOf(north).empty()) << "the preview lays nothing";

  hl::ExpectMsgBox(platform::MbResultOk, UiText[2162]);  // the widths differ
  TakeOverRafterDivision(77, 0);
  const std::vector<int32_t> taken = RaftersOf(north);
  ASSERT_EQ(taken.size(), 3u);
  std::vector<double> a, b;
  for (int32_t r : model) a.push_back(CentreX(r));
  for (int32_t r : taken) b.push_back(CentreX(r));
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-3) << "centred on the model rafter " << i;
  for (int32_t r : taken) EXPECT_NEAR(ElementTable.Z1[r - 2], 0.08, 1e-4);
}

TEST_F(RafterTakeOverTest, CancelOwnFaceAndAFaceAtRightAnglesTakeNothing) {
  Lay(south, 0.10f, {{5, 0.5f}});
  CurrentRefRecord = north;
  PickedHeight = 0.08f;
  const int32_t count = ElementTable.Count;
  hl::ExpectMsgBox(platform::MbResultCancel, UiText[2162]);
  TakeOverRafterDivision(71, south);
  TakeOverRafterDivision(71, north);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[2164]);
  TakeOverRafterDivision(71, side);
  EXPECT_EQ(ElementTable.Count, count);
  // Same width: no question.
  PickedHeight = 0.10f;
  TakeOverRafterDivision(71, south);
  EXPECT_EQ(RaftersOf(north).size(), 1u);
}

}  // namespace
}  // namespace vovida
