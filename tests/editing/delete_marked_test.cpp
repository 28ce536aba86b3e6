// Deleting marked records: member blocks with their side chains, outer wall lines with their
// question, skipped entries; every deletion is one undo step restored bit for bit.
#include "editing/delete_marked.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "geometry/processing_between_members.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/selection.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using RowBits = std::array<uint32_t, 15>;
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
RowBits RowOf(int32_t n) {
  const auto& t = ElementTable;
  return {Bits(t.X1[n]), Bits(t.Y1[n]), Bits(t.Z1[n]), Bits(t.X2[n]), Bits(t.Y2[n]), Bits(t.Z2[n]),
          Bits(t.Angle[n]), static_cast<uint32_t>(t.Kind[n]), static_cast<uint32_t>(t.Param[n]),
          static_cast<uint32_t>(t.Owner[n]), static_cast<uint32_t>(t.SubCode[n]), static_cast<uint32_t>(t.Link[n]),
          static_cast<uint32_t>(t.Code[n]), static_cast<uint32_t>(t.State[n]), static_cast<uint32_t>(t.Ref[n])};
}
std::vector<RowBits> Rows() {
  std::vector<RowBits> rows;
  for (int32_t n = 1; n <= ElementTable.Count; ++n) rows.push_back(RowOf(n));
  return rows;
}

using namespace ElementKind;

class DeleteMarkedTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  static void Redo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999); }
  int32_t Add(int32_t kind, float x1 = 0, float y1 = 0, int32_t owner = 0, int32_t state = 1) {
    const int32_t n = ++t.Count;
    t.Kind[n] = kind;
    t.X1[n] = x1;
    t.Y1[n] = y1;
    t.X2[n] = x1 + 1;
    t.Owner[n] = owner;
    t.State[n] = state;
    return n;
  }
  // A member head with its seven edge rows; returns the head.
  int32_t Member(int32_t kind = Rafter) {
    const int32_t h = Add(kind, 1, 1);
    for (int32_t k = 1; k <= 7; ++k) Add(-k, 1, 1);
    return h;
  }
  static void Mark(std::vector<std::array<int32_t, 3>> entries) {
    RecordList.Count = 0;
    for (const auto& e : entries) {
      NextRecordListSlot();
      RecordList.C[RecordList.Count] = e[0];
      RecordList.A[RecordList.Count] = e[1];
      RecordList.B[RecordList.Count] = e[2];
    }
  }
  bool Deleted(int32_t n) const { return t.State[n] == StateDeleted; }
};

TEST_F(DeleteMarkedTest, MemberGoesWithItsChainsAndIsUndoneBitForBit) {
  const int32_t h = Member();
  const int32_t other = Member();
  // Outline chain 3: two rows that belong to h, then a row that does not (the chain ends there).
  const int32_t o1 = Add(0);
  t.Kind[o1] = h - o1;
  const int32_t o2 = Add(0);
  t.Kind[o2] = h - o2;
  t.Owner[o1] = o2;
  t.Owner[o2] = other + 1;
  t.Owner[h + 5] = o1;
  // Processing chain: a 258/262 pair at one point, ending where Ref leads back to the head.
  const int32_t p = Add(258, 2, 2);
  const int32_t partner = Add(262, 2, 2);
  t.Ref[p] = h;
  t.Owner[h + 6] = p;
  Checkpoint();
  const auto before = Rows();

  Mark({{h, h, h + 7}});
  DeleteMarkedElements();
  Checkpoint();
  const auto after = Rows();
  for (int32_t n : {h, h + 3, h + 7, o1, o2, p, partner}) EXPECT_TRUE(Deleted(n)) << n;
  for (int32_t n = other; n <= other + 7; ++n) EXPECT_FALSE(Deleted(n)) << n;
  EXPECT_EQ(t.Owner[o1], 0);
  EXPECT_EQ(RecordList.Count, 1);  // the list is left as it was
  EXPECT_EQ(RecordList.C[1], h);

  Undo();
  EXPECT_EQ(Rows(), before);
  Redo();
  EXPECT_EQ(Rows(), after);
}

