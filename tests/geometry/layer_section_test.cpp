// The layer sections of an element view laid out in place: the vertical section from a ceiling
// build-up (layer positions, overhangs, absent layers hidden), stored values rewritten unchanged,
// the wall layers' square ends and their dimension pairs, and the horizontal section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "geometry/layer_contours.h"
#include "geometry/quad_rows.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida::test {
namespace {

class LayerSectionTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 3;
    // Ten placeholder layer outlines, then ten dimension pairs.
    R_ = ElementTable.Count + 1;
    for (int i = 0; i < 10; ++i) AppendQuadRows(0, 0, 1, 0, 1, 1, 0, 1, 145, 5, 0);
    D_ = ElementTable.Count + 1;
    for (int i = 0; i < 20; ++i) AppendRecord(0, 0, 0, 0, 0, 1, 90, 5, 226, 1);
    // Layers 5 (2 cm), 4 (1.5 cm) above the core, layer 7 (3 cm) below it; the others absent.
    CeilingDefinition.fill(0);
    CeilingDefinition[3] = 2, CeilingDefinition[4] = 1.5f, CeilingDefinition[0] = 3;
    FillBuildUpOffsets(BuildUpFamily::Ceiling);
    auto& f = ActiveCeilingBuildUp;
    f(2, 6) = 1;
    for (int c = 1; c <= 11; ++c) f(1, c) = 1200 + c, f(6, c) = -1000, f(7, c) = -1000;
    f(6, 5) = 5;      // layer 5 reaches 5 cm beyond the start (vertical section)
    f(8, 5) = 5;      // and in the horizontal one
    f(7, 7) = -120;   // 120 cm is no overhang
  }
  int32_t Group(int layer) const {
    static constexpr int kLayers[10] = {1, 2, 11, 10, 9, 8, 7, 3, 4, 5};
    return R_ + 4 * static_cast<int32_t>(std::find(kLayers, kLayers + 10, layer) - kLayers);
  }
  static void Section(int op, double core, double length, int32_t r, int32_t d) {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(core), OpArg4 = static_cast<float>(length);
    OpArg5 = static_cast<float>(r), OpArg6 = static_cast<float>(d);
    LayerContourOps();
  }
  int32_t R_ = 0, D_ = 0;
};

TEST_F(LayerSectionTest, TheCeilingSectionLaysEachLayerBesideTheCoreAndHidesAbsentOnes) {
  Section(20, 0.2, 4, R_, D_);
  const auto& t = ElementTable;
  // Layer 5 from the reference face x = -0.8 outwards by 2 cm, reaching 5 cm beyond the start.
  const int32_t l5 = Group(5);
  float xs[8] = {t.X1[l5], t.X2[l5], t.X1[l5 + 1], t.X2[l5 + 1], t.X1[l5 + 2], t.X2[l5 + 2], t.X1[l5 + 3], t.X2[l5 + 3]};
  EXPECT_NEAR(*std::min_element(xs, xs + 8), -0.8, 1e-5);
  EXPECT_NEAR(*std::max_element(xs, xs + 8), -0.78, 1e-5);
  float ys[8] = {t.Y1[l5], t.Y2[l5], t.Y1[l5 + 1], t.Y2[l5 + 1], t.Y1[l5 + 2], t.Y2[l5 + 2], t.Y1[l5 + 3], t.Y2[l5 + 3]};
  EXPECT_NEAR(*std::max_element(ys, ys + 8), 0.05, 1e-5);
  EXPECT_NEAR(*std::min_element(ys, ys + 8), -4, 1e-5);
  EXPECT_EQ(t.SubCode[l5] % 100, 5);  // its colour from the active build-up (1205)
  // Layer 4 lies on layer 5; layer 7 below the core from -1.0 to -1.03; its 120 cm end field is no
  // overhang.
  const int32_t l4 = Group(4), l7 = Group(7);
  EXPECT_NEAR(std::min({t.X1[l4], t.X2[l4], t.X1[l4 + 2], t.X2[l4 + 2]}), -0.78, 1e-5);
  EXPECT_NEAR(std::max({t.X1[l7], t.X2[l7], t.X1[l7 + 2], t.X2[l7 + 2]}), -1.0, 1e-5);
  EXPECT_NEAR(std::min({t.X1[l7], t.X2[l7], t.X1[l7 + 2], t.X2[l7 + 2]}), -1.03, 1e-5);
  EXPECT_NEAR(std::min({t.Y1[l7], t.Y2[l7], t.Y1[l7 + 1], t.Y2[l7 + 1]}), -4, 1e-5);
  for (int layer : {1, 2, 3, 8, 9, 10, 11}) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[Group(layer) + k], StateDeleted) << "layer " << layer;
  }
  for (int layer : {4, 5, 7}) EXPECT_EQ(t.State[Group(layer)], StateShown) << "layer " << layer;
  EXPECT_NEAR(OpPoint6Y, -4, 1e-6);
}

