#include "geometry/create_member.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/dimension_ops.h"
#include "state/segment_buffers.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "geometry/profile_outline.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "state/work_registers.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

// One row's saved columns.
struct Row {
  float x1, y1, z1, x2, y2, z2, angle;
  int32_t param, kind, owner, link, subCode, code, state, ref;
};

Row Read(int32_t r) {
  const auto& t = ElementTable;
  return {t.X1[r], t.Y1[r], t.Z1[r], t.X2[r], t.Y2[r], t.Z2[r], t.Angle[r], t.Param[r],
          t.Kind[r], t.Owner[r], t.Link[r], t.SubCode[r], t.Code[r], t.State[r], t.Ref[r]};
}

std::vector<Row> ReadRange(int32_t first, int32_t last) {
  std::vector<Row> rows;
  for (int32_t r = first; r <= last; ++r) rows.push_back(Read(r));
  return rows;
}

void ExpectSameRows(const std::vector<Row>& a, const std::vector<Row>& b, double tol, bool withLinks = true) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("row offset " + std::to_string(i));
    EXPECT_NEAR(a[i].x1, b[i].x1, tol);
    EXPECT_NEAR(a[i].y1, b[i].y1, tol);
    EXPECT_NEAR(a[i].z1, b[i].z1, tol);
    EXPECT_NEAR(a[i].x2, b[i].x2, tol);
    EXPECT_NEAR(a[i].y2, b[i].y2, tol);
    EXPECT_NEAR(a[i].z2, b[i].z2, tol);
    EXPECT_NEAR(a[i].angle, b[i].angle, 1e-3);
    EXPECT_EQ(a[i].param, b[i].param);
    EXPECT_EQ(a[i].kind, b[i].kind);
    EXPECT_EQ(a[i].owner, b[i].owner);
    if (withLinks) {
      EXPECT_EQ(a[i].link, b[i].link);
    }
    EXPECT_EQ(a[i].subCode, b[i].subCode);
    EXPECT_EQ(a[i].code, b[i].code);
    EXPECT_EQ(a[i].state, b[i].state);
    EXPECT_EQ(a[i].ref, b[i].ref);
  }
}

class CreateMemberTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    // Colours of rafters and purlins; every label hidden.
    SettingsMatrix(8, 3) = 0.03f;
    SettingsMatrix(5, 8) = 0.02f;
  }

  static CreateMemberArgs Purlin() {
    CreateMemberArgs a;
    a.X1 = 0, a.Y1 = 0, a.Z1 = 3.0f, a.X2 = 6, a.Y2 = 0, a.Z2 = 3.0f;
    a.Category = 50;
    a.CodeValue = 2;
    a.Width = 0.12f, a.Height = 0.16f;
    a.X3 = 6, a.Y3 = -0.12f, a.X4 = 0, a.Y4 = -0.12f;
    a.X5 = 0, a.Y5 = 0, a.X6 = 6, a.Y6 = 0;
    a.X7 = 6, a.Y7 = -0.12f, a.X8 = 0, a.Y8 = -0.12f;
    return a;
  }

  // The rafter at 45 degrees: B beside A by the width, C and D the height below A and B at right
  // angles to the axis.
  static CreateMemberArgs Rafter() {
    const double d = 0.2 * std::sqrt(0.5);
    CreateMemberArgs a;
    a.X1 = 2, a.Y1 = -1, a.Z1 = 2.3f, a.X2 = 2, a.Y2 = 2, a.Z2 = 5.3f;
    a.Category = 10;
    a.CodeValue = 3;
    a.Width = 0.08f, a.Height = 0.2f;
    a.X3 = 2.08f, a.Y3 = 2, a.X4 = 2.08f, a.Y4 = -1;
    a.X5 = 2, a.Y5 = static_cast<float>(-1 + d), a.X6 = 2, a.Y6 = static_cast<float>(2 + d);
    a.X7 = 2.08f, a.Y7 = static_cast<float>(2 + d), a.X8 = 2.08f, a.Y8 = static_cast<float>(-1 + d);
    return a;
  }

  // The same member described from its other long edge: P4, P3, P2, P1, P8, P7, P6, P5.
  static CreateMemberArgs Mirrored(const CreateMemberArgs& a, float zB0, float zB1) {
    CreateMemberArgs m = a;
    m.X1 = a.X4, m.Y1 = a.Y4, m.Z1 = zB0;
    m.X2 = a.X3, m.Y2 = a.Y3, m.Z2 = zB1;
    m.X3 = a.X2, m.Y3 = a.Y2, m.X4 = a.X1, m.Y4 = a.Y1;
    m.X5 = a.X8, m.Y5 = a.Y8, m.X6 = a.X7, m.Y6 = a.Y7;
    m.X7 = a.X6, m.Y7 = a.Y6, m.X8 = a.X5, m.Y8 = a.Y5;
    return m;
  }
};

