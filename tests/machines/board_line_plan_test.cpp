// The board-line plan of the machine transfer: parts laid out as boxes in columns of the current
// overlay, with the width and number texts and the member's outline; a later run goes on where the
// plan ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "machines/board_line_plan.h"
#include "machines/member_transfer.h"
#include "machines/pba_settings.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_blocks.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/main_window_state.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

struct Box {
  int32_t column, place;
  float minX, maxX, minY, maxY;
};

class BoardLinePlanTest : public test::ProgramTest {
 protected:
  // A member along x of the given length (height 0.2, width 0.1) as a part of the list.
  static void Part(double length, int32_t position, int32_t count) {
    test::MemberSpec s;
    s.x1 = 0, s.y1 = 10, s.x2 = length, s.y2 = 10;
    const int32_t h = test::BuildMember(s);
    const int32_t r = ++MachineProcessingCount;
    auto& L = MachineProcessingList;
    L.Kind[r] = -801, L.Flag[r] = h, L.P1[r] = static_cast<float>(position), L.P2[r] = static_cast<float>(count);
  }
  static void Place() {
    OpCode = 2;
    FinishMachineTransfer();
    MachineProcessingCount = 0;
  }
  static std::vector<Box> Boxes() {
    const auto& t = ElementTable;
    std::vector<Box> boxes;
    for (int32_t r = 1; r + 3 <= t.Count; ++r) {
      if (t.Kind[r] != 145 || t.Param[r + 1] != 100 || t.Param[r + 2] != 102 || t.Param[r + 3] != 102) continue;
      Box b{static_cast<int32_t>(t.Z1[r + 2]), static_cast<int32_t>(t.Z2[r + 2]), 1e9f, -1e9f, 1e9f, -1e9f};
      for (int32_t k = r; k <= r + 3; ++k) {
        EXPECT_EQ(t.Kind[k], 145 + (k - r));
        b.minX = std::min({b.minX, t.X1[k], t.X2[k]}), b.maxX = std::max({b.maxX, t.X1[k], t.X2[k]});
        b.minY = std::min({b.minY, t.Y1[k], t.Y2[k]}), b.maxY = std::max({b.maxY, t.Y1[k], t.Y2[k]});
      }
      boxes.push_back(b);
    }
    return boxes;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int32_t r = 1; r <= ElementTable.Count; ++r) {
      if (ElementTable.Kind[r] != 259) continue;
      TextLines.assign(9, "");
      float h = static_cast<float>(r), z = 0, a4 = 8;
      TextRecordOps(h, z, z, a4, z, z, z, z, 3087);
      texts.push_back(TextLines[0]);
    }
    return texts;
  }
};

TEST_F(BoardLinePlanTest, PartsFillColumnsFromTheLeftAndALaterRunGoesOn) {
  PbaSettings[1] = 0;  // raised to column 1
  PbaSettings[2] = 2;
  Part(4, 12, 3);
  Part(3, 13, 1);
  Part(2, 14, 1);
  const int32_t before = ElementTable.Count;
  Place();
  std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  // Column 1: the first box at the origin, the second 1 above it; column 2 1 right of column 1.
  EXPECT_EQ(boxes[0].column, 1);
  EXPECT_EQ(boxes[0].place, 1);
  EXPECT_NEAR(boxes[0].minX, 0, 1e-4);
  EXPECT_NEAR(boxes[0].minY, 0, 1e-4);
  EXPECT_NEAR(boxes[0].maxX, 4, 1e-4);
  EXPECT_NEAR(boxes[0].maxY, 0.2, 1e-4);
  EXPECT_EQ(boxes[1].column, 1);
  EXPECT_EQ(boxes[1].place, 2);
  EXPECT_NEAR(boxes[1].minY, 1.2, 1e-4);
  EXPECT_NEAR(boxes[1].maxX, 3, 1e-4);
  EXPECT_EQ(boxes[2].column, 2);
  EXPECT_EQ(boxes[2].place, 1);
  EXPECT_NEAR(boxes[2].minX, 5, 1e-4);
  EXPECT_NEAR(boxes[2].minY, 0, 1e-4);
  // The width text and the number text of each part (1000 x position + count).
  const std::vector<std::string> texts = Texts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0], "0.1");
  EXPECT_EQ(texts[1], "12003");
  EXPECT_EQ(texts[3], "13001");
  // The outline rows of kind 1 lie inside their boxes.
  int outline = 0;
  for (int32_t r = before + 1; r <= ElementTable.Count; ++r) {
    if (ElementTable.Kind[r] != 1) continue;
    ++outline;
    EXPECT_GE(ElementTable.X1[r], -1e-4);
    EXPECT_LE(ElementTable.X1[r], 5 + 2 + 1e-4);
  }
  EXPECT_GT(outline, 3 * 4);

  // A second run: column 1 is full, column 2 has room for one more, then column 3.
  Part(1, 15, 1);
  Part(1, 16, 1);
  Place();
  boxes = Boxes();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[3].column, 2);
  EXPECT_EQ(boxes[3].place, 2);
  EXPECT_NEAR(boxes[3].minY, 1.2, 1e-4);
  EXPECT_EQ(boxes[4].column, 3);
  EXPECT_EQ(boxes[4].place, 1);
  EXPECT_NEAR(boxes[4].minX, 8, 1e-4);
}

TEST_F(BoardLinePlanTest, NoPartsPerColumnOpensAColumnForEachPart) {
  PbaSettings[1] = 1;
  PbaSettings[2] = 0;
  Part(2, 1, 1);
  Part(2, 2, 1);
  Place();
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].column, boxes[0].column + 1);
  EXPECT_EQ(boxes[0].place, 1);
  EXPECT_EQ(boxes[1].place, 1);
  EXPECT_NEAR(boxes[1].minX, boxes[0].maxX + 1, 1e-4);
}

// The member transfer while the board-line plan is shown: no file, each package's parts laid out,
// equal members folded into one box whose number carries their count.
TEST_F(BoardLinePlanTest, TransferInThePlanLaysOutThePackageWithoutAFile) {
  PbaSettings[1] = 1, PbaSettings[2] = 4;
  for (double y : {10.0, 12.0}) {
    test::MemberSpec s;
    s.x1 = 0, s.y1 = y, s.x2 = 3, s.y2 = y;
    const int32_t h = test::BuildMember(s);
    ElementTable.SubCode[h - 5] = -1;  // package 1
  }
  PackageInUse[1] = 1;
  PlanMode = 101;
  OpText2 = "Plan";
  SettingsMatrix(5, 26) = 7;
  MachineTransferOptions[12] = 1;
  HelpContext = 117;
  CurrentOverlay = 2;
  TransferMembersToMachine();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_FLOAT_EQ(OpArg1, 1);  // one member folded into the first part
  ASSERT_EQ(Boxes().size(), 1u);
  const std::vector<std::string> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], "1001002");
}

}  // namespace
}  // namespace vovida
