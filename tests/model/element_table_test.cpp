// The element table: appending drawing rows, growth with the zones, overlays, start rows, and the
// zone appenders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "component/korvovida_bridge.h"
#include "model/dimension_ops.h"
#include "model/number_width.h"
#include "editing/command_utility.h"
#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::ProgramTest;

class ElementTableTest : public ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;

  void SetUp() override {
    ProgramTest::SetUp();
    SettingsMatrix(7, 1) = 1;  // metric number texts
    SettingsMatrix(8, 1) = 1;
  }

  // Drawing rows of a plain line.
  void Line(float x1, float y1, float x2, float y2, float kind = 200) {
    AppendRecord(0, 0, x1, y1, x2, y2, 0, 0, kind, 1);
  }
};

TEST_F(ElementTableTest, StartsWithEmptyTableOfStartCapacity) {
  EXPECT_EQ(t.Capacity, 120000);
  EXPECT_EQ(t.Count, 0);
  EXPECT_EQ(t.X1.size(), 120001u);
  EXPECT_EQ(t.Flag.size(), 120001u);
  EXPECT_EQ(OverlayTable.MemberChainTail.size(), 501u);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(t.ScratchSize, 0);
}

TEST_F(ElementTableTest, DrawingChainLinksNewestToOldest) {
  Line(0, 0, 1, 0);
  EXPECT_EQ(OverlayTable.LineChainFirst[2], 1);
  EXPECT_EQ(OverlayTable.LineChainLast[2], 1);
  EXPECT_EQ(OverlayTable.LineChainAnchor[2], 1);
  EXPECT_EQ(t.State[1], StateShown);
  Line(1, 0, 2, 0);
  EXPECT_EQ(t.Link[2], 1);
  EXPECT_EQ(OverlayTable.LineChainLast[2], 2);

  // An anchor cleared by the caller gives Link 0 and leaves the oldest row alone.
  OverlayTable.LineChainAnchor[2] = 0;
  Line(2, 0, 3, 0);
  EXPECT_EQ(t.Link[3], 0);
  EXPECT_EQ(OverlayTable.LineChainFirst[2], 1);

  std::vector<int32_t> walked;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    walked.push_back(r);
    return true;
  });
  EXPECT_EQ(walked, (std::vector<int32_t>{3}));  // row 3 links to 0: the walk ends there
}

TEST_F(ElementTableTest, CompositeCodeCarriesLayerAndStorey) {
  struct Case {
    int32_t layer, storey, code;
  };
  for (const Case c : {Case{0, 1, 200}, Case{3, 2, 3100}, Case{15, 3, 15300}, Case{1, 9, 1900}}) {
    CurrentDrawingLayer = c.layer;
    CurrentStorey = c.storey;
    Line(0, 0, 1, 1);
    EXPECT_EQ(t.Code[t.Count], c.code) << c.layer << " " << c.storey;
  }
}

TEST_F(ElementTableTest, GrowthHappensOneRowBeforeTheThreshold) {
  // capacity == count + scratch + 100,200: no growth; one row more in use: growth first.
  t.Count = 120000 - 100200;
  Line(0, 0, 1, 0);
  EXPECT_EQ(t.Capacity, 120000);
  t.Count = 120000 - 100200 + 1;
  Line(0, 0, 1, 0);
  EXPECT_EQ(t.Capacity, 140000);
  EXPECT_EQ(t.X1.size(), 140001u);
  EXPECT_EQ(t.Mark4.size(), 140001u);
}

TEST_F(ElementTableTest, GrowthStepIsTwentyThousandThenFiftyThousand) {
  GrowElementTableTo(199999);
  GrowElementTableStep();
  EXPECT_EQ(t.Capacity, 219999);
  ResetProgramState();
  GrowElementTableTo(200000);
  GrowElementTableStep();
  EXPECT_EQ(t.Capacity, 250000);

  // With an imported drawing the bound moves up by the scratch size.
  ResetProgramState();
  t.ScratchSize = ScratchZoneRows;
  GrowElementTableTo(499999);
  GrowElementTableStep();
  EXPECT_EQ(t.Capacity, 519999);
  GrowElementTableStep();
  EXPECT_EQ(t.Capacity, 569999);
}