struct EdgeExpect {
  int offset;
  float x1, y1, z1, x2, y2, z2;
  int32_t param;
  float angle;
};

TEST_F(CreateMemberTest, PurlinOfKind50ReferenceScene) {
  const int32_t before = ElementTable.Count;
  CreateMemberArgs a = Purlin();
  CreateMember(a);
  const int32_t n = a.Result;
  // The purlin's own seven dimension rows come first, then the 17 rows of the block.
  EXPECT_EQ(ElementTable.Count - before, 24);
  EXPECT_EQ(n, before + 7 + 10);
  EXPECT_EQ(ElementTable.Count, n + 7);
  EXPECT_EQ(a.CodeValue, 2);  // the colour setting 0.02

  const auto& t = ElementTable;
  const EdgeExpect rows[] = {
      {0, 0, 0, 3, 6, 0, 3, 0, 0},                   // head A0 to A1
      {1, 6, 0, 3, 6, -0.12f, 3, 0, 90},             // A1 to B1
      {2, 0, -0.12f, 3, 6, -0.12f, 3, 1, 0},         // B1 to B0, stored reversed
      {3, 0, 0, 3, 0, -0.12f, 3, 1, 90},             // B0 to A0
      {4, 0, 0, 2.84f, 6, 0, 2.84f, 0, 0},           // C0 to C1
      {5, 6, 0, 2.84f, 6, -0.12f, 2.84f, 0, 90},     // C1 to D1
      {6, 0, -0.12f, 2.84f, 6, -0.12f, 2.84f, 1, 0}, // D1 to D0
      {7, 0, 0, 2.84f, 0, -0.12f, 2.84f, 1, 90},     // D0 to C0
  };
  for (const auto& e : rows) {
    SCOPED_TRACE(e.offset);
    const int32_t r = n + e.offset;
    EXPECT_NEAR(t.X1[r], e.x1, 1e-5);
    EXPECT_NEAR(t.Y1[r], e.y1, 1e-5);
    EXPECT_NEAR(t.Z1[r], e.z1, 1e-5);
    EXPECT_NEAR(t.X2[r], e.x2, 1e-5);
    EXPECT_NEAR(t.Y2[r], e.y2, 1e-5);
    EXPECT_NEAR(t.Z2[r], e.z2, 1e-5);
    EXPECT_EQ(t.Param[r], e.param);
    EXPECT_NEAR(t.Angle[r], e.angle, 1e-4);
    EXPECT_EQ(t.Kind[r], e.offset == 0 ? 50 : -e.offset);
    EXPECT_EQ(t.State[r], 1);
    EXPECT_EQ(t.SubCode[r], 2);
    EXPECT_EQ(t.Code[r], e.offset == 7 ? 201 : 200);
  }
  // Label and spare rows.
  EXPECT_EQ(t.Kind[n - 9], 252);
  EXPECT_EQ(t.Kind[n - 8], 282);
  EXPECT_EQ(t.Kind[n - 6], 282);
  EXPECT_EQ(t.Kind[n - 5], 272);
  EXPECT_EQ(t.Owner[n - 5], n);
  EXPECT_EQ(t.Kind[n - 4], 255);
  EXPECT_EQ(t.Param[n - 4], 0);                 // no start offset
  EXPECT_NEAR(t.X1[n - 4], 6.0 / 7, 1e-5);      // a seventh along both top edges
  EXPECT_NEAR(t.Y1[n - 4], 0.06, 1e-5);         // drawing rows store -y
  EXPECT_EQ(t.Kind[n - 3], 248);
  EXPECT_NEAR(t.Z1[n - 3], 6.0, 1e-5);          // length
  EXPECT_EQ(t.Kind[n - 2], 247);
  EXPECT_NEAR(t.Z1[n - 2], 0.12, 1e-6);
  EXPECT_NEAR(t.Z2[n - 2], 0.16, 1e-6);
  // The axis lies on the zero line: the rounding of cos 90 decides the side, and the label's side
  // follows its kind (the text angle of 180 is turned to 0).
  EXPECT_NEAR(t.Z1[n - 1], 0, 1e-6);
  EXPECT_TRUE((t.Kind[n - 1] == 244 && t.Z2[n - 1] == 230) || (t.Kind[n - 1] == 245 && t.Z2[n - 1] == -230));
  EXPECT_NEAR(t.Angle[n - 1], 0, 1e-6);
  EXPECT_NEAR(t.X2[n - 1], 3, 1e-6);            // the far midpoint, model y
  EXPECT_NEAR(t.Y2[n - 1], -0.12, 1e-6);
  for (int k = 9; k >= 1; --k) EXPECT_EQ(t.State[n - k], StateDeleted) << k;
  for (int k = 4; k >= 1; --k) EXPECT_EQ(t.SubCode[n - k], 2) << k;
  // The purlin's dimension rows: end dimensions, mid rows, text rows and angle row, all hidden.
  const int32_t kinds[6] = {227, 227, 227, 227, 206, 278};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.State[before + 1 + i], StateDeleted) << i;
    if (i >= 2 && i < 6) {
      EXPECT_EQ(t.Kind[before + 1 + i], kinds[i]) << i;
    }
  }
  EXPECT_TRUE(t.Kind[before + 7] == 244 || t.Kind[before + 7] == 245);

  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  EXPECT_EQ(f.Status, 0);
  EXPECT_NEAR(MemberFrame.WX, 1, 1e-6);
  EXPECT_NEAR(MemberFrame.VY, 1, 1e-6);
  EXPECT_NEAR(MemberFrame.UZ, 1, 1e-6);
  EXPECT_FLOAT_EQ(f.Width, 0.12f);
  EXPECT_EQ(f.Category, 50);
  EXPECT_EQ(f.Storey, 1);
}

