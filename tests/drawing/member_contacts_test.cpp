#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/single_member_view.h"
#include "model/element_table.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida::test {
namespace {

// What the single-member view wrote for its first marked member.
struct Written {
  int outline = 0, notch2007 = 0, contact8 = 0, seatMarks = 0, depthMarks = 0, marks227 = 0, heightDims = 0, movedDims = 0;
  double depth = 0;
};

int32_t Member(int32_t kind, double x1, double y1, double z1, double x2, double y2, double z2, double w, double h) {
  MemberSpec s;
  s.category = kind, s.width = w, s.height = h;
  s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2;
  CurrentOverlay = 2;
  return BuildMember(s);
}

class MemberContactsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  static Written Show(int32_t head, int16_t angle = 0) {
    RecordList.Count = 0;
    NextRecordListSlot();
    RecordList.C[static_cast<size_t>(RecordList.Count)] = head;
    SingleMemberViewAngle = angle;
    DrawSingleMemberView();
    const int32_t before = WorkOverlayStart;  // the view's rows follow it
    const auto& t = ElementTable;
    Written w;
    const int32_t kind = t.Kind[static_cast<size_t>(head)];
    for (int32_t r = before + 1; r <= t.Count; ++r) {
      const size_t i = static_cast<size_t>(r);
      if (t.Kind[i] == kind) {
        ++w.outline;
        if (t.SubCode[i] == 7 && t.Ref[i] == 2) ++w.notch2007;  // 2007: group 2, colour 7
        if (t.SubCode[i] == 8 && t.Ref[i] == 1) ++w.contact8;
      }
      if (t.Kind[i] == 215 && t.Y2[i] == 1) ++w.seatMarks;
      if (t.Kind[i] == 219) ++w.depthMarks, w.depth = t.Z1[i];
      if (t.Kind[i] == 227 && t.Owner[i] == 500) ++w.marks227;
      if (t.Kind[i] == 226 && std::fabs(std::fabs(t.Angle[i]) - 90) < 1e-3) ++w.heightDims;
      if (t.Kind[i] == 226 && t.Z2[i] == -0.1f) ++w.movedDims;
    }
    return w;
  }
};

// A rafter of 5 m at atan(3/4) along x, 10/20; its plumb depth is 0.25.
int32_t Rafter() { return Member(10, 0, 0.05, 0, 4, 0.05, 3, 0.1, 0.2); }

TEST_F(MemberContactsTest, RafterOnAPurlinGetsASeatNotchAndItsDepthMark) {
  const int32_t rafter = Rafter();
  const Written alone = Show(rafter);
  EXPECT_EQ(alone.depthMarks, 0);

  // A purlin 14/14 across at x 1.93..2.07 whose top (1.4) lies inside the rafter's depth.
  Member(50, 1.93, -1, 1.4, 1.93, 1, 1.4, 0.14, 0.14);
  const Written seat = Show(rafter);
  EXPECT_EQ(seat.outline - alone.outline, 12);  // both notch sides, three edges each, and four joins
  EXPECT_EQ(seat.notch2007, 2);                 // the notch runs across the whole rafter width
  EXPECT_EQ(seat.depthMarks, 1);
  EXPECT_GT(seat.depth, 0.0);
  EXPECT_LT(seat.depth, 0.2);
  EXPECT_EQ(seat.seatMarks, alone.seatMarks + 1);

  // Turned by 15 degrees the notch is drawn without marks (and without the section sketch).
  const Written turned = Show(rafter, 15);
  EXPECT_EQ(turned.depthMarks, 0);
  EXPECT_EQ(turned.outline, seat.outline - 4);
}

TEST_F(MemberContactsTest, MembersThatDoNotCrossOrRunParallelGiveNoContact) {
  const int32_t rafter = Rafter();
  const Written alone = Show(rafter);
  struct Case {
    const char* what;
    double x1, y1, z1, x2, y2, z2;
  };
  for (const Case& c : {Case{"far above", 1.93, -1, 4.0, 1.93, 1, 4.0}, Case{"beside in plan", 1.93, 0.5, 1.4, 1.93, 2, 1.4},
                        Case{"parallel, touching", 0, 0.19, 1.4, 4, 0.19, 1.4}}) {
    ResetProgramState();
    WriteProjectStartRows();
    const int32_t r = Rafter();
    Member(50, c.x1, c.y1, c.z1, c.x2, c.y2, c.z2, 0.14, 0.14);
    const Written w = Show(r);
    EXPECT_EQ(w.outline, alone.outline) << c.what;
    EXPECT_EQ(w.depthMarks, 0) << c.what;
  }
}