TEST_F(ElementTableTest, GrowOperationsThroughCommandUtility) {
  OpCode = 31;
  OpArg1 = 150000;
  CommandUtilityOps();
  EXPECT_EQ(t.Capacity, 150000);
  OpCode = 30;
  CommandUtilityOps();
  EXPECT_EQ(t.Capacity, 170000);
  // The table never shrinks: the zones would be cut off.
  OpCode = 31;
  OpArg1 = 130000;
  CommandUtilityOps();
  EXPECT_EQ(t.Capacity, 170000);
}

// Rows in both zones and in the model, then growth: every zone row moves up with its contents,
// links into the zones move with it, links to the model stay, and every mark follows.
TEST_F(ElementTableTest, GrowthMovesBothZonesAndEveryPointerIntoThem) {
  t.ScratchSize = ScratchZoneRows;
  OpCode = 31;
  OpArg1 = static_cast<float>(t.Count + t.ScratchSize + 120000);
  CommandUtilityOps();
  const int32_t c0 = t.Capacity;
  ASSERT_EQ(c0, 420000);

  WriteProjectStartRows();  // rows 1..3, overlay 2's member chain has rows 2 and 3
  const int32_t tail = OverlayTable.MemberChainTail[2];
  ASSERT_EQ(tail, 2);
  Line(0, 0, 5, 0);  // a model drawing row, row 4
  const int32_t lineFirst = OverlayTable.LineChainFirst[2];

  // Upper zone: two member rows, one drawing row, and a saved mark set.
  UpperZoneRowOps(0, 0, 1, 0, 0, 12, 0, 0);
  UpperZoneRowOps(1, 0, 1, 1, 0, 12, 0, 0);
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 1000);
  AppendUpperZoneRecord(0, 0, 0, 0, 2, 2, 0, 0, 200);
  const int32_t u1 = c0 - 99999, u2 = u1 + 1, u3 = u1 + 2;
  ASSERT_EQ(t.UpperZoneNext, u3);
  ASSERT_EQ(t.Link[u1], tail);
  ASSERT_EQ(t.Link[u2], u1);
  ASSERT_EQ(t.Link[u3], lineFirst);

  // Scratch zone: three imported lines.
  AppendScratchRecord(0, 0, 3, 0, 0, 1, 0, 0);
  AppendScratchRecord(3, 0, 3, 3, 0, 1, 0, 0);
  AppendScratchRecord(3, 3, 0, 0, 0, 1, 0, 0);
  const int32_t s1 = c0 - 300000 - 99999;
  ASSERT_EQ(t.ScratchNext, s1 + 2);
  ASSERT_EQ(t.Link[s1], tail);
  ASSERT_EQ(t.Link[s1 + 1], s1);

  std::vector<float> before = {t.X1[u2], t.Y1[u2], t.X2[u2], t.Y2[u2], t.X2[s1 + 1], t.Y2[s1 + 1]};
  const int32_t codeU2 = t.Code[u2];

  t.Count = c0 - 300000 - 100200 + 1;  // one row past the threshold: the next append grows
  Line(0, 0, 1, 1);
  const int32_t d = t.Capacity - c0;
  ASSERT_EQ(d, 20000);

  // Upper zone rows and marks.
  EXPECT_EQ(t.UpperZoneNext, u3 + d);
  EXPECT_EQ(t.UpperZoneEnd, u2 + d);
  EXPECT_EQ(t.UpperZoneLast, u2 + d);
  EXPECT_EQ(t.UpperZoneEnd2, u3 + d);
  EXPECT_EQ(t.UpperZoneLineLast, u3 + d);
  EXPECT_EQ(t.Link[u1 + d], tail);
  EXPECT_EQ(t.Link[u2 + d], u1 + d);
  EXPECT_EQ(t.Link[u3 + d], lineFirst);
  EXPECT_EQ(t.Code[u2 + d], codeU2);
  EXPECT_EQ(t.Kind[u3 + d], 200);
  EXPECT_EQ(UpperZoneSavedMarks.Next, u2 + d);
  EXPECT_EQ(UpperZoneSavedMarks.End, u2 + d);
  EXPECT_EQ(UpperZoneSavedMarks.End2, 0);
  EXPECT_EQ(u1 + d, t.Capacity - 99999);

  // Scratch rows and marks.
  EXPECT_EQ(t.ScratchEnd, s1 + 2 + d);
  EXPECT_EQ(t.ScratchNext, s1 + 2 + d);
  EXPECT_EQ(t.ScratchLast, s1 + 2 + d);
  EXPECT_EQ(t.Link[s1 + d], tail);
  EXPECT_EQ(t.Link[s1 + 1 + d], s1 + d);
  EXPECT_EQ(t.Link[s1 + 2 + d], s1 + 1 + d);

  std::vector<float> after = {t.X1[u2 + d], t.Y1[u2 + d], t.X2[u2 + d], t.Y2[u2 + d], t.X2[s1 + 1 + d],
                              t.Y2[s1 + 1 + d]};
  EXPECT_EQ(before, after);

  // The model rows did not move, and the zones keep appending after their moved rows.
  EXPECT_EQ(t.Kind[1], ElementKind::ReferencePoint);
  EXPECT_EQ(t.X2[4], 5.0f);
  UpperZoneRowOps(1, 1, 0, 1, 0, 12, 0, 0);
  EXPECT_EQ(t.UpperZoneNext, u3 + d + 1);
  EXPECT_EQ(t.Link[u3 + d + 1], u2 + d);
  AppendScratchRecord(0, 0, 0, 3, 0, 1, 0, 0);
  EXPECT_EQ(t.Link[s1 + 3 + d], s1 + 2 + d);

  // The upper zone's member chain still ends at the overlay's oldest member row.
  std::vector<int32_t> zoneRows;
  WalkChain(t.UpperZoneEnd, tail, [&](int32_t r) {
    zoneRows.push_back(r);
    return true;
  });
  EXPECT_EQ(zoneRows, (std::vector<int32_t>{u3 + d + 1, u2 + d, u1 + d, tail}));
}

