// The main road, reference case A: the new-house wizard builds a straight house 10 x 8 m with a
// two-sided roof at the origin (outer-wall lines, the profile marks with their roof profile, the
// storey record, one ceiling and the outer walls), and the project is saved and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "road/case_a_wizard.h"
#include "road/road_fixture.h"
#include "roof/profile_tools/profile_menu.h"
#include "state/command_state.h"
#include "state/new_house_state.h"
#include "state/roof_plan_state.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class RoadCaseA : public test::RoadTest {};

TEST_F(RoadCaseA, WizardBuildsTheHouseAtTheOriginAndTheProjectReopensUnchanged) {
  test::WalkCaseAPages();
  test::Next();  // "OK", "Am Nullpunkt einfügen"
  EXPECT_EQ(frmNeuesHaus.IfLoaded(), nullptr) << "the wizard is unloaded after building";
  const auto& t = ElementTable;

  // Outer-wall lines: the footprint, plan coordinates equal to the footprint's, overhang in Z2.
  const std::vector<int32_t> walls = Rows(2, true, 2);
  ASSERT_EQ(walls.size(), 4u);
  const float ends[4][4] = {{0, 0, 10, 0}, {10, 0, 10, -8}, {0, -8, 10, -8}, {0, 0, 0, -8}};
  for (size_t k = 0; k < 4; ++k) {
    const int32_t r = walls[k];
    EXPECT_NEAR(t.X1[r], ends[k][0], 1e-6) << "line " << k;
    EXPECT_NEAR(t.Y1[r], ends[k][1], 1e-6) << "line " << k;
    EXPECT_NEAR(t.X2[r], ends[k][2], 1e-6) << "line " << k;
    EXPECT_NEAR(t.Y2[r], ends[k][3], 1e-6) << "line " << k;
    if (k == 1 || k == 3) {
      EXPECT_FLOAT_EQ(t.Z2[r], 0.5f) << "gable line " << k;
    }
  }

  // Two profile marks on the eaves lines sharing one roof profile; the top one mirrored, its base
  // marker at the distance across the house.
  const std::vector<int32_t> marks = Rows(1, false, 231);
  ASSERT_EQ(marks.size(), 2u);
  const int32_t m1 = marks[0], m2 = marks[1];
  EXPECT_EQ(t.Z1[m1], t.Z1[m2]) << "one profile for both sides";
  EXPECT_GE(t.Z1[m1], 3);
  // Each mark looks into the roof (the normal a mark placed on the line by hand gets).
  EXPECT_FLOAT_EQ(t.Angle[m1], 90);
  EXPECT_FLOAT_EQ(t.Angle[m2], -90);
  EXPECT_EQ(std::lround(t.Z2[m1]), walls[0]) << "the bottom side's mark sits on its eaves line";
  EXPECT_EQ(std::lround(t.Z2[m2]), walls[2]);
  EXPECT_FLOAT_EQ(t.X1[m1 + 3], 0);
  EXPECT_FLOAT_EQ(t.X1[m2 + 3], 8) << "base marker of the top side at offset 8";
  EXPECT_FLOAT_EQ(t.X1[m2 + 2], 7.8f) << "mirrored: the horizontal base marker points to negative x";
  // The base rows behind each mark: the base row, the two base-marker rows, the reserved tool
  // parameter rows and the label at mark + 8. Until the profile tools fill the rest of the block,
  // all 54 rows keep the profile's layout, hidden, the last one closing the edit step.
  const bool toolsBuilt = ProfileToolProcedure(1) != nullptr;
  for (int32_t m : {m1, m2}) {
    std::vector<int32_t> kinds;
    for (int32_t k = 1; k <= 54; ++k) kinds.push_back(t.Kind[m + k]);
    const std::vector<std::pair<int, int>> runs = {{201, 1}, {110, 2}, {256, 6}, {200, 6}, {110, 7}, {256, 2},
                                                   {200, 6}, {110, 7}, {200, 8}, {110, 9}};
    std::vector<int32_t> want;
    for (auto [kind, n] : runs) want.insert(want.end(), static_cast<size_t>(n), kind);
    want[7] = 231;  // row 8 after the mark became the profile's label
    const size_t checked = toolsBuilt ? 9 : 54;
    EXPECT_EQ(std::vector<int32_t>(kinds.begin(), kinds.begin() + static_cast<long>(checked)),
              std::vector<int32_t>(want.begin(), want.begin() + static_cast<long>(checked)))
        << "mark " << m;
    if (toolsBuilt) continue;
    for (int32_t k = 4; k <= 54; ++k) {
      if (k != 8) {
        EXPECT_EQ(t.State[m + k], -3) << "row " << k << " after mark " << m;
      }
    }
    EXPECT_EQ(t.Code[m + 54] % 10, 3);
  }

  // The profile members come from the profile tools; a tool not built yet is recorded.
  for (int tool : {1, 2}) {
    const bool recorded = std::count(NewHouseMissingTools.begin(), NewHouseMissingTools.end(), tool) > 0;
    EXPECT_EQ(recorded, ProfileToolProcedure(tool) == nullptr) << "tool " << tool;
  }

  // The rafters: per face two at the verges (0.12 in, width 0.10), two at the gable walls (0.365 from
  // their outer faces) and the 9.07 m between those divided by n = round((9.07 + 0.10) / 0.75) = 12,
  // i.e. 11 field rafters at a spacing of 9.17 / 12; the top face continues the bottom face's
  // rafters, so both faces have the same plan positions. Each runs from the eaves (overhang 0.5) to
  // the ridge at y = -4.
  std::vector<double> want{-0.38, 0.365};
  const double step = (9.07 + 0.10) / 12;
  for (int k = 1; k <= 11; ++k) want.push_back(0.365 + k * step);
  want.push_back(9.535);
  want.push_back(10.28);
  for (int32_t m : {m1, m2}) {
    std::vector<double> lows;
    for (int32_t h : Rows(2, true, 10)) {
      if (t.Kind[h + 1] != -1 || t.Owner[h] != m) continue;
      lows.push_back(std::min(t.X1[h], t.X1[h + 2]));
      EXPECT_NEAR(std::fabs(t.X1[h] - t.X1[h + 2]), 0.10, 1e-4) << "rafter width";
      const double eaves = m == m1 ? 0.5 : -8.5;
      EXPECT_NEAR(std::max(std::fabs(t.Y1[h] - eaves), std::fabs(t.Y2[h] - eaves)), 4.5, 1e-3) << "from the eaves";
      EXPECT_NEAR(std::min(std::fabs(t.Y1[h] + 4), std::fabs(t.Y2[h] + 4)), 0, 1e-3) << "to the ridge";
    }
    std::sort(lows.begin(), lows.end());
    ASSERT_EQ(lows.size(), want.size()) << "rafters of mark " << m;
    for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(lows[k], want[k], 1e-3) << "rafter " << k << " of mark " << m;
  }

  // The purlins read in from the profile: two eaves supports and the ridge purlin; no hip, valley
  // or oblique verge rafter on a gable roof.
  EXPECT_EQ(Rows(2, true, 20).size() + Rows(2, true, 30).size() + Rows(2, true, 50).size(), 3u);
  for (int32_t kind : {150, 151, 152}) EXPECT_TRUE(Rows(2, true, kind).empty()) << kind;

  // One storey: the project's storey record, the levels and one ceiling at the raw floor top.
  EXPECT_EQ(UpperStoreyCount, 1);
  EXPECT_EQ(CurrentStorey, 1);
  EXPECT_EQ(WindowMode, 0);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_FLOAT_EQ(StoreyHeights[1], 0.1f);
  const std::vector<int32_t> texts = Rows(1, false, 252);
  ASSERT_EQ(texts.size(), 4u);
  const int32_t record = texts.back() - 4;
  EXPECT_EQ(t.X1[record], 1);
  EXPECT_FLOAT_EQ(t.Y1[record], 0.1f);
  ASSERT_EQ(NewHouseCeilings.size(), 1u);
  const NewHouseCeiling& c = NewHouseCeilings[0];
  EXPECT_EQ(c.Storey, 1);
  EXPECT_FLOAT_EQ(c.Level, 0);
  EXPECT_FLOAT_EQ(c.Thickness, 0.2f);
  EXPECT_EQ(c.Kind, 3);
  EXPECT_FLOAT_EQ(c.BeamAngle, 90);
  ASSERT_EQ(c.Outline.size(), 4u);
  ASSERT_TRUE(t.IsRef(c.HeadRow)) << "the ceiling element is built";
  EXPECT_EQ(t.Kind[c.HeadRow], 283);
  // Four outer walls of 0.2 from 0 to 2.7, each with its outer face on an outer-wall line.
  ASSERT_EQ(NewHouseWalls.size(), 4u);
  for (const NewHouseWall& w : NewHouseWalls) {
    EXPECT_FLOAT_EQ(w.Width, 0.2f);
    EXPECT_FLOAT_EQ(w.Lower, 0);
    EXPECT_FLOAT_EQ(w.Upper, 2.7f);
    EXPECT_EQ(w.Kind, 0);
    ASSERT_EQ(w.Points.size(), 4u);
    const NewHousePoint &p = w.Points[0], &q = w.Points[1], &q2 = w.Points[2];
    const bool horizontal = std::fabs(p.Y - q.Y) < 1e-4;
    EXPECT_TRUE(horizontal ? (std::fabs(p.Y) < 1e-4 || std::fabs(p.Y + 8) < 1e-4)
                           : (std::fabs(p.X) < 1e-4 || std::fabs(p.X - 10) < 1e-4));
    EXPECT_NEAR(horizontal ? std::fabs(q2.Y - q.Y) : std::fabs(q2.X - q.X), 0.2f, 1e-4) << "wall thickness";
    ASSERT_TRUE(t.IsRef(w.HeadRow)) << "the wall element is built";
    EXPECT_EQ(t.Kind[w.HeadRow], 145);
  }

  // Saved and opened again, the model is the same row for row, with the same drawing chains.
  const int32_t count = t.Count;
  const test::RowSnapshot before = test::TakeRows(1, count);
  const std::vector<int32_t> members = Rows(2, true, 10), lines = Rows(1, false, 231);
  SaveAndReopen();
  ASSERT_EQ(ElementTable.Count, count);
  test::ReportRowDifferences(before, test::TakeRows(1, count));
  EXPECT_EQ(Rows(2, true, 10), members);
  EXPECT_EQ(Rows(1, false, 231), lines);
}

