// Moving and deleting a marked set of timber members with the dimensions, level marks and marks
// that stand on them: the command run in a batch (annotations found through the lookup by position,
// the member index told between the records) leaves the rows, the saved rows of its undo step and
// the rows after undo exactly as the walk of the whole chain per record does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "editing/delete_marked.h"
#include "editing/element_tool.h"
#include "geometry/annotation_follow.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/upcalls.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/selection.h"
#include "state/view_state.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

using BatchedMarkedEditsTest = test::ProgramTest;

struct Corner {
  float x, y;  // drawing frame (plan y turned over)
};

// Members on a grid of 1.5 m, some of them doubled along their line so that they overlap, and
// annotations on their corners and edges: marks, single dimensions (to a free point or to another
// member's corner), dimension chains across two members, level marks with their height marks, and
// a few elsewhere. Marked: every member block (head, the four rows before it, the seven edge
// rows) and some of the annotations.
void BuildScene(unsigned seed, int32_t members) {
  ResetProgramState();
  MemberIndexCheck = true;
  up::DrawHighlightSegments = [] {};
  WriteProjectStartRows();
  CurrentOverlay = 2;
  PlanMode = 1;
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto& t = ElementTable;
  std::vector<int32_t> heads;
  std::vector<Corner> corners;
  const int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(members))) + 1;
  for (int32_t i = 0; i < members; ++i) {
    test::MemberSpec m;
    m.x1 = 1.5 * (i % side) + 0.5, m.y1 = -1.5 * (i / side) - 0.5, m.z1 = m.z2 = 2.5;
    if (i > 0 && pick(5) == 0) m.x1 = 1.5 * ((i - 1) % side) + 0.8, m.y1 = -1.5 * ((i - 1) / side) - 0.5;
    if (pick(3) == 0) {
      m.x2 = m.x1, m.y2 = m.y1 - 1.2;  // along the plan's y
    } else {
      m.x2 = m.x1 + 1.2, m.y2 = m.y1;
    }
    const int32_t h = test::BuildMember(m);
    heads.push_back(h);
    for (int32_t k : {h, h + 2}) {
      corners.push_back({t.X1[k], -t.Y1[k]});
      corners.push_back({t.X2[k], -t.Y2[k]});
    }
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  auto row = [&](int32_t kind, float z1, float z2, float x1, float y1, float x2, float y2, float angle) {
    AppendRecord(z1, z2, x1, y1, x2, y2, angle, 0, static_cast<float>(kind), 1);
    return t.Count;
  };
  std::vector<int32_t> annotations;
  auto any = [&] { return corners[static_cast<size_t>(pick(static_cast<int>(corners.size())))]; };
  for (int32_t i = 0; i < 3 * members; ++i) {
    const Corner a = any();
    switch (pick(6)) {
      case 0: annotations.push_back(row(208, 0, 0, a.x, a.y, 0, 0, 0)); break;
      case 1: {  // to a free point across or along the plan
        const bool across = pick(2) == 0;
        const float l = 0.5f + static_cast<float>(pick(4));
        annotations.push_back(across ? row(226, l, 0, a.x, a.y, a.x, a.y + l, 90) : row(226, l, 0, a.x - l, a.y, a.x, a.y, 0));
        break;
      }
      case 2: {  // to another member's corner
        const Corner b = any();
        const double angle = std::atan2(-(b.y - a.y), b.x - a.x) * 180 / M_PI;
        annotations.push_back(row(226, std::hypot(b.x - a.x, b.y - a.y), 0, a.x, a.y, b.x, b.y, static_cast<float>(angle)));
        break;
      }
      case 3: {  // a chain from one corner over a second to a third, along the drawing's x
        const Corner b = any(), c = any();
        const float x0 = a.x, x1 = x0 + std::fabs(b.x - a.x) + 0.3f, x2 = x1 + std::fabs(c.x - b.x) + 0.3f;
        const int32_t head = row(226, x2 - x0, 0, x0, a.y, x2, a.y, 0);
        t.Param[head] = head;
        const int32_t p1 = row(226, x1 - x0, 0, x0, a.y, x1, a.y, 0);
        const int32_t p2 = row(226, x2 - x1, 0, x1, a.y, x2, a.y, 0);
        t.Param[p1] = t.Param[p2] = head;
        annotations.push_back(head);
        break;
      }
      case 4: {  // a level mark with its height mark
        const int32_t level = row(229, 0, 0, a.x, a.y, 0, 0, 0);
        row(pick(2) ? 227 : 228, 1, static_cast<float>(level), a.x + 0.4f, a.y + 0.6f, 0, 0, 0);
        annotations.push_back(level);
        break;
      }
      default: annotations.push_back(row(208, 0, 0, a.x + 0.37f, a.y - 0.61f, 0, 0, 0)); break;
    }
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RecordList.Count = 0;
  for (int32_t h : heads) {
    NextRecordListSlot();
    RecordList.C[RecordList.Count] = h;
    RecordList.A[RecordList.Count] = h - 4;
    RecordList.B[RecordList.Count] = h + 7;
  }
  for (int32_t r : annotations)
    if (pick(8) == 0) {
      NextRecordListSlot();
      RecordList.C[RecordList.Count] = RecordList.A[RecordList.Count] = RecordList.B[RecordList.Count] = r;
    }
  ViewScale = 100;
  ViewOriginX = ViewOriginY = 0;
  ScreenRefX = ScreenRefY = 0;
  WindowMode = 21;
}

// The saved rows of the running step, entry by entry with their saved columns (the delete leaves
// its step open to its caller).
struct SavedRows {
  std::vector<int32_t> entries;
  std::vector<float> f;
  std::vector<int32_t> i;
};
SavedRows TakeSaved() {
  const auto& s = UndoSnapshot;
  SavedRows v;
  for (int32_t k = 1; k <= UndoChangeCount; ++k) {
    v.entries.push_back(UndoChangeList[k]);
    for (const auto* c : {&s.S1, &s.S2, &s.S3, &s.S4, &s.S5, &s.S6, &s.S7}) v.f.push_back((*c)[k]);
    for (const auto* c : {&s.S8, &s.S9, &s.S10, &s.S11, &s.S12, &s.S13, &s.S14, &s.S15}) v.i.push_back((*c)[k]);
  }
  return v;
}
bool Same(const SavedRows& a, const SavedRows& b) {
  return a.entries == b.entries && a.i == b.i && a.f.size() == b.f.size() &&
         (a.f.empty() || std::memcmp(a.f.data(), b.f.data(), a.f.size() * sizeof(float)) == 0);
}

struct Outcome {
  test::RowSnapshot after, undone, redone;
  SavedRows saved;
  int32_t count = 0, undoneCount = 0;
  int64_t changedAnnotations = 0;
};

enum class Command { Move, MoveOntoNeighbours, MoveByMemberLength, Delete };

Outcome RunCommand(unsigned seed, Command c, bool batched) {
  BuildScene(seed, 40);
  AnnotationBatchOff = !batched;
  const auto before = test::TakeRows(1, ElementTable.Count);
  const int32_t count = ElementTable.Count;
  Outcome o;
  if (c == Command::Delete) {
    DeleteMarkedElements();
    o.saved = TakeSaved();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  } else {
    // Across the members; 1.5 m along the drawing's x onto the next column of members; or by the
    // length of the members along it, so that what stood on a member's one end comes to its other
    // end's old place and is met there again.
    SnapX = c == Command::Move ? 0.3f : c == Command::MoveOntoNeighbours ? 1.5f : 1.2f;
    SnapY = c == Command::Move ? 0.45f : 0;
    // The move closes its step itself: its history is compared by undo and redo.
    HandleElementToolEvent(15, 0, 0, 0, 0);
  }
  o.after = test::TakeRows(1, ElementTable.Count);
  o.count = ElementTable.Count;
  // The annotations the command changed (so that the scene does test their update).
  const auto now = test::TakeRows(1, count);
  for (size_t r = 0; r < static_cast<size_t>(count); ++r) {
    const int32_t kind = before.i[r * 8 + 1];
    if (kind < 208 || kind > 229) continue;
    const bool changed = std::memcmp(&before.f[r * 7], &now.f[r * 7], 7 * sizeof(float)) != 0 ||
                         !std::equal(&before.i[r * 8], &before.i[r * 8] + 8, &now.i[r * 8]);
    o.changedAnnotations += changed;
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  o.undone = test::TakeRows(1, ElementTable.Count);
  o.undoneCount = ElementTable.Count;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1999);
  o.redone = test::TakeRows(1, ElementTable.Count);
  AnnotationBatchOff = false;
  return o;
}

TEST_F(BatchedMarkedEditsTest, TheBatchLeavesTheRowsOfTheWalkPerRecord) {
  for (Command c : {Command::Move, Command::MoveOntoNeighbours, Command::MoveByMemberLength, Command::Delete})
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(c) << ", seed " << seed);
      const Outcome walked = RunCommand(seed, c, false);
      const Outcome batched = RunCommand(seed, c, true);
      EXPECT_GT(walked.changedAnnotations, 0);
      EXPECT_EQ(batched.count, walked.count);
      EXPECT_TRUE(test::BitIdentical(batched.after, walked.after));
      test::ReportRowDifferences(batched.after, walked.after);
      EXPECT_TRUE(Same(batched.saved, walked.saved)) << "the rows saved for undo differ";
      EXPECT_EQ(batched.undoneCount, walked.undoneCount);
      EXPECT_TRUE(test::BitIdentical(batched.undone, walked.undone));
      EXPECT_TRUE(test::BitIdentical(batched.redone, walked.redone));
      EXPECT_TRUE(test::BitIdentical(batched.redone, batched.after));
      EXPECT_EQ(MemberIndexMismatches, 0);
    }
}

}  // namespace
}  // namespace vovida