TEST_F(ElementTableTest, DimensionRowsAreOrderedAndMovedAcrossTheirDirection) {
  // Right to left is stored left to right, moved 0.1 up (plan y up).
  AppendRecord(0, 0, 2, 1, 0, 1, 0, 0, 226, 1);
  EXPECT_FLOAT_EQ(t.X1[1], 0);
  EXPECT_FLOAT_EQ(t.X2[1], 2);
  EXPECT_NEAR(t.Y1[1], 1.1, 1e-6);
  EXPECT_NEAR(t.Y2[1], 1.1, 1e-6);
  EXPECT_FLOAT_EQ(t.Angle[1], 0);
  EXPECT_FLOAT_EQ(t.Z2[1], 0.1f);

  // A vertical one is stored bottom to top and moved 0.1 towards -x.
  AppendRecord(0, 0, 1, 3, 1, 0, 0, 0, 226, 1);
  EXPECT_NEAR(t.Y1[2], 0, 1e-6);
  EXPECT_NEAR(t.Y2[2], 3, 1e-6);
  EXPECT_NEAR(t.X1[2], 0.9, 1e-6);
  EXPECT_NEAR(t.X2[2], 0.9, 1e-6);
  EXPECT_NEAR(t.Angle[2], 90, 1e-4);

  // 243: ordered the same way, Z2 200, not moved.
  AppendRecord(1.5f, 0, 2, 1, 0, 1, 0, 0, 243, 1);
  EXPECT_FLOAT_EQ(t.X1[3], 0);
  EXPECT_FLOAT_EQ(t.Y1[3], 1);
  EXPECT_FLOAT_EQ(t.Z2[3], 200);
  EXPECT_EQ(t.Param[3], 375);
}

TEST_F(ElementTableTest, PlainLineStyleNumberings) {
  struct Case {
    float setting, style;
    int32_t stored;
  };
  for (const Case c : {Case{1, 208, 0}, Case{1, 8, 0}, Case{1, 105, 5}, Case{1, 0, 0}, Case{0, 100, 8},
                       Case{0, 0, 8}, Case{0, 8, 8}, Case{0, 308, 8}}) {
    SettingsMatrix(8, 1) = c.setting;
    AppendRecord(0, 0, 0, 0, 1, 0, 0, c.style, 200, 1);
    EXPECT_EQ(t.SubCode[t.Count], c.stored) << c.setting << " " << c.style;
  }
}

