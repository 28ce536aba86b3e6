// Board numbers of an element before the element transfer: the boards of the element in order of
// their key row, numbered by the component, the number + 0.1 written into two rows of each board.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/param_block.h"
#include "component/korvovida_object.h"
#include "component/machine_job.h"
#include "korvovida/unavailable_operations.h"
#include "machines/board_numbering.h"
#include "model/element_table.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "support/fixture.h"

namespace vovida {
namespace {

// Numbers every board but the one in `skip`, and keeps the calls.
struct NumberingComponent : korvovida::UnavailableOperations {
  int32_t skip = 0;
  std::vector<korvovida::NumberBoardCall> calls;
  korvovida::Result NumberBoard(korvovida::NumberBoardCall& c) override {
    c.Numbered = c.Row == skip ? 0 : 1;
    calls.push_back(c);
    return korvovida::Result::Yes;
  }
};

class BoardNumberingTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto c = std::make_unique<NumberingComponent>();
    component = c.get();
    KorVovidaObject = std::move(c);
    CurrentOverlay = 2;
    for (int i = 0; i < 12; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);  // rows before any board
  }
  void TearDown() override {
    KorVovidaObject.reset();
    ProgramTest::TearDown();
  }
  // A board block of element `element` with key row Y1 = key; returns its board row.
  static int32_t Board(int32_t element, float key) {
    auto& t = ElementTable;
    for (int i = 0; i < 11; ++i) AppendRecord(0, 0, 0, i == 1 ? key : 0, 0, 0, 0, 0, i == 1 ? 248 : 272, 1);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 280, 1);
    const int32_t r = t.Count;
    t.Owner[r - 2] = element;
    return r;
  }
  NumberingComponent* component = nullptr;
};

TEST_F(BoardNumberingTest, BoardsOfTheElementInKeyOrderTakeTheComponentsNumbers) {
  auto& t = ElementTable;
  const int32_t older = Board(7, 2.0f);
  const int32_t low = Board(7, 1.0f);
  const int32_t other = Board(8, 0.5f);
  const int32_t newer = Board(7, 2.0f);
  component->skip = older;
  MachineTransferOptions[12] = 6;
  MachineProcessingCount = 3;
  OpCode = 1, OpArg2 = 10, OpArg3 = 7;
  NumberBoardsForMachine();
  EXPECT_EQ(MachineProcessingCount, 0);
  EXPECT_EQ(t.Mark[1], low);
  EXPECT_EQ(t.Mark[2], older);  // equal keys: the older board first
  EXPECT_EQ(t.Mark[3], newer);
  ASSERT_EQ(component->calls.size(), 3u);
  EXPECT_EQ(component->calls[0].Mode, 2);
  EXPECT_EQ(component->calls[0].Row, low);
  EXPECT_EQ(component->calls[0].Number, 11);
  EXPECT_EQ(component->calls[1].Number, 12);
  EXPECT_FLOAT_EQ(OpArg2, 12);
  // The board the component did not number keeps the number before it.
  const std::pair<int32_t, float> expected[] = {{low, 11.1f}, {older, 11.1f}, {newer, 12.1f}};
  for (const auto& [r, number] : expected) {
    EXPECT_FLOAT_EQ(t.Z1[r - 6], number);
    EXPECT_FLOAT_EQ(t.Z1[r - 11], number);
    EXPECT_EQ(t.State[r - 11], 1);
  }
  EXPECT_FLOAT_EQ(t.Z1[other - 6], 0);
  // Any other code does nothing; the list keeps its rows.
  MachineProcessingCount = 3;
  OpCode = 2;
  NumberBoardsForMachine();
  EXPECT_EQ(MachineProcessingCount, 3);
}

}  // namespace
}  // namespace vovida
