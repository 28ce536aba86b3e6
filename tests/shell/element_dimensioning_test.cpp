#include "shell/element_dimensioning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/redraw.h"
#include "editing/element_dimensions.h"
#include "machines/single_member_dimensions.h"
#include "machines/writers/element_btl_file.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "platform/input.h"
#include "shell/menu_window.h"
#include "state/command_state.h"
#include "state/view_definitions.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

constexpr int32_t ElementOverlay = 5;

// A timber-frame element in its wall view, written row by row as the element view holds it: the
// plan strip of its rails with the studs and openings seen from above. Rails run along x from
// xs to xe between the model heights 0 (base line) and `depth` (opposite face); studs and
// openings lie inside that band.
class ElementDimensioningTest : public test::ProgramTest {
 protected:
  int32_t element = 0, openingOwner = 0;

  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    // The section direction makes a member's position along the element its start x.
    SectionDirY = -1;
  }

  static int32_t Row(int32_t kind, float x1, float y1, float x2, float y2, int32_t param = 0, int32_t owner = 0,
                     float angle = 0, int32_t state = StateShown) {
    auto& t = ElementTable;
    const int32_t ov = CurrentOverlay;
    const int32_t n = ++t.Count;
    t.Kind[n] = kind, t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.Y2[n] = y2;
    t.Param[n] = param, t.Owner[n] = owner, t.Angle[n] = angle, t.State[n] = state;
    if (OverlayTable.MemberChainTail[ov] != 0) t.Link[n] = OverlayTable.MemberChainAnchor[ov];
    else OverlayTable.MemberChainTail[ov] = n;
    OverlayTable.MemberChainAnchor[ov] = OverlayTable.MemberChainHead[ov] = n;
    return n;
  }

  // The element head: the element row and the ten rows after it, the last one carrying the type.
  void Element(float type = 1) {
    CurrentOverlay = ElementOverlay;
    element = Row(232, 0, 0, 0, 0);
    openingOwner = Row(171, 0, 0, 0, 0);
    for (int i = 2; i <= 10; ++i) Row(0, 0, 0, 0, 0);
    ElementTable.X2[element + 10] = type;
    PlanMode = 20;
  }

  // A rail from xs to xe, `depth` deep, belonging to a timber member of the same extent.
  int32_t Rail(float xs, float xe, float depth = 0.16f) {
    const int32_t overlay = CurrentOverlay;
    CurrentOverlay = 2;
    const int32_t m = test::BuildMember({xs, 0, 0, xe, 0, 0, 0.06, depth, 30, 2, 0, false});
    CurrentOverlay = overlay;
    const int32_t r = Row(145, xs, 0, xe, 0, 170);
    Row(146, xe, 0, xe, depth, 0, m);
    Row(147, xs, depth, xe, depth);
    Row(147, 0, 0, 0, 0);
    return r;
  }

  // A stud 0.06 wide whose centre is at x, inside the band 0.02 to 0.14.
  static void Stud(float x, int32_t param = 175) {
    Row(145, x - 0.03f, 0.02f, x - 0.03f, 0.14f, param, 0, 90);
    Row(146, x - 0.03f, 0.14f, x + 0.03f, 0.14f);
    Row(147, x + 0.03f, 0.02f, x + 0.03f, 0.14f);
    Row(147, 0, 0, 0, 0);
  }

  // An opening from x1 to x2 (not in a timber-frame element's own owner: both edges dimensioned).
  void Opening(float x1, float x2) {
    Row(141, 0, 0.02f, 0, 0.14f, 176, openingOwner);
    Row(147, x1, 0, x2, 0);
    Row(147, 0, 0, 0, 0);
    Row(147, 0, 0, 0, 0);
  }

  struct Dim {
    int32_t row, kind, subCode;
    float x1, y1, x2, y2, z1;
    int32_t state;
  };
  // The live dimension rows of the element in row order.
  std::vector<Dim> Dimensions() const {
    const auto& t = ElementTable;
    std::vector<Dim> out;
    for (int32_t n = 1; n <= t.Count; ++n) {
      const int32_t k = t.Kind[n];
      if ((k == 226 || k == 227 || k == 228) && t.Ref[n] == element && IsLiveState(t.State[n]))
        out.push_back({n, k, t.SubCode[n], t.X1[n], t.Y1[n], t.X2[n], t.Y2[n], t.Z1[n], t.State[n]});
    }
    return out;
  }
  // The whole-length row's style 0 as the table stores the plain line style.
  static int32_t WholeLengthStyle() { return ConvertPlainLineStyle(0); }
  std::vector<Dim> OfKind(int32_t kind, int32_t subCode) const {
    std::vector<Dim> d = Dimensions(), out;
    std::copy_if(d.begin(), d.end(), std::back_inserter(out),
                 [&](const Dim& x) { return x.kind == kind && x.subCode == subCode; });
    return out;
  }
};