TEST_F(ElementTableTest, PlaceholderRowIsBlankHiddenAndLinked) {
  Line(0, 0, 1, 0);
  CurrentRefRecord = 77;
  AppendRecord(5, 5, 5, 5, 5, 5, 5, 5, 253, 0);
  EXPECT_EQ(t.Count, 2);
  EXPECT_EQ(t.Kind[2], 200);
  EXPECT_EQ(t.State[2], 0);
  EXPECT_EQ(t.Ref[2], 77);
  EXPECT_EQ(t.Link[2], 1);
  EXPECT_EQ(t.Code[2], 0);
  EXPECT_FLOAT_EQ(t.X1[2] + t.Y1[2] + t.Z1[2] + t.X2[2] + t.Y2[2] + t.Z2[2] + t.Angle[2], 0);
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, 200, 2);  // any other mode appends nothing
  EXPECT_EQ(t.Count, 2);
}

TEST_F(ElementTableTest, KindColumnsCarryLabelWidthsAndOwners) {
  // W(1.5) = 375 and W(0) = 120 in the metric layout.
  AppendRecord(1.5f, 0, 1, 0, 3, 0, 7.6f, 0, 201, 1);
  EXPECT_EQ(t.Param[1], 375);
  EXPECT_EQ(t.Owner[1], 8);
  EXPECT_FLOAT_EQ(t.Z2[1], 1);
  EXPECT_FLOAT_EQ(t.X1[1], 2);
  EXPECT_FLOAT_EQ(t.Angle[1], 0);

  AppendRecord(0, 0, 0, 0, 12.5f, 4, 0, 0, 206, 1);
  EXPECT_EQ(t.Param[2], 12);  // halves to even
  EXPECT_EQ(t.Owner[2], 112);

  AppendRecord(0, 0, 0, 0, 3.4f, 9, 0, 0, 209, 1);
  EXPECT_EQ(t.Owner[3], 3);
  EXPECT_FLOAT_EQ(t.X2[3], 9);

  AppendRecord(0, 0, 0, 0, 0, 4.6f, 0, 0, 222, 1);
  EXPECT_EQ(t.Param[4], 120);
  EXPECT_EQ(t.Owner[4], 5);

  AppendRecord(0.5f, 0, 0, 0, 0, 0, 0, 0, 230, 1);
  EXPECT_EQ(t.Param[5], 405);

  AppendRecord(0, 0, 1, 2, 3, 4, 33, 0, 253, 1);
  EXPECT_FLOAT_EQ(t.Angle[6], 0);
  AppendRecord(0, 0, 1, 2, 3, 4, 33, 0, 200, 1);
  EXPECT_FLOAT_EQ(t.Angle[7], 33);
}

TEST_F(ElementTableTest, NumberWidthsOfTheMetricLayout) {
  SettingsMatrix(7, 1) = 1;
  EXPECT_EQ(NumberTextWidth(1.5), 375);
  EXPECT_EQ(NumberTextWidth(0.5), 225);
  EXPECT_EQ(NumberTextWidth(0.5, -4), 405);
  EXPECT_EQ(NumberTextWidth(0), 120);
  EXPECT_EQ(NumberTextWidth(12.345), 585);
  EXPECT_EQ(NumberTextWidth(-1.5), 465);
  double width = 7;
  MeasureNumberText(10001, width, 0);
  EXPECT_EQ(width, 7);
  SettingsMatrix(7, 1) = 3;
  EXPECT_EQ(NumberTextWidth(1.234), 480);
  EXPECT_EQ(NumberTextWidth(-0.5), 450);
  SettingsMatrix(7, 1) = 2;
  EXPECT_EQ(NumberTextWidth(1.234), 480);
}

