// Undo and redo of whole edit steps through EditStepOps and the component's history: append-only
// steps, mixed steps restored bit for bit, and a long random run checked against plain copies of
// the table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "component/korvovida_bridge.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

// The fifteen saved columns of one row as bit patterns, in project-file order.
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

// The overlay values a step can change, as bit patterns.
using OverlayBits = std::array<uint32_t, 10>;
OverlayBits OverlayOf(int32_t k) {
  const auto& o = OverlayTable;
  return {Bits(o.ViewX1[k]), Bits(o.ViewX2[k]), Bits(o.ViewY1[k]), Bits(o.ViewY2[k]),
          static_cast<uint32_t>(o.MemberChainTail[k]), static_cast<uint32_t>(o.MemberChainHead[k]),
          static_cast<uint32_t>(o.MemberChainAnchor[k]), static_cast<uint32_t>(o.LineChainFirst[k]),
          static_cast<uint32_t>(o.LineChainLast[k]), static_cast<uint32_t>(o.LineChainAnchor[k])};
}

// A plain copy of the model: the row count, rows 1..count and overlays 1 to 10.
struct ModelCopy {
  int32_t Count = 0;
  std::vector<RowBits> Rows;
  std::vector<OverlayBits> Overlays;
  bool operator==(const ModelCopy&) const = default;
};

// The first difference of two copies, for failure messages.
std::string FirstDifference(const ModelCopy& a, const ModelCopy& b) {
  if (a.Count != b.Count) return "count " + std::to_string(a.Count) + " / " + std::to_string(b.Count);
  for (size_t n = 0; n < a.Rows.size(); ++n)
    for (size_t c = 0; c < 15; ++c)
      if (a.Rows[n][c] != b.Rows[n][c])
        return "row " + std::to_string(n + 1) + " column " + std::to_string(c) + ": " + std::to_string(a.Rows[n][c]) +
               " / " + std::to_string(b.Rows[n][c]);
  for (size_t k = 0; k < a.Overlays.size(); ++k)
    for (size_t c = 0; c < 10; ++c)
      if (a.Overlays[k][c] != b.Overlays[k][c])
        return "overlay " + std::to_string(k + 1) + " value " + std::to_string(c) + ": " +
               std::to_string(a.Overlays[k][c]) + " / " + std::to_string(b.Overlays[k][c]);
  return "none";
}

ModelCopy CopyModel() {
  ModelCopy c;
  c.Count = ElementTable.Count;
  for (int32_t n = 1; n <= c.Count; ++n) c.Rows.push_back(RowOf(n));
  for (int32_t k = 1; k <= 10; ++k) c.Overlays.push_back(OverlayOf(k));
  return c;
}

class UndoStepsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Checkpoint();  // the history's first checkpoint
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  static void Redo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999); }
  static int32_t Member(double x1, double y1, double x2, double y2, int32_t code = 0) {
    EditStepOps(x1, y1, x2, y2, 0, 10, 0, code);
    return ElementTable.Count;
  }
  // Writes all fifteen columns of row n, with integers beyond a float's 24 bits.
  void Overwrite(int32_t n, int32_t seed) {
    UndoSaveRecord(n);
    t.X1[n] = 1.1f * seed;
    t.Y1[n] = -123456.789f;
    t.Z1[n] = 3.0e-3f;
    t.X2[n] = 7.25f + seed;
    t.Y2[n] = 1.0e7f;
    t.Z2[n] = -0.3f;
    t.Angle[n] = 179.99f;
    t.Kind[n] = 16777217 + seed;
    t.Param[n] = -16777219;
    t.Owner[n] = 2147483647;
    t.SubCode[n] = 33554433;
    t.Link[n] = 16777215 + 2 * seed;
    t.Code[n] = 123456789;
    t.State[n] = -2147483647;
    t.Ref[n] = 16777218;
  }
};

TEST_F(UndoStepsTest, AppendOnlyStepIsUndoneAndRedone) {
  const ModelCopy before = CopyModel();
  Member(0, 0, 1, 0);
  Member(1, 0, 2, 1);
  Checkpoint();
  const ModelCopy after = CopyModel();
  ASSERT_EQ(after.Count, before.Count + 2);

  Undo();
  EXPECT_EQ(CopyModel(), before);
  Redo();
  EXPECT_EQ(CopyModel(), after);
  // The next append after an undo takes the place of the rows taken back.
  Undo();
  const int32_t n = Member(5, 5, 6, 6);
  EXPECT_EQ(n, before.Count + 1);
  Checkpoint();
  Redo();  // the step taken back was dropped by the new one
  EXPECT_EQ(t.Count, n);
}