// The whole length, then the position chain from the rail's start: studs close together step up
// the levels, an opening gets both edges and its two vertical dimensions.
TEST_F(ElementDimensioningTest, ChainFromTheStartOnThreeLevels) {
  Element();
  Rail(0.5f, 4.5f);
  for (float x : {1.0f, 1.1f, 1.2f, 3.0f}) Stud(x);
  Opening(1.6f, 2.6f);
  platform::input::Click(frmMenü->Command11);

  const auto whole = OfKind(228, WholeLengthStyle());
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_FLOAT_EQ(whole[0].x1, 0.5f);
  EXPECT_FLOAT_EQ(whole[0].y1, -0.16f);
  EXPECT_FLOAT_EQ(whole[0].z1, 4.0f);
  EXPECT_EQ(ElementTable.Code[whole[0].row], 6000);
  EXPECT_EQ(whole[0].state, StateShown);

  const float h = 0.16f / 3;
  struct Expect {
    float p, length, y;
  } expected[] = {
      {1.0f, 0.5f, -0.16f},          // level 0
      {1.1f, 0.6f, -0.16f + h},      // too close: level 1
      {1.2f, 0.7f, -0.16f + 2 * h},  // closer still: level 2
      {1.6f, 1.1f, -0.16f},          // the opening's left edge
      {2.6f, 2.1f, -0.16f},          // and its right edge
      {3.0f, 2.5f, -0.16f},
  };
  const auto chain = OfKind(227, 9);
  ASSERT_EQ(chain.size(), std::size(expected));
  for (size_t i = 0; i < chain.size(); ++i) {
    EXPECT_NEAR(chain[i].x1, expected[i].p, 1e-5) << i;
    EXPECT_NEAR(chain[i].z1, expected[i].length, 1e-5) << i;
    EXPECT_NEAR(chain[i].y1, expected[i].y, 1e-5) << i;
    EXPECT_FLOAT_EQ(chain[i].x2, 0);
    EXPECT_FLOAT_EQ(chain[i].y2, 70);
    // Every new row is shown, the second edge's too.
    EXPECT_EQ(chain[i].state, StateShown) << i;
  }
  // An opening wider than 0.4 m: both vertical dimensions at its middle + 0.1, shown.
  const auto vertical = OfKind(226, 12);
  ASSERT_EQ(vertical.size(), 2u);
  for (const Dim& v : vertical) {
    EXPECT_NEAR(v.z1, 0.02, 1e-5);
    EXPECT_EQ(v.state, StateShown);
    EXPECT_NEAR(std::min(v.x1, v.x2), 2.1, 0.1001);
  }
  EXPECT_FALSE(RedrawRequests.empty());
}

// End mode: kind 228 from each position to the rail's end.
TEST_F(ElementDimensioningTest, EndModeMeasuresToTheEnd) {
  SettingsMatrix(6, 15) = 1;
  Element();
  Rail(0.5f, 4.5f);
  Stud(1.0f);
  Stud(2.0f, 177);  // a stud kind counted only in end mode
  Stud(3.0f, 176);  // one counted only from the start
  DimensionElementSingly();
  const auto chain = OfKind(228, 9);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_NEAR(chain[0].x1, 1.0, 1e-5);
  EXPECT_NEAR(chain[0].z1, 3.5, 1e-5);
  EXPECT_NEAR(chain[1].x1, 2.0, 1e-5);
  EXPECT_NEAR(chain[1].z1, 2.5, 1e-5);
  EXPECT_TRUE(OfKind(227, 9).empty());
}

// Running the command again deletes the rows of the first run and writes the same rows into them.
TEST_F(ElementDimensioningTest, ASecondRunReusesTheRowsAndGivesTheSameRows) {
  Element();
  Rail(0.5f, 4.5f);
  for (float x : {1.0f, 1.1f, 3.0f}) Stud(x);
  Opening(1.6f, 2.6f);
  DimensionElementSingly();
  const auto first = Dimensions();
  const int32_t count = ElementTable.Count;
  DimensionElementSingly();
  const auto second = Dimensions();
  EXPECT_EQ(ElementTable.Count, count);
  ASSERT_EQ(second.size(), first.size());
  auto byRow = [](const Dim& a, const Dim& b) { return a.row < b.row; };
  auto a = first, b = second;
  std::sort(a.begin(), a.end(), byRow);
  std::sort(b.begin(), b.end(), byRow);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].row, b[i].row);
    EXPECT_EQ(a[i].kind, b[i].kind) << a[i].row;
    EXPECT_NEAR(a[i].x1, b[i].x1, 1e-5) << a[i].row;
    EXPECT_NEAR(a[i].y1, b[i].y1, 1e-5) << a[i].row;
    EXPECT_NEAR(a[i].x2, b[i].x2, 1e-5) << a[i].row;
    EXPECT_NEAR(a[i].y2, b[i].y2, 1e-5) << a[i].row;
    EXPECT_NEAR(a[i].z1, b[i].z1, 1e-5) << a[i].row;
    EXPECT_EQ(a[i].state, b[i].state) << a[i].row;
  }
}

