#include "state/segment_buffers.h"

#include <gtest/gtest.h>

#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using SegmentBuffersTest = test::ProgramTest;

TEST_F(SegmentBuffersTest, HighlightSlotsAndOrder) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    int style;
    float sx1, sy1, sx2, sy2, angle;
  };
  const Case cases[] = {
      {"ordered by x", 5, 1, 2, 3, 12, 2, 3, 5, 1, 33.690067f},
      {"upright: larger y first", 1, 0, 1, 2, 12, 1, 2, 1, 0, 90},
      {"x within 0.0001", 1, 0, 1.00005f, 2, 12, 1.00005f, 2, 1, 0, 90.00143f},
      {"too short: as given", 1, 1, 1.00005f, 0.99995f, 12, 1, 1, 1.00005f, 0.99995f, 0},
      {"arc: as given", 5, 1, 0, 360, 16009, 5, 1, 0, 360, 0},
      {"16000 is a line", 5, 1, 2, 1, 16000, 2, 1, 5, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t slot = static_cast<int16_t>(HighlightCount + 1);
    AddHighlightSegment(slot, c.x1, c.y1, c.x2, c.y2, slot, c.style);
    EXPECT_EQ(HighlightCount, slot);
    EXPECT_FLOAT_EQ(HighlightBuffer.X1[slot], c.sx1);
    EXPECT_FLOAT_EQ(HighlightBuffer.Y1[slot], c.sy1);
    EXPECT_FLOAT_EQ(HighlightBuffer.X2[slot], c.sx2);
    EXPECT_FLOAT_EQ(HighlightBuffer.Y2[slot], c.sy2);
    EXPECT_NEAR(HighlightBuffer.Angle[slot], c.angle, 1e-4);
    EXPECT_EQ(HighlightBuffer.Style[slot], c.style);
  }
  // The last slot, and a count beyond it that stores nothing.
  AddHighlightSegment(19999, 0, 0, 1, 0, 19999, 4);
  EXPECT_EQ(HighlightCount, 19999);
  EXPECT_EQ(HighlightBuffer.Style[19999], 4);
  AddHighlightSegment(20000, 0, 0, 1, 0, 20000, 4);
  EXPECT_EQ(HighlightCount, 19999);
}

TEST_F(SegmentBuffersTest, TemporaryBufferRegions) {
  AddTempSegment(150, 0, 0, 1, 1, 150, -1, 0);
  EXPECT_EQ(TempSegmentCountLow, 150);
  EXPECT_EQ(TempSegmentBuffer.Style[150], -1);
  AddTempSegment(151, 0, 0, 1, 1, 151, 1, 0);
  EXPECT_EQ(TempSegmentCountLow, 150);
  // The upper region is off at 0 and stores from 151 to 799 once an owner sets 150.
  ++TempSegmentCountHigh;
  AddTempSegment(TempSegmentCountHigh, 0, 0, 1, 1, TempSegmentCountHigh, 1, 1);
  EXPECT_EQ(TempSegmentBuffer.Style[1], 0);
  TempSegmentCountHigh = 150;
  int stored = 0;
  for (int i = 0; i < 700; ++i) {
    ++TempSegmentCountHigh;
    const int16_t before = TempSegmentCountHigh;
    AddTempSegment(TempSegmentCountHigh, 2, 0, 1, 0, TempSegmentCountHigh, 1, 1);
    if (before <= 799) ++stored;
  }
  EXPECT_EQ(stored, 649);
  EXPECT_FLOAT_EQ(TempSegmentBuffer.X1[799], 1);  // ordered
  AddTempSegment(5, 0, 0, 1, 1, 5, 1, 2);
  EXPECT_EQ(TempSegmentCountLow, 150);
}

TEST_F(SegmentBuffersTest, LabelPlacementOnlyClearsTheMemberFlag) {
  SettingsMatrix(7, 31) = 1;
  WriteProjectStartRows();
  AppendRecord(1.5f, 0, 1, -1, 2, -1, 0, 0, 226, 1);
  const int32_t n = ElementTable.Count;
  DimensionRequests.clear();
  MemberCreatedFlag = 1;
  DimensionOps(0, n, 80);
  EXPECT_EQ(MemberCreatedFlag, 0);
  EXPECT_TRUE(DimensionRequests.empty());
  DimensionOps(0, n, 80);
  EXPECT_EQ(DimensionRequests.size(), 1u);
  RoofChangedFlag = 1;
  DimensionOps(0, n, 80);
  EXPECT_EQ(DimensionRequests.size(), 1u);
}

}  // namespace
}  // namespace vovida
