// Changing rows in place: keep markers, undo saving, the zero-length delete, redraw of the moved
// point, drawing-row rewrites, and the sides and heights of linked rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "component/pushed_step.h"
#include "drawing/redraw.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "base/trig.h"
#include "model/ui_text.h"
#include "state/work_registers.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/redraw_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

uint32_t Bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

class ChangeRecordTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    SettingsMatrix(7, 1) = 1;
    SettingsMatrix(8, 1) = 1;
  }
  int32_t Member(double x1, double y1, double x2, double y2, double kind = 12) {
    EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
    return t.Count;
  }
  std::vector<uint32_t> StoredBits(int32_t n) const {
    return {Bits(t.X1[n]), Bits(t.Y1[n]), Bits(t.Z1[n]), Bits(t.X2[n]), Bits(t.Y2[n]), Bits(t.Z2[n]), Bits(t.Angle[n])};
  }
};

TEST_F(ChangeRecordTest, KeepMarkerLeavesStoredCoordinatesBitIdentical) {
  CurrentOverlay = 3;
  const int32_t n = Member(0.3, 0.7, 2.1, 1.3);
  const uint32_t x1 = Bits(t.X1[n]);
  ChangeRecordLine(n, 1000, 5, 2.5f, 6, 1000, 1000, 0);
  EXPECT_EQ(Bits(t.X1[n]), x1);
  EXPECT_FLOAT_EQ(t.Y1[n], 5);
  EXPECT_FLOAT_EQ(t.X2[n], 2.5f);
  EXPECT_FLOAT_EQ(t.Y2[n], 6);
  EXPECT_EQ(t.Kind[n], 12);
  EXPECT_EQ(UndoChangeCount, 1);

  // All four kept: the row is only put in order, given its angle and its kind.
  t.X1[n] = 3;
  t.X2[n] = 1;
  t.Angle[n] = 0;
  ChangeRecordLine(n, 1000, 1e6f, 1000.5f, 4000, 1000, 14, -100);
  EXPECT_FLOAT_EQ(t.X1[n], 1);
  EXPECT_FLOAT_EQ(t.Y1[n], 6);
  EXPECT_FLOAT_EQ(t.X2[n], 3);
  EXPECT_FLOAT_EQ(t.Y2[n], 5);
  EXPECT_NEAR(t.Angle[n], SegmentAngle(1.0f, 6.0f, 3.0f, 5.0f), 1e-5);
  EXPECT_EQ(t.Kind[n], 14);
}

TEST_F(ChangeRecordTest, ChangeRecordKeepsEveryColumnWhoseArgumentIsTheMarker) {
  AppendRecord(0.1f, -0.0f, 1.0f / 3, 2.7e-38f, 7.77f, 1e-3f, 33.3f, 5, 203, 1);
  const int32_t n = t.Count;
  const auto before = StoredBits(n);
  const int32_t sub = t.SubCode[n];
  for (const float marker : {1000.0f, 1000.0001f, 5e8f}) {
    ChangeRecord(n, marker, marker, marker, marker, marker, marker, marker, 1000, marker, 11);
    EXPECT_EQ(StoredBits(n), before) << marker;
    EXPECT_EQ(t.SubCode[n], sub);
    EXPECT_EQ(t.Kind[n], 203);
  }
  // Just below the marker the value is written.
  ChangeRecord(n, 999.99f, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 11);
  EXPECT_FLOAT_EQ(t.Z1[n], 999.99f);
  EXPECT_EQ(Bits(t.Z2[n]), before[5]);
}