TEST_F(LayerSectionTest, StoredValuesAreLaidOutAgainUnchanged) {
  auto sameGeometry = [](const RowSnapshot& a, const RowSnapshot& b) {
    // Floats X1, Y1, Z1, X2, Y2, Z2, Angle per row; State is the seventh int column.
    for (size_t k = 0; k < a.f.size(); ++k) {
      if (k % 7 != 2 && k % 7 != 5) {
        EXPECT_NEAR(a.f[k], b.f[k], 1e-5) << "row +" << k / 7 << " column " << k % 7;
      }
    }
    for (size_t k = 6; k < a.i.size(); k += 8) EXPECT_EQ(a.i[k], b.i[k]) << "row +" << k / 8;
  };
  Section(20, 0.2, 4, R_, D_);
  const RowSnapshot laid = TakeRows(R_, D_ - 1);
  // From the values stored in its rows the section comes out as it was laid, and again unchanged.
  Section(8, 0.2, 4, R_, D_);
  const RowSnapshot once = TakeRows(R_, D_ + 19);
  sameGeometry(laid, TakeRows(R_, D_ - 1));
  Section(8, 0.2, 4, R_, D_);
  ReportRowDifferences(once, TakeRows(R_, D_ + 19));

  // The horizontal section from the ceiling build-up, then from its stored values.
  CurrentOverlay = 3;
  const int32_t H = ElementTable.Count + 1;
  for (int i = 0; i < 10; ++i) AppendQuadRows(0, 0, 1, 0, 1, 1, 0, 1, 145, 5, 0);
  const int32_t HD = ElementTable.Count + 1;
  for (int i = 0; i < 20; ++i) AppendRecord(0, 0, 0, 0, 1, 0, 0, 5, 226, 1);
  auto horizontal = [&](int op) {
    OpCode = static_cast<float>(op);
    OpArg1 = 0.2f, OpArg3 = 5, OpArg4 = -2, OpArg5 = static_cast<float>(H), OpArg6 = static_cast<float>(HD);
    BuildUpHelper();
  };
  horizontal(6);
  const auto& t = ElementTable;
  const int32_t h5 = H + 4 * 9;  // layer 5: from y -2 down by 2 cm, its start 5 cm before x 0
  EXPECT_NEAR(std::min({t.X1[h5], t.X2[h5], t.X1[h5 + 2], t.X2[h5 + 2]}), -0.05, 1e-5);
  EXPECT_NEAR(std::min({t.Y1[h5], t.Y2[h5], t.Y1[h5 + 2], t.Y2[h5 + 2]}), -2.02, 1e-5);
  EXPECT_EQ(t.State[H], StateDeleted);  // layer 1 is absent
  const RowSnapshot built = TakeRows(H, HD - 1);
  horizontal(1);
  const RowSnapshot rewritten = TakeRows(H, HD + 19);
  sameGeometry(built, TakeRows(H, HD - 1));
  horizontal(1);
  ReportRowDifferences(rewritten, TakeRows(H, HD + 19));
}

TEST_F(LayerSectionTest, WallLayersHaveSquareEndsAndTheirDimensionPairsFollowTheSwitch) {
  WallDefinition.fill(0);
  WallDefinition[3] = 2;  // layer 5, 2 cm
  FillBuildUpOffsets(BuildUpFamily::Wall);
  auto& f = ActiveWallBuildUp;
  f(2, 6) = 1;
  for (int c = 1; c <= 11; ++c) f(6, c) = -1000, f(7, c) = -1000;
  f(6, 5) = 10;  // 10 cm beyond the start
  const int32_t r = Group(5), d = D_ + 2 * 9;
  OpPoint5X = -0.8f, OpPoint5Y = 0, OpPoint6X = -0.8f, OpPoint6Y = -3;
  for (bool shown : {true, false}) {
    OpCode = 26, OpArg2 = static_cast<float>(r), OpArg3 = 0.02f, OpArg4 = 1203, OpArg5 = 0.02f, OpArg6 = 0;
    OpArg11 = 30, OpArg12 = -20;  // ignored: walls get square ends
    OpArg13 = static_cast<float>(d), OpArg14 = -0.15f, OpArg15 = 5, OpFlag1 = shown ? 1 : 0;
    LayerContourOps();
    const auto& t = ElementTable;
    EXPECT_NEAR(std::max({t.Y1[r], t.Y2[r], t.Y1[r + 3], t.Y2[r + 3]}), 0.1, 1e-5);
    EXPECT_NEAR(t.Y1[r + 3], t.Y2[r + 3], 1e-5) << "a square start";
    // The start's dimension measures the 10 cm on the line x = -0.8 + 0.15.
    EXPECT_EQ(t.Kind[d], 226);
    EXPECT_NEAR(t.Z1[d], 0.1, 1e-6);
    EXPECT_NEAR(t.X1[d], -0.65, 1e-6);
    EXPECT_NEAR(std::fabs(t.Y2[d] - t.Y1[d]), 0.1, 1e-6);
    EXPECT_NEAR(t.Z2[d], -0.15, 1e-6);
    EXPECT_EQ(t.State[d] > 0, shown);
    EXPECT_EQ(t.State[d + 1] > 0, shown);
  }
  // An absent layer hides its outline and its dimensions.
  OpArg3 = 0, OpFlag1 = 1, OpArg2 = static_cast<float>(r), OpArg13 = static_cast<float>(d);
  LayerContourOps();
  EXPECT_EQ(ElementTable.State[r], StateDeleted);
  EXPECT_EQ(ElementTable.State[d], StateDeleted);
  EXPECT_EQ(ElementTable.State[d + 1], StateDeleted);
}

}  // namespace
}  // namespace vovida::test
