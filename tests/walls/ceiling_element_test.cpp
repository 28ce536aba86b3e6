// Ceiling and roof elements from an outline: the element frame and its rows, numbers per family
// (room-module numbers too), the label kept clear of markers, the layer section, the roof element
// on a sloped face, refusals, and undo of a whole element.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "support/row_snapshot.h"
#include "walls/active_build_up.h"
#include "walls/ceiling_element.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

class CeilingElementTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 2, CurrentStorey = 1;
    RoofPlanTool = 26;
    CeilingThickness = 0.2f;
    CeilingBeamDirection = 0;
    CeilingType = 1;
    WorkLong17 = 4712;
  }

  // The outline of a rectangle at height z.
  static void Outline(double x0, double y0, double x1, double y1, double z = 2.8) {
    const std::vector<std::pair<double, double>> pts = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    ElementPolygon.Ensure(16);
    ElementPolygonCount = 4;
    for (int i = 1; i <= 4; ++i) {
      ElementPolygon.X[static_cast<size_t>(i)] = static_cast<float>(pts[static_cast<size_t>(i - 1)].first);
      ElementPolygon.Y[static_cast<size_t>(i)] = static_cast<float>(pts[static_cast<size_t>(i - 1)].second);
      ElementPolygon.Z[static_cast<size_t>(i)] = static_cast<float>(z);
    }
    ElementPolygon.Flag2[1] = 4;
    ElementPolygonFlag = 1;
  }

  static int32_t Ceiling(double x0, double y0, double x1, double y1, float keep = 0) {
    Outline(x0, y0, x1, y1);
    OpArg1 = keep, OpArg2 = 1, OpArg3 = 0;
    GenerateCeilingElement();
    return static_cast<int32_t>(OpArg1);
  }
};

TEST_F(CeilingElementTest, ACeilingHasItsMarkerPairViewAndPlate) {
  const int32_t marker = Ceiling(0, 0, 6, 4, 77);
  const auto& t = ElementTable;
  ASSERT_EQ(t.Kind[marker], ElementKind::CeilingElement);
  ASSERT_EQ(t.Kind[marker + 1], ElementKind::WallHead);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(PlanMode, 1);
  const int32_t V = static_cast<int32_t>(t.Z1[marker]);
  EXPECT_EQ(V, 3);
  EXPECT_EQ(t.Param[marker], 1);          // storey
  EXPECT_EQ(t.Z1[marker + 1], 1);         // number
  EXPECT_EQ(t.Z2[marker + 1], 77);        // the caller's row
  EXPECT_EQ(t.Angle[marker + 1], 1);      // a ceiling
  // Label and info rows before the pair in the floor plan, hidden by default; the label at the
  // box centre (3, 2), stored y negated.
  EXPECT_EQ(t.Kind[marker - 2], 206);
  EXPECT_EQ(t.Kind[marker - 1], 247);
  EXPECT_EQ(t.State[marker - 2], StateDeleted);
  EXPECT_EQ(t.State[marker - 1], StateDeleted);
  EXPECT_NEAR(t.X1[marker], 3, 1e-5);
  EXPECT_NEAR(t.Y1[marker], -2, 1e-5);
  // Direction 0: the element runs along plan y. L = 4, W = 6.
  EXPECT_NEAR(t.Z2[marker - 1], 4, 1e-5);
  EXPECT_NEAR(t.Z1[marker - 1], 0.2, 1e-6);
  // The view: frame rows at x 0 and L, the core sketch down to -W.
  const int32_t T = OverlayTable.MemberChainTail[static_cast<size_t>(V)];
  EXPECT_EQ(t.Kind[T - 1], 206);
  EXPECT_EQ(t.State[T - 1], StateDeleted);
  EXPECT_EQ(t.Kind[T], 140);
  EXPECT_EQ(t.Z1[T], V);
  EXPECT_EQ(t.Z2[T], 3);
  EXPECT_NEAR(t.X1[T + 1], 4, 1e-5);
  EXPECT_EQ(t.Code[T + 1] % 10, 3);
  EXPECT_NEAR(std::min(t.Y1[T + 4], t.Y2[T + 4]), -6, 1e-5);  // (-0.8, 0)-(-0.8, -W)
  EXPECT_EQ(t.Kind[T + 10], 254);
  EXPECT_EQ(t.X2[T + 10], 1);  // the ceiling type
  EXPECT_EQ(t.Kind[T + 11], 249);
  EXPECT_EQ(t.Param[T + 11], 2000);
  EXPECT_EQ(t.Kind[T + 13], 226);
  EXPECT_EQ(t.Kind[T + 14], 140);
  EXPECT_EQ(t.Z1[T + 14], 1140);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(t.Kind[T + 15 + i], 145 + i % 4) << i;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(t.State[T + 55 + i], -1) << i;
  for (int i = 0; i < 22; ++i) EXPECT_EQ(t.Ref[T + 75 + i], 1771) << i;
  EXPECT_EQ(t.Z1[T + 97], 48800);
  EXPECT_EQ(ActiveBuildUpRequests, std::vector<int>{1});
  // The plate, linked both ways, and the outline in element coordinates.
  const int32_t plate = t.Owner[marker];
  ASSERT_GT(plate, 0);
  EXPECT_EQ(t.Kind[plate], 279);
  EXPECT_EQ(t.Owner[plate], marker);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int i = 1; i <= 4; ++i) {
    minX = std::min(minX, ElementPolygon.X[static_cast<size_t>(i)]), maxX = std::max(maxX, ElementPolygon.X[static_cast<size_t>(i)]);
    minY = std::min(minY, ElementPolygon.Y[static_cast<size_t>(i)]), maxY = std::max(maxY, ElementPolygon.Y[static_cast<size_t>(i)]);
  }
  EXPECT_NEAR(minX, 0, 1e-5);
  EXPECT_NEAR(maxX, 4, 1e-5);
  EXPECT_NEAR(minY, -6, 1e-5);
  EXPECT_NEAR(maxY, 0, 1e-5);
}