TEST_F(ChangeRecordTest, ZeroLengthPlanLineIsDeletedUndoably) {
  WriteProjectStartRows();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t n = Member(0, 0, 2, 0, 5);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  WindowMode = 2;
  ToolStep = 3;
  ChangeRecordLine(n, 1, 1, 1, 1, 1000, 1000, 1000);  // mode 1000 never deletes
  EXPECT_EQ(t.State[n], StateShown);
  ChangeRecordLine(n, 1, 1, 1, 1, 1000, 1000, 0);
  EXPECT_EQ(t.State[n], StateDeleted);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto step = test::NewestPushedStep();
  ASSERT_TRUE(step);
  bool stateSaved = false;
  for (const auto& d : step->Records)
    if (d.Entry == n && d.Column == 12) stateSaved = d.OldValue == 1 && d.NewValue == -3;
  EXPECT_TRUE(stateSaved);
}

TEST_F(ChangeRecordTest, RedrawTakesTheMovedPointIn) {
  ViewScale = 100;
  ActiveWindowWidth = 800 + 1000;
  ActiveWindowHeight = 800 + 800 + 1000;  // visible: -5..5 both ways
  // Only the rectangles asked for count here: the redraws themselves keep the view as it is.
  RedrawSuppressed = 1;
  CurrentOverlay = 3;
  const int32_t n = Member(0, 0, 1, 0);
  // The new first point lies on the old second point: the second point is the one that moves.
  ChangeRecordLine(n, 1, 0, 20, 3, 1000, 1000, 1);
  ASSERT_EQ(RedrawRequests.size(), 1u);
  EXPECT_FLOAT_EQ(RedrawRequests[0].X1, -5);
  EXPECT_FLOAT_EQ(RedrawRequests[0].X2, 20);
  EXPECT_FLOAT_EQ(RedrawRequests[0].Y2, 5);
  EXPECT_EQ(RedrawRequests[0].Overlay, 3);
  // Otherwise the first point moves.
  ChangeRecordLine(n, -9, 0, 20, 3, 1000, 1000, 1);
  EXPECT_FLOAT_EQ(RedrawRequests[1].X1, -9);
  EXPECT_FLOAT_EQ(RedrawRequests[1].X2, 5);
  // Modes 0, 1000 and -100 do not redraw.
  for (int32_t mode : {0, -3, 1000, -100}) ChangeRecordLine(n, 1, 0, 2, 0, 1000, 1000, mode);
  EXPECT_EQ(RedrawRequests.size(), 2u);
  EXPECT_FLOAT_EQ(OverlayTable.ViewX1[3], -9);
}

TEST_F(ChangeRecordTest, MemberRowsAreNeverChanged) {
  CurrentOverlay = 3;
  const int32_t n = Member(0, 0, 1, 0, 10);
  const auto before = StoredBits(n);
  ChangeRecord(n, 1, 2, 3, 4, 5, 6, 7, 200, 201, 1);
  EXPECT_EQ(StoredBits(n), before);
  EXPECT_EQ(t.Kind[n], 10);
  EXPECT_EQ(UndoChangeCount, 0);
  ChangeRecord(static_cast<int32_t>(t.Capacity) + 1, 1, 2, 3, 4, 5, 6, 7, 200, 201, 1);
  ChangeRecordLine(-1, 1, 2, 3, 4, 1000, 1000, 0);
  EXPECT_EQ(UndoChangeCount, 0);
}

TEST_F(ChangeRecordTest, FullChangeShowsTheRowAndConvertsStyles) {
  struct Case {
    int32_t mode;
    float setting, style;
    int32_t state, stored;
  };
  for (const Case c : {Case{1, 1, 208, 1, 0}, Case{1, 0, 208, 1, 8}, Case{1, 0, 100, 1, 8}, Case{11, 1, 208, -3, 8}}) {
    SettingsMatrix(8, 1) = c.setting;
    AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, 200, 1);
    const int32_t n = t.Count;
    t.State[n] = StateDeleted;
    ChangeRecord(n, 1000, 1000, 1000, 1000, 1000, 1000, 1000, c.style, 1000, c.mode);
    EXPECT_EQ(t.State[n], c.state) << c.mode << " " << c.style;
    EXPECT_EQ(t.SubCode[n], c.stored) << c.mode << " " << c.style;
  }
  // Per-kind columns of a full change.
  AppendRecord(1.5f, 0, 0, 0, 3, 0, 0, 0, 200, 1);
  const int32_t n = t.Count;
  ChangeRecord(n, 1000, 1000, 1000, 1000, 12.5f, 1000, 1000, 1000, 206, 1);
  EXPECT_EQ(t.Param[n], 12);
  EXPECT_EQ(t.Owner[n], 112);
  ChangeRecord(n, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 208, 1);
  EXPECT_EQ(t.Param[n], static_cast<int32_t>(std::nearbyint(-375 / 2.0)));
  EXPECT_EQ(t.Owner[n], 0);
}

