// Member trims: the end-cut shape profiles, the routing messages of the trim entry, a member end
// trimmed to a straight or circle target (with the distance and its side), a sloped member's new
// end height, moves by a displacement, the end cut as cut rows, and the outward direction at the
// picked end.
#include "geometry/member_trim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/member_end_trims.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "state/interaction_registers.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "state/command_state.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class MemberTrimTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  // A member from (x1, y1, z1) to (x2, y2, z2), marked as the first record.
  int32_t Member(double x1, double y1, double z1, double x2, double y2, double z2, double height = 0.2) {
    test::MemberSpec s;
    s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2, s.height = height;
    const int32_t n = test::BuildMember(s);
    RecordList.Count = 0;
    NextRecordListSlot();
    RecordList.C[1] = n;
    return n;
  }
  // A target line through (x, y) at the direction angle a in the scratch row, as the roof-profile
  // tools hand one over.
  int32_t TargetLine(float x, float y, float a) {
    auto& t = ElementTable;
    const int32_t r = t.Capacity;
    t.X1[r] = x, t.Y1[r] = y, t.X2[r] = x + std::cos(a * 3.14159265f / 180), t.Y2[r] = y - std::sin(a * 3.14159265f / 180);
    t.Angle[r] = a;
    t.Kind[r] = 1;
    return r;
  }
  int32_t TargetCircle(float x, float y, float r) {
    auto& t = ElementTable;
    const int32_t row = t.Capacity;
    t.X1[row] = x, t.Y1[row] = y, t.Angle[row] = r;
    t.Kind[row] = 116;
    return row;
  }
  void Trim(int32_t& n, float dx = 0, float dy = 0) {
    float bx = 0, by = 0, aux = 0;
    int32_t status = 0, auxRow = 0, mode = 1;
    TrimMembersToTarget(dx, dy, bx, by, status, auxRow, n, aux, mode);
  }
  static MemberFrameArgs Frame(int32_t n) {
    MemberFrameArgs f;
    f.Row = n;
    GetMemberFrame(f);
    return f;
  }
};

TEST(EndCutProfile, ShapesWithTheDialogDefaultsOnAMemberOfHeight024) {
  std::array<float, 21> c{};
  ResetTrimState();
  c = EndCutSettings;
  const double h = 0.24;
  const double t60 = 0.24 / std::tan(60 * 3.14159265358979 / 180);
  struct Case {
    int kind;
    std::array<float, 21> cells;
    std::vector<EndCutPoint> want;
  };
  std::array<float, 21> c60 = c;
  c60[1] = 60;
  std::array<float, 21> c5 = c;
  c5[7] = 60;  // upper part leans back; the lower part meets the bottom at 135 degrees
  const double up5 = 0.1 / std::tan(60 * 3.14159265358979 / 180);
  const Case cases[] = {
      {1, c, {{0, 0}, {0, h}}},
      {1, c60, {{0, 0}, {-t60, h}}},
      {2, c, {{0, 0}, {0, h - 0.05}, {-0.05, h}}},
      {3, c, {{0, 0}, {0, h - 0.1}, {-0.1, h - 0.1}, {-0.1, h}}},
      // Cell 5 is the notch depth, cell 6 its length.
      {4, [&] { auto x = c; x[5] = 0.08f, x[6] = 0.12f; return x; }(), {{-0.12, 0}, {-0.12, 0.08}, {0, 0.08}, {0, h}}},
      {5, c, {{0, 0}, {0, 0.1}, {-0.14, h}}},
      {5, c5, {{0, 0}, {-up5, 0.1}, {-up5 - 0.14, h}}},
      {6, c, {{0, 0}, {0, h - 0.15}, {-0.05, h - 0.1}, {-0.1, h - 0.1}, {-0.1, h - 0.05}, {-0.15, h}}},
      // 90 / 45 / 90 with 0.05 at the top and at the bottom: the middle part runs back 0.14.
      {7, c, {{0, 0}, {0, 0.05}, {-0.14, h - 0.05}, {-0.14, h}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    const auto got = EndCutProfile(k.kind, k.cells, h);
    ASSERT_EQ(got.size(), k.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].X, k.want[i].X, 1e-6) << "point " << i + 1;
      EXPECT_NEAR(got[i].Y, k.want[i].Y, 1e-6) << "point " << i + 1;
    }
  }
  EXPECT_TRUE(EndCutProfile(8, c, h).empty());
  EXPECT_TRUE(EndCutProfile(0, c, h).empty());
}