TEST_F(ElementTableTest, AutomaticDimensioningReceivesNewRows) {
  SettingsMatrix(7, 31) = 1;
  AppendRecord(0, 0, 0, 0, 1, 0, 12, 0, 203, 1);
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, 252, 1);  // texts carry no dimension
  ASSERT_EQ(DimensionRequests.size(), 1u);
  EXPECT_EQ(DimensionRequests[0].Row, 1);
  EXPECT_FLOAT_EQ(DimensionRequests[0].Angle, 12);
}

TEST_F(ElementTableTest, NewProjectStartRows) {
  Line(0, 0, 1, 1);
  OverlayTable.LineChainFirst[7] = 99;
  WriteProjectStartRows();
  EXPECT_EQ(t.Count, 3);
  EXPECT_EQ(t.Kind[1], ElementKind::ReferencePoint);
  EXPECT_EQ(t.Code[1], 3);
  EXPECT_EQ(t.SubCode[1], 4);
  for (int32_t r : {2, 3}) {
    EXPECT_EQ(t.Kind[r], 1);
    EXPECT_EQ(t.Code[r], 3);
    EXPECT_EQ(t.State[r], StateShown);
  }
  EXPECT_EQ(OverlayTable.LineChainFirst[7], 0);
  EXPECT_EQ(OverlayTable.MemberChainTail[2], 2);
  EXPECT_EQ(OverlayTable.MemberChainHead[2], 3);
  EXPECT_EQ(WindowMode, 0);
}

TEST_F(ElementTableTest, FreeOverlayIsLowestWithoutMemberRowsSkipping168To170) {
  EXPECT_EQ(TakeFreeOverlay(), 3);
  for (int o = 3; o <= 167; ++o) OverlayTable.MemberChainTail[o] = 1;
  OverlayTable.LineChainFirst[171] = 5;  // drawing rows alone do not take an overlay
  EXPECT_EQ(TakeFreeOverlay(), 171);
  EXPECT_EQ(OverlayTable.LineChainFirst[171], 0);
  for (int o = 171; o <= 500; ++o) OverlayTable.MemberChainTail[o] = 1;
  EXPECT_EQ(TakeFreeOverlay(), 0);
}

TEST_F(ElementTableTest, FirstRowOfWorkOverlayRecordsTheCount) {
  Line(0, 0, 1, 0);
  Line(0, 0, 1, 0);
  CurrentOverlay = 170;
  WorkOverlayStart = -1;
  // The component knows 10 rows.
  ASSERT_TRUE(EnsureKorVovida());
  const int32_t count = t.Count;
  t.Count = 10;
  SendElementTable();
  t.Count = count;
  Line(0, 0, 1, 0);
  EXPECT_EQ(WorkOverlayStart, 2);
  EXPECT_EQ(t.Count, 11);  // raised to the component's count, then the new row
  Line(0, 0, 1, 0);
  EXPECT_EQ(WorkOverlayStart, 2);
}

TEST_F(ElementTableTest, LeavingTheWorkOverlayDropsItsRows) {
  Line(0, 0, 1, 0);
  CurrentOverlay = 170;
  WorkOverlayStart = -1;
  Line(0, 0, 1, 0);
  EditStepOps(0, 0, 1, 0, 0, 10, 0, 0);
  EXPECT_EQ(t.Count, 3);
  OpCode = 34;
  CurrentElementOps();
  EXPECT_EQ(t.Count, 1);
  EXPECT_EQ(WorkOverlayStart, 0);
  EXPECT_EQ(OverlayTable.MemberChainTail[170], 0);
  EXPECT_EQ(OverlayTable.LineChainFirst[170], 0);
  // The next view starts over.
  WorkOverlayStart = -1;
  Line(0, 0, 1, 0);
  EXPECT_EQ(WorkOverlayStart, 1);
  OpCode = 35;
  CurrentElementOps();
  EXPECT_EQ(t.Count, 1);
}

TEST_F(ElementTableTest, OverlayOutsideTheTableAppendsNothing) {
  CurrentOverlay = 501;
  Line(0, 0, 1, 0);
  EditStepOps(0, 0, 1, 0, 0, 10, 0, 0);
  CurrentOverlay = 0;
  Line(0, 0, 1, 0);
  EXPECT_EQ(t.Count, 0);
}