TEST_F(MemberContactsTest, TieCrossedByARafterGetsANotchFromTheTop) {
  // A tie 10/20 along x with its top at 2.0; a rafter along y passes through it, 0.1 above its top.
  const int32_t tie = Member(40, 0, 0.05, 2.0, 4, 0.05, 2.0, 0.1, 0.2);
  Member(10, 1.95, -2, 1.1, 1.95, 2, 3.1, 0.1, 0.2);
  const Written w = Show(tie);
  EXPECT_EQ(w.marks227, 1);
  EXPECT_GE(w.heightDims, 2);   // the notch depth, and the height of the section sketch
  EXPECT_EQ(w.movedDims, 1);    // the notch length, moved below the notch bottom
  EXPECT_EQ(w.notch2007, 2);    // the two notch tops lie on the tie's top
  EXPECT_EQ(w.contact8, 0);
}

TEST_F(MemberContactsTest, RafterLyingOnABeamDrawsContactLinesWithTicksUp) {
  const int32_t beam = Member(70, 0, 0.05, 2.0, 4, 0.05, 2.0, 0.1, 0.2);
  // The rafter's underside lies 1 mm below the beam's top: it rests on it without a notch.
  Member(10, 1.95, -2, 1.2476, 1.95, 2, 3.2476, 0.1, 0.2);
  const Written w = Show(beam);
  EXPECT_EQ(w.contact8, 2 + 8);  // two contact lines, two ticks at each of their four ends
  EXPECT_EQ(w.notch2007, 0);
  EXPECT_EQ(w.marks227, 1);
  // The lines lie on the beam's top (w = -2) and the ticks point up (w falls by 0.02).
  const auto& t = ElementTable;
  double lowest = 0, highest = -10;
  for (int32_t r = 1; r <= t.Count; ++r) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] != 70 || t.SubCode[i] != 8 || t.State[i] < -2) continue;
    lowest = std::min({lowest, static_cast<double>(t.Y1[i]), static_cast<double>(t.Y2[i])});
    highest = std::max({highest, static_cast<double>(t.Y1[i]), static_cast<double>(t.Y2[i])});
  }
  EXPECT_NEAR(highest, -2.0, 1e-4);
  EXPECT_NEAR(lowest, -2.02, 1e-4);
}

TEST_F(MemberContactsTest, RafterHangingUnderACrossingMemberGetsAHangingNotch) {
  const int32_t rafter = Rafter();
  const Written alone = Show(rafter);
  // A beam whose underside (1.46) lies within the rafter's top line over its width, its top above.
  Member(70, 1.93, -1, 1.6, 1.93, 1, 1.6, 0.14, 0.14);
  const Written w = Show(rafter);
  EXPECT_EQ(w.outline - alone.outline, 12);
  EXPECT_EQ(w.notch2007, 2);
  EXPECT_EQ(w.depthMarks, 1);
  // The notch depth across the slope: the beam's lower corner at s 2.07 lies 1.46 - 1.3025 above the
  // rafter's underside there, times cos 36.87.
  EXPECT_NEAR(w.depth, 0.126, 1e-3);
  EXPECT_EQ(w.seatMarks, alone.seatMarks + 1);
}

TEST_F(MemberContactsTest, MemberBesideABeamDrawsMarksAndDeletedContactRows) {
  const int32_t beam = Member(70, 0, 0.05, 2.0, 4, 0.05, 2.0, 0.1, 0.2);
  // A purlin along y whose side lies on the beam's side, within the beam's height.
  Member(50, 1.95, 2, 1.95, 1.95, 0.05, 1.95, 0.1, 0.1);
  const Written w = Show(beam);
  EXPECT_EQ(w.contact8, 2);
  EXPECT_EQ(w.notch2007, 0);
  EXPECT_EQ(w.marks227, 1);
  const auto& t = ElementTable;
  for (int32_t r = WorkOverlayStart + 1; r <= t.Count; ++r) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 70 && t.SubCode[i] == 8) {
      EXPECT_EQ(t.State[i], StateDeleted);  // of zero length
    }
  }
}

}  // namespace
}  // namespace vovida::test