TEST_F(CeilingElementTest, LabelRowsAreShownByTheirSettings) {
  SettingsMatrix(2, 10) = 1, SettingsMatrix(3, 10) = 1;
  const int32_t marker = Ceiling(0, 0, 6, 4);
  EXPECT_EQ(ElementTable.State[marker - 2], StateShown);
  EXPECT_EQ(ElementTable.State[marker - 1], StateShown);
}

TEST_F(CeilingElementTest, NumbersAreTheSmallestFreeOnesPerFamily) {
  auto& t = ElementTable;
  const int32_t a = Ceiling(0, 0, 6, 4);
  Ceiling(10, 0, 16, 4);
  const int32_t c = Ceiling(20, 0, 26, 4);
  EXPECT_EQ(t.Z1[c + 1], 3);
  t.Z1[c + 1] = 4;  // ceilings 1, 2 and 4
  EXPECT_EQ(t.Z1[Ceiling(30, 0, 36, 4) + 1], 3);
  // A roof element with number 5 does not take the ceilings' 5.
  t.Angle[a + 1] = 0;
  t.Z1[a + 1] = 5;
  EXPECT_EQ(t.Z1[Ceiling(40, 0, 46, 4) + 1], 1);
  EXPECT_EQ(t.Z1[Ceiling(50, 0, 56, 4) + 1], 5);
}

TEST_F(CeilingElementTest, RoomModuleNumbers) {
  SettingsMatrix(6, 26) = 1;
  MemberProfileTool = 20;
  struct Case {
    float module, height;
    float number;
  };
  // The storey height of storey 1 is 0: a ceiling height of 0.5 is within 1 m, 1.5 above it.
  for (const Case c : {Case{7, 0.5f, 7010}, Case{7, 1.5f, 7020}, Case{1234, 0.5f, 1234}}) {
    MemberProfileTable(2, 20) = c.height;
    Outline(0, 0, 6, 4);
    OpArg1 = 0, OpArg2 = 1, OpArg3 = c.module;
    GenerateCeilingElement();
    EXPECT_EQ(ElementTable.Z1[static_cast<int32_t>(OpArg1) + 1], c.number) << c.module << " " << c.height;
  }
}

TEST_F(CeilingElementTest, TheLabelMovesClearOfAnotherElementsLabel) {
  const int32_t a = Ceiling(0, 0, 6, 4);
  const int32_t b = Ceiling(0, 0, 6, 4);
  EXPECT_NEAR(ElementTable.X1[b], ElementTable.X1[a], 1e-5);
  EXPECT_NEAR(ElementTable.Y1[b], ElementTable.Y1[a] + 0.3, 1e-5);
}

