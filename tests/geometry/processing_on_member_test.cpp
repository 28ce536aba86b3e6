// Whether a processing still lies on its record: the line test against the two edge lines of a
// four-row outline, the end-point test, and the rules for deleted processings, a trim just made
// and the mode.
#include "geometry/processing_on_member.h"

#include <gtest/gtest.h>

#include "model/element_table.h"
#include "state/trim_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProcessingOnMemberTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    auto& t = ElementTable;
    record_ = t.Count + 1;
    // A 4 m by 0.2 m outline: its first row along y = 0, the row two below along y = 0.2.
    const float rows[4][4] = {{0, 0, 4, 0}, {4, 0.2f, 4, 0}, {0, 0.2f, 4, 0.2f}, {0, 0.2f, 0, 0}};
    for (int k = 0; k < 4; ++k) {
      const int32_t r = ++t.Count;
      t.X1[r] = rows[k][0], t.Y1[r] = rows[k][1], t.X2[r] = rows[k][2], t.Y2[r] = rows[k][3];
      t.Kind[r] = 145 + k, t.State[r] = 1;
    }
    processing_ = ++t.Count;
  }

  // A processing at plan point (x, y) along angle 0 with its two reference lengths.
  int16_t Test(int32_t kind, float x, float y, float len1, float len2mm, int32_t mode = 1, int16_t start = 0) {
    auto& t = ElementTable;
    const int32_t p = processing_;
    t.Kind[p] = kind, t.State[p] = 1;
    t.X1[p] = x, t.Y1[p] = -y, t.Angle[p] = 0, t.Y2[p] = len1, t.Z1[p] = len2mm;
    int16_t result = start;
    BuildUpGeometryHelper(record_, p, result, mode);
    return result;
  }

  int32_t record_ = 0, processing_ = 0;
};

TEST_F(ProcessingOnMemberTest, LineAndEndPointTests) {
  struct Case {
    const char* what;
    int32_t kind;
    float x, y, len1, len2mm;
    int16_t want;
  };
  const Case cases[] = {
      {"first reference point on the first edge", 271, 1, 0, 0.5f, 0, 1},
      {"first point beyond the end, second back on it", 271, 5, 0, 0.5f, -2000, 1},
      {"both beyond the end", 271, 6, 0, 0.5f, 500, 0},
      {"on the far edge line", 271, 1, 0.2f, 0.5f, 0, 1},
      {"on neither line", 271, 1, 1, 0.5f, 0, 0},
      {"end point of the first edge", 258, 4, 0, 0, 0, 1},
      {"end point of the far edge", 258, 0, 0.2f, 0, 0, 1},
      {"a kind-258 point inside an edge is no end", 258, 3, 0, 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Test(c.kind, c.x, c.y, c.len1, c.len2mm), c.want) << c.what;
}

TEST_F(ProcessingOnMemberTest, DeletedProcessingsTrimsAndTheMode) {
  // Another mode than 1 gives 0 without testing.
  EXPECT_EQ(Test(271, 1, 0, 0.5f, 0, 0, 7), 0);
  // A trim just made keeps every processing.
  KeepProcessingsFlag = 1;
  EXPECT_EQ(Test(271, 9, 9, 0, 0), 1);
  KeepProcessingsFlag = 0;
  // A deleted processing leaves the caller's result as it was.
  ElementTable.State[processing_] = StateDeleted;
  int16_t result = 7;
  BuildUpGeometryHelper(record_, processing_, result, 1);
  EXPECT_EQ(result, 7);
}

}  // namespace
}  // namespace vovida
