// The member converter: a member's chain of processing records turned into machine rows. A level
// beam along x (top reference edge from (0, 0, 3), width 0.1 towards -y, height 0.2) carries one
// record per case; the rows are checked against values worked out by hand in the beam's own terms
// (along = x, across = depth below the top, up = -y across the width).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/member_processing_ops.h"
#include "geometry/vector3.h"
#include "machines/machine_processing_build.h"
#include "machines/member_converter.h"
#include "machines/member_extras.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

struct Proc {
  int32_t code = 0;
  Vector3 P, a{1, 0, 0}, b{0, -1, 0};
  double o1 = 0, o2 = 0, o3 = 0;
  double p2[6] = {0, 0, 0, 0, 0, 0};  // X1, Y1, Z1, X2, Y2, Z2 of row p - 2
  double t = 0;                       // Angle of row p - 1
  int32_t param = 0;                  // Param of row p
  // Further values: {row offset below p, column name} -> value.
  std::map<std::pair<int, std::string>, double> extra;
};

class MemberConverterTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
    SettingsMatrix(5, 26) = 7;
    test::MemberSpec s;
    s.x1 = 0, s.y1 = 0, s.z1 = 3, s.x2 = 4, s.y2 = 0, s.z2 = 3;
    beam_ = test::BuildMember(s);
  }

  // Appends the record's nine rows (p - 8 to p) and chains it to the beam after `after` (0: first).
  int32_t Add(const Proc& x, int32_t after = 0, int32_t owner = 0) {
    auto& t = ElementTable;
    const int32_t base = t.Count;
    t.Count += 9;
    const int32_t p = base + 9;
    for (int32_t r = base + 1; r <= p; ++r) {
      t.Kind[r] = 276, t.State[r] = 1, t.Owner[r] = owner ? owner : beam_, t.Param[r] = 0, t.Ref[r] = 0;
      t.X1[r] = t.Y1[r] = t.Z1[r] = t.X2[r] = t.Y2[r] = t.Z2[r] = t.Angle[r] = 0, t.SubCode[r] = 0;
    }
    t.Kind[p] = 275;
    t.X1[p] = static_cast<float>(x.P.x), t.Y1[p] = static_cast<float>(-x.P.y), t.Z1[p] = static_cast<float>(x.P.z);
    t.X2[p] = static_cast<float>(x.a.x), t.Y2[p] = static_cast<float>(x.a.y), t.Z2[p] = static_cast<float>(x.a.z);
    t.Param[p] = x.param;
    t.X1[p - 1] = static_cast<float>(x.b.x), t.Y1[p - 1] = static_cast<float>(x.b.y), t.Z1[p - 1] = static_cast<float>(x.b.z);
    t.X2[p - 1] = static_cast<float>(x.o1), t.Y2[p - 1] = static_cast<float>(x.o2), t.Z2[p - 1] = static_cast<float>(x.o3);
    t.Param[p - 1] = x.code;
    t.Angle[p - 1] = static_cast<float>(x.t);
    float* cols[6] = {&t.X1[p - 2], &t.Y1[p - 2], &t.Z1[p - 2], &t.X2[p - 2], &t.Y2[p - 2], &t.Z2[p - 2]};
    for (int i = 0; i < 6; ++i) *cols[i] = static_cast<float>(x.p2[i]);
    for (const auto& [key, v] : x.extra) {
      const int32_t r = p - key.first;
      const std::string& c = key.second;
      if (c == "X1") t.X1[r] = static_cast<float>(v);
      if (c == "Y1") t.Y1[r] = static_cast<float>(v);
      if (c == "Z1") t.Z1[r] = static_cast<float>(v);
      if (c == "X2") t.X2[r] = static_cast<float>(v);
      if (c == "Y2") t.Y2[r] = static_cast<float>(v);
      if (c == "Z2") t.Z2[r] = static_cast<float>(v);
      if (c == "Angle") t.Angle[r] = static_cast<float>(v);
      if (c == "Owner") t.Owner[r] = static_cast<int32_t>(v);
      if (c == "SubCode") t.SubCode[r] = static_cast<int32_t>(v);
    }
    if (after == 0) t.Owner[beam_ + 6] = p;
    else t.Ref[after] = p;
    t.Ref[p] = beam_;
    return p;
  }

  // The part's head row and its two end-cut entries, then the converter.
  void Convert() {
    auto& L = MachineProcessingList;
    NextMachineListRow();
    L.Kind[1] = -801, L.P3[1] = 0.2f, L.P5[1] = 0.1f, L.P10[1] = 0, L.P11[1] = 4;
    for (int end = 0; end < 2; ++end) {
      NextMachineListRow();
      const int32_t r = MachineProcessingCount;
      L.Kind[r] = 16001, L.P1[r] = 1, L.P2[r] = static_cast<float>(end), L.P4[r] = 0.09f;
      L.P5[r] = end == 0 ? 0.0f : 4.0f, L.State[r] = 1;
    }
    OpCode = 1, OpArg1 = static_cast<float>(beam_), OpArg2 = 16001, OpArg3 = 1;
    ConvertMemberToMachinePart();
  }

  // The rows the converter appended (after the head row and the two end cuts).
  static std::vector<int32_t> Added() {
    std::vector<int32_t> rows;
    for (int32_t r = 4; r <= MachineProcessingCount; ++r) rows.push_back(r);
    return rows;
  }

  int32_t beam_ = 0;
};

