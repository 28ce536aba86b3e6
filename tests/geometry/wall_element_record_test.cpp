// The wall element reader: a wall made by the wall creation read back (corners, width, storey,
// the ten layers in the record and the registers, layer styles and end offsets), and a hand-built
// head block for the width rule, the point order, the reduced build-ups and the heights from the
// rows and from the face outline.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/param_block.h"
#include "geometry/element_record_query.h"
#include "geometry/point_buffer.h"
#include "geometry/wall_element_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/wall_creation.h"
#include "walls/walls_test_support.h"

namespace vovida::test {
namespace {

// ---- a wall made by the wall creation --------------------------------------------------------

class WallRecordFromCreationTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 1, CurrentStorey = 1;
    ProfileWidth = 0.2f;
    // Layers 0 to 9 take, in this order, the definition slots 7, 6, 9, 8, 2, 1, the covering, 5, 4, 3
    // (cm); kept in half-millimetres, 20 per cm.
    WallDefinition[7] = 3, WallDefinition[6] = 2, WallDefinition[9] = 0.8f, WallDefinition[8] = 0.5f;
    WallDefinition[2] = 1.25f, WallDefinition[1] = 4, WallValue = 1.5f;
    WallDefinition[5] = 1, WallDefinition[4] = 6, WallDefinition[3] = 1.6f;
    WallDefinition[10] = 16;
    OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
    CreateWallElement(0, 1, 2, 5, 2, 5, 2.2, 1, 2.2, 0, 0);
    n_ = static_cast<int32_t>(OpCode);
    ASSERT_EQ(ElementTable.Kind[n_], 145);
  }
  int32_t n_ = 0;
};

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST_F(WallRecordFromCreationTest, ReadsCornersWidthStoreyAndTheTenLayers) {
  WallElementRecord rec;
  rec.Row = n_;
  OpCode = OpArg1 = OpArg2 = OpArg3 = -1;
  ASSERT_TRUE(ReadWallElementRecord(rec));
  EXPECT_EQ(rec.Row, n_);
  // A and B the 4 m reference side, C across from B and D across from A, 0.2 m apart.
  EXPECT_NEAR(Dist(rec.Ax, rec.Ay, rec.Bx, rec.By), 4, 1e-5);
  EXPECT_NEAR(Dist(rec.Bx, rec.By, rec.Cx, rec.Cy), 0.2, 1e-5);
  EXPECT_NEAR(Dist(rec.Ax, rec.Ay, rec.Dx, rec.Dy), 0.2, 1e-5);
  EXPECT_NEAR(Dist(rec.Cx, rec.Cy, rec.Dx, rec.Dy), 4, 1e-5);
  EXPECT_NEAR(std::fabs(rec.Ax - rec.Bx), 4, 1e-5);
  EXPECT_NEAR(rec.Width, 0.2, 1e-6);
  EXPECT_EQ(rec.Storey, 1);
  // Values 13 to 18: layers 9, 8, 7, 6, 5, 4 = 1.6, 6, 1, 1.5, 4, 1.25 cm.
  const double want[6] = {32, 120, 20, 30, 80, 25};
  for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(rec.Layers[k], want[k], 1e-3) << "value " << 13 + k;
  // Layers 0, 1, 2, 3 = 3, 2, 0.8, 0.5 cm.
  EXPECT_NEAR(OpArg3, 60, 1e-3);
  EXPECT_NEAR(OpArg2, 40, 1e-3);
  EXPECT_NEAR(OpArg1, 16, 1e-3);
  EXPECT_NEAR(OpCode, 10, 1e-3);
  // A plain rectangle: every layer ends where the wall's sides end.
  EXPECT_EQ(OutlineBuffer.X[46], -4711.0f);
  for (int slot = 6; slot <= 45; ++slot) EXPECT_NEAR(OutlineBuffer.X[static_cast<size_t>(slot)], 0, 1e-4) << slot;
  // Each layer's style is its 145 row's sub-code.
  for (int i = 0; i <= 9; ++i)
    EXPECT_EQ(ProfileDirty[static_cast<size_t>(45 - 4 * i)], ElementTable.SubCode[n_ - 45 + 4 * i]) << "layer " << i;
}

