// The clean-up after a member end moved: processings that no longer lie on the shortened member are
// removed with their paired rows, a trim that keeps processings removes nothing, and the framing of
// a wall or opening member is asked for by mode.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/member_trim.h"
#include "model/element_table.h"
#include "state/trim_state.h"
#include "support/fixture.h"
#include "walls/wall_framing.h"

namespace vovida {
namespace {

class MemberTrimCleanupTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    auto& t = ElementTable;
    head_ = t.Count + 1;
    // A wall element 4 m by 0.2 m: its head row along y = 0, the row two below along y = 0.2.
    const float rows[4][4] = {{0, 0, 4, 0}, {4, 0.2f, 4, 0}, {0, 0.2f, 4, 0.2f}, {0, 0.2f, 0, 0}};
    for (int k = 0; k < 4; ++k) {
      const int32_t r = ++t.Count;
      t.X1[r] = rows[k][0], t.Y1[r] = rows[k][1], t.X2[r] = rows[k][2], t.Y2[r] = rows[k][3];
      t.Kind[r] = 145 + k, t.State[r] = 1;
    }
  }
  // Appends the processing chain of the element: kind and point of each row, chained by Ref back to
  // the element.
  std::vector<int32_t> Chain(const std::vector<std::tuple<int32_t, float, float>>& rows) {
    auto& t = ElementTable;
    std::vector<int32_t> out;
    for (auto [kind, x, y] : rows) {
      const int32_t r = ++t.Count;
      t.Kind[r] = kind, t.State[r] = 1, t.X1[r] = x, t.Y1[r] = -y, t.Angle[r] = 0, t.Y2[r] = 0.5f;
      if (!out.empty()) t.Ref[out.back()] = r;
      out.push_back(r);
    }
    t.Ref[out.back()] = head_;
    t.Owner[head_ + 2] = out.front();
    return out;
  }
  int32_t Clean(int32_t mode) {
    float ax = 4, ay = 0, bx = 3, by = 0, value = 0;
    int32_t status = 0, aux = 0, member = head_, trimMode = mode;
    TrimMembersToTarget(ax, ay, bx, by, status, aux, member, value, trimMode);
    return trimMode;
  }
  int32_t head_ = 0;
};

TEST_F(MemberTrimCleanupTest, ProcessingsOffTheMemberGoWithTheirPairedRows) {
  // A processing on the element, one beyond its end, and a joint pair (258 then 262) off it.
  const auto rows = Chain({{271, 1, 0}, {271, 9, 9}, {258, 9, 9}, {262, 9, 9}});
  const auto& t = ElementTable;
  EXPECT_EQ(Clean(7), 0);  // the last row tested lay off the member
  EXPECT_EQ(t.State[rows[0]], 1);
  EXPECT_EQ(t.State[rows[1]], StateDeleted);
  EXPECT_EQ(t.State[rows[2]], StateDeleted);
  EXPECT_EQ(t.State[rows[3]], StateDeleted);
}

TEST_F(MemberTrimCleanupTest, KeptProcessingsAndTheWalkLimitsByMode) {
  // While a trim keeps processings nothing is removed.
  auto rows = Chain({{271, 9, 9}});
  KeepProcessingsFlag = 1;
  EXPECT_EQ(Clean(8), 1);
  EXPECT_EQ(ElementTable.State[rows[0]], 1);
  KeepProcessingsFlag = 0;
  // Mode 8 on a wall element does not walk rows below kind 268: the joint row stays.
  rows = Chain({{258, 9, 9}});
  Clean(8);
  EXPECT_EQ(ElementTable.State[rows[0]], 1);
  Clean(7);
  EXPECT_EQ(ElementTable.State[rows[0]], StateDeleted);
}

TEST_F(MemberTrimCleanupTest, WallAndOpeningFramingFollowsTheMember) {
  struct Case {
    int32_t purpose, mode;
    bool framed;
  };
  const Case cases[] = {{172, 7, true}, {172, 8, true}, {173, 7, false}, {173, 8, true}, {0, 8, false}};
  for (const Case& c : cases) {
    WallFramingRequests.clear();
    ElementTable.Param[head_] = c.purpose;
    Clean(c.mode);
    EXPECT_EQ(WallFramingRequests.size(), c.framed ? 1u : 0u) << c.purpose << " mode " << c.mode;
  }
}

}  // namespace
}  // namespace vovida
