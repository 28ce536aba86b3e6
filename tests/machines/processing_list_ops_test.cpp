// Preparing a machine part for machines that make it only as it lies: classifying rows, turning the
// part end for end, saving and restoring it.
#include <gtest/gtest.h>

#include "base/param_block.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/operation_codes.h"
#include "machines/writers/processing_list_ops.h"
#include "model/settings_matrix.h"
#include "state/machine_processing_list.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProcessingListOpsTest : public test::ProgramTest {
 protected:
  // Head row 1 (height 0.2, width 0.1) and rows from 2 on, each live.
  static int32_t Row(int32_t at, float kind, float variant, float p5, int16_t p7 = 0) {
    auto& L = MachineProcessingList;
    L.P1[at] = kind, L.P2[at] = variant, L.P5[at] = p5, L.P7[at] = p7, L.State[at] = 3;
    MachineProcessingCount = std::max(MachineProcessingCount, at);
    return at;
  }
  void SetUp() override {
    ProgramTest::SetUp();
    auto& L = MachineProcessingList;
    L.Kind[1] = -801, L.P3[1] = 0.2f, L.P5[1] = 0.1f, L.State[1] = 3;
    MachinePartStart = 1;
    MachineProcessingCount = 1;
  }
  static int Classify(int32_t row) {
    OpCode = 1;
    OpArg1 = static_cast<float>(row);
    MachineProcessingListOps();
    return static_cast<int>(OpArg3);
  }
};

TEST_F(ProcessingListOpsTest, ClassifiesRowsBySide) {
  struct Case {
    float kind;
    int16_t side;
    int answer;
  };
  const Case cases[] = {{2, 3, 3}, {2, 1, 0}, {3, 4, 0}, {12, 1, 3}, {13, 2, 0}, {19, 4, 0}, {22, 4, 0}, {22, 2, 3}, {4, 1, 3}, {7, 2, 3}};
  for (const Case& c : cases) {
    Row(2, c.kind, 0, 1, c.side);
    EXPECT_EQ(Classify(2), c.answer) << c.kind << " side " << c.side;
  }
  // A drilling from face 1 with a depth cannot be made on the P10 machine only.
  Row(2, 4, 2, 1, 1);
  MachineProcessingList.P9[2] = 0.05f;
  EXPECT_EQ(Classify(2), 3);
  SettingsMatrix(5, 26) = 3;
  EXPECT_EQ(Classify(2), 0);
  OpCode = 9;
  MachineProcessingListOps();
  EXPECT_EQ(OpArg3, 3);
}

TEST_F(ProcessingListOpsTest, TurnsThePartEndForEnd) {
  auto& L = MachineProcessingList;
  const int32_t tenon = Row(2, 16, 4, 0.5f);
  const int32_t marking = Row(3, 6, 0, 1.0f);
  const int32_t mortise = Row(4, 5, 0, 2.0f);
  L.P8[mortise] = 0.1f;
  const int32_t end = Row(5, 1, 5, 4.0f, 1);
  L.P4[end] = 0.2f;
  L.P3[end] = 0.0f;
  const int32_t cut = Row(6, 1, 10, 9.0f);  // a ridge cut: not in the length, set to it
  const int32_t other = Row(7, 30, 0, 1.0f);
  const int32_t dead = Row(8, 30, 0, 1.0f);
  L.State[dead] = -3;
  OpCode = 2;
  MachineProcessingListOps();
  EXPECT_EQ(L.P2[tenon], 5);
  // The length is the largest position of the rows that are not special cuts: 2.
  EXPECT_FLOAT_EQ(L.P5[tenon], 1.5f);
  EXPECT_FLOAT_EQ(L.P5[marking], 1.0f);
  EXPECT_FLOAT_EQ(L.P5[mortise], -0.1f);
  EXPECT_EQ(L.P2[mortise], 1);
  EXPECT_NEAR(L.P4[end], 0.02f, 1e-6);
  EXPECT_EQ(L.P7[end], 3);
  EXPECT_EQ(L.State[end], 0);
  EXPECT_FLOAT_EQ(L.P5[end], -2.0f);
  EXPECT_FLOAT_EQ(L.P5[cut], 2.0f);
  EXPECT_EQ(L.State[other], -3);
  EXPECT_FLOAT_EQ(L.P5[dead], 1.0f);
}

TEST_F(ProcessingListOpsTest, SaveAndRestoreGiveThePartBack) {
  auto& L = MachineProcessingList;
  for (int32_t i = 2; i <= 6; ++i) Row(i, 2, static_cast<float>(i), 0.1f * i, static_cast<int16_t>(i % 4 + 1));
  const MachineProcessingColumns before = L;
  const int32_t count = MachineProcessingCount;
  OpCode = 3;
  OpArg1 = 1;
  MachineProcessingListOps();
  for (int32_t i = 2; i <= 6; ++i) L.P5[i] = -1, L.P7[i] = 0, L.Group[i] = 9;
  Row(count + 1, 2, 0, 7);
  L.P3[1] = 0.1f;
  MachineProcessingCount = count;
  OpCode = 4;
  OpArg1 = 1;
  MachineProcessingListOps();
  L.P3[1] = 0.2f;
  for (int32_t i = 1; i <= count; ++i) {
    EXPECT_EQ(L.P5[i], before.P5[i]) << i;
    EXPECT_EQ(L.P7[i], before.P7[i]) << i;
    EXPECT_EQ(L.Group[i], before.Group[i]) << i;
  }
  // A part too long for its save area is left alone.
  MachinePartStart = 1;
  MachineProcessingCount = MachineProcessingRows - 2;
  OpCode = 3;
  OpArg1 = 1;
  MachineProcessingListOps();
  EXPECT_EQ(OpArg3, 3);
}


// The profiled end joints become the code machines' lap rows; every other row keeps its code.
TEST_F(ProcessingListOpsTest, OperationCodesOfTheCodeMachines) {
  struct Case {
    float kind;
    int16_t p7;
    int32_t state;
    float p1, p2, p8;  // after
  };
  const Case cases[] = {
      {900, 0, 3, 3, 5, 0.105f},  {901, 0, 3, 3, 5, 0.105f}, {901, 2, 3, 3, 4, 0.105f},
      {902, 0, 3, 902, 1, 0.5f},  {1, 0, 3, 1, 1, 0.5f},     {900, 0, -3, 900, 1, 0.5f},
  };
  WorkLong25 = 1;
  for (const Case& c : cases) {
    const int32_t r = Row(2, c.kind, 1, 2.5f, c.p7);
    MachineProcessingList.P8[r] = 0.5f, MachineProcessingList.State[r] = c.state;
    OpCode = 1, OpArg4 = 16001, OpArg5 = static_cast<float>(r);
    AssignMachineOperationCodes();
    const auto& L = MachineProcessingList;
    EXPECT_EQ(L.P1[r], c.p1) << c.kind;
    EXPECT_EQ(L.P2[r], c.p2) << c.kind;
    EXPECT_FLOAT_EQ(L.P8[r], c.p8) << c.kind;
    EXPECT_FLOAT_EQ(L.P5[r], 2.5f) << c.kind;
  }
  // The head row itself and rows past the list are not rewritten.
  Row(2, 900, 1, 2.5f);
  OpArg5 = 1;
  AssignMachineOperationCodes();
  OpArg5 = 3;
  AssignMachineOperationCodes();
  EXPECT_EQ(MachineProcessingList.P1[2], 900);
}

}  // namespace
}  // namespace vovida
