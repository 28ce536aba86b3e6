#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "shell/menu_window.h"
#include "shell/quick_builder.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/opening_tool_state.h"
#include "walls/opening_services.h"
#include "support/fixture.h"

namespace vovida {
namespace {

// Wall elements in overlays 5, 6, 7 (element header rows from 1000, 1200, 1400 on), each with a
// wall pair (246, 232) in overlay 1; the element of overlay 5 is open in the wall view.
class QuickBuilderTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    auto& t = ElementTable;
    t.Count = 3000;
    PlanMode = 20;
    StoreyCount = 2;
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    int32_t previous = 0;
    for (int32_t o : {5, 6, 7}) {
      const int32_t tail = Tail(o);
      t.State[tail] = 1;
      OverlayTable.MemberChainTail[o] = OverlayTable.MemberChainHead[o] = tail;
      // The wall pair in overlay 1, newest first.
      const int32_t pair = 2000 + 10 * o;
      t.Kind[pair] = 246, t.Kind[pair + 1] = 232, t.Z1[pair] = static_cast<float>(o), t.State[pair] = 1;
      if (previous) t.Link[pair] = previous;
      else OverlayTable.LineChainFirst[1] = pair;
      previous = pair;
      OverlayTable.LineChainLast[1] = pair;
      Header(o, 10).X2 = 1;  // no rails and no boards
    }
    CurrentOverlay = 5;
    menu_ = &frmMenü.Get();
  }
  static int32_t Tail(int32_t overlay) { return 1000 + 200 * (overlay - 5); }
  struct Cells {
    float &Z1, &Z2, &X2;
  };
  static Cells Header(int32_t overlay, int32_t k) {
    auto& t = ElementTable;
    const int32_t r = Tail(overlay) + k;
    return {t.Z1[r], t.Z2[r], t.X2[r]};
  }
  // Rows of the open element's member chain, newest first, before the tail.
  void ChainRows(std::vector<int32_t> rows) {
    auto& t = ElementTable;
    rows.push_back(Tail(5));
    for (size_t i = 0; i + 1 < rows.size(); ++i) t.Link[rows[i]] = rows[i + 1], t.State[rows[i]] = 1;
    OverlayTable.MemberChainHead[5] = rows.front();
  }
  void Press() { QuickBuilderPress(*menu_); }
  forms::frmMenü* menu_ = nullptr;
};

// An element without rails and boards: outline, then the door placed in the floor plan, then done.
TEST_F(QuickBuilderTest, StepsRunInOrderUntilTheElementIsDone) {
  auto& t = ElementTable;
  // The door marker (kind 185, sub-code 1) at row 512 naming the floor-plan door 700; row 511 gives
  // its extent along the wall, the code its storey (hundreds digit 1: the upper storey).
  const int32_t marker = 512, door = 700;
  t.Kind[marker] = 185, t.SubCode[marker] = 1, t.SubCode[marker - 2] = 1, t.Z1[marker] = door;
  t.X1[marker - 1] = 2.5f, t.X2[marker - 1] = 1.5f, t.Code[marker - 1] = 100;
  t.Kind[door] = 185;
  ChainRows({marker});
  Press();
  EXPECT_EQ(WallTool, 1);  // the outline first
  EXPECT_TRUE(OpeningServiceRequests.empty());

  const int32_t outline = 520;
  t.Kind[outline] = 148, t.Z1[outline] = 148;
  ChainRows({outline, marker});
  Press();
  EXPECT_EQ(WallTool, 3);
  ASSERT_EQ(OpeningServiceRequests, std::vector<std::string>{"InsertDoor"});
  EXPECT_FLOAT_EQ(OpeningParams[1], 1);
  EXPECT_FLOAT_EQ(OpeningParams[13], 1.5f);
  EXPECT_EQ(PickedStorey, 2);
  EXPECT_FLOAT_EQ(OpeningParams[8], 2.8f);
  EXPECT_FLOAT_EQ(OpeningParams[12], 1000);
  EXPECT_EQ(WallInputStep, 0);

  // Once built into the element (mark 9 on the door object) it is not offered again: nothing is
  // left, so the button turns to its next-element state.
  t.SubCode[door + 8] = 9;
  Press();
  EXPECT_EQ(OpeningServiceRequests.size(), 1u);
  EXPECT_EQ(menu_->cmdTurbo.Width(), QuickBuilderNextWidth);
}

// With boards wanted, a board layer still missing is offered; laid boards clear their position.
TEST_F(QuickBuilderTest, BoardsAreOfferedUntilEveryPreselectedLayerIsLaid) {
  auto& t = ElementTable;
  Header(5, 10).X2 = 2;  // rails are done, boards are not
  const int32_t outline = 520;
  t.Kind[outline] = 148, t.Z1[outline] = 148;
  // Preselected: inner position 5 only (outer wall column 16: bit set 1, other side none).
  Header(5, 10).Z1 = 1;
  SettingsMatrix(4, 16) = 1, SettingsMatrix(5, 16) = 0;
  ChainRows({outline});
  Press();
  EXPECT_EQ(WallTool, 5);

  // A board of layer 7 (position 5) laid: done.
  const int32_t board = 530;
  t.Kind[board] = 118, t.Kind[board - 2] = 272, t.Param[board - 2] = 10, t.Code[board] = 7000;
  ChainRows({board, outline});
  WallTool = 0;
  Press();
  EXPECT_NE(WallTool, 5);
  EXPECT_EQ(menu_->cmdTurbo.Width(), QuickBuilderNextWidth);
}

// The next-element state opens the unvisited wall of the same class and storey with the next
// number, marks it visited and never offers a visited one again.
TEST_F(QuickBuilderTest, NextElementByNumberClassAndStorey) {
  Header(5, 11).Z1 = 1, Header(6, 11).Z1 = 3, Header(7, 11).Z1 = 2;
  Header(5, 11).Z2 = Header(6, 11).Z2 = Header(7, 11).Z2 = 1;
  menu_->cmdTurbo.SetWidth(QuickBuilderNextWidth);
  Press();
  EXPECT_EQ(menu_->cmdTurbo.Width(), QuickBuilderStepWidth);
  EXPECT_EQ(Header(5, 10).Z2, 1);  // the open element is visited
  EXPECT_EQ(Header(7, 10).Z2, 1);  // number 2 comes before 3
  EXPECT_EQ(Header(6, 10).Z2, 0);
  // From element 7 the search goes on to 6 (the only one left), then finds nothing more.
  CurrentOverlay = 7;
  menu_->cmdTurbo.SetWidth(QuickBuilderNextWidth);
  Press();
  EXPECT_EQ(Header(6, 10).Z2, 1);
  CurrentOverlay = 6;
  menu_->cmdTurbo.SetWidth(QuickBuilderNextWidth);
  Press();
  EXPECT_EQ(menu_->cmdTurbo.Width(), QuickBuilderStepWidth);
}

}  // namespace
}  // namespace vovida