TEST_F(MemberTrimTest, RoutingRefusalsShowTheirMessageAndChangeNothing) {
  struct Case {
    const char* what;
    int text;  // the panel's trim target
    bool vertical;
    int message;
  } cases[] = {
      {"vertical member, plain trim", 0, true, 2144},
      {"vertical member, end cuts", 2321, true, 2144},
      {"element face without a target element", 2933, false, 2935},
      {"square cut without a target line", 2391, false, 2936},
      {"level cut without a target line", 2931, false, 2936},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int32_t n = c.vertical ? Member(1, 1, 0, 1, 1, 2.5) : Member(0, 0, 0, 5, 0, 0);
    TrimTargetText = c.text ? UiText[c.text] : std::string();
    WorkLong5 = WorkLong18 = 0;
    const float x1 = ElementTable.X1[n], x2 = ElementTable.X2[n];
    const int32_t count = ElementTable.Count;
    platform::headless::ExpectMsgBox(1, UiText[c.message]);
    Trim(n, 0.5f, 0);
    EXPECT_EQ(ElementTable.X1[n], x1);
    EXPECT_EQ(ElementTable.X2[n], x2);
    EXPECT_EQ(ElementTable.Count, count);
  }
}

TEST_F(MemberTrimTest, EndTrimmedToAStraightTargetOnBothEdges) {
  struct Case {
    const char* what;
    float pickX;
    float targetX;
    float x1, x2;  // the axis after the trim
  } cases[] = {
      {"start end cut back", 0.5f, 1.0f, 1.0f, 5.0f},
      {"far end cut back", 4.5f, 4.0f, 0.0f, 4.0f},
      {"far end extended", 4.5f, 6.5f, 0.0f, 6.5f},
      {"pick halfway trims the far end", 2.5f, 3.0f, 0.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int32_t n = Member(0, 0, 0, 5, 0, 0);
    WorkLong5 = TargetLine(c.targetX, 2, 90);
    PickDX = c.pickX, PickDY = 0;
    Trim(n);
    const MemberFrameArgs f = Frame(n);
    EXPECT_NEAR(f.A0X, c.x1, 1e-4);
    EXPECT_NEAR(f.A1X, c.x2, 1e-4);
    // The opposite edge ends on the same line.
    EXPECT_NEAR(f.B0X, c.x1, 1e-4);
    EXPECT_NEAR(f.B1X, c.x2, 1e-4);
    EXPECT_NEAR(PickDX, c.pickX < 2.5f ? c.x1 : c.x2, 1e-4);
    EXPECT_EQ(TrimmedEndFlag, c.pickX < 2.5f ? 0 : 1);
  }
}

TEST_F(MemberTrimTest, DistanceFromTheTargetTakesTheSideOfTheStoredDirection) {
  // The target at x = 4; the stored direction points along +x (0) or -x (180).
  struct Case {
    float distance, direction, x2;
  } cases[] = {{0.1f, 0, 4.1f}, {0.1f, 180, 3.9f}, {-0.1f, 0, 3.9f}, {-0.1f, 180, 4.1f}, {0, 0, 4.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " at " << c.direction);
    SetUp();
    int32_t n = Member(0, 0, 0, 5, 0, 0);
    WorkLong5 = TargetLine(4, 2, 90);
    ColourValue = c.distance;
    DimensionValues[1] = c.direction;
    PickDX = 4.8f, PickDY = 0;
    Trim(n);
    EXPECT_NEAR(Frame(n).A1X, c.x2, 1e-4);
  }
}

TEST_F(MemberTrimTest, CircleTargetLessTheDistance) {
  int32_t n = Member(0, 0, 0, 5, 0, 0);
  WorkLong5 = TargetCircle(5, 0, 2);
  ColourValue = 0.5f;
  PickDX = 4.5f, PickDY = 0;
  Trim(n);
  EXPECT_NEAR(Frame(n).A1X, 3.5, 1e-4);
}

TEST_F(MemberTrimTest, SlopedMemberTakesTheNewEndHeightOnItsSlope) {
  int32_t n = Member(0, 0, 2, 4, 0, 4);
  WorkLong5 = TargetLine(1, 2, 90);
  PickDX = 0.2f, PickDY = 0;
  Trim(n);
  const MemberFrameArgs f = Frame(n);
  EXPECT_NEAR(f.A0X, 1, 1e-4);
  EXPECT_NEAR(f.A0Z, 2.5, 1e-4);
  EXPECT_NEAR(f.A1Z, 4, 1e-4);
}

TEST_F(MemberTrimTest, DisplacementMovesThePickedEndAndItsSavedRidgePoints) {
  int32_t n = Member(0, 0, 2, 4, 0, 4);
  PickDX = 0.2f, PickDY = 0;
  Trim(n, -0.5f, 0);
  MemberFrameArgs f = Frame(n);
  EXPECT_NEAR(f.A0X, -0.5, 1e-4);
  EXPECT_NEAR(f.A0Z, 1.75, 1e-4);  // the slope 0.5 carried back 0.5
  EXPECT_NEAR(f.A1X, 4, 1e-4);
  // A move across the member (screen sense: +y moves the plan point to -y) keeps the along part only
  // in the height.
  PickDX = 3.9f, PickDY = 0;
  Trim(n, 0, 0.3f);
  f = Frame(n);
  EXPECT_NEAR(f.A1Y, -0.3, 1e-4);
  EXPECT_NEAR(f.A1X, 4, 1e-4);
}

TEST_F(MemberTrimTest, EndCutsRouteThroughTheEndCutShape) {
  // Shape 1 at 90 degrees with a displacement of 0.1 along x: the picked end moves 0.1, the other
  // stays.
  int32_t n = Member(0, 0, 0, 5, 0, 0, 0.24);
  TrimTargetText = UiText[2321];
  PickDX = 4.9f, PickDY = 0;
  Trim(n, 0.1f, 0);
  MemberFrameArgs f = Frame(n);
  EXPECT_NEAR(f.A1X, 5.1, 1e-4);
  EXPECT_NEAR(f.C1X, 5.1, 1e-4);
  EXPECT_NEAR(f.A0X, 0, 1e-6);
  EXPECT_EQ(TrimmedEndFlag, 1);
  // At 60 degrees the bottom corners lie 0.24 / tan 60 inside the top ones.
  EndCutSettings[1] = 60;
  PickDX = 0.1f;
  Trim(n, 0, 0);
  f = Frame(n);
  EXPECT_NEAR(f.A0X, 0, 1e-4);
  EXPECT_NEAR(f.C0X, 0.24 / std::tan(60 * 3.14159265358979 / 180), 1e-4);
  EXPECT_NEAR(f.D0X, f.C0X, 1e-4);
  EXPECT_NEAR(f.B0X, 0, 1e-4);
}

// The live cut rows of member n that belong to its far end (X2 > 0) and to its start end.
std::pair<int, int> CutRows(int32_t n) {
  int32_t tail = n + 7;
  CollectMemberParts(n, 10, 0, tail);
  int far = 0, start = 0;
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = ElementTable.Mark[k];
    if (ElementTable.SubCode[r] < 25 || ElementTable.State[r] < -2 || std::fabs(ElementTable.X2[r]) <= 0.001f) continue;
    (ElementTable.X2[r] > 0 ? far : start)++;
  }
  return {far, start};
}