TEST_F(CeilingElementTest, TheLayerSectionAndLegendFollowTheBuildUp) {
  CeilingDefinition[3] = 2.2f, CeilingDefinition[0] = 1.25f;
  ActiveCeilingLayerNames[5] = "Estrich", ActiveCeilingLayerNames[7] = "Gipskarton";
  const int32_t marker = Ceiling(0, 0, 6, 4);
  const auto& t = ElementTable;
  const int32_t T = OverlayTable.MemberChainTail[static_cast<size_t>(t.Z1[marker])];
  // Column order 1, 2, 11, 10, 9, 8, 7, 3, 4, 5: column 7 is the 7th contour, column 5 the 10th.
  auto band = [&](int k) {
    const int32_t r = T + 15 + 4 * (k - 1);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 4; ++i) lo = std::min({lo, double(t.X1[r + i]), double(t.X2[r + i])}), hi = std::max({hi, double(t.X1[r + i]), double(t.X2[r + i])});
    return std::make_pair(lo + 0.8, hi + 0.8);
  };
  EXPECT_NEAR(band(10).first, 0, 1e-5);
  EXPECT_NEAR(band(10).second, 0.022, 1e-5);
  EXPECT_NEAR(band(7).first, -0.2125, 1e-5);
  EXPECT_NEAR(band(7).second, -0.2, 1e-5);
  // Without an active definition every band gets colour 5.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(t.SubCode[T + 15 + 4 * (k - 1)], 5) << k;
  // The legend: the name, a blank, the thickness and "cm".
  std::vector<std::string> texts;
  for (int32_t r = T; r <= t.Count; ++r)
    if (t.Kind[r] == 259) texts.push_back("");
  EXPECT_EQ(texts.size(), 11u);
}

TEST_F(CeilingElementTest, WithoutAFreeViewOverlayNothingIsWritten) {
  for (size_t o = 3; o <= 500; ++o) OverlayTable.MemberChainTail[o] = 1;
  const int32_t count = ElementTable.Count;
  Ceiling(0, 0, 6, 4);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(CeilingElementTest, ACeilingIsUndoneBitForBit) {
  Ceiling(0, 0, 6, 4);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const RowSnapshot before = TakeRows(1, count);
  Ceiling(10, 0, 16, 4);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_TRUE(BitIdentical(TakeRows(1, count), before));
  ReportRowDifferences(TakeRows(1, count), before);
  EXPECT_EQ(OverlayTable.MemberChainTail[4], 0);
}

// A roof face: a profile mark whose owner is a rafter of the given pitch.
class RoofElementTest : public CeilingElementTest {
 protected:
  int32_t Mark(float pitch) {
    auto& t = ElementTable;
    CurrentOverlay = 5;
    EditStepOps(0, 0, 4, 4 * std::tan(pitch * 3.14159265 / 180), 0, 10, 0, 0);
    const int32_t rafter = t.Count;
    t.Angle[rafter] = pitch;
    CurrentOverlay = 1;
    AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, ElementKind::ProfileMark, 1);
    const int32_t mark = t.Count;
    t.Kind[mark] = ElementKind::ProfileMark;
    t.Owner[mark] = rafter, t.Angle[mark] = 0, t.Param[mark] = 2;
    CurrentOverlay = 2;
    RoofPlanTool = 27;
    RoofElementThickness = 0.24f;
    return mark;
  }
};

TEST_F(RoofElementTest, TheWidthIsMeasuredAlongTheSlope) {
  const int32_t mark = Mark(45);
  Outline(0, 0, 3, 5);  // plan width 3 across the direction 0... the element runs along plan y
  OpArg1 = static_cast<float>(mark), OpArg2 = 0, OpArg3 = 0;
  GenerateCeilingElement();
  const int32_t marker = static_cast<int32_t>(OpArg1);
  const auto& t = ElementTable;
  ASSERT_EQ(t.Kind[marker], ElementKind::CeilingElement);
  EXPECT_EQ(t.Angle[marker + 1], 0);  // a roof element
  EXPECT_EQ(t.State[marker - 1], StateShown);
  const int32_t T = OverlayTable.MemberChainTail[static_cast<size_t>(t.Z1[marker])];
  EXPECT_NEAR(std::min(t.Y1[T + 4], t.Y2[T + 4]), -3 / std::cos(3.14159265 / 4), 1e-4);
  EXPECT_EQ(t.Z1[T + 10], 2);  // the face's number
}

TEST_F(RoofElementTest, AMarkWithoutRafterOrALevelFaceCreatesNothing) {
  const int32_t mark = Mark(0);
  const int32_t count = ElementTable.Count;
  Outline(0, 0, 3, 5);
  OpArg1 = static_cast<float>(mark), OpArg2 = 0;
  GenerateCeilingElement();
  EXPECT_EQ(ElementTable.Count, count);
  ElementTable.Owner[mark] = 3;
  GenerateCeilingElement();
  EXPECT_EQ(ElementTable.Count, count);
}

}  // namespace
}  // namespace vovida::test
