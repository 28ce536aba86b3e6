// The component object and its two undo histories, the model mirror and the record count, and the
// program running without a component.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "component/pushed_step.h"
#include "component/undo_push.h"
#include "korvovida/korvovida2008.h"
#include "korvovida/undo_history.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using korvovida::Result;

UndoHeader Header(int32_t rowCount) {
  UndoHeader h;
  h.RowCount = rowCount;
  return h;
}

std::vector<UndoChangeDetail> Records(int n) {
  std::vector<UndoChangeDetail> r(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) r[static_cast<size_t>(i)].Entry = 10 + i;
  return r;
}

TEST(UndoHistoryTest, PeekTakeAndPosition) {
  korvovida::UndoHistory h;
  UndoHeader header;
  std::vector<UndoChangeDetail> records;
  int32_t count = 0;
  EXPECT_EQ(h.State(), -2);
  EXPECT_FALSE(h.ReadBack(-1, header, records, count));
  EXPECT_FALSE(h.ReadForward(-1, header, records, count));

  h.Push(Header(3), Header(5), Records(2), 2);
  h.Push(Header(5), Header(8), Records(3), 3);
  EXPECT_EQ(h.State(), 2);
  EXPECT_EQ(h.PushCount(), 2);

  // A peek reads the header only and keeps the position.
  ASSERT_TRUE(h.ReadBack(-1, header, records, count));
  EXPECT_EQ(header.RowCount, 5);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(count, 0);
  EXPECT_EQ(h.State(), 2);
  // A take delivers the records and moves.
  ASSERT_TRUE(h.ReadBack(0, header, records, count));
  EXPECT_EQ(header.RowCount, 5);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].Entry, 12);
  EXPECT_EQ(h.State(), 1);
  // Forward reads the state after the step.
  ASSERT_TRUE(h.ReadForward(-1, header, records, count));
  EXPECT_EQ(header.RowCount, 8);
  ASSERT_TRUE(h.ReadBack(0, header, records, count));
  EXPECT_EQ(header.RowCount, 3);
  EXPECT_EQ(h.State(), 0);
  EXPECT_FALSE(h.ReadBack(-1, header, records, count));
  // Other modes deliver nothing.
  EXPECT_FALSE(h.ReadForward(1, header, records, count));
  EXPECT_EQ(h.State(), 0);
}

TEST(UndoHistoryTest, PushAfterUndoDropsTheStepsTakenBack) {
  korvovida::UndoHistory h;
  UndoHeader header;
  std::vector<UndoChangeDetail> records;
  int32_t count = 0;
  h.Push(Header(3), Header(5), Records(1), 1);
  h.Push(Header(5), Header(9), Records(1), 1);
  ASSERT_TRUE(h.ReadBack(0, header, records, count));
  h.Push(Header(5), Header(6), Records(4), 2);  // only the first two records count
  EXPECT_EQ(h.Size(), 2u);
  EXPECT_EQ(h.State(), 2);
  EXPECT_FALSE(h.ReadForward(-1, header, records, count));
  ASSERT_TRUE(h.ReadBack(0, header, records, count));
  EXPECT_EQ(count, 2);
  // The push count keeps growing, so a count taken before the undo still tells a push happened.
  EXPECT_EQ(h.PushCount(), 3);
  // The largest row count any step can restore covers the dropped step's rows no longer.
  EXPECT_EQ(h.LargestRowCount(), 6);
  h.Clear();
  EXPECT_EQ(h.State(), -2);
  EXPECT_EQ(h.PushCount(), 0);
  EXPECT_EQ(h.LargestRowCount(), 0);
}

// The records handed over are kept as a copy would keep them: the first `count` of them, none for
// a negative count, all of them for a count beyond the array.
TEST(UndoHistoryTest, HandedOverRecordsKeepWhatACopyKeeps) {
  for (const int32_t pushed : {-1, 0, 2, 4, 6}) {
    SCOPED_TRACE(pushed);
    korvovida::UndoHistory copied, handed;
    const std::vector<UndoChangeDetail> source = Records(4);
    copied.Push(Header(3), Header(5), source, pushed);
    std::vector<UndoChangeDetail> given = source;
    handed.Push(Header(3), Header(5), std::move(given), pushed);
    UndoHeader a, b;
    std::vector<UndoChangeDetail> ra, rb;
    int32_t ca = -7, cb = -7;
    ASSERT_TRUE(copied.ReadBack(0, a, ra, ca));
    ASSERT_TRUE(handed.ReadBack(0, b, rb, cb));
    EXPECT_EQ(ca, std::min(std::max(pushed, 0), 4));
    EXPECT_EQ(cb, ca);
    ASSERT_EQ(rb.size(), ra.size());
    for (size_t i = 0; i < ra.size(); ++i) EXPECT_EQ(rb[i].Entry, ra[i].Entry) << i;
    EXPECT_EQ(b.RowCount, a.RowCount);
  }
}

class KorVovidaTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
};

TEST_F(KorVovidaTest, OneObjectCreatedOnFirstNeed) {
  EXPECT_EQ(KorVovidaObject, nullptr);
  ASSERT_TRUE(EnsureKorVovida());
  korvovida::IKorVovida* first = KorVovidaObject.get();
  ASSERT_TRUE(EnsureKorVovida());
  EXPECT_EQ(KorVovidaObject.get(), first);
  EXPECT_EQ(&KorVovida(), first);
}

TEST_F(KorVovidaTest, RecordCountCoversMirrorAndEveryRowAStepCanRestore) {
  ASSERT_TRUE(EnsureKorVovida());
  EXPECT_EQ(KorVovidaGetRecordCount(), 0);
  WriteProjectStartRows();
  SendElementTable();
  EXPECT_EQ(KorVovidaGetRecordCount(), 3);
  const auto& mirror = static_cast<korvovida::KorVovida2008&>(KorVovida()).Mirror();
  EXPECT_EQ(mirror.RowCount, 3);
  EXPECT_EQ(mirror.Kind[1], t.Kind[1]);
  EXPECT_EQ(mirror.X1.size(), t.X1.size());  // the columns are taken whole

  // Rows appended and taken back by undo stay counted: a redo brings them again.
  Checkpoint();
  for (int i = 0; i < 5; ++i) EditStepOps(i, 0, i + 1, 0, 0, 10, 0, 0);
  Checkpoint();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.Count, 3);
  EXPECT_EQ(KorVovidaGetRecordCount(), 8);

  // So the first row of the member view goes above them.
  CurrentOverlay = 170;
  WorkOverlayStart = -1;
  EditStepOps(0, 0, 1, 0, 0, 10, 0, 0);
  EXPECT_EQ(WorkOverlayStart, 3);
  EXPECT_EQ(t.Count, 9);
}

TEST_F(KorVovidaTest, WithoutComponentEditStepsKeepTheirChanges) {
  KorVovidaCreationFails = true;
  EXPECT_FALSE(EnsureKorVovida());
  WriteProjectStartRows();
  const float original = t.X1[2];
  UndoSaveRecord(2);
  t.X1[2] = 9;
  t.Code[3] = 20;
  Checkpoint();
  EXPECT_EQ(t.Code[3], 23);       // the checkpoint only marks the newest row
  EXPECT_EQ(UndoChangeCount, 1);  // and the change list waits for a later push
  for (int32_t code : {999, 1001, 1002, 1999}) EditStepOps(0, 0, 0, 0, 0, 0, 0, code);
  EXPECT_EQ(t.X1[2], 9);
  EXPECT_EQ(UndoChangeCount, 1);
  GetUndoStepCount();
  EXPECT_EQ(OpArg1, -1);
  EXPECT_EQ(KorVovidaGetRecordCount(), 0);

  // Calls that skip the check reach the null implementation and change nothing.
  UndoHeader header;
  std::vector<UndoChangeDetail> records;
  int32_t count = 0;
  EXPECT_EQ(KorVovida().UndoReadStepBack(0, header, records, count), Result::NotAvailable);
  EXPECT_EQ(KorVovida().SendElementTable(t, t.Count), Result::NotAvailable);
  EXPECT_EQ(KorVovida().ReadProjectFile("x.dac", t, count), Result::NotAvailable);

  // Once the component can be had, the waiting change is pushed with the next checkpoint. The
  // history had no checkpoint yet, so undo takes the change back and keeps the rows.
  KorVovidaCreationFails = false;
  Checkpoint();
  EXPECT_EQ(test::PushedStepCount(), 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.X1[2], original);
  EXPECT_EQ(t.Count, 3);
}

TEST_F(KorVovidaTest, ProjectFileOperationsUseTheProgramsOwnReader) {
  ASSERT_TRUE(EnsureKorVovida());
  int32_t count = 7;
  EXPECT_EQ(KorVovida().ReadProjectFile("/nonexistent/vovida/x.zim", t, count), Result::No);
  EXPECT_EQ(count, 7);
  EXPECT_FALSE(KorVovidaReadProjectFile("/nonexistent/vovida/x.zim", count));
}

TEST_F(KorVovidaTest, OperationsNotBuiltAnswerNotAvailable) {
  ASSERT_TRUE(EnsureKorVovida());
  auto& c = KorVovida();
  float x = 1, y = 2, z = 3;
  EXPECT_EQ(c.TransformPoints(x, y, z, x, y, z), Result::NotAvailable);
  EXPECT_EQ(c.BeginPrint(), Result::NotAvailable);
  std::vector<korvovida::ExchangePointRecord> list;
  int16_t mode = -1;
  int32_t count = 0;
  EXPECT_EQ(c.FetchExchangeList(list, mode, count), Result::NotAvailable);
  EXPECT_EQ(x, 1);
}

}  // namespace
}  // namespace vovida
