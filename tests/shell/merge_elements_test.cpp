#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/base_lines.h"
#include "geometry/member_frame.h"
#include "geometry/quad_rows.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "shell/master_data_ops.h"
#include "state/selection.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "walls/wall_framing.h"

namespace vovida {
namespace {

class MergeElementsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  // A beam (kind 70) 0.1 x 0.2 along the reference edge from (x1, y1, z1) to (x2, y2, z2).
  static int32_t Beam(double x1, double y1, double z1, double x2, double y2, double z2, double height = 0.2) {
    test::MemberSpec s;
    s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2, s.height = height;
    return test::BuildMember(s);
  }
  // Marks members (block head - 9 .. head + 7) or walls (head .. head + 3).
  static void Mark(std::vector<int32_t> heads, bool walls = false) {
    RecordList.Count = 0;
    for (int32_t h : heads) {
      NextRecordListSlot();
      RecordList.C[RecordList.Count] = h;
      RecordList.A[RecordList.Count] = walls ? h : h - 9;
      RecordList.B[RecordList.Count] = walls ? h + 3 : h + 7;
    }
  }
  static void Merge() {
    OpCode = 4;
    MasterDataOps();
  }
  static MemberFrameArgs Frame(int32_t h) {
    MemberFrameArgs f;
    f.Row = h;
    GetMemberFrame(f);
    return f;
  }
  static bool Deleted(int32_t h) { return ElementTable.State[h] == StateDeleted; }
};

// Two beams touching end to start: the first takes the far end, the second goes; one whose
// section differs stays apart.
TEST_F(MergeElementsTest, MembersOnOneAxisBecomeOne) {
  const int32_t a = Beam(0, 0, 1, 2, 0, 1), b = Beam(2, 0, 1, 5, 0, 1), c = Beam(5, 0, 1, 7, 0, 1, 0.24);
  Mark({a, b, c});
  Merge();
  EXPECT_FALSE(Deleted(a));
  EXPECT_TRUE(Deleted(b));
  EXPECT_FALSE(Deleted(c));
  const MemberFrameArgs f = Frame(a);
  EXPECT_NEAR(f.A0X, 0, 1e-4);
  EXPECT_NEAR(f.A1X, 5, 1e-4);
  EXPECT_NEAR(f.A1Y, 0, 1e-4);
  EXPECT_NEAR(f.B1Y, -0.1, 1e-4);
  EXPECT_NEAR(f.A1Z, 1, 1e-4);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
}

// The first marked beam lies behind the second on its start side: the second stays and takes the
// first's end. A beam running the other way (its width side on the first's axis) merges too.
TEST_F(MergeElementsTest, TheElementFurthestOnTheStartSideStays) {
  const int32_t a = Beam(2, 0, 1, 5, 0, 1), b = Beam(0, 0, 1, 2, 0, 1);
  Mark({a, b});
  Merge();
  EXPECT_TRUE(Deleted(a));
  ASSERT_FALSE(Deleted(b));
  EXPECT_NEAR(Frame(b).A1X, 5, 1e-4);

  const int32_t c = Beam(10, 0, 1, 12, 0, 1), d = Beam(15, -0.1, 1, 12, -0.1, 1);
  Mark({c, d});
  Merge();
  EXPECT_TRUE(Deleted(d));
  const MemberFrameArgs f = Frame(c);
  EXPECT_NEAR(f.A1X, 15, 1e-4);
  EXPECT_NEAR(f.A1Y, 0, 1e-4);
  EXPECT_NEAR(f.B1Y, -0.1, 1e-4);
}

// Sloped beams merge only on one slope.
TEST_F(MergeElementsTest, SlopedMembersMergeOnOneSlope) {
  const int32_t a = Beam(0, 0, 1, 2, 0, 2), b = Beam(2, 0, 2, 4, 0, 3), c = Beam(4, 0, 3, 6, 0, 3);
  Mark({a, b, c});
  Merge();
  EXPECT_TRUE(Deleted(b));
  EXPECT_FALSE(Deleted(c));
  EXPECT_NEAR(Frame(a).A1Z, 3, 1e-3);
}

// Two walls on one base line merge whatever their thickness; the kept wall's framing is updated.
TEST_F(MergeElementsTest, WallsOnOneBaseLineMerge) {
  auto wall = [](double x1, double x2, double thickness) {
    const int32_t h = ElementTable.Count + 1;
    AppendQuadRows(x1, 0, x2, 0, x2, thickness, x1, thickness, 145, 8, 0);
    return h;
  };
  const int32_t a = wall(0, 4, 0.2), b = wall(4, 6, 0.3);
  ASSERT_EQ(ElementTable.Kind[a + 1], 146);
  Mark({a, b}, true);
  Merge();
  EXPECT_TRUE(Deleted(b));
  ElementBaseLines e;
  ASSERT_TRUE(base_lines_detail::ReadElementBaseLines(a, e));
  EXPECT_NEAR(std::fmin(e.Ax, e.Bx), 0, 1e-4);
  EXPECT_NEAR(std::fmax(e.Ax, e.Bx), 6, 1e-4);
  EXPECT_EQ(WallFramingRequests, std::vector<int32_t>{a});
}

}  // namespace
}  // namespace vovida