// What the two routines promise by reference comes back in the caller's variables; a literal
// passed in their place is only read.
TEST_F(ChangeRecordTest, ResultsComeBackInTheCallersVariables) {
  CurrentOverlay = 3;
  const int32_t line = Member(0, 0, 2, 0, 14);
  float kind = 1000, x2 = 3, y2 = 0;
  ChangeRecordLine(line, 0, 0, x2, y2, 1000, kind, 0);
  EXPECT_EQ(kind, 14.0f);  // the kind read
  EXPECT_EQ(x2, 3.0f);     // a line's points are taken as given
  float newKind = 12;
  ChangeRecordLine(line, 0, 0, 4, 0, 1000, newKind, 0);
  EXPECT_EQ(newKind, 12.0f);
  EXPECT_EQ(t.Kind[line], 12);

  // An arc's angles come back brought into range.
  const int32_t arc = Member(1, 1, 10, 80, ElementKind::Arc);
  struct Angles {
    float start, end, startBack, endBack;
  };
  for (const Angles& a : {Angles{370, -10, 10, 350}, Angles{0.0003f, 0.0007f, 0, 360}, Angles{45, 90, 45, 90}}) {
    float start = a.start, end = a.end, arcKind = 1000;
    OpArg1 = 0.5f;
    ChangeRecordLine(arc, 1, 1, start, end, 1000, arcKind, 0);
    EXPECT_FLOAT_EQ(start, a.startBack) << a.start;
    EXPECT_FLOAT_EQ(end, a.endBack) << a.end;
    EXPECT_EQ(arcKind, static_cast<float>(ElementKind::Arc));
  }

  // ChangeRecord: the kept style, a reduced style and the kept angle.
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, 200, 1);
  const int32_t n = t.Count;
  t.SubCode[n] = 5;
  t.Angle[n] = 33.5f;
  float style = 1000, angle = 1000;
  ChangeRecord(n, 1000, 1000, 1000, 1000, 1000, 1000, angle, style, 1000, 11);
  EXPECT_EQ(style, 5.0f);
  EXPECT_EQ(angle, 33.5f);
  style = 208;
  angle = 12;
  ChangeRecord(n, 1000, 1000, 1000, 1000, 1000, 1000, angle, style, 1000, 11);
  EXPECT_EQ(style, 8.0f);
  EXPECT_EQ(angle, 12.0f);
  EXPECT_EQ(t.Angle[n], 12.0f);
}