TEST_F(UndoStepsTest, MixedStepIsRestoredBitForBit) {
  const int32_t a = Member(0, 0, 1, 0);
  const int32_t b = Member(2, 0, 3, 0);
  Overwrite(a, 1);
  Overwrite(b, 2);
  Checkpoint();
  const ModelCopy before = CopyModel();

  // One step: rows changed in every column from and to values that a float cannot hold, an
  // overlay entry changed, rows appended.
  Overwrite(a, 3);
  Overwrite(b, 4);
  Overwrite(b, 5);  // saved twice: the first copy is the old value
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + 7);
  OverlayTable.ViewX1[7] = 0.1f;
  OverlayTable.MemberChainHead[7] = 16777217;
  Member(4, 0, 5, 0);
  Checkpoint();
  const ModelCopy after = CopyModel();
  ASSERT_NE(after, before);

  for (int round = 0; round < 2; ++round) {
    Undo();
    EXPECT_EQ(CopyModel(), before) << round;
    Redo();
    EXPECT_EQ(CopyModel(), after) << round;
  }
  EXPECT_EQ(t.Kind[b], 16777217 + 5);
  EXPECT_EQ(t.Link[b], 16777215 + 10);
}

TEST_F(UndoStepsTest, ValueChangedTwiceInOneStepReturnsToTheOldest) {
  const int32_t n = Member(0, 0, 1, 0);
  Checkpoint();
  UndoSaveRecord(n);
  t.Param[n] = 5;
  UndoSaveRecord(n);
  t.Param[n] = 6;
  Checkpoint();
  Undo();
  EXPECT_EQ(t.Param[n], 0);
  Redo();
  EXPECT_EQ(t.Param[n], 6);
}

TEST_F(UndoStepsTest, RevertAfterAnUndoTakesTheTentativeRowsBack) {
  Member(0, 0, 1, 0);
  Checkpoint();
  Undo();
  const ModelCopy before = CopyModel();
  // A tool builds its tentative result and an option switch takes it back.
  Member(2, 0, 3, 0);
  Member(3, 0, 4, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(CopyModel(), before);
  // Nothing new since: a second revert changes nothing.
  Member(5, 0, 6, 0);
  Checkpoint();
  const ModelCopy built = CopyModel();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  EXPECT_EQ(CopyModel(), built);
}

// A long random run of appends, changes, undos and redos; after every command the model must
// equal the plain copy taken at the checkpoint that the history stands at.
TEST_F(UndoStepsTest, RandomRunMatchesPlainCopies) {
  std::mt19937 rng(20240611);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto anyFloat = [&] { return std::uniform_real_distribution<float>(-1.0e5f, 1.0e5f)(rng); };
  auto anyInt = [&] {
    switch (pick(0, 2)) {
      case 0: return pick(-1000, 1000);
      case 1: return pick(16777217, 1 << 30);
      default: return -pick(16777217, 1 << 30);
    }
  };

  std::vector<ModelCopy> states{CopyModel()};
  size_t position = 0;
  constexpr int32_t kMaxRows = 150;

  for (int op = 0; op < 10000; ++op) {
    // Random commands, with a long run of undos and then of redos in every thousand.
    const int phase = op % 1000;
    const int kind = phase >= 800 && phase < 900 ? 0 : phase >= 900 && phase < 950 ? 30 : pick(0, 99);
    if (kind < 30) {
      Undo();
      if (position > 0) --position;
    } else if (kind < 55) {
      Redo();
      if (position + 1 < states.size()) ++position;
    } else {
      // One edit step: changes first, then appends.
      bool overlaySaved = false;
      if (kind < 85 || t.Count >= kMaxRows) {
        for (int k = pick(1, 3); k > 0; --k) {
          const int32_t n = pick(1, t.Count);
          UndoSaveRecord(n);
          for (int c = pick(1, 4); c > 0; --c) {
            const int column = pick(0, 14);
            float* f[7] = {&t.X1[n], &t.Y1[n], &t.Z1[n], &t.X2[n], &t.Y2[n], &t.Z2[n], &t.Angle[n]};
            int32_t* i[8] = {&t.Kind[n], &t.Param[n], &t.Owner[n], &t.SubCode[n],
                             &t.Link[n], &t.Code[n],  &t.State[n], &t.Ref[n]};
            if (column < 7) *f[column] = anyFloat();
            else *i[column - 7] = anyInt();
          }
        }
        if (pick(0, 4) == 0) {
          const int32_t k = pick(3, 8);
          UndoSaveRecord(static_cast<int64_t>(t.Capacity) + k);
          OverlayTable.ViewY2[k] = anyFloat();
          OverlayTable.LineChainLast[k] = anyInt();
          overlaySaved = true;
        }
      }
      if (kind >= 85 && t.Count < kMaxRows) {
        for (int k = pick(1, 2); k > 0; --k) Member(anyFloat(), anyFloat(), anyFloat(), anyFloat(), -pick(0, 1));
      }
      Checkpoint();
      ModelCopy now = CopyModel();
      if (overlaySaved || now != states[position]) {
        states.resize(position + 1);
        states.push_back(std::move(now));
        ++position;
      }
    }
    const ModelCopy now = CopyModel();
    ASSERT_TRUE(now == states[position]) << "operation " << op << " kind " << kind << ": "
                                         << FirstDifference(now, states[position]);
  }
}

}  // namespace
}  // namespace vovida
