#include "geometry/member_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "geometry/cut_planes.h"
#include "geometry/member_block.h"
#include "geometry/base_lines.h"
#include "model/element_table.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class MemberFrameTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }
  // A member along +x from (0, 0, 0) to (5, 0, 0), 0.1 wide and 0.2 high.
  static test::MemberSpec Beam() { return {0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, false}; }
  static test::MemberSpec SlopedRafter() { return {2, -1, 2.3, 2, 2, 5.3, 0.08, 0.2, 10, 3, 0, false}; }

  static MemberFrameArgs Frame(int32_t n, int32_t status = 0) {
    MemberFrameArgs f;
    f.Row = n;
    f.Status = status;
    GetMemberFrame(f);
    return f;
  }

  // Appends a sub-row to the chain hanging from row `from` of member n.
  static int32_t AppendOutlineSubRow(int32_t n, int32_t from, float x1, float y1, float x2, float y2,
                                     int32_t subCode) {
    auto& t = ElementTable;
    const int32_t r = ++t.Count;
    t.X1[r] = x1, t.Y1[r] = y1, t.X2[r] = x2, t.Y2[r] = y2;
    t.Kind[r] = n - r;
    t.SubCode[r] = subCode;
    t.Owner[r] = 0;
    t.Owner[from] = r;
    return r;
  }
};

TEST_F(MemberFrameTest, HorizontalMemberAlongX) {
  const int32_t n = test::BuildMember(Beam());
  const MemberFrameArgs f = Frame(n);
  EXPECT_EQ(f.Status, 0);
  EXPECT_FLOAT_EQ(MemberFrame.WX, 1);
  EXPECT_FLOAT_EQ(MemberFrame.VY, 1);
  EXPECT_FLOAT_EQ(MemberFrame.UZ, 1);
  EXPECT_FLOAT_EQ(MemberFrame.OriginX, 0);
  EXPECT_FLOAT_EQ(f.A1X, 5);
  EXPECT_FLOAT_EQ(f.B0Y, -0.1f);  // B lies 0.1 towards -y
  EXPECT_FLOAT_EQ(f.B1X, 5);
  EXPECT_FLOAT_EQ(CutPoint.Z1, -0.2f);  // C0 lies 0.2 below
  EXPECT_FLOAT_EQ(CutPoint.Z2, -0.2f);  // D0
  EXPECT_FLOAT_EQ(f.D1Y, -0.1f);
  EXPECT_FLOAT_EQ(f.Width, 0.1f);
  EXPECT_FLOAT_EQ(f.Height, 0.2f);
  EXPECT_EQ(f.Category, 70);
  EXPECT_EQ(f.Colour, 2);
  EXPECT_EQ(f.Layer, 0);
  EXPECT_EQ(f.Storey, 1);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
}

TEST_F(MemberFrameTest, HeadStoredReversedGivesTheSameEnds) {
  const int32_t n = test::BuildMember(Beam());
  const MemberFrameArgs plain = Frame(n);
  auto& t = ElementTable;
  std::swap(t.X1[n], t.X2[n]);
  std::swap(t.Y1[n], t.Y2[n]);
  std::swap(t.Z1[n], t.Z2[n]);
  t.Param[n] = 1;
  const MemberFrameArgs reversed = Frame(n);
  EXPECT_EQ(reversed.A0X, plain.A0X);
  EXPECT_EQ(reversed.A1X, plain.A1X);
  EXPECT_EQ(MemberFrame.WX, 1);
}

TEST_F(MemberFrameTest, NoHeadOrDegenerateAxis) {
  const int32_t n = test::BuildMember(Beam());
  MemberFrameArgs f;
  f.Row = n + 1;
  f.A0X = 7;
  GetMemberFrame(f);
  EXPECT_EQ(f.Status, ElementTable.Capacity - 10);
  EXPECT_EQ(f.A0X, 7);  // nothing else written
  EXPECT_EQ(f.Width, 0);

  // An axis row shorter than 0.001: width and height are read, then the marker.
  const int32_t m = test::BuildMember({0, 2, 0, 5, 2, 0, 0.1, 0.2, 70, 2, 0, true});
  ElementTable.X2[m - 6] = 0.0005f;
  const MemberFrameArgs g = Frame(m, -1111);
  EXPECT_EQ(g.Status, ElementTable.Capacity - 10);
  EXPECT_FLOAT_EQ(g.Width, 0.1f);
  EXPECT_EQ(g.A0X, 0);

  // Row numbers outside the table.
  for (int32_t row : {-5, 0, ElementTable.Capacity}) {
    MemberFrameArgs h;
    h.Row = row;
    GetMemberFrame(h);
    EXPECT_EQ(h.Status, ElementTable.Capacity - 10) << row;
  }
}