TEST_F(CreateMemberTest, RafterInPlanModeAt45Degrees) {
  const int32_t before = ElementTable.Count;
  CreateMemberArgs a = Rafter();
  CreateMember(a);
  const int32_t n = a.Result;
  EXPECT_EQ(ElementTable.Count - before, 17);
  EXPECT_EQ(n, before + 10);
  EXPECT_EQ(a.CodeValue, 3);
  const auto& t = ElementTable;
  // The head runs towards +y and is stored from its upper end.
  EXPECT_EQ(t.Param[n], 1);
  EXPECT_NEAR(t.Y1[n], 2, 1e-6);
  EXPECT_NEAR(t.Z1[n], 5.3, 1e-5);
  EXPECT_NEAR(t.Angle[n], 90, 1e-4);
  // Heights of the lower corners from the slope: 2.3 + 0.1414 - 0.2 / cos 45.
  EXPECT_NEAR(std::min(t.Z1[n + 4], t.Z2[n + 4]), 2.158579, 1e-5);
  EXPECT_EQ(t.Param[n + 4], 1);
  EXPECT_NEAR(t.Z1[n - 3], 3 * std::sqrt(2.0), 1e-5);  // length along the slope
  EXPECT_EQ(t.Param[n - 4], 0);
  // Distance label: 2 from the zero point, across the member.
  EXPECT_EQ(t.Kind[n - 1], 244);
  EXPECT_NEAR(t.Z1[n - 1], 2, 1e-6);
  EXPECT_NEAR(t.Angle[n - 1], 90, 1e-6);

  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  const double h = std::sqrt(0.5);
  EXPECT_NEAR(MemberFrame.WX, 0, 1e-6);
  EXPECT_NEAR(MemberFrame.WY, h, 1e-6);
  EXPECT_NEAR(MemberFrame.WZ, h, 1e-6);
  EXPECT_NEAR(MemberFrame.VX, -1, 1e-6);
  EXPECT_NEAR(MemberFrame.VY, 0, 1e-6);
  EXPECT_NEAR(MemberFrame.VZ, 0, 1e-6);
  EXPECT_NEAR(MemberFrame.UX, 0, 1e-6);
  EXPECT_NEAR(MemberFrame.UY, -h, 1e-6);
  EXPECT_NEAR(MemberFrame.UZ, h, 1e-6);
  EXPECT_NEAR(f.A0Y, -1, 1e-6);
  EXPECT_NEAR(f.A1Z, 5.3, 1e-5);
  EXPECT_NEAR(f.B0X, 2.08, 1e-6);
  EXPECT_NEAR(CutPoint.Z1, 2.3 - 0.2 * h, 1e-5);  // C0
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
}