// ---- zone rows -----------------------------------------------------------------------------

TEST_F(ElementTableTest, UpperZoneLimits) {
  UpperZoneRowOps(0, 0, 1, 0, 0, 12, 0, 0);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 99999);
  EXPECT_EQ(t.Count, 0);
  t.UpperZoneNext = t.Capacity - 20;
  UpperZoneRowOps(0, 0, 1, 0, 0, 12, 0, 0);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 19);
  UpperZoneRowOps(0, 0, 1, 0, 0, 12, 0, 0);
  AppendUpperZoneRecord(0, 0, 0, 0, 1, 0, 0, 0, 200);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 19);

  // A restore without any save empties the zone; both appenders restart at its first row.
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.UpperZoneEnd, 0);
  t.UpperZoneNext = t.Capacity - 19;  // marks left high by the earlier fill
  AppendUpperZoneRecord(0, 0, 0, 0, 1, 0, 0, 0, 200);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 99999);
  AppendUpperZoneRecord(0, 0, 0, 0, 1, 0, 0, 0, 198);  // drawing rows only
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 99999);
}

TEST_F(ElementTableTest, SaveAndRestoreDropsRowsAppendedSince) {
  UpperZoneRowOps(0, 0, 1, 0, 0, 12, 0, 0);
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 1000);
  UpperZoneRowOps(1, 0, 2, 0, 0, 12, 0, 0);
  UpperZoneRowOps(2, 0, 3, 0, 0, 12, 0, 0);
  UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 99999);
  EXPECT_EQ(t.UpperZoneEnd, t.Capacity - 99999);
  UpperZoneRowOps(5, 0, 6, 0, 0, 12, 0, 0);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 99998);
  EXPECT_EQ(t.Link[t.UpperZoneNext], t.Capacity - 99999);
}

TEST_F(ElementTableTest, ScratchZoneLimits) {
  AppendScratchRecord(0, 0, 1, 0, 0, 1, 0, 0);  // no imported drawing: no scratch rows
  EXPECT_EQ(t.ScratchEnd, 0);
  t.ScratchSize = ScratchZoneRows;
  GrowElementTableTo(t.Count + t.ScratchSize + 120000);
  AppendScratchRecord(0, 0, 1, 0, 0, 1, 0, 0);
  EXPECT_EQ(t.ScratchNext, t.Capacity - t.ScratchSize - 99999);
  t.ScratchNext = t.Capacity - 100020;
  AppendScratchRecord(0, 0, 1, 0, 0, 1, 0, 0);
  EXPECT_EQ(t.ScratchNext, t.Capacity - 100019);
  AppendScratchRecord(0, 0, 1, 0, 0, 1, 0, 0);
  EXPECT_EQ(t.ScratchNext, t.Capacity - 100019);
  AppendScratchRecord(0, 0, 1, 0, 0, 200, 0, 0);
  EXPECT_EQ(t.ScratchNext, t.Capacity - 100019);
}

TEST_F(ElementTableTest, ZoneMemberRowGeometry) {
  // Length exactly 100 is taken, longer refused.
  UpperZoneRowOps(0, 0, 100, 0, 0, 12, 0, 0);
  const int32_t u = t.UpperZoneNext;
  UpperZoneRowOps(0, 0, 100.01, 0, 0, 12, 0, 0);
  EXPECT_EQ(t.UpperZoneNext, u);

  // A vertical segment is stored top first; the upper zone toggles the swap flag.
  RowPointsSwapped = 1;
  UpperZoneRowOps(0, 0, 0, 2, 0, 12, 0, 0);
  EXPECT_FLOAT_EQ(t.Y1[t.UpperZoneNext], 2);
  EXPECT_FLOAT_EQ(t.Y2[t.UpperZoneNext], 0);
  EXPECT_EQ(RowPointsSwapped, 0);

  t.ScratchSize = ScratchZoneRows;
  GrowElementTableTo(t.Count + t.ScratchSize + 120000);
  RowPointsSwapped = 0;
  AppendScratchRecord(0, 0, 0, 2, 0, 1, 0, 0);
  EXPECT_FLOAT_EQ(t.Y1[t.ScratchNext], 2);
  EXPECT_EQ(RowPointsSwapped, 1);

  // Arcs: angles brought into range, a zero pair is a full circle, the radius from OpArg1.
  OpArg1 = 2.5f;
  UpperZoneRowOps(1, 1, 370, -10, 0, 116, 0, 0);
  EXPECT_FLOAT_EQ(t.X2[t.UpperZoneNext], 10);
  EXPECT_FLOAT_EQ(t.Y2[t.UpperZoneNext], 350);
  EXPECT_FLOAT_EQ(t.Angle[t.UpperZoneNext], 2.5f);
  AppendScratchRecord(1, 1, 0, 0, 0, 116, 0, 0);
  EXPECT_FLOAT_EQ(t.X2[t.ScratchNext], 0);
  EXPECT_FLOAT_EQ(t.Y2[t.ScratchNext], 360);
}