TEST_F(MemberFrameTest, TiltedSection) {
  const int32_t n = test::BuildMember(Beam());
  ElementTable.Z2[n - 4] = 90;   // first tilt value
  ElementTable.Z2[n - 3] = 30;   // second tilt value: the section turned
  Frame(n);
  // T = (-cos 90, sin 90, -tan 30); U = unit(W x T) with z up, V = unit(U x W).
  const double s = std::sin(30 * M_PI / 180), c = std::cos(30 * M_PI / 180);
  EXPECT_NEAR(MemberFrame.UX, 0, 1e-6);
  EXPECT_NEAR(MemberFrame.UY, s, 1e-6);
  EXPECT_NEAR(MemberFrame.UZ, c, 1e-6);
  EXPECT_NEAR(MemberFrame.VY, c, 1e-6);
  EXPECT_NEAR(MemberFrame.VZ, -s, 1e-6);
}

TEST_F(MemberFrameTest, AxisRowFrames) {
  struct Case {
    const char* what;
    test::MemberSpec spec;
    float roll;
    double w[3], v[3], u[3];
  };
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      {"along x", {0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, true}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"rolled 90", {0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, true}, 90, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {"sloped", {0, 0, 0, 3, 0, 3, 0.1, 0.2, 70, 2, 0, true}, 0, {r, 0, r}, {0, 1, 0}, {-r, 0, r}},
      {"vertical, roll 0", {1, 1, 0, 1, 1.00001, 3, 0.1, 0.2, 70, 2, 0, true}, 0, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t n = test::BuildMember(c.spec);
    ElementTable.Angle[n - 6] = c.roll;
    const MemberFrameArgs f = Frame(n);
    EXPECT_EQ(f.Status, 0);
    const float* got[3] = {&MemberFrame.WX, &MemberFrame.VX, &MemberFrame.UX};
    const double* want[3] = {c.w, c.v, c.u};
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[k][i], want[k][i], 1e-4) << k << " " << i;
    // The box follows the frame: B = A - width V, C = A - height U.
    EXPECT_NEAR(f.B0X, f.A0X - 0.1 * c.v[0], 1e-4);
    EXPECT_NEAR(CutPoint.Z1, f.A0Z - 0.2 * c.u[2], 1e-4);
  }
}

TEST_F(MemberFrameTest, EndFaceModeFromSingleCuts) {
  const int32_t n = test::BuildMember({0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, true});
  int32_t tail = n + 7;
  double v[5] = {};
  int16_t flag = 0;
  // A square end cut at x = 4 and a mitre at the start: x = 0.5 on top, 0.7 at the bottom.
  MemberSubRowOps(n, 4, 0, 0, 4, 1, 0, 4, 0, 1, 10, 0, 0, v[0], v[1], v[2], v[3], v[4], flag, 1, tail);
  MemberSubRowOps(n, 0.5, 0, 0, 0.5, 1, 0, 0.7, 0, -0.2, -10, 0, 0, v[0], v[1], v[2], v[3], v[4], flag, 1, tail);
  const MemberFrameArgs plain = Frame(n);
  EXPECT_FLOAT_EQ(plain.A1X, 5);  // the uncut box
  const MemberFrameArgs f = Frame(n, -1111);
  EXPECT_EQ(f.Status, -1111);
  EXPECT_NEAR(f.A1X, 4, 1e-5);
  EXPECT_NEAR(f.B1X, 4, 1e-5);
  EXPECT_NEAR(f.C1X, 4, 1e-5);
  EXPECT_NEAR(f.D1X, 4, 1e-5);
  EXPECT_NEAR(f.A0X, 0.5, 1e-5);
  EXPECT_NEAR(f.B0X, 0.5, 1e-5);
  EXPECT_NEAR(f.C0X, 0.7, 1e-5);
  EXPECT_NEAR(f.D0X, 0.7, 1e-5);
  EXPECT_NEAR(CutPoint.Z1, -0.2, 1e-5);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
}

TEST_F(MemberFrameTest, EndFaceModeFromATwoPlaneCut) {
  const int32_t n = test::BuildMember({0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, true});
  int32_t tail = n + 7;
  double v[5] = {};
  int16_t flag = 0;
  // Two crossing planes at the end: 4.2 on top to 3.8 below, and 3.8 on top to 4.2 below.
  MemberSubRowOps(n, 4.2, 0, 0, 4.2, 1, 0, 3.8, 0, -0.2, 10, 0, 0, v[0], v[1], v[2], v[3], v[4], flag, 2, tail);
  MemberSubRowOps(n, 3.8, 0, 0, 3.8, 1, 0, 4.2, 0, -0.2, 10, 0, 0, v[0], v[1], v[2], v[3], v[4], flag, 3, tail);
  const MemberFrameArgs f = Frame(n, -1111);
  // The top plane (the one farther from the middle on top) gives A1 and B1, the other C1 and D1.
  EXPECT_NEAR(f.A1X, 4.2, 1e-5);
  EXPECT_NEAR(f.B1X, 4.2, 1e-5);
  EXPECT_NEAR(f.C1X, 4.2, 1e-5);
  EXPECT_NEAR(f.D1X, 4.2, 1e-5);
  EXPECT_EQ(WorkLong21, 1);
  EXPECT_NEAR(SegProjA.X, 4.0, 1e-5);
  EXPECT_NEAR(SegProjA.Y, 0, 1e-5);
  EXPECT_NEAR(SegDepth, -0.1, 1e-5);
  EXPECT_NEAR(SegProjB.X, 4.0, 1e-5);
  EXPECT_NEAR(SegProjB.Y, -0.1, 1e-5);
  EXPECT_NEAR(SegDepth2, -0.1, 1e-5);
}