TEST_F(MemberTrimTest, NotchesAreStoredAsCutRowsAndReplaceTheirEndsEarlierCuts) {
  int32_t n = Member(0, 0, 0, 5, 0, 0, 0.24);
  EndCutKind = 3;
  OpArg1 = static_cast<float>(n);
  OpArg2 = OpArg3 = 0;
  PickDX = 4.9f, PickDY = 0;
  OpCode = 4;
  TrimMemberEnds();
  ASSERT_EQ(OpArg1, 1);
  const int32_t head = [&] {
    for (int32_t r = ElementTable.Count; r > 0; --r)
      if (ElementTable.Kind[r] == 271 && ElementTable.IsRef(r + 7) && ElementTable.Kind[r + 7] == -1) return r + 6;
    return 0;
  }();
  ASSERT_GT(head, 0);
  const auto first = CutRows(head);
  EXPECT_GE(first.first, 2);
  // The start end gets its notch; the far end's cuts stay.
  RecordList.C[1] = head;
  PickDX = 0.1f;
  OpArg1 = static_cast<float>(head);
  OpCode = 4;
  TrimMemberEnds();
  const auto second = CutRows(head);
  EXPECT_EQ(second.first, first.first);
  EXPECT_GE(second.second, 2);
  // A second notch on the far end replaces the first one there.
  EndCutSettings[3] = 0.05f;
  PickDX = 4.9f;
  OpArg1 = static_cast<float>(head);
  OpCode = 4;
  TrimMemberEnds();
  const auto third = CutRows(head);
  EXPECT_EQ(third.first, first.first);
  EXPECT_EQ(third.second, second.second);
}