TEST_F(CreateMemberTest, MirroredInputGivesTheSameRows) {
  struct Case {
    const char* what;
    CreateMemberArgs args;
    float zB0, zB1;
  };
  const Case cases[] = {{"purlin", Purlin(), 3.0f, 3.0f}, {"rafter", Rafter(), 2.3f, 5.3f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CreateMemberArgs a = c.args;
    CreateMember(a);
    const std::vector<Row> direct = ReadRange(4, ElementTable.Count);

    SetUp();
    CreateMemberArgs m = Mirrored(c.args, c.zB0, c.zB1);
    CreateMember(m);
    EXPECT_EQ(m.Result, a.Result);
    ExpectSameRows(ReadRange(4, ElementTable.Count), direct, 2e-5);
  }
}

TEST_F(CreateMemberTest, BuilderAgreesWithCreateMember) {
  test::MemberSpec specs[3];
  specs[0] = {0, 0, 3, 6, 0, 3, 0.12, 0.16, 70, 2, 0, false};
  specs[1] = {2, -1, 2.3, 2, 2, 5.3, 0.08, 0.2, 10, 3, 0, false};
  specs[2] = {1, 1, 0.5, 3, 4, 1.7, 0.1, 0.24, 40, 2, 17, false};
  for (const auto& s : specs) {
    SCOPED_TRACE(s.category);
    SetUp();
    SettingsMatrix(6, 4) = 0.02f;
    SettingsMatrix(7, 5) = 0.02f;
    CreateMemberArgs a = test::CreateArgsFor(s);
    CreateMember(a);
    const std::vector<Row> created = ReadRange(4, ElementTable.Count);

    SetUp();
    const int32_t n = test::BuildMember(s);
    EXPECT_EQ(n, a.Result);
    ExpectSameRows(ReadRange(4, ElementTable.Count), created, 2e-5);
    EXPECT_EQ(OverlayTable.MemberChainHead[2], n + 7);
  }
}

TEST_F(CreateMemberTest, DuplicatesAreRefused) {
  CreateMemberArgs a = Rafter();
  CreateMember(a);
  const int32_t n = a.Result;
  const int32_t count = ElementTable.Count;

  // A visible equal member: refused without a message.
  CreateMemberArgs again = Rafter();
  WorkLong19 = 1;
  CreateMember(again);
  EXPECT_EQ(again.Result, ElementTable.Capacity - 10);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(WorkLong19, 0);

  // Described from its other long edge, running the other way: the same member.
  CreateMemberArgs other = Rafter();
  other.X1 = 2.08f, other.Y1 = 2, other.Z1 = 5.3f, other.X2 = 2.08f, other.Y2 = -1, other.Z2 = 2.3f;
  other.X3 = 2, other.Y3 = -1, other.X4 = 2, other.Y4 = 2;
  CreateMember(other);
  EXPECT_EQ(other.Result, ElementTable.Capacity - 10);

  // A hidden equal member: refused with the warning.
  ElementTable.State[n] = 0;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Element schon vorhanden");
  CreateMemberArgs hidden = Rafter();
  CreateMember(hidden);
  EXPECT_EQ(hidden.Result, ElementTable.Capacity - 10);
  EXPECT_EQ(ElementTable.Count, count);
  ASSERT_FALSE(platform::headless::Shown().empty());
  EXPECT_EQ(platform::headless::Shown().back().Title, UiText[1125]);

  // Another section or height is another member.
  CreateMemberArgs lower = Rafter();
  lower.Z1 -= 0.1f, lower.Z2 -= 0.1f;
  CreateMember(lower);
  EXPECT_EQ(lower.Result, count + 10);
}

TEST_F(CreateMemberTest, RefusalsAppendNothing) {
  const int32_t count = ElementTable.Count;
  const int32_t capacity = ElementTable.Capacity;
  struct Case {
    const char* what;
    CreateMemberArgs args;
    int32_t result;
  };
  CreateMemberArgs post;
  post.X1 = 1, post.Y1 = 1, post.Z1 = 0, post.X2 = 1, post.Y2 = 1, post.Z2 = 0.0005f;
  post.Category = 60, post.Width = 0.12f, post.Height = 0.12f;
  post.X3 = 1.12f, post.Y3 = 1, post.X4 = 1.12f, post.Y4 = 1;
  post.X5 = 1, post.Y5 = 0.88f, post.X6 = 1, post.Y6 = 0.88f;
  post.X7 = 1.12f, post.Y7 = 0.88f, post.X8 = 1.12f, post.Y8 = 0.88f;
  CreateMemberArgs thin = Rafter();
  thin.Width = 0.00009f;
  CreateMemberArgs flat3d = Rafter();
  flat3d.Category = 150;
  flat3d.Height = 0.0009f;
  const Case cases[] = {
      {"post with equal heights", post, capacity - 3},
      {"width below 0.0001", thin, capacity - 10},
      {"3D member below 0.001", flat3d, capacity - 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CreateMemberArgs a = c.args;
    WorkLong19 = 1;
    CreateMember(a);
    EXPECT_EQ(a.Result, c.result);
    EXPECT_EQ(ElementTable.Count, count);
    EXPECT_EQ(WorkLong19, 0);
  }
  // A 3D axis shorter than 0.001: no result at all.
  CreateMemberArgs shortAxis = Rafter();
  shortAxis.Result = Create3DMode;
  OpPoint1X = OpPoint2X = 1;
  CreateMember(shortAxis);
  EXPECT_EQ(shortAxis.Result, Create3DMode);
  EXPECT_EQ(ElementTable.Count, count);
  // Without a current overlay no row of the block can be appended: refused, and the rows there
  // keep their state.
  const int32_t lastState = ElementTable.State[count];
  CurrentOverlay = 0;
  CreateMemberArgs noOverlay = Purlin();
  CreateMember(noOverlay);
  EXPECT_EQ(noOverlay.Result, capacity - 10);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(ElementTable.State[count], lastState);
}

TEST_F(CreateMemberTest, PostInVerticalMode) {
  CreateMemberArgs a;
  a.X1 = 1, a.Y1 = 1, a.Z1 = 0, a.X2 = 1, a.Y2 = 1, a.Z2 = 2.4f;
  a.Category = 60, a.CodeValue = 5, a.Width = 0.12f, a.Height = 0.14f;
  // C 0.14 towards -y of A, B the width to the right of A seen from A towards C.
  a.X3 = 0.88f, a.Y3 = 1, a.X4 = 0.88f, a.Y4 = 1;
  a.X5 = 1, a.Y5 = 0.86f, a.X6 = 1, a.Y6 = 0.86f;
  a.X7 = 0.88f, a.Y7 = 0.86f, a.X8 = 0.88f, a.Y8 = 0.86f;
  SettingsMatrix(10, 7) = 0.04f;
  SettingsMatrix(2, 7) = 1;  // length label shown
  CreateMember(a);
  const int32_t n = a.Result;
  ASSERT_LT(n, ElementTable.Capacity - 10);
  const auto& t = ElementTable;
  EXPECT_EQ(a.CodeValue, 4);
  EXPECT_NEAR(t.Z1[n - 3], 2.4, 1e-6);
  EXPECT_EQ(t.State[n - 3], 1);
  for (int k = 0; k <= 7; ++k) EXPECT_EQ(t.State[n + k], 1) << k;
  // The upright edges carry the plan direction A0 to C0 (towards -y: 90).
  for (int k : {0, 2, 4, 6}) EXPECT_NEAR(t.Angle[n + k], 90, 1e-4) << k;

  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  EXPECT_EQ(f.Status, 0);
  EXPECT_NEAR(MemberFrame.WZ, 1, 1e-6);
  EXPECT_NEAR(MemberFrame.UX, 0, 1e-6);
  EXPECT_NEAR(MemberFrame.UY, 1, 1e-6);  // U from C0 back to A0
  EXPECT_NEAR(MemberFrame.VX, 1, 1e-6);  // V = (UY, -UX): the width along -V
  EXPECT_NEAR(f.B0X, 0.88, 1e-6);
  EXPECT_NEAR(f.C0Y, 0.86, 1e-6);
}

TEST_F(CreateMemberTest, LabelSettingsColoursAndPositions) {
  struct Case {
    const char* what;
    float colour;
    int32_t expected;
  };
  const Case cases[] = {{"0.08 gives 8", 0.08f, 8},
                        {"0.16 is above 15", 0.16f, 3},
                        {"negative", -0.01f, 3},
                        {"far above", 1e30f, 3},
                        {"not a number", std::numeric_limits<float>::quiet_NaN(), 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SettingsMatrix(8, 3) = c.colour;
    SettingsMatrix(1, 3) = 1;  // distance label shown
    SettingsMatrix(3, 3) = 1;  // section label shown
    CreateMemberArgs a = Rafter();
    CreateMember(a);
    const int32_t n = a.Result;
    EXPECT_EQ(a.CodeValue, c.expected);
    EXPECT_EQ(ElementTable.SubCode[n], c.expected);
    EXPECT_EQ(ElementTable.SubCode[n - 1], c.expected);
    EXPECT_EQ(ElementTable.State[n - 1], 1);
    EXPECT_EQ(ElementTable.State[n - 2], 1);
    EXPECT_EQ(ElementTable.State[n - 3], StateDeleted);
  }
  // A member 0.7 long has its label at the centre; a longer one a seventh along.
  for (float len : {0.7f, 0.71f}) {
    SetUp();
    CreateMemberArgs a = Purlin();
    a.Category = 70;
    a.X2 = a.X3 = a.X6 = a.X7 = len;
    CreateMember(a);
    const double expect = len > 0.7f ? len / 7.0 : len / 2.0;
    EXPECT_NEAR(ElementTable.X1[a.Result - 4], expect, 1e-5) << len;
  }
}

TEST_F(CreateMemberTest, StartOffsetFarBehindTheStart) {
  // A beam whose lower corners lie 40 m before A0 along the axis.
  CreateMemberArgs a = Purlin();
  a.Category = 70;
  a.X5 = a.X8 = -40;
  CreateMember(a);
  EXPECT_EQ(ElementTable.Param[a.Result - 4], -320000);
  CreateMemberArgs b = Purlin();
  b.Category = 70;
  b.Y1 = b.Y2 = 5, b.Y3 = b.Y4 = b.Y7 = b.Y8 = 4.88f, b.Y5 = b.Y6 = 5;
  b.X5 = b.X8 = -0.25f;
  CreateMember(b);
  EXPECT_EQ(ElementTable.Param[b.Result - 4], -2500);
  EXPECT_NEAR(ElementTable.Z1[b.Result - 3], 6.25, 1e-5);
}

TEST_F(CreateMemberTest, LayerAndStoreyReplacedWhileAppending) {
  CurrentDrawingLayer = 2;
  CurrentStorey = 1;
  CreateMemberArgs a = Rafter();
  a.Layer = 5;
  a.Storey = 3;
  CreateMember(a);
  EXPECT_EQ(ElementTable.Code[a.Result], 5300);
  EXPECT_EQ(MemberCodeLayer(ElementTable.Code[a.Result]), 5);
  EXPECT_EQ(MemberCodeStorey(ElementTable.Code[a.Result]), 3);
  EXPECT_EQ(CurrentDrawingLayer, 2);
  EXPECT_EQ(CurrentStorey, 1);
}

TEST_F(CreateMemberTest, ThreeDimensionalMode) {
  // A hip rafter: one spare row more.
  const int32_t before = ElementTable.Count;
  CreateMemberArgs a = Rafter();
  a.Category = 150;
  OpPoint1X = 2, OpPoint1Y = -1, OpPoint1Z = 2.3f;
  OpPoint2X = 2, OpPoint2Y = 2, OpPoint2Z = 5.3f;
  OpArg2 = 5.3f, OpArg3 = 2.3f, OpArg4 = 2.16f, OpArg5 = 5.16f, OpArg6 = 5.16f, OpArg7 = 2.16f;
  CreateMember(a);
  const int32_t n = a.Result;
  EXPECT_EQ(ElementTable.Count - before, 18);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[n - 10], 252);
  EXPECT_EQ(t.Kind[n - 6], 271);
  EXPECT_NEAR(t.Angle[n - 6], 0, 1e-6);  // no orientation point: no roll
  EXPECT_NEAR(t.Y2[n - 6], std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(t.Z1[n - 3], 0, 1e-6);     // the body rebuild writes the length
  EXPECT_NEAR(t.Y2[n - 3], 2, 1e-6);
  EXPECT_NEAR(t.X1[n - 5], 0, 1e-6);
  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A1Y - f.A0Y, std::sqrt(0.5), 1e-5);  // one unit along the axis

  // An orientation point beside the axis rolls the section: the plane through the axis and the
  // point holds U, which is W x N for the plane's normal N.
  SetUp();
  CreateMemberArgs r = Purlin();
  r.Result = Create3DMode;
  OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = 3;
  OpPoint2X = 6, OpPoint2Y = 0, OpPoint2Z = 3;
  OpPoint3X = 3, OpPoint3Y = 1, OpPoint3Z = 4;
  CreateMember(r);
  EXPECT_EQ(ElementTable.Count, 3 + 17);  // no purlin dimension rows in 3D mode
  EXPECT_NEAR(ElementTable.Angle[r.Result - 6], -135, 1e-4);
  MemberFrameArgs g;
  g.Row = r.Result;
  GetMemberFrame(g);
  EXPECT_NEAR(MemberFrame.UY, -std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(MemberFrame.UZ, -std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(MemberFrame.VY, -std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(MemberFrame.VZ, std::sqrt(0.5), 1e-6);

  // A vertical axis with an orientation point: four outline sub-rows from row n + 5.
  SetUp();
  CreateMemberArgs v;
  v.Result = Create3DMode;
  v.Category = 70, v.Width = 0.1f, v.Height = 0.1f;
  v.X1 = 1, v.Y1 = 1, v.Z1 = 0, v.X2 = 1, v.Y2 = 1, v.Z2 = 3;
  v.X3 = 1.1f, v.Y3 = 1, v.X4 = 1.1f, v.Y4 = 1, v.X5 = 1, v.Y5 = 0.9f, v.X6 = 1, v.Y6 = 0.9f;
  v.X7 = 1.1f, v.Y7 = 0.9f, v.X8 = 1.1f, v.Y8 = 0.9f;
  OpPoint1X = 1, OpPoint1Y = 1, OpPoint1Z = 0;
  OpPoint2X = 1, OpPoint2Y = 1, OpPoint2Z = 3;
  OpPoint3X = 1, OpPoint3Y = 2, OpPoint3Z = 0;
  CreateMember(v);
  const int32_t h = v.Result;
  EXPECT_EQ(ElementTable.Count, h + 7 + 4);
  EXPECT_NEAR(ElementTable.Angle[h - 6], 0, 1e-4);  // towards +y (-90) plus 90
  int32_t r5 = ElementTable.Owner[h + 5];
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(BelongsToMember(r5, h)) << i;
    EXPECT_EQ(ElementTable.Kind[r5], h - r5);
    if (i < 3) r5 = ElementTable.Owner[r5];
  }
}

TEST_F(CreateMemberTest, ReplacingMemberTakesOverLabelVisibility) {
  SettingsMatrix(1, 3) = 1;
  CreateMemberArgs old = Rafter();
  CreateMember(old);
  ElementTable.State[old.Result - 2] = 1;   // section label shown
  ElementTable.State[old.Result - 1] = -2;  // distance label hidden but live
  SettingsMatrix(1, 3) = 0;
  CreateMemberArgs a = Rafter();
  a.Result = Create3DMode;
  OpPoint1X = 2, OpPoint1Y = -1, OpPoint1Z = 2.3f;
  OpPoint2X = 2, OpPoint2Y = 2, OpPoint2Z = 5.3f;
  OpArg8 = static_cast<float>(old.Result);
  CreateMember(a);
  EXPECT_EQ(ElementTable.State[a.Result - 2], 1);
  EXPECT_EQ(ElementTable.State[a.Result - 1], -2);
}

TEST_F(CreateMemberTest, TwoPlaneEndsBecomeRidgeRows) {
  // A beam whose end is cut by two planes: the ridge line goes into row n + 5, appended as the
  // last row of an edit step.
  CreateMemberArgs a = Purlin();
  a.Category = 70;
  WorkLong21 = 1;
  SegProjA = {5.9f, 0};
  SegDepth = 2.9f;
  SegProjB = {5.9f, -0.12f};
  SegDepth2 = 2.9f;
  CreateMember(a);
  const int32_t n = a.Result;
  EXPECT_EQ(WorkLong21, 0);
  EXPECT_NEAR(ElementTable.X1[n + 5], 5.9, 1e-6);
  EXPECT_NEAR(ElementTable.Z1[n + 5], 2.9, 1e-6);
  EXPECT_EQ(ElementTable.Code[n + 5], 201);
  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  EXPECT_EQ(WorkLong21, 1);  // the ridge does not run through C1
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_NEAR(SegDepth, 2.9, 1e-6);
}

TEST_F(CreateMemberTest, ProfileBlockWrittenOnceAndFound) {
  ProfileOutlineCount = 4;
  PolylineProfileActive = 1;
  const float pts[5][2] = {{0, 0}, {0.12f, 0.16f}, {0, 0}, {0.12f, 0}, {0.06f, 0.16f}};
  for (int k = 0; k < 5; ++k) ProfileOutline.X[k] = pts[k][0], ProfileOutline.Y[k] = pts[k][1];
  ProfileOutline.X[6] = 3.5f;
  const int32_t before = ElementTable.Count;
  CreateMemberArgs a = Purlin();
  a.Category = 70;
  CreateMember(a);
  // Name row, head with three points, one more point row; then the member and its two end cuts.
  const int32_t head = before + 2;
  EXPECT_EQ(ProfileBlockHead, head);
  EXPECT_EQ(ElementTable.Kind[head], 284);
  EXPECT_EQ(ElementTable.Angle[head], 4);
  EXPECT_EQ(ElementTable.Owner[head], 350);
  EXPECT_EQ(ElementTable.Param[head], 3);
  EXPECT_EQ(ElementTable.Kind[head + 1], 285);
  EXPECT_EQ(ElementTable.Param[head + 1], 1);
  const int32_t n = a.Result;
  EXPECT_EQ(n, head + 1 + 10);
  EXPECT_EQ(ElementTable.Ref[n - 9], head);
  EXPECT_EQ(ElementTable.Kind[n - 6], 271);
  int32_t tail = 0;
  CollectMemberParts(n, 10, 0, tail);
  EXPECT_EQ(PartListCount, 2);

  // A later member reuses the block; after a reset of the head the search finds it again.
  CreateMemberArgs b = Purlin();
  b.Category = 70;
  b.Y1 = b.Y2 = b.Y5 = b.Y6 = 3, b.Y3 = b.Y4 = b.Y7 = b.Y8 = 2.88f;
  const int32_t count = ElementTable.Count;
  ProfileBlockHead = 0;
  CreateMember(b);
  EXPECT_EQ(ProfileBlockHead, head);
  EXPECT_EQ(b.Result, count + 10);
}

TEST_F(CreateMemberTest, ProfiledPostGetsAnUprightAxisRow) {
  ProfileOutlineCount = 3;
  PolylineProfileActive = 1;
  const float pts[4][2] = {{0, 0}, {0.12f, 0.14f}, {0, 0}, {0.12f, 0}};
  for (int k = 0; k < 4; ++k) ProfileOutline.X[k] = pts[k][0], ProfileOutline.Y[k] = pts[k][1];
  CreateMemberArgs a;
  a.X1 = 1, a.Y1 = 1, a.Z1 = 0, a.X2 = 1, a.Y2 = 1, a.Z2 = 2.4f;
  a.Category = 60, a.Width = 0.12f, a.Height = 0.14f;
  a.X3 = a.X4 = 0.88f, a.Y3 = a.Y4 = 1;
  a.X5 = a.X6 = 1, a.Y5 = a.Y6 = 0.86f;
  a.X7 = a.X8 = 0.88f, a.Y7 = a.Y8 = 0.86f;
  CreateMember(a);
  const int32_t n = a.Result;
  ASSERT_LT(n, ElementTable.Capacity - 10);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[n - 6], 271);
  // The body rebuild leaves the axis row spanning the body: 2.4 upward from the foot.
  EXPECT_NEAR(t.Z2[n - 6], 2.4, 1e-5);
  EXPECT_NEAR(t.Angle[n - 6], 180, 1e-4);  // towards B0, at -x
  // Four outline sub-rows from row n + 5, the start and end faces as cut rows, then the six faces
  // of the rebuilt body, two rows each.
  EXPECT_EQ(t.Count, n + 7 + 4 + 2 + 12);
  int32_t tail = 0;
  CollectMemberParts(n, 10, 0, tail);
  ASSERT_EQ(PartListCount, 2);
  EXPECT_NEAR(t.X1[t.Mark[1]], 0, 1e-5);    // the start face at the foot
  EXPECT_NEAR(t.X1[t.Mark[2]], 2.4, 1e-5);  // the end face at the top
  EXPECT_GT(t.X2[t.Mark[2]], 0);
  EXPECT_LT(t.X2[t.Mark[1]], 0);
}

}  // namespace
}  // namespace vovida