TEST_F(DeleteMarkedTest, OuterWallLinesAreAskedForOnce) {
  struct Case {
    int answer;
    bool heldByMark;
    bool firstGoes, secondGoes, warned;
  };
  const Case cases[] = {
      {platform::MbResultNo, false, false, false, false},
      {platform::MbResultYes, false, true, true, false},
      {platform::MbResultYes, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer * 10 + c.heldByMark);
    const int32_t a = Add(2);
    const int32_t b = Add(2);
    if (c.heldByMark) {
      const int32_t mark = Add(ProfileMark);
      t.Z2[mark] = static_cast<float>(a);
      t.Owner[a] = mark;
    }
    Checkpoint();
    const auto before = Rows();
    if (c.warned) platform::headless::ExpectMsgBox(platform::MbResultOk);
    platform::headless::ExpectMsgBox(c.answer);
    Mark({{a, a, a}, {b, b, b}});
    DeleteMarkedElements();
    Checkpoint();
    EXPECT_EQ(Deleted(a), c.firstGoes);
    EXPECT_EQ(Deleted(b), c.secondGoes);
    if (c.firstGoes || c.secondGoes) Undo();  // a refused deletion makes no step
    EXPECT_EQ(Rows(), before);
  }
}

TEST_F(DeleteMarkedTest, HiddenAndSelectedEntriesAndBadRowsAreLeftAlone) {
  const int32_t hidden = Add(PlanLine, 0, 0, 0, 0);
  const int32_t selected = Add(PlanLine, 0, 0, 0, 2);
  const int32_t live = Add(PlanLine);
  Checkpoint();
  Mark({{hidden, hidden, hidden}, {selected, selected, selected}, {0, 1, 5}, {-4, 1, 5},
        {t.Capacity + 5, 1, 5}, {live, live, live}});
  DeleteMarkedElements();
  EXPECT_EQ(t.State[hidden], 0);
  EXPECT_EQ(t.State[selected], 2);
  EXPECT_TRUE(Deleted(live));
  EXPECT_EQ(RecordList.Count, 6);
}

TEST_F(DeleteMarkedTest, RangeNeverReachesTheStartRows) {
  const auto start = RowOf(1);
  const auto second = RowOf(2);
  const int32_t line = Add(PlanLine);
  Mark({{line, 1, line}});
  DeleteMarkedElements();
  EXPECT_EQ(RowOf(1), start);
  EXPECT_EQ(RowOf(2), second);
  EXPECT_TRUE(Deleted(line));
}

// The chain marks of overlay k.
std::array<int32_t, 6> Marks(int32_t k) {
  const auto& o = OverlayTable;
  return {o.MemberChainTail[k], o.MemberChainHead[k], o.MemberChainAnchor[k], o.LineChainFirst[k], o.LineChainLast[k],
          o.LineChainAnchor[k]};
}
void SetMarks(int32_t k, int32_t v) {
  auto& o = OverlayTable;
  o.MemberChainTail[k] = o.MemberChainHead[k] = o.MemberChainAnchor[k] = v;
  o.LineChainFirst[k] = o.LineChainLast[k] = o.LineChainAnchor[k] = v;
}

TEST_F(DeleteMarkedTest, WallElementTakesItsBlocksPartsFacesAndView) {
  // rows of earlier blocks in the table: 2 (h - 45 and h - 29), 1 (h - 29), 0
  const struct {
    int earlier;
    int32_t firstOffset;
  } cases[] = {{2, -45}, {1, -29}, {0, -9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earlier);
    const int32_t base = t.Count;
    for (int32_t k = 0; k < 90; ++k) Add(1);
    const int32_t h = base + 50;
    t.Kind[h] = MemberHead;
    t.Kind[h + 1] = MemberEdge1;
    if (c.earlier >= 1) t.Kind[h - 29] = MemberHead, t.Owner[h - 29] = h - 2;
    if (c.earlier >= 2) t.Kind[h - 45] = MemberHead, t.Owner[h - 45] = h - 2;
    t.Z1[h - 2] = 7;
    SetMarks(7, h);
    // A rail of the element in the floor plan's member chain, and a face layout in its line chain.
    const int32_t rail = h + 20;
    t.Kind[rail] = 171;
    t.Kind[rail + 1] = MemberEdge1;
    t.Owner[rail] = h - 2;
    const int32_t face = h + 35;
    t.Kind[face - 1] = 272;
    t.Param[face - 1] = 52;
    t.Kind[face] = 279;
    t.Owner[face] = h - 2;
    t.SubCode[face] = 4;
    OverlayTable.MemberChainHead[2] = OverlayTable.MemberChainTail[2] = rail;
    OverlayTable.LineChainLast[2] = OverlayTable.LineChainFirst[2] = face;
    Checkpoint();
    const auto before = Rows();
    const auto marksBefore = Marks(7);

    Mark({{h, h - 9, h + 8}});
    ProcessingBetweenMembersCalls.clear();
    DeleteMarkedElements();
    Checkpoint();
    EXPECT_EQ(ProcessingBetweenMembersCalls, std::vector<int32_t>{4}) << "the head's own processings";
    int32_t deleted = 0;
    for (int32_t n = base + 1; n <= t.Count; ++n) deleted += Deleted(n) ? 1 : 0;
    EXPECT_EQ(deleted, (8 - c.firstOffset + 1) + 12);  // the element's rows and the rail's
    EXPECT_TRUE(Deleted(h + c.firstOffset));
    EXPECT_FALSE(Deleted(h + c.firstOffset - 1));
    EXPECT_EQ(t.Kind[h], 0);
    EXPECT_TRUE(Deleted(rail - 4) && Deleted(rail + 7));
    EXPECT_EQ(t.SubCode[face], -3);
    EXPECT_EQ(Marks(7), (std::array<int32_t, 6>{}));

    Undo();
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Marks(7), marksBefore);
  }
}