TEST_F(MemberTrimTest, OutwardDirectionAtThePickedEnd) {
  int32_t n = Member(1, 1, 0, 4, 1, 0);
  struct Case {
    float pickX;
    float dx;
  } cases[] = {{1.2f, -1}, {3.9f, 1}, {2.5f, 1}};
  for (const Case& c : cases) {
    PickDX = c.pickX, PickDY = 1;
    OpCode = 19;
    TrimMemberEnds();
    EXPECT_EQ(OpArg1, 0);
    EXPECT_NEAR(OpPoint1X, c.dx, 1e-5) << c.pickX;
  }
  // A vertical post points up whatever the pick.
  RecordList.C[1] = Member(2, 2, 0, 2, 2, 2.5);
  PickDX = 2, PickDY = 2;
  OpCode = 19;
  TrimMemberEnds();
  EXPECT_NEAR(OpPoint1Z, 1, 1e-5);
  // Nothing picked.
  RecordList.C[1] = 0;
  OpPoint1X = 5;
  OpCode = 19;
  TrimMemberEnds();
  EXPECT_EQ(OpArg1, 1);
  EXPECT_EQ(OpPoint1X, 0);
  (void)n;
}

// Mode 11: cut planes.
TEST_F(MemberTrimTest, CutAtATypedHeightPutsTheEndCornersOnThatLevel) {
  int32_t n = Member(0, 0, 1, 3, 0, 4);  // rising 1 in 1
  TrimTargetText = UiText[2322];
  ScaledInput = 2.5f;
  SnapX = 2.9f, SnapY = 0;
  float a = 0, b = 0, c = 0, d = 0, aux = 0;
  int32_t status = 0, auxRow = 0, mode = 11;
  TrimMembersToTarget(a, b, c, d, status, auxRow, n, aux, mode);
  const MemberFrameArgs f = Frame(n);
  EXPECT_NEAR(f.A1X, 1.5, 1e-4);
  EXPECT_NEAR(f.A1Z, 2.5, 1e-4);
  EXPECT_NEAR(CutPoint.X2, 2.5, 1e-3);  // the lower end corner C1 on the same level
  EXPECT_NEAR(f.A0Z, 1, 1e-6);
  EXPECT_EQ(TrimmedEndFlag, 1);
}

TEST_F(MemberTrimTest, SideFacesOfATargetMemberWithTheirDistance) {
  struct Case {
    int text;
    float distance;
    float x1;  // the new start
  } cases[] = {{2934, 0, 3.0f}, {2933, 0, 3.2f}, {2934, 0.05f, 2.95f}, {2934, -0.05f, 3.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << UiText[c.text] << " " << c.distance);
    SetUp();
    test::MemberSpec target;
    target.x1 = 3, target.y1 = -2, target.x2 = 3, target.y2 = 2, target.width = 0.2;
    WorkLong18 = test::BuildMember(target);
    int32_t n = Member(0, 0, 0, 5, 0, 0);
    TrimTargetText = UiText[c.text];
    ColourValue = c.distance;
    SnapX = 0.2f, SnapY = 0;
    float a = 0, b = 0, cc = 0, d = 0, aux = 0;
    int32_t status = 0, auxRow = 0, mode = 11;
    TrimMembersToTarget(a, b, cc, d, status, auxRow, n, aux, mode);
    EXPECT_NEAR(Frame(n).A0X, c.x1, 1e-4);
    EXPECT_NEAR(Frame(n).A1X, 5, 1e-6);
  }
}