TEST_F(ElementTableTest, ZoneCodeArgumentGivesRefAndSubCode) {
  struct Case {
    double code;
    int32_t ref, sub;
  };
  // A code that is no number or lies far outside the 32-bit range gives defined values, not the
  // result of an undefined conversion.
  for (const Case c : {Case{2031, 2, 31}, Case{31, 1, 31}, Case{2231, 21, 31}, Case{1103, 11, 3},
                       Case{std::nan(""), 0, 0}, Case{1e15, INT32_MAX, 0}, Case{-1e15, INT32_MIN, 0}}) {
    int32_t ref = 0, sub = 0;
    DecodeZoneCode(c.code, ref, sub);
    EXPECT_EQ(ref, c.ref) << c.code;
    EXPECT_EQ(sub, c.sub) << c.code;
  }
}

TEST_F(ElementTableTest, UpperZoneRowsRecordWhereTheyJoin) {
  CurrentStorey = 1;
  UpperZoneRowOps(0, 0, 1, 0, 31, 12, 0, -1);
  const int32_t u1 = t.UpperZoneNext;
  EXPECT_EQ(t.Code[u1], 200 + 1);
  // Starts at the first row's end point (its second point): tens 2, connection end 2.
  UpperZoneRowOps(1, 0, 2, 1, 31, 18, 0, 1);
  const int32_t u2 = t.UpperZoneNext;
  EXPECT_EQ(t.Code[u2], 200 + 20 + 2);
  EXPECT_EQ(UpperZoneJointEnd, 2);
  EXPECT_EQ(UpperZoneJointRow, u1);
  // Continues from the free end (second point) of the row before: tens = the remembered end.
  UpperZoneRowOps(2, 1, 3, 1, 31, 12, 0, 0);
  EXPECT_EQ(t.Code[t.UpperZoneNext], 200 + 20);
  // Another kind decade does not join.
  UpperZoneRowOps(3, 1, 4, 1, 31, 22, 0, 0);
  EXPECT_EQ(t.Code[t.UpperZoneNext], 200);
  EXPECT_FLOAT_EQ(UpperZoneMinX, 0);
  EXPECT_FLOAT_EQ(UpperZoneMaxX, 4);
  EXPECT_FLOAT_EQ(UpperZoneMaxY, 1);
}

TEST_F(ElementTableTest, UpperZoneDrawingRows) {
  Line(0, 0, 1, 0);
  AppendUpperZoneRecord(1.5f, 0, 2, 1, 0, 1, 0, 0, 226);
  const int32_t u = t.UpperZoneNext;
  EXPECT_EQ(t.Link[u], 1);  // ends where the overlay's drawing chain ends
  EXPECT_FLOAT_EQ(t.X1[u], 0);
  EXPECT_FLOAT_EQ(t.Y1[u], 1);  // not moved
  EXPECT_FLOAT_EQ(t.Z2[u], 200);
  EXPECT_EQ(t.Param[u], 375);
  AppendUpperZoneRecord(0, 0, 0, 0, 1, 0, 0, 0, 273);
  EXPECT_EQ(t.Link[t.UpperZoneNext], u);
  EXPECT_EQ(t.Param[t.UpperZoneNext], 0);
  EXPECT_EQ(t.Count, 1);
}

}  // namespace
}  // namespace vovida