// Two rails of the same extent: the parts between them are dimensioned once, in either mode and
// for both edges of an opening.
TEST_F(ElementDimensioningTest, TwoEqualRailsDimensionThePartsOnce) {
  for (int endMode : {0, 1}) {
    ResetProgramState();
    WriteProjectStartRows();
    SectionDirY = -1;
    SettingsMatrix(6, 15) = static_cast<float>(endMode);
    Element();
    Rail(0.5f, 4.5f);
    Rail(0.5f, 4.5f);
    Stud(1.0f);
    Opening(1.6f, 2.6f);
    DimensionElementSingly();
    EXPECT_EQ(OfKind(228, WholeLengthStyle()).size(), 2u) << endMode;
    EXPECT_EQ(OfKind(endMode ? 228 : 227, 9).size(), 3u) << endMode;
  }
}

// A rail less than 0.15 m deep puts its second level 0.07 below the dimension line.
TEST_F(ElementDimensioningTest, AShallowRailPutsTheSecondLevelBelowTheLine) {
  Element();
  Rail(0.5f, 4.5f, 0.12f);
  Row(145, 0.97f, 0.02f, 0.97f, 0.10f, 175, 0, 90);
  Row(146, 0, 0, 0, 0);
  Row(147, 1.03f, 0.02f, 1.03f, 0.10f);
  Row(147, 0, 0, 0, 0);
  Row(145, 1.07f, 0.02f, 1.07f, 0.10f, 175, 0, 90);
  Row(146, 0, 0, 0, 0);
  Row(147, 1.13f, 0.02f, 1.13f, 0.10f);
  Row(147, 0, 0, 0, 0);
  DimensionElementSingly();
  const auto chain = OfKind(227, 9);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_NEAR(chain[0].y1, -0.12, 1e-5);
  EXPECT_NEAR(chain[1].y1, -0.12 - 0.07, 1e-5);
}

// With the setting "hide position dimensions" every position row stays hidden, the second edges'
// and the vertical ones included; the whole length stays shown.
TEST_F(ElementDimensioningTest, HiddenPositionDimensions) {
  SettingStrings[82] = "1";
  Element();
  Rail(0.5f, 4.5f);
  Stud(1.0f);
  Opening(1.6f, 2.6f);
  DimensionElementSingly();
  const auto dims = Dimensions();
  ASSERT_EQ(dims.size(), 6u);
  for (const Dim& d : dims) EXPECT_EQ(d.state, d.subCode == WholeLengthStyle() ? StateShown : 0) << d.kind << "/" << d.subCode;
}

// Type 2 goes to the element file writer; other types above 1 do nothing; outside the wall view
// nothing happens either.
TEST_F(ElementDimensioningTest, OtherTypesAndViewsWriteNoRows) {
  struct Case {
    float type;
    int32_t planMode;
    std::vector<int32_t> requests;
  } cases[] = {{2, 20, {20}}, {3, 20, {}}, {1, 1, {}}};
  for (const Case& c : cases) {
    ResetProgramState();
    WriteProjectStartRows();
    Element(c.type);
    Rail(0.5f, 4.5f);
    Stud(1.0f);
    PlanMode = c.planMode;
    DimensionElementSingly();
    EXPECT_TRUE(Dimensions().empty()) << c.type;
    EXPECT_EQ(ElementBtlFileRequests, c.requests) << c.type;
  }
}

// The old dimensions of this element are deleted even when nothing new is written; another
// element's dimensions are left alone.
TEST_F(ElementDimensioningTest, OldDimensionsOfTheElementAloneAreDeleted) {
  Element();
  Stud(1.0f);
  auto& t = ElementTable;
  CurrentRefRecord = element;
  AppendRecord(1, 0, 1, 0, 0, 70, 0, 9, 227, 1);
  const int32_t own = t.Count;
  CurrentRefRecord = element + 1;
  AppendRecord(1, 0, 1, 0, 0, 70, 0, 9, 227, 1);
  const int32_t other = t.Count;
  CurrentRefRecord = 0;
  DimensionElementSingly();
  EXPECT_EQ(t.State[own], StateDeleted);
  EXPECT_EQ(t.State[other], StateShown);
}

// With member-end dimensioning on, the processings' dimensions and the element's automatic chains
// follow, placed by the element view's kept rows.
TEST_F(ElementDimensioningTest, MemberEndSettingHandsOnToTheChains) {
  SettingsMatrix(7, 27) = 1;
  Element();
  Rail(0.5f, 4.5f);
  NewRecordMark = element + 2;
  ElementTable.Y1[element + 2] = 1.5f;
  ElementTable.Y1[element + 6] = 2.5f;
  DimensionElementSingly();
  EXPECT_EQ(SingleMemberDimensionCalls, 1);
  ASSERT_EQ(ElementDimensionRequests.size(), 1u);
  EXPECT_EQ(ElementDimensionRequests[0].Operation, 0);
  EXPECT_FLOAT_EQ(ElementDimensionRequests[0].Y1, 1.5f);
  EXPECT_FLOAT_EQ(ElementDimensionRequests[0].Y2, 2.5f);
}

}  // namespace
}  // namespace vovida