// The road to its end: the house of the wizard, saved and opened again, gives the timber list
// (the list window as "Holzliste" opens it) and the BTL file (the transfer window as
// "Maschinenübergabe" opens it, "Alle Pakete", "Start", the save dialog), both compared with their goldens (the list's date and the file's export date and
// time masked).
TEST_F(RoadCaseA, TheReopenedHouseGivesTheTimberListAndTheBtlFile) {
  test::WalkCaseAPages();
  test::Next();
  SaveAndReopen();

  ExpectTimberList("case_a_timber_list.txt");
  ExpectBtlFile("case_a.btl");
}

TEST_F(RoadCaseA, WithoutProfilesTheMarksAndBasesAreBuiltButNoMembers) {
  test::WalkCaseAPages();
  NewHouseBuildParts = 0;
  OpCode = 16;
  NewHouseWizardOps();
  EXPECT_EQ(Rows(2, true, 2).size(), 4u);
  const std::vector<int32_t> marks = Rows(1, false, 231);
  ASSERT_EQ(marks.size(), 2u);
  for (int32_t m : marks) EXPECT_EQ(ElementTable.Kind[m + 8], 231) << "the profile's label";
  EXPECT_TRUE(NewHouseMissingTools.empty()) << "no profile tool is driven";
  EXPECT_TRUE(NewHouseCeilings.empty());
  EXPECT_TRUE(NewHouseWalls.empty());
}

TEST_F(RoadCaseA, TakeOverModeWithoutAClosedOutlineSaysSoAndBuildsNothing) {
  NewHouseFromWallLines = 1;
  NewHousePage = FinishPage;
  NewHouseBuildParts = 3;
  const int32_t count = ElementTable.Count;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[3871]);
  OpCode = 6;
  OpArg1 = 16;
  OpArg2 = 0;
  NewHouseRoofOps();
  EXPECT_EQ(ElementTable.Count, count);
}

}  // namespace
}  // namespace vovida
