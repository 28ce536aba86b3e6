#include "editing/member_dimension_rows.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/dimension_ops.h"
#include "editing/command_utility.h"
#include "editing/dimension_tool.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class MemberDimensionRowsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }
  // A member from (0, 0) to (6, 0) with its other side at y = -0.12, at the given angle.
  static void Registers(float angle) {
    OpArg1 = 0;  // sine and cosine of the direction
    OpArg2 = 1;
    OpArg3 = angle;
    OpArg4 = 0.16f;
    OpArg5 = 2;
    OpPoint7X = 0, OpPoint7Y = 0, OpPoint7Z = 3;
    OpPoint8X = 6, OpPoint8Y = 0;
    OpPoint9X = 6, OpPoint9Y = -0.12f;
    OpPoint10X = 0, OpPoint10Y = -0.12f;
    OpCode = 18;
  }
};

TEST_F(MemberDimensionRowsTest, SevenHiddenRows) {
  Registers(0);
  const int32_t before = ElementTable.Count;
  CommandUtilityOps();
  ASSERT_EQ(ElementTable.Count, before + 7);
  const auto& t = ElementTable;
  const int32_t kinds[7] = {227, 227, 227, 227, 206, 278, 0};
  for (int i = 0; i < 7; ++i) {
    const int32_t r = before + 1 + i;
    EXPECT_EQ(t.State[r], StateDeleted) << i;
    if (i >= 2 && i < 6) {
      EXPECT_EQ(t.Kind[r], kinds[i]) << i;
    }
  }
  // The mid rows carry the top and bottom height, at the middle of the side the dimensions take
  // (here the second side, at y = -0.12, stored as 0.12 in the drawing).
  EXPECT_FLOAT_EQ(t.Z1[before + 3], 3);
  EXPECT_FLOAT_EQ(t.Z1[before + 4], 2.84f);
  EXPECT_NEAR(t.Y1[before + 3], 0.14, 1e-6);
  EXPECT_NEAR(t.Y1[before + 4], 0.10, 1e-6);
  EXPECT_NEAR(t.X1[before + 1], 6, 1e-6);
  EXPECT_FLOAT_EQ(t.X2[before + 4], -200);
  EXPECT_TRUE(DimensionRequests.empty());
}

TEST_F(MemberDimensionRowsTest, SettingsShowRows) {
  SettingsMatrix(6, 8) = 3;
  SettingsMatrix(8, 8) = 1;
  SettingsMatrix(7, 31) = 1;
  Registers(0);
  const int32_t before = ElementTable.Count;
  CommandUtilityOps();
  const auto& t = ElementTable;
  EXPECT_EQ(t.State[before + 1], 1);
  EXPECT_EQ(t.State[before + 2], 1);
  EXPECT_EQ(t.State[before + 3], StateDeleted);
  EXPECT_EQ(t.State[before + 5], 1);
  EXPECT_EQ(t.State[before + 6], 1);
  EXPECT_EQ(t.State[before + 7], StateDeleted);
}

TEST_F(MemberDimensionRowsTest, SteepAngleTurnsTheLabels) {
  // The same member at 0 and at 120 degrees: at 120 the labels read at -60, and the end
  // dimensions change their kind and their side.
  const auto& t = ElementTable;
  int32_t kind[2];
  float angle[2], side[2];
  const float angles[2] = {0, 120};
  for (int i = 0; i < 2; ++i) {
    Registers(angles[i]);
    OpPoint7X = 1, OpPoint7Y = 1;
    OpPoint8X = 4, OpPoint8Y = 6;
    OpPoint9X = 4.1f, OpPoint9Y = 5.9f;
    OpPoint10X = 1.1f, OpPoint10Y = 0.9f;
    const int32_t before = ElementTable.Count;
    CommandUtilityOps();
    kind[i] = t.Kind[before + 1];
    angle[i] = t.Angle[before + 1];
    side[i] = t.Y2[before + 1];
  }
  EXPECT_NEAR(angle[0], 0, 1e-5);
  EXPECT_NEAR(angle[1], -60, 1e-5);
  EXPECT_EQ(kind[0], 227);
  EXPECT_EQ(kind[1], 228);
  EXPECT_FLOAT_EQ(side[0], 150);
  EXPECT_FLOAT_EQ(side[1], -150);
}

TEST_F(MemberDimensionRowsTest, ZeroPointOfTheElement) {
  // The element's own reference point in overlay 1.
  CurrentOverlay = 1;
  AppendRecord(0, 0, 2, -3, 0, 3, 0, 4, 253, 1);
  const int32_t ref = ElementTable.Count;
  ElementTable.Ref[ref] = 77;
  CurrentOverlay = 2;
  OpCode = 2;
  OpArg1 = 77;
  OpArg2 = 0;
  DimensionToolOps(0, 0);
  EXPECT_EQ(OpArg2, ref);
  OpArg1 = 78;
  OpArg2 = 0;
  DimensionToolOps(0, 0);
  EXPECT_EQ(OpArg2, 0);
  ElementTable.State[ref] = StateDeleted;
  OpArg1 = 77;
  DimensionToolOps(0, 0);
  EXPECT_EQ(OpArg2, 0);
}

// With no current overlay nothing is appended, and the rows already there keep their state (the
// hiding step used to hide the table's last row instead of a new one).
TEST_F(MemberDimensionRowsTest, NoOverlayTouchesNoExistingRow) {
  AppendRecord(0, 0, 1, 1, 2, 2, 0, 4, 201, 1);
  const int32_t last = ElementTable.Count;
  const int32_t state = ElementTable.State[last];
  CurrentOverlay = 0;
  Registers(0);
  CommandUtilityOps();
  EXPECT_EQ(ElementTable.Count, last);
  EXPECT_EQ(ElementTable.State[last], state);
}

// A register that holds no row number (not a number, or far outside the 32-bit range) finds no
// zero point rather than converting it unchecked.
TEST_F(MemberDimensionRowsTest, ZeroPointOfNoRow) {
  for (const float arg : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f}) {
    OpCode = 2;
    OpArg1 = arg;
    OpArg2 = 0;
    DimensionToolOps(0, 0);
    EXPECT_EQ(OpArg2, 0) << arg;
  }
}

}  // namespace
}  // namespace vovida