TEST_F(DeleteMarkedTest, CeilingElementIsAskedForAndGoesWithItsMembers) {
  PlanMode = 1;
  for (const int answer : {platform::MbResultCancel, platform::MbResultOk}) {
    SCOPED_TRACE(answer);
    const int32_t base = t.Count;
    for (int32_t k = 0; k < 40; ++k) Add(1);
    const int32_t c = base + 10;
    t.Kind[c - 1] = 247;
    t.Kind[c] = CeilingElement;
    t.Owner[c] = c - 1;
    t.Angle[c + 1] = 1;  // a ceiling
    t.Z1[c] = 8;
    SetMarks(8, c);
    const int32_t beam = c + 15;
    t.Kind[beam] = Beam;
    t.Kind[beam + 1] = MemberEdge1;
    t.Owner[beam] = c;
    OverlayTable.MemberChainHead[2] = OverlayTable.MemberChainTail[2] = beam;
    Checkpoint();
    const auto before = Rows();

    platform::headless::ExpectMsgBox(answer);
    Mark({{c, c, c}});
    DeleteMarkedElements();
    Checkpoint();
    const bool gone = answer == platform::MbResultOk;
    EXPECT_EQ(Deleted(c), gone);
    EXPECT_EQ(Deleted(c - 7), gone);
    EXPECT_EQ(Deleted(c + 1), gone);
    EXPECT_EQ(Deleted(beam - 4), gone);
    EXPECT_EQ(Deleted(beam + 7), gone);
    EXPECT_FALSE(Deleted(c - 8));
    EXPECT_EQ(Marks(8)[0], gone ? 0 : c);
    if (gone) {
      Undo();
      EXPECT_EQ(Rows(), before);
      EXPECT_EQ(Marks(8)[0], c);
    }
  }
}

TEST_F(DeleteMarkedTest, FreeFormHeadTakesItsOutlineAndSourceBlock) {
  const int32_t base = t.Count;
  for (int32_t k = 0; k < 40; ++k) Add(1);
  const int32_t h = base + 25;
  t.Kind[h] = 115;
  t.Kind[h + 1] = MemberEdge1;
  // Outline rows through Param: two that belong to h, then one that does not.
  const int32_t a = h + 3, b = h + 4;
  t.Kind[a] = h - a, t.Kind[b] = h - b;
  t.Param[h] = a, t.Param[a] = b, t.Param[b] = h + 6;
  // The member block the face came from (rows o - 7 to o + 7).
  const int32_t o = base + 10;
  t.Kind[o + 1] = MemberEdge1;
  t.Owner[o + 2] = h;
  t.Owner[h - 1] = o;
  Checkpoint();
  const auto before = Rows();
  Mark({{h, h, h + 1}});
  DeleteMarkedElements();
  Checkpoint();
  for (int32_t n : {h, a, b, o - 7, o, o + 7}) EXPECT_TRUE(Deleted(n)) << n;
  for (int32_t n : {h + 6, o - 8, o + 8}) EXPECT_FALSE(Deleted(n)) << n;
  EXPECT_EQ(t.Param[a], 0);
  Undo();
  EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace vovida