TEST_F(MemberFrameTest, OutlineChainsIntoTheSegmentList) {
  const int32_t n = test::BuildMember(Beam());
  // Nine rows behind row n + 3: only eight fit its window.
  int32_t from = n + 3;
  for (int i = 0; i < 9; ++i) {
    const float x = static_cast<float>(i);
    from = AppendOutlineSubRow(n, from, x, 0, x, 1, 10 + i);
  }
  // One row behind row n + 5, its Owner 0 (not reversed).
  AppendOutlineSubRow(n, n + 5, 1, 2, 3, 4, 7);
  ElementTable.Param[ElementTable.Count] = 1;
  SegmentList.X1[24] = 55;
  Frame(n);
  const auto& s = SegmentList;
  // Rows that name a next row are copied reversed.
  EXPECT_EQ(s.X1[3], 0);
  EXPECT_EQ(s.Y1[3], 1);
  EXPECT_EQ(s.Kind[3], 10);
  EXPECT_EQ(s.Kind[10], 17);
  EXPECT_EQ(s.X1[13], SegmentListEnd);  // the chain of row n + 4 is empty
  EXPECT_EQ(s.X1[22], SegmentListEnd);
  EXPECT_EQ(s.X1[23], 1);              // not reversed: Owner 0
  EXPECT_EQ(s.Y2[23], 4);
  EXPECT_EQ(s.Kind[23], 7);
  EXPECT_EQ(s.Param[23], 1);
  EXPECT_EQ(s.X1[24], SegmentListEnd);  // the third walk stops after the chain's end
}

TEST_F(MemberFrameTest, ReadMemberAxisEnds) {
  const int32_t n = test::BuildMember(SlopedRafter());
  ElementTable.Owner[n + 1] = 33;
  ElementTable.Z2[n - 4] = 4;
  MemberEndArgs a;
  a.Row = n;
  a.Unused2 = 9;
  a.Mode = 77;
  ReadMemberAxisEnds(a);
  EXPECT_EQ(a.Unused2, 9);
  EXPECT_EQ(a.Mode, 77);
  EXPECT_FLOAT_EQ(a.Width, 0.08f);
  EXPECT_FLOAT_EQ(a.Height, 0.2f);
  EXPECT_FLOAT_EQ(a.Tilt1, 4);
  EXPECT_NEAR(a.B0X, 2.08, 1e-6);
  EXPECT_NEAR(a.B0Y, -1, 1e-6);
  EXPECT_NEAR(a.B1Z, 5.3, 1e-5);
  EXPECT_EQ(a.Category, 10);
  EXPECT_EQ(a.Colour, 3);
  EXPECT_EQ(a.EdgeLink, 33);
  // Positions along B0 to B1 (towards +y), the head being stored reversed.
  const double d = 0.2 * std::sqrt(0.5);
  EXPECT_NEAR(a.PosA1, 3, 1e-5);
  EXPECT_NEAR(a.PosA0, 0, 1e-5);
  EXPECT_NEAR(a.PosD0, d, 1e-5);
  EXPECT_NEAR(a.PosD1, 3 + d, 1e-5);
  EXPECT_NEAR(a.PosC1, 3 + d, 1e-5);
  EXPECT_NEAR(a.PosC0, d, 1e-5);
  // SegA and SegB: the two points of row n + 7 (stored reversed: Param 1 keeps them in order).
  EXPECT_NEAR(SegA.X, ElementTable.X1[n + 7], 1e-6);
  EXPECT_NEAR(SegB.Y, ElementTable.Y2[n + 7], 1e-6);

  // A row that is no member head leaves every value unchanged.
  MemberEndArgs none;
  none.Row = n + 2;
  none.Width = 5;
  ReadMemberAxisEnds(none);
  EXPECT_EQ(none.Width, 5);
}

TEST_F(MemberFrameTest, ReadMemberAxisEndsOfAnUprightEdgeB) {
  // A post: B0 and B1 share their plan point, the positions are plain x differences.
  const int32_t n = test::BuildMember(Beam());
  auto& t = ElementTable;
  t.X1[n + 2] = t.X2[n + 2] = 1;
  t.Y1[n + 2] = t.Y2[n + 2] = 1;
  MemberEndArgs a;
  a.Row = n;
  ReadMemberAxisEnds(a);
  EXPECT_NEAR(a.PosA1, 5 - 1, 1e-6);
  EXPECT_NEAR(a.PosA0, 0 - 1, 1e-6);
}

TEST_F(MemberFrameTest, LayerAndStoreyOfTheCode) {
  struct Case {
    int32_t code, layer, storey;
  };
  const Case cases[] = {{3200, 3, 1}, {3100, 3, 2}, {900, 0, 9}, {15301, 15, 3}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MemberCodeLayer(c.code), c.layer) << c.code;
    EXPECT_EQ(MemberCodeStorey(c.code), c.storey) << c.code;
  }
}

}  // namespace
}  // namespace vovida
