// Layer outlines: the quadrilateral of a layer from its boundaries, overhangs and end angles, the
// values kept in its four rows, absent layers, the wall's layer 7, and reading a thickness back.
#include <gtest/gtest.h>

#include <array>

#include "base/param_block.h"
#include "geometry/layer_contours.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida::test {
namespace {

struct Outline {
  std::array<std::array<float, 2>, 4> corner;  // the start point of each of the four rows
  int32_t first;
};

class LayerContoursTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 3;
  }

  // One layer along the reference line (0, 0) -> (0, 4) (op 10) or (0, 0) -> (4, 0) (op 11).
  static Outline Append(int op, float d1, float d2, float thickness, float angleStart = 0, float over = 0,
                        int layer = 3, int slot = 5) {
    OpCode = static_cast<float>(op);
    OpPoint5X = 0, OpPoint5Y = 0;
    OpPoint6X = op == 10 ? 0 : 4, OpPoint6Y = op == 10 ? 4 : 0;
    OpArg3 = thickness, OpArg4 = 3, OpArg5 = d1, OpArg6 = d2;
    OpArg7 = OpArg9 = over, OpArg8 = OpArg10 = -over;
    OpArg11 = angleStart, OpArg12 = 0, OpArg13 = static_cast<float>(layer), OpArg14 = static_cast<float>(slot);
    LayerContourOps();
    const int32_t last = ElementTable.Count;
    Outline o{};
    o.first = last - 3;
    for (int k = 0; k < 4; ++k) {
      // The append orders each row's ends; the corner is the end shared with the previous row.
      const int32_t r = o.first + k, prev = o.first + (k + 3) % 4;
      const auto& t = ElementTable;
      const bool firstEnd = (t.X1[r] == t.X1[prev] && t.Y1[r] == t.Y1[prev]) || (t.X1[r] == t.X2[prev] && t.Y1[r] == t.Y2[prev]);
      o.corner[static_cast<size_t>(k)] = firstEnd ? std::array<float, 2>{t.X1[r], t.Y1[r]} : std::array<float, 2>{t.X2[r], t.Y2[r]};
    }
    return o;
  }
};

void ExpectCorners(const Outline& o, const std::array<std::array<float, 2>, 4>& want) {
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(o.corner[k][0], want[k][0], 1e-5) << k;
    EXPECT_NEAR(o.corner[k][1], want[k][1], 1e-5) << k;
  }
}

TEST_F(LayerContoursTest, TheQuadrilateralOfALayer) {
  RoofPlanTool = 12;
  // Boundaries in either order give the same outline; the kinds run 145 to 148.
  const Outline a = Append(10, 0.1f, 0.15f, 0.05f);
  const Outline b = Append(10, 0.15f, 0.1f, 0.05f);
  ExpectCorners(a, {{{0.1f, 0}, {0.1f, 4}, {0.15f, 4}, {0.15f, 0}}});
  ExpectCorners(b, {{{0.1f, 0}, {0.1f, 4}, {0.15f, 4}, {0.15f, 0}}});
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ElementTable.Kind[a.first + k], 145 + k);
  // Overhangs lengthen it; a start angle of 45 degrees moves the start by -distance.
  ExpectCorners(Append(10, 0.1f, 0.15f, 0.05f, 0, 0.2f), {{{0.1f, 0.2f}, {0.1f, 3.8f}, {0.15f, 3.8f}, {0.15f, 0.2f}}});
  const Outline tilted = Append(10, 0.1f, 0.15f, 0.05f, 45);
  ExpectCorners(tilted, {{{0.1f, -0.1f}, {0.1f, 4}, {0.15f, 4}, {0.15f, -0.15f}}});
  EXPECT_EQ(ElementTable.Owner[tilted.first], 45000);
  EXPECT_FLOAT_EQ(ElementTable.Z1[tilted.first], -15);  // start on boundary a, cm
  // Along x (ceilings and roofs) the layers are offset in y.
  RoofPlanTool = 26;
  ExpectCorners(Append(11, 0.1f, 0.15f, 0.05f), {{{0, 0.1f}, {4, 0.1f}, {4, 0.15f}, {0, 0.15f}}});
}

TEST_F(LayerContoursTest, RowsKeepTheBuildUpValuesAndAbsentLayersAreHidden) {
  RoofPlanTool = 12;
  ActiveWallBuildUp(6, 3) = 2.5f;
  ActiveWallBuildUp(14, 3) = 7;
  WallDefinition[5] = 1.25f;
  WallValue = 3;
  const Outline o = Append(10, 0.1f, 0.1125f, 0.0125f);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Owner[o.first + 2], 50);    // start overhang 2.5 cm x 20
  EXPECT_EQ(t.Owner[o.first + 3], 25);    // thickness 1.25 cm x 20 from the definition slot
  EXPECT_FLOAT_EQ(t.Z1[o.first + 3], 7);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[o.first + k], StateShown);
  // The wall's layer 7 takes its thickness from the register, not the definition values.
  const Outline seven = Append(10, -0.03f, 0, 0.024f, 0, 0, 7, 0);
  EXPECT_EQ(t.Owner[seven.first + 3], 48);
  // A layer of thickness 0 keeps its four rows, hidden.
  const Outline none = Append(10, 0.2f, 0.2f, 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[none.first + k], StateDeleted);
  // Ceilings and roofs keep the thickness x 200 in Param, unless the value is 1000 or more.
  RoofPlanTool = 26;
  CeilingDefinition[5] = 2;
  EXPECT_EQ(t.Param[Append(11, 0, 0.02f, 0.02f).first + 3], 400);
  CeilingDefinition[5] = 1000;
  EXPECT_EQ(t.Param[Append(11, 0, 0.02f, 0.02f).first + 3], 0);
}

TEST_F(LayerContoursTest, ThicknessReadBackBothWaysOfStoring) {
  auto& t = ElementTable;
  const int32_t n = 10;
  t.Count = std::max(t.Count, n);
  struct Case {
    float z1, z2;
    int32_t owner, state;
    float want;
  };
  const Case cases[] = {{-145798, 2400, 0, 1, 240}, {0, 0, 240, 1, 240}, {-145798, 2400, 240, -3, 0}};
  for (const Case& c : cases) {
    t.Z1[n] = c.z1, t.Z2[n] = c.z2, t.Owner[n] = c.owner, t.State[n] = c.state;
    OpCode = 15;
    OpArg5 = n;
    LayerContourOps();
    EXPECT_EQ(OpArg6, c.want);
  }
}

TEST_F(LayerContoursTest, OffsetsFromTheDefinitionValues) {
  CeilingDefinition = {2, 3, 0, 1, 2, 0, 0, 4, 0, 1, 22};
  FillBuildUpOffsets(BuildUpFamily::Ceiling);
  const auto& o = BuildUpOffsets;
  EXPECT_FLOAT_EQ(o.LayerValue2[0], 0.01f);  // layer 5 from slot 3
  EXPECT_FLOAT_EQ(o.LayerValue2[4], 0.04f);  // layer 1 from slot 7
  EXPECT_FLOAT_EQ(o.Side2[4], 0.07f);
  EXPECT_FLOAT_EQ(o.LayerValue1[3], 0.0f);   // slot 8
  EXPECT_FLOAT_EQ(o.Side1[1], 0.05f);
  EXPECT_FLOAT_EQ(o.Side1[4], 0.06f);
}

}  // namespace
}  // namespace vovida::test