TEST_F(WallRecordFromCreationTest, EndOffsetsAlongTheWallAreHeldToTwentyFiveAndADeletedLayerReadsZero) {
  auto& t = ElementTable;
  WallElementRecord rec;
  rec.Row = n_;
  ASSERT_TRUE(ReadWallElementRecord(rec));
  const double ex = (rec.Bx - rec.Ax) / 4, ey = (rec.By - rec.Ay) / 4;
  // The start-side point of a row is its first point unless the head row's Param is set.
  const bool swapped = t.Param[n_] != 0;
  auto shift = [&](int32_t r, bool startSide, double by) {
    const bool second = startSide == swapped;
    float& x = second ? t.X2[r] : t.X1[r];
    float& y = second ? t.Y2[r] : t.Y1[r];
    x = static_cast<float>(x + by * ex), y = static_cast<float>(y + by * ey);
  };
  struct Case {
    int layer, rowOffset;  // 0: the layer's 145 row, 2: its 147 row
    bool startSide;
    double by;
    int slot;
    double want;
  };
  const Case cases[] = {
      {0, 0, true, 0.3, 45, 0.3},     // reference side, start of the first row
      {1, 0, false, 25, 40, 25},      // exactly 25 stays
      {2, 2, false, 25.5, 35, 0},     // far side, beyond 25
      {3, 2, true, -30, 30, 0},       // below -25
      {5, 2, true, -0.125, 22, -0.125},
  };
  for (const Case& c : cases) shift(n_ - 45 + 4 * c.layer + c.rowOffset, c.startSide, c.by);
  t.State[n_ - 42 + 4 * 3] = StateDeleted;
  ASSERT_TRUE(ReadWallElementRecord(rec));
  for (const Case& c : cases)
    EXPECT_NEAR(OutlineBuffer.X[static_cast<size_t>(c.slot)], c.want, 1e-4) << "layer " << c.layer << " slot " << c.slot;
  EXPECT_EQ(OpCode, 0);  // layer 3's row is deleted
}

// The search for the first wall on an outer wall line reads each wall through the reader: an outer
// wall line along the wall's reference side finds the wall and that line; a line 0.5 beside it does
// not.
TEST_F(WallRecordFromCreationTest, TheWallSearchFindsTheWallOnItsOuterWallLine) {
  auto& t = ElementTable;
  WallElementRecord rec;
  rec.Row = n_;
  ASSERT_TRUE(ReadWallElementRecord(rec));
  for (const double off : {0.0, 0.5}) {
    SCOPED_TRACE(off);
    CurrentOverlay = 2;
    EditStepOps(rec.Ax, rec.Ay + off, rec.Bx, rec.By + off, 0, 1, 0, 0);
    const int32_t line = t.Count;
    t.Kind[line] = 2, t.Code[line] = 0;
    OpCode = 1;
    ElementRecordQueryOps();
    EXPECT_EQ(OpFlag1 != 0, off == 0);
    EXPECT_EQ(OpArg1, off == 0 ? n_ : 0);
    EXPECT_EQ(OpArg2, off == 0 ? line : 0);
    EXPECT_EQ(OpCode, 2);
    t.State[line] = -3;
  }
}

// ---- a hand-built head block -----------------------------------------------------------------

class WallRecordRowsTest : public ProgramTest {
 protected:
  static constexpr int32_t kOverlay = 7, kTail = 10, kHead = 200, kFace = kHead + 11, kEdge = 300;

  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    auto& t = ElementTable;
    t.Count = 400;
    OverlayTable.MemberChainTail[kOverlay] = kTail;
    t.Z1[kTail + 1] = 2;       // storey
    t.Param[kTail + 11] = 20;  // 20 cm
    Set(kHead - 2, 246, 0, 0, 0, 0);
    t.Z1[kHead - 2] = kOverlay;
    Set(kHead - 1, 232, 0, 0, 0, 0);
    t.Z2[kHead - 1] = 123.4f;
    Set(kHead, 145, 1, 2, 5, 2);
    t.Z1[kHead] = 0.25f;
    Set(kHead + 1, -1, 5, 2, 5, 2.2f);
    Set(kHead + 2, -2, 5, 2.2f, 1, 2.2f);
    for (int32_t r = kHead + 4; r <= kHead + 8; ++r) t.Z1[r] = t.Z2[r] = 2.75f;
  }

  static void Set(int32_t r, int32_t kind, float x1, float y1, float x2, float y2) {
    auto& t = ElementTable;
    t.Kind[r] = kind, t.X1[r] = x1, t.Y1[r] = y1, t.X2[r] = x2, t.Y2[r] = y2, t.State[r] = StateShown;
  }

  // The face record with its outline, the points given in the face's (x, -height) plane.
  static void Face(std::initializer_list<std::array<float, 2>> pts) {
    auto& t = ElementTable;
    t.Kind[kHead + 10] = 272, t.Param[kHead + 10] = 50;
    t.Kind[kFace] = 279, t.Param[kFace] = kEdge;
    const auto* p = pts.begin();
    const int32_t count = static_cast<int32_t>(pts.size());
    for (int32_t k = 0; k < count; ++k) {
      const auto& a = p[k];
      const auto& b = p[(k + 1) % count];
      Set(kEdge + k, 117, a[0], a[1], b[0], b[1]);
      t.Owner[kEdge + k] = kFace;
      t.Param[kEdge + k] = k + 1 < count ? kEdge + k + 1 : 0;
    }
  }

  static WallElementRecord Read() {
    WallElementRecord rec;
    rec.Row = kHead;
    rec.Layers.fill(-7);
    EXPECT_TRUE(ReadWallElementRecord(rec));
    return rec;
  }
};