TEST_F(ChangeRecordTest, ChangingTheOuterWallEdgeWarns) {
  namespace headless = platform::headless;
  OpCode = 1;
  UiTextOps();
  WriteProjectStartRows();
  CurrentTool = 12;
  const int32_t edge = Member(0, 0, 4, 0, 1);
  CurrentTool = 0;
  ASSERT_EQ(t.Kind[edge], 2);

  headless::ExpectMsgBox(platform::MbResultOk, "Außenkante Mauer wurde verändert.");
  ChangeRecordLine(edge, 1000, 1000, 5, 0, 1000, 1000, 0);
  EXPECT_FLOAT_EQ(t.X2[edge], 5);  // the warning does not stop the change

  // A live profile mark as owner that names the edge in its Z2: the warning about the cut mark.
  AppendRecord(0, static_cast<float>(edge), 0, 0, 1, 0, 0, 0, 231, 1);
  t.Owner[edge] = t.Count;
  headless::ExpectMsgBox(platform::MbResultOk, "Vorsicht : Außenkante Mauer mit Schnittmarke");
  ChangeRecordLine(edge, 1000, 1000, 6, 0, 1000, 1000, 0);

  // No warning while the 3D roof geometry moves it, or in window mode 62.
  WorkLong15 = 3745;
  ChangeRecordLine(edge, 1000, 1000, 7, 0, 1000, 1000, 0);
  WorkLong15 = 0;
  WindowMode = 62;
  ChangeRecordLine(edge, 1000, 1000, 8, 0, 1000, 1000, 0);

  const auto& shown = headless::Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Title, "Linie ändern");
  EXPECT_EQ(shown[0].Text, UiText[2062]);
  EXPECT_EQ(shown[0].Flags, platform::MbWarning);
  EXPECT_EQ(shown[1].Text, UiText[2061]);
  EXPECT_TRUE(headless::TakeFailures().empty());
  EXPECT_EQ(headless::PendingAnswers(), 0u);
}

// A rectangle of kind-5 lines hanging on owner row o, whose owner p carries the roof slope.
class LinkedSidesTest : public ChangeRecordTest {
 protected:
  int32_t p = 0, o = 0;
  std::vector<int32_t> rows;
  void Build(float slope) {
    AppendRecord(0, 0, 0, -2, 0, 0, slope, 0, 200, 1);  // p: base height 2 (Y1 = -2)
    p = t.Count;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 1);  // o, turn 0
    o = t.Count;
    t.Owner[o] = p;
    for (int i = 0; i < 3; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 200, 1);  // o + 3 at x 0
    CurrentOverlay = 3;
    CurrentRefRecord = o;
    rows = {Member(0, 0, 4, 0, 5), Member(4, 0, 4, 3, 5), Member(4, 3, 0, 3, 5), Member(0, 3, 0, 0, 5)};
    t.Param[rows[0]] = 0;
    t.Param[rows[2]] = 7;
    t.Param[rows[3]] = -4;
  }
};

TEST_F(LinkedSidesTest, SidesBecomeNegativeAgainstTheClockwiseSense) {
  Build(30);
  FlagLinkedRecordSides(1, t.Count);
  EXPECT_EQ(t.Param[rows[0]], -1);  // the bottom runs left to right: against the clockwise sense
  EXPECT_EQ(t.Param[rows[2]], 7);   // the top runs left to right: with it
  EXPECT_EQ(t.Param[rows[3]], -4);  // never made positive
  EXPECT_EQ(WorkLong1, o);
}

TEST_F(LinkedSidesTest, HeightsFollowTheSlopeOfTheOwnersOwner) {
  Build(30);
  FlagLinkedRecordSides(rows[0], rows[0]);
  const double tan30 = std::tan(30 * 3.14159265358979 / 180);
  EXPECT_NEAR(t.Z1[rows[0]], 2, 1e-5);
  EXPECT_NEAR(t.Z2[rows[0]], 2 + 4 * tan30, 1e-5);

  ResetProgramState();
  Build(90);
  FlagLinkedRecordSides(rows[0], rows[3]);
  for (int32_t r : rows) {
    EXPECT_EQ(t.Z1[r], 0);
    EXPECT_EQ(t.Z2[r], 0);
  }
}

TEST_F(LinkedSidesTest, OwnerNumbersOutsideTheTableNameNoRow) {
  Build(30);
  t.Owner[o] = 2000000000;
  t.Z1[rows[0]] = 7;
  FlagLinkedRecordSides(-100, 2000000000);
  EXPECT_EQ(t.Z1[rows[0]], 7);  // no slope row: heights stay
  EXPECT_EQ(t.Param[rows[0]], -1);
  t.Owner[rows[1]] = t.Capacity;  // above the last owner a row may have
  FlagLinkedRecordSides(rows[1], rows[1]);
  EXPECT_EQ(WorkLong1, o);
}

}  // namespace
}  // namespace vovida