// One column expectation of a row.
struct Col {
  const char* name;
  double value;
};
double Column(int32_t r, const std::string& name) {
  const auto& L = MachineProcessingList;
  if (name == "P1") return L.P1[r];
  if (name == "P2") return L.P2[r];
  if (name == "P3") return L.P3[r];
  if (name == "P4") return L.P4[r];
  if (name == "P5") return L.P5[r];
  if (name == "P6") return L.P6[r];
  if (name == "P7") return L.P7[r];
  if (name == "P8") return L.P8[r];
  if (name == "P9") return L.P9[r];
  if (name == "P10") return L.P10[r];
  if (name == "P11") return L.P11[r];
  if (name == "Side") return L.Side[r];
  if (name == "State") return L.State[r];
  if (name == "Kind") return L.Kind[r];
  ADD_FAILURE() << "no column " << name;
  return 0;
}

TEST_F(MemberConverterTest, RowsPerProcessingCode) {
  struct Case {
    const char* name;
    int type;
    Proc proc;
    std::vector<Col> row;  // empty: no row
  };
  // Directions: a = W, b = -V gives c = b x a = U (face 3, the top); a = W, b = U gives c = V (face
  // 1); c = -W (b = V x ... ) is an end face.
  Proc drill;
  drill.code = 1, drill.P = {1.5, -0.05, 3}, drill.p2[0] = 0.012, drill.p2[2] = 0.2;
  Proc drillEnd = drill;
  drillEnd.a = {0, 1, 0}, drillEnd.b = {0, 0, 1};  // c = b x a = (-1, 0, 0): the start face
  Proc mortise;
  mortise.code = 13, mortise.P = {2, 0, 3}, mortise.a = {0, 0, 1}, mortise.b = {1, 0, 0};
  mortise.p2[0] = 0.06, mortise.p2[1] = 0.1, mortise.p2[2] = 0.04;
  Proc narrow = mortise;
  narrow.p2[0] = 0.02, narrow.p2[2] = 0.08;
  Proc thin = mortise;
  thin.p2[1] = 0.0008;
  Proc square;
  square.code = 99, square.P = {3.8, 0, 3}, square.t = 10;
  Proc angled;
  angled.code = 36, angled.P = {3.5, 0, 3};
  angled.extra = {{{3, "X1"}, 0.3}, {{3, "Y1"}, 0.2}, {{3, "Z1"}, 0.1}, {{3, "X2"}, 0}};
  Proc pocket;
  pocket.code = 15, pocket.P = {1, 0, 3}, pocket.p2[2] = 0.03;
  pocket.extra = {{{3, "Y2"}, 0.3}, {{3, "Z2"}, 0.06}, {{3, "Z1"}, 0.3}};
  Proc turned = pocket;
  turned.extra[{0, "SubCode"}] = 2000;  // turned by 0.2
  Proc marking;
  marking.code = 32, marking.P = {2.5, 0, 3};
  Proc notch;
  notch.code = 35, notch.P = {2.5, 0, 3};
  notch.extra = {{{3, "Z1"}, 0.05}, {{3, "X2"}, 0.03}};
  Proc slot;
  slot.code = 42, slot.P = {1, 0, 3};
  slot.extra = {{{3, "X1"}, 0.02}, {{3, "Z1"}, 0.04}, {{3, "Angle"}, 0.5}, {{3, "Z2"}, 0.01}, {{3, "Owner"}, 300}};
  Proc heights;
  heights.code = 34, heights.P = {1.2, 0, 3}, heights.p2[2] = 0.07;
  heights.extra = {{{3, "Z1"}, 0.05}, {{3, "Y2"}, 0.08}, {{0, "SubCode"}, 2}};
  Proc lap;
  lap.code = 37, lap.P = {1.5, -0.02, 2.95}, lap.a = {1, 0, 0}, lap.b = {0, 0, 1}, lap.t = 1;
  lap.p2[0] = 0.1, lap.p2[1] = 0.03, lap.p2[2] = 0.05;
  Proc flat = lap;
  flat.p2[1] = 0.0008;
  Proc sloped;
  sloped.code = 30, sloped.P = {2.2, 0, 3}, sloped.p2[2] = 0.05;
  sloped.extra = {{{3, "Z1"}, 0.02}, {{3, "Y2"}, 0.05}, {{3, "Z2"}, 0.1}};
  Proc notch29;
  notch29.code = 29, notch29.P = {1, 0, 3}, notch29.a = {1, 0, 0}, notch29.b = {0, 0, -1};  // c = -V: face 2
  notch29.extra = {{{3, "Y2"}, 0.1}, {{3, "Z2"}, 0.03}, {{3, "Angle"}, 0.3}, {{3, "Owner"}, 500}};
  const Case cases[] = {
      {"notch with a sloped bottom from B (0.1, 0.03) to A (0.3, 0.05)", 7, notch29,
       {{"P1", 73}, {"P5", 1.1}, {"P8", 0.2009975}, {"P9", 0.17}, {"P4", -5.7105931}, {"P10", 90}, {"Side", 2}}},
      // Code 30 takes its face from b (-V: face 2); its slope across the width f.
      {"housing with a sloped bottom", 7, sloped,
       {{"P1", 74}, {"P5", 2.2}, {"P3", 0.02}, {"P4", 0.05}, {"P6", 0}, {"P8", 16.699244}, {"P7", 3}, {"Side", 0}}},
      {"slot along the member", 7, slot,
       {{"P1", 38}, {"P5", 1}, {"P6", 0}, {"P3", 0.03}, {"P4", 0.02}, {"P9", 0.5003999}, {"P8", -2.290610},
        {"P7", 2}}},
      {"between two heights", 7, heights,
       {{"P1", 913}, {"P5", 1.2}, {"P3", 0}, {"P4", 0.05}, {"P6", 0.08}, {"P8", -16.699244}, {"P10", 0.07},
        {"P7", 0}, {"Side", 2}}},
      {"rectangular lap", 1, lap,
       {{"P1", 308}, {"P5", 1.5}, {"P3", 0.05}, {"P4", 0.02}, {"P6", 0.05}, {"P10", 0.1}, {"Side", 1}, {"P8", 0}}},
      {"rectangular lap without depth", 1, flat, {}},
      {"rectangular lap, machine type 7: left to the component, which cannot compute it", 7, lap, {}},
      {"pocket along the axes", 1, pocket,
       {{"P1", 305}, {"P5", 1}, {"P8", 0.3}, {"P9", 0.03}, {"P3", 0}, {"P6", 0.06}, {"Side", 3}, {"P10", 0}}},
      {"turned pocket", 1, turned,
       {{"P1", 306}, {"P5", 1}, {"P3", 0}, {"P9", 0.03}, {"P8", 0.06}, {"P6", 0.3}, {"P4", -90}, {"P10", 0.2},
        {"Side", 3}}},
      {"marking", 7, marking, {{"P1", 6}, {"P2", 2}, {"P5", 2.5}, {"P10", 1}}},
      {"notch", 7, notch, {{"P1", 2}, {"P2", 9}, {"P5", 2.45}, {"P3", 0.03}, {"P4", 0.0309638}, {"P7", 3}}},
      {"drilling from the top", 7, drill,
       {{"P1", 4}, {"P2", 2}, {"P5", 1.5}, {"P8", 0.05}, {"P3", 0.2}, {"P4", 0.012}, {"P10", 0.2}, {"Side", 3},
        {"Kind", 16001}, {"State", 1}}},
      {"drilling from the top, machine type 2", 2, drill, {{"P1", 4}, {"P2", 1}, {"Side", 3}, {"P7", 3}}},
      {"drilling into the start face", 7, drillEnd, {{"P1", 41}, {"P5", 1.5}, {"P8", 0}, {"P9", 0.05}, {"Side", 0}}},
      {"drilling into the start face, machine type 3", 3, drillEnd, {}},
      {"mortise", 7, mortise,
       {{"P1", 5}, {"P2", 2}, {"P5", 2}, {"P3", 0.08}, {"P8", 0.1}, {"P6", 0.06}, {"P4", 0.04}, {"State", 1}}},
      {"narrow mortise through the width: sawn", 7, narrow,
       {{"P1", 71}, {"P2", 1}, {"P5", 2.05}, {"P3", 0.02}, {"P4", 0.09}, {"Side", 3}, {"P6", 0.1}, {"State", 0}}},
      {"narrow mortise through the width, machine type 2", 2, narrow, {{"P1", 7}, {"P2", 1}, {"Side", 0}}},
      {"mortise of no width", 7, thin, {}},
      {"square cut at the far end", 7, square, {{"P1", 1}, {"P2", 1}, {"P5", 3.8}, {"P4", 0.09}, {"P3", 0}}},
      {"angled end cut", 7, angled,
       {{"P1", 1}, {"P2", 501}, {"P5", 3.6}, {"P3", 0.2}, {"P8", 45}, {"P9", 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    SettingsMatrix(5, 26) = k.type;
    Add(k.proc);
    Convert();
    const std::vector<int32_t> rows = Added();
    if (k.row.empty()) {
      EXPECT_TRUE(rows.empty());
      continue;
    }
    ASSERT_EQ(rows.size(), 1u);
    for (const Col& c : k.row) EXPECT_NEAR(Column(rows[0], c.name), c.value, 1e-4) << c.name;
  }
}

// A tenon at the start end replaces the start's end cut; its direction tells the end-cut test
// which entry it is.
TEST_F(MemberConverterTest, TenonAtTheStartDropsTheStartCut) {
  SettingsMatrix(5, 26) = 1;
  Proc tenon;
  tenon.code = 25, tenon.P = {0, -0.05, 3}, tenon.a = {1, 0, 0}, tenon.b = {0, 0, 1};  // face by b: U = 3
  tenon.p2[0] = 0.05, tenon.p2[1] = 0.04, tenon.p2[2] = 0.03;
  Add(tenon);
  Convert();
  const auto& L = MachineProcessingList;
  ASSERT_EQ(MachineProcessingCount, 4);
  EXPECT_EQ(L.P1[4], 16);
  EXPECT_EQ(L.P2[4], 12);
  EXPECT_EQ(L.Side[4], 3);
  EXPECT_EQ(L.P7[4], 3);
  EXPECT_NEAR(L.P3[4], 0.015, 1e-6);
  EXPECT_NEAR(L.P10[4], 90, 1e-4);
  EXPECT_NEAR(L.P11[4], 0.05 - 0.015, 1e-5) << "the tenon's middle across the width";
  EXPECT_NEAR(L.P9[4], 0.04 + 0.2 * 10000, 1e-2);
  EXPECT_EQ(L.State[2], -3) << "the start's end cut is dropped";
  EXPECT_EQ(L.State[3], 1);
}

// The walk: records that are deleted, belong to another member, or carry codes the converter does
// not convert are passed over; every live record is checked for its counterpart first.
TEST_F(MemberConverterTest, WalkOverTheProcessingChain) {
  Proc a;
  a.code = 99, a.P = {0.2, 0, 3};
  Proc skip98 = a;
  skip98.code = 98;
  Proc high = a;
  high.code = 120;
  const int32_t p1 = Add(a);
  const int32_t p2 = Add(skip98, p1);
  const int32_t p3 = Add(high, p2);
  const int32_t p4 = Add(a, p3);
  ElementTable.State[p4] = -3;  // deleted
  test::MemberSpec other;
  other.y1 = other.y2 = 2;
  const int32_t o = test::BuildMember(other);
  const int32_t p5 = Add(a, p4, o);  // another member's record
  Proc last = a;
  last.P = {3.9, 0, 3}, last.t = 10;
  Add(last, p5);
  Convert();
  const auto& L = MachineProcessingList;
  ASSERT_EQ(MachineProcessingCount, 5);
  EXPECT_NEAR(L.P5[4], 0.2, 1e-6);
  EXPECT_NEAR(L.P5[5], 3.9, 1e-6);
  EXPECT_EQ(L.P2[5], 1);
  // The counterpart check ran for the two converted records only.
  ASSERT_EQ(MemberProcessingOpsCalls.size(), 2u);
  EXPECT_EQ(MemberProcessingOpsCalls[0].Op, 25);
  EXPECT_EQ(MemberProcessingOpsCalls[0].Row, p1);
  // A transfer that writes no file converts only code 15.
  ResetProgramState();
  SetUp();
  PlanMode = 101;
  Add(a);
  Convert();
  EXPECT_EQ(MachineProcessingCount, 3);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Dovetail tenons at either end (the end's cut is dropped: the tenon forms the end) and a
// dovetail mortise of no height, which is left out with a message.
TEST_F(MemberConverterTest, DovetailTenonsAndAMortiseWithoutHeight) {
  struct Case {
    const char* name;
    double x, t;
    float p2;
    int32_t droppedEnd;  // the end-cut entry that is dropped (row 2 the start, 3 the far end)
  };
  const Case cases[] = {{"at the start", 0, 0, 1, 2}, {"at the far end", 4, 10, 2, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    Proc tenon;
    // a = U (face 3), b = V, so c = b x a = W runs along the member.
    tenon.code = 2, tenon.P = {k.x, -0.05, 2.9}, tenon.a = {0, 0, 1}, tenon.b = {0, 1, 0}, tenon.t = k.t;
    tenon.p2[1] = 0.06, tenon.p2[2] = 0.015;
    tenon.extra = {{{3, "Y2"}, 0.02}, {{3, "Z1"}, 0.03}};
    Add(tenon);
    Convert();
    const auto& L = MachineProcessingList;
    ASSERT_EQ(MachineProcessingCount, 4);
    EXPECT_EQ(L.P1[4], 15);
    EXPECT_EQ(L.P2[4], k.p2);
    EXPECT_NEAR(L.P5[4], k.x, 1e-6);
    EXPECT_NEAR(L.P8[4], 2 * std::atan(0.01 / 0.06) * 180 / M_PI, 1e-4) << "the flank angle";
    EXPECT_NEAR(L.P4[4], 0.04, 1e-6);
    EXPECT_NEAR(L.P6[4], 0.06, 1e-6);
    EXPECT_NEAR(L.P3[4], 0.1, 1e-6) << "the depth of R below the top";
    EXPECT_NEAR(L.P11[4], 0.015, 1e-6);
    EXPECT_EQ(L.P7[4], 3);
    EXPECT_EQ(L.State[k.droppedEnd], -3);
    EXPECT_EQ(L.State[5 - k.droppedEnd], 1);
  }
  ResetProgramState();
  SetUp();
  Proc mortise;
  mortise.code = 3, mortise.P = {2, 0, 3};
  Add(mortise);
  platform::headless::ExpectMsgBox(1, "Schwalbenschwanz hat die Höhe 0");
  Convert();
  EXPECT_EQ(MachineProcessingCount, 3);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// A tenon along the member at its start: its row with the offset packed with the tenon's width
// (whole tenths of a millimetre plus the width); the start cut is dropped because the tenon forms
// the end. A short tenon over the whole section is no tenon: the end cut moves out by its length.
// A machine that does not cut tenons keeps the row and moves the end cut out too.
TEST_F(MemberConverterTest, TenonsAlongTheMember) {
  struct Case {
    const char* name;
    int type;
    double len, T, B;
    bool row;
    float startState, startAt;
  };
  const Case cases[] = {
      {"tenon", 7, 0.05, 0.04, 0.06, true, -3, 0},
      {"short, over the whole section", 7, 0.03, 0.1, 0.2, false, 1, -0.03f},
      {"not cut by the machine", 5, 0.05, 0.04, 0.06, true, 1, -0.05f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    SettingsMatrix(5, 26) = k.type;
    Proc tenon;
    // a = W along the member, b = V, c = b x a = -U.
    tenon.code = 12, tenon.P = {0, 0, 3}, tenon.a = {1, 0, 0}, tenon.b = {0, 1, 0};
    tenon.o2 = 0.03, tenon.o3 = 0.07;
    tenon.p2[0] = k.len, tenon.p2[1] = k.T, tenon.p2[2] = k.B;
    Add(tenon);
    Convert();
    const auto& L = MachineProcessingList;
    if (k.row) {
      ASSERT_EQ(MachineProcessingCount, 4);
      EXPECT_EQ(L.P1[4], 16);
      EXPECT_EQ(L.P2[4], 4);
      EXPECT_NEAR(L.P5[4], 0, 1e-6);
      EXPECT_NEAR(L.P8[4], k.len, 1e-6);
      EXPECT_NEAR(L.P3[4], 0.07, 1e-6);
      EXPECT_NEAR(L.P6[4], k.B, 1e-6);
      EXPECT_NEAR(L.P4[4], 90, 1e-6);
      EXPECT_NEAR(L.P9[4], 300.04, 1e-4);
    } else {
      EXPECT_EQ(MachineProcessingCount, 3);
    }
    EXPECT_EQ(L.State[2], k.startState);
    EXPECT_NEAR(L.P5[2], k.startAt, 1e-6);
  }
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// "Add StartEndCut90(ja:1)": square cuts 5 mm outside each end that the part does not cut square
// already.
TEST_F(MemberConverterTest, SquareEndCutsAddedWhereMissing) {
  auto& L = MachineProcessingList;
  NextMachineListRow();
  L.Kind[1] = -801, L.P10[1] = 0.5f, L.P11[1] = 3;
  NextMachineListRow();  // the start already cut square
  L.P1[2] = 1, L.P2[2] = 0, L.P4[2] = 0.09f, L.P6[2] = 0, L.State[2] = 1;
  NextMachineListRow();  // the far end cut at a slant
  L.P1[3] = 1, L.P2[3] = 1, L.P4[3] = 0.06f, L.State[3] = 1;
  OpArg9 = 11, OpArg1 = 17001, OpArg2 = 0.5f, OpArg3 = 3.5f, OpArg4 = 1;
  BuildMachineProcessingList();
  ASSERT_EQ(MachineProcessingCount, 4);
  EXPECT_EQ(L.P1[4], 1);
  EXPECT_EQ(L.P2[4], 1);
  EXPECT_NEAR(L.P5[4], 3.505, 1e-6);
  EXPECT_NEAR(L.P4[4], 0.09, 1e-6);
  EXPECT_EQ(L.Kind[4], 17001);
  EXPECT_EQ(WorkLong25, 1);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Machine type 5 cuts tenons of the variants 5 and 7 only at one end: a part whose tenons are all
// of those variants and whose ends are cut square is turned end for end; a part with another tenon
// or an end cut at a slant stays as it is.
TEST_F(MemberConverterTest, TenonTurnForMachinesThatCutTenonsAtOneEnd) {
  struct Case {
    const char* name;
    float otherVariant, endAngle;
    bool turned;
  };
  const Case cases[] = {{"variant 5 only, square ends", 5, 0.09f, true},
                        {"also a variant-4 tenon", 4, 0.09f, false},
                        {"an end cut at a slant", 5, 0.06f, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    auto& L = MachineProcessingList;
    NextMachineListRow();
    L.Kind[1] = -801, L.P11[1] = 4;
    auto row = [&](float p1, float p2, float p4, float p5) {
      NextMachineListRow();
      const int32_t r = MachineProcessingCount;
      L.P1[r] = p1, L.P2[r] = p2, L.P4[r] = p4, L.P5[r] = p5, L.State[r] = 1;
    };
    row(1, 0, 0.09f, 0);
    row(1, 1, k.endAngle, 4);
    row(16, 5, 90, 0.2f);
    row(16, k.otherVariant, 90, 3.0f);
    WorkLong25 = 1;
    OpCode = 1;
    ConvertMemberExtras();
    EXPECT_EQ(OpCode == 2, k.turned);
    if (k.turned) EXPECT_NEAR(L.P5[4], 3.8, 1e-5) << "the tenon at 0.2 lies 0.2 from the other end";
    else EXPECT_NEAR(L.P5[4], 0.2, 1e-6);
  }
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// A saw cut (one packed record of kind 267): 0.3 long, 0.04 deep, at height 3 from (1, -0.05) along
// +x, its start 0.02 further along at the bottom. Its four corners in the beam's side view run from
// 1.0 to 1.32; the row sits in the middle of the far end, 1.31, with the 0.02 between the far
// corners. A record whose flags hold neither 2 nor 1 is no cut.
TEST_F(MemberConverterTest, SawCut) {
  for (int fl : {2, 0}) {
    SCOPED_TRACE(fl);
    ResetProgramState();
    SetUp();
    auto& t = ElementTable;
    const int32_t p = ++t.Count;
    t.Kind[p] = 267, t.State[p] = 1, t.Owner[p] = beam_, t.Ref[p] = beam_;
    t.X1[p] = 1, t.Y1[p] = 0.05f, t.X2[p] = 3, t.Y2[p] = 0.04f, t.Z1[p] = 0.3f, t.Z2[p] = 200;
    t.Angle[p] = static_cast<float>(1000 * fl);
    t.Owner[beam_ + 6] = p;
    Convert();
    const auto& L = MachineProcessingList;
    if (fl == 0) {
      EXPECT_EQ(MachineProcessingCount, 3);
      continue;
    }
    ASSERT_EQ(MachineProcessingCount, 4);
    EXPECT_EQ(L.P1[4], 7);
    EXPECT_NEAR(L.P5[4], 1.31, 1e-5);
    EXPECT_NEAR(L.P3[4], 0.02, 1e-5);
    EXPECT_NEAR(L.P4[4], 0, 1e-6);
    EXPECT_NEAR(L.P6[4], 0.02, 1e-6);
    EXPECT_EQ(L.P8[4], 2);
    EXPECT_EQ(L.P9[4], 1) << "cut from one side only";
  }
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Two through pockets six rows apart, the first starting a group (units digit 5), the second
// following it (6): the joint pair of a log house, one row from the first block (its middle 1.3,
// the 0.4 between the pockets' outer faces, the first pocket's 0.1, the depth) and none from the
// second.
TEST_F(MemberConverterTest, PocketPairOfALogHouse) {
  Proc first;
  first.code = 15, first.P = {1, 0, 3}, first.t = 5, first.p2[2] = 0.05;
  first.extra = {{{3, "Y2"}, 0.1}, {{3, "Z2"}, 0.2}};
  const int32_t p = Add(first);
  auto& t = ElementTable;
  t.Count = p + 6;
  for (int32_t r = p + 1; r <= p + 6; ++r) {
    t.Kind[r] = 276, t.State[r] = 1, t.Owner[r] = beam_, t.Param[r] = 0, t.Ref[r] = 0, t.SubCode[r] = 0;
    t.X1[r] = t.Y1[r] = t.Z1[r] = t.X2[r] = t.Y2[r] = t.Z2[r] = t.Angle[r] = 0;
  }
  const int32_t q = p + 6;
  t.Kind[q] = 275, t.X1[q] = 1.5f, t.Y1[q] = 0, t.Z1[q] = 3, t.X2[q] = 1;
  t.Y1[q - 1] = -1, t.Param[q - 1] = 15, t.Angle[q - 1] = 6;
  t.Y2[q - 3] = 0.1f, t.Z2[q - 3] = 0.2f;
  t.Ref[p] = q, t.Ref[q] = beam_;
  Convert();
  const auto& L = MachineProcessingList;
  ASSERT_EQ(MachineProcessingCount, 4);
  EXPECT_EQ(L.P1[4], 1600);
  EXPECT_NEAR(L.P5[4], 1.3, 1e-5);
  EXPECT_NEAR(L.P3[4], 0.4, 1e-5);
  EXPECT_NEAR(L.P8[4], 0.1, 1e-5);
  EXPECT_NEAR(L.P9[4], 0.05, 1e-6);
}

}  // namespace
}  // namespace vovida