TEST_F(WallRecordRowsTest, ReadsThePointsInTheOrderTheParamsGiveAndTheWidthByItsRule) {
  auto& t = ElementTable;
  WallElementRecord r = Read();
  EXPECT_EQ(r.Ax, 1);
  EXPECT_EQ(r.Bx, 5);
  EXPECT_EQ(r.Cx, 5);
  EXPECT_EQ(r.Dx, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(r.Cy), 2.2f);
  EXPECT_NEAR(r.Width, 0.2, 1e-9);
  EXPECT_EQ(r.Storey, 2);
  EXPECT_EQ(r.LinkRow, 123);
  t.Param[kHead] = 1, t.Param[kHead + 2] = 1;
  r = Read();
  EXPECT_EQ(r.Ax, 5);
  EXPECT_EQ(r.Bx, 1);
  EXPECT_EQ(r.Cx, 1);
  EXPECT_EQ(r.Dx, 5);
  // The width is kept in cm or in hundredths of a cm: above 0.99 after one division it is divided again.
  for (auto [stored, want] : {std::pair{1200, 0.12}, {99, 0.99}, {100, 0.01}, {20, 0.2}}) {
    t.Param[kTail + 11] = stored;
    EXPECT_NEAR(Read().Width, want, 1e-9) << stored;
  }
  t.Z1[kTail + 1] = 2.5f;  // a half goes to the even storey
  EXPECT_EQ(Read().Storey, 2);
}

TEST_F(WallRecordRowsTest, ReducedBuildUpsReadTheLayerRowsDirectlyAndLeaveTheRegisters) {
  auto& t = ElementTable;
  t.Owner[kHead - 6] = 44;
  OpCode = 3, OpArg1 = 4;
  WallElementRecord r = Read();  // no build-up: only the far-side layer
  EXPECT_EQ(r.Layers[0], 44);
  for (size_t k = 1; k < 6; ++k) EXPECT_EQ(r.Layers[k], -7);
  // Six layers (4 to 9) owned by the wall marker.
  t.Kind[kHead - 29] = 145, t.Owner[kHead - 29] = kHead - 2;
  for (int k = 0; k < 6; ++k) t.Owner[kHead - 26 + 4 * k] = 10 * (k + 1);
  OutlineBuffer.X[46] = 0;
  r = Read();
  const double want[6] = {60, 50, 40, 30, 20, 10};  // values 13 to 18 from rows n-6 back to n-26
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(r.Layers[k], want[k]) << k;
  EXPECT_EQ(OpCode, 3);
  EXPECT_EQ(OpArg1, 4);
  EXPECT_EQ(OutlineBuffer.X[46], 0);
}

TEST_F(WallRecordRowsTest, HeightsComeFromTheRowsUnlessTheFaceOutlineHasFlatExtremes) {
  auto& t = ElementTable;
  WallElementRecord r = Read();
  EXPECT_FLOAT_EQ(static_cast<float>(r.BaseHeight), 0.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(r.TopHeight), 2.75f);
  t.Z2[kHead + 6] = 2.7505f;  // within 0.001: still level
  EXPECT_FLOAT_EQ(static_cast<float>(Read().TopHeight), 2.75f);
  t.Z2[kHead + 6] = 2.752f;
  EXPECT_EQ(Read().TopHeight, 1000);
  t.Z2[kHead + 6] = 2.75f;
  // A rectangle 0.3 to 2.9 high: its flat bottom and top edges give both heights.
  Face({{{0, -0.3f}}, {{4, -0.3f}}, {{4, -2.9f}}, {{0, -2.9f}}});
  r = Read();
  EXPECT_FLOAT_EQ(static_cast<float>(r.BaseHeight), 0.3f);
  EXPECT_FLOAT_EQ(static_cast<float>(r.TopHeight), 2.9f);
  // A gable: the highest point is no flat edge, so the top stays as the rows give it.
  Face({{{0, -0.3f}}, {{4, -0.3f}}, {{4, -2.9f}}, {{2, -3.5f}}, {{0, -2.9f}}});
  r = Read();
  EXPECT_FLOAT_EQ(static_cast<float>(r.BaseHeight), 0.3f);
  EXPECT_FLOAT_EQ(static_cast<float>(r.TopHeight), 2.75f);
  // A face record of another material is not read.
  t.Param[kHead + 10] = 51;
  EXPECT_FLOAT_EQ(static_cast<float>(Read().BaseHeight), 0.25f);
}

TEST_F(WallRecordRowsTest, ARowThatIsNoWallHeadLeavesTheRecordAsItWas) {
  ElementTable.Kind[kHead + 1] = -2;
  WallElementRecord rec;
  rec.Row = kHead;
  rec.Ax = 9, rec.Width = 9, rec.TopHeight = 9;
  EXPECT_FALSE(ReadWallElementRecord(rec));
  EXPECT_EQ(rec.Ax, 9);
  EXPECT_EQ(rec.Width, 9);
  EXPECT_EQ(rec.TopHeight, 9);
  rec.Row = 0;
  EXPECT_FALSE(ReadWallElementRecord(rec));
}

}  // namespace
}  // namespace vovida::test