TEST_F(MemberTrimTest, SquareAndLevelCutsThroughTheTargetLine) {
  // Square on a level member: the plumb plane through the line at x 4.
  int32_t n = Member(0, 0, 0, 5, 0, 0);
  WorkLong5 = TargetLine(4, 2, 90);
  TrimTargetText = UiText[2391];
  SnapX = 4.8f, SnapY = 0;
  float a = 0, b = 0, c = 0, d = 0, aux = 0;
  int32_t status = 0, auxRow = 0, mode = 11;
  TrimMembersToTarget(a, b, c, d, status, auxRow, n, aux, mode);
  MemberFrameArgs f = Frame(n);
  EXPECT_NEAR(f.A1X, 4, 1e-4);
  EXPECT_NEAR(f.C1X, 4, 1e-4);
  // A level cut on a level member has no plane: the member stays as it is.
  TrimTargetText = UiText[2931];
  WorkLong5 = TargetLine(3, 2, 90);
  mode = 11;
  TrimMembersToTarget(a, b, c, d, status, auxRow, n, aux, mode);
  f = Frame(n);
  EXPECT_NEAR(f.A1X, 4, 1e-4);
  // On a rafter the level cut through the line leaves the bottom corner at the line's height.
  SetUp();
  int32_t r = Member(0, 0, 1, 3, 0, 4);
  WorkLong5 = TargetLine(2, 2, 90);
  TrimTargetText = UiText[2931];
  SnapX = 2.9f, SnapY = 0;
  mode = 11;
  TrimMembersToTarget(a, b, c, d, status, auxRow, r, aux, mode);
  f = Frame(r);
  EXPECT_NEAR(f.A1X, 2, 1e-4);
  EXPECT_NEAR(CutPoint.X2, 3, 1e-3);
}

TEST_F(MemberTrimTest, ParallelTargetLeavesTheMemberUnchanged) {
  int32_t n = Member(0, 0, 0, 5, 0, 0);
  WorkLong5 = TargetLine(2, 1, 0);  // along the member
  PickDX = 4.8f, PickDY = 0;
  float a = 0, b = 0, c = 0, d = 0, aux = 0;
  int32_t status = 0, auxRow = 0, mode = 1;
  const int32_t count = ElementTable.Count;
  TrimMembersToTarget(a, b, c, d, status, auxRow, n, aux, mode);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_NEAR(Frame(n).A1X, 5, 1e-6);
}

TEST_F(MemberTrimTest, ToolStartPanelTextsAndForwardingModes) {
  EXPECT_EQ(TrimDistanceLabelText(), "Abst. zur Ziellinie   0");
  EXPECT_EQ(TrimSlopeLabelText(), "Neigung  0");
  TrimSlopeValue = 0.12345f;
  EXPECT_EQ(TrimSlopeLabelText(), "Neigung  0.123");
  ColourValue = 0.25f;
  EXPECT_EQ(TrimDistanceLabelText().rfind("Abst. zur Linie ", 0), 0u);
  // Forwarding modes leave the operation code at the forwarded value.
  float ax = 1, ay = 2, bx = 3, by = 4, aux = 0.5f;
  int32_t status = 1, auxRow = 0, row = 77;
  const struct {
    int32_t mode;
    float code;
  } forwards[] = {{3, 17}, {4, 3}, {5, 4}, {10, 10}};
  for (const auto& f : forwards) {
    int32_t mode = f.mode;
    TrimMembersToTarget(ax, ay, bx, by, status, auxRow, row, aux, mode);
    EXPECT_EQ(OpCode, f.code);
  }
  EXPECT_EQ(OpArg3, 77);  // mode 10: the member in OpArg3
  EXPECT_EQ(OpArg2, 0.5f);
}

}  // namespace
}  // namespace vovida
