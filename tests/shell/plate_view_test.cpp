#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "shell/plate_view.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;

// A wall element in overlay 5 whose member chain holds boards built by hand: a board of kind 118
// is its labelled row r (owner r, row r - 1 of kind 272, row r - 2 with Param 20 and the sizes,
// row r - 3 the label row with the number and the label point, y negated) and any further rows
// owned by r.
class PlateViewTest : public test::ProgramTest {
 protected:
  static constexpr int32_t Element = 5;
  void SetUp() override {
    ProgramTest::SetUp();
    auto& t = ElementTable;
    t.Count = 3000;
    // Overlay 1: the wall pair naming the element's overlay.
    t.Kind[20] = 246, t.Kind[21] = 232, t.Z1[20] = Element, t.State[20] = t.State[21] = 1;
    OverlayTable.LineChainLast[1] = OverlayTable.LineChainFirst[1] = 20;
    CurrentOverlay = Element;
    PlanMode = 20;
  }
  // A board whose labelled row is r, with the rows from r + 1 on outlining it too.
  void Board(int32_t r, int32_t layer, float number, std::vector<std::array<float, 4>> edges) {
    auto& t = ElementTable;
    t.Kind[r - 3] = 255, t.Z1[r - 3] = number, t.X1[r - 3] = edges[0][0] + 0.3f, t.Y1[r - 3] = -(edges[0][1] + 0.4f);
    t.Z1[r - 2] = 0.625f, t.Z2[r - 2] = 0.015f, t.Param[r - 2] = 20;
    t.Kind[r - 1] = 272;
    for (size_t i = 0; i < edges.size(); ++i) {
      const int32_t n = r + static_cast<int32_t>(i);
      t.Kind[n] = 118, t.Owner[n] = r, t.State[n] = 1, t.Code[n] = layer * 1000, t.SubCode[n] = 9, t.Ref[n] = 4;
      t.X1[n] = edges[i][0], t.Y1[n] = edges[i][1], t.X2[n] = edges[i][2], t.Y2[n] = edges[i][3];
      rows_.push_back(n);
    }
  }
  // A batten (member head of kind 145 with Param 173, row after it of kind 146).
  void Batten(int32_t h, int32_t layer) {
    auto& t = ElementTable;
    t.Kind[h] = 145, t.Kind[h + 1] = 146, t.Param[h] = 173, t.State[h] = 1, t.Code[h] = layer * 1000;
    rows_.push_back(h);
  }
  void Chain() {
    auto& t = ElementTable;
    for (size_t i = 0; i + 1 < rows_.size(); ++i) t.Link[rows_[i]] = rows_[i + 1];
    OverlayTable.MemberChainHead[Element] = rows_.front();
    OverlayTable.MemberChainTail[Element] = rows_.back();
  }
  std::vector<int32_t> Appended(int32_t kind) const {
    std::vector<int32_t> out;
    for (int32_t n = 3001; n <= ElementTable.Count; ++n)
      if (ElementTable.Kind[n] == kind) out.push_back(n);
    return out;
  }
  std::vector<int32_t> rows_;
};

TEST_F(PlateViewTest, RefusalsLeaveTheModelAlone) {
  CurrentOverlay = 2;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[1886]);
  ShowPlateView();
  // An overlay that no wall or ceiling of overlay 1 names.
  CurrentOverlay = 6;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[1886]);
  ShowPlateView();
  // Battens alone are no boards.
  Batten(100, 7);
  Chain();
  CurrentOverlay = Element;
  headless::ExpectMsgBox(platform::MbResultOk, UiText[1901]);
  ShowPlateView();
  EXPECT_EQ(ElementTable.Count, 3000);
  EXPECT_EQ(CurrentOverlay, Element);
  EXPECT_NE(InsertMode, 22);
}

// Boards from x 0 to 2 and y 0 to 1: W 2, H 1, the middle y 0.5, half the width 1. An inner layer
// (7) is drawn at its place unmirrored: (x - 1, y - 0.5); an outer layer (3) mirrored at x offset
// W + 2 = 4 and y offset -3 (H + 2) = -9: (4 - (x - 1), -9 + y - 0.5).
TEST_F(PlateViewTest, LayersAreDrawnAtTheirPlacesWithOneLabelPerBoard) {
  Board(100, 7, 12, {{0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 0, 1}});
  Board(200, 3, 1234, {{0, 0, 2, 1}});
  Chain();
  ShowPlateView();
  const auto& t = ElementTable;
  EXPECT_EQ(CurrentOverlay, 170);
  EXPECT_EQ(InsertMode, 22);
  EXPECT_EQ(HelpContext, 141);

  const auto lines = Appended(1);
  ASSERT_EQ(lines.size(), 4u);  // every row of a board is outlined
  for (int32_t n : lines) EXPECT_EQ(t.Ref[n], 4);
  // Inner layer: the bottom edge (0, 0)-(2, 0) at (-1, -0.5)-(1, -0.5).
  EXPECT_NEAR(std::fmin(t.X1[lines[0]], t.X2[lines[0]]), -1, 1e-5);
  EXPECT_NEAR(std::fmax(t.X1[lines[0]], t.X2[lines[0]]), 1, 1e-5);
  EXPECT_NEAR(t.Y1[lines[0]], -0.5, 1e-5);
  // Outer layer, mirrored: x 0 goes to 5, x 2 to 3 — its left edge 2 right of the inner right edge.
  const int32_t outer = lines[3];
  EXPECT_NEAR(std::fmin(t.X1[outer], t.X2[outer]), 3, 1e-5);
  EXPECT_NEAR(std::fmax(t.X1[outer], t.X2[outer]), 5, 1e-5);
  EXPECT_NEAR(std::fmin(t.Y1[outer], t.Y2[outer]), -9.5, 1e-5);

  // One number and one size label per board, at the placed label point (0.3, 0.4) (y stored
  // negated); a number above 999 widens the size label.
  const auto numbers = Appended(255), sizes = Appended(247);
  ASSERT_EQ(numbers.size(), 2u);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(t.Z1[numbers[0]], 12);
  EXPECT_EQ(t.Z2[numbers[0]], 100);
  EXPECT_NEAR(t.X1[numbers[0]], 0.3 - 1, 1e-5);
  EXPECT_NEAR(-t.Y1[numbers[0]], 0.4 - 0.5 - 0.13, 1e-5);
  EXPECT_NEAR(t.X1[sizes[0]], 0.3 - 1 - 0.2, 1e-5);
  EXPECT_EQ(t.Z1[sizes[0]], 0.625f);
  EXPECT_EQ(t.Z2[sizes[0]], 0.015f);
  EXPECT_EQ(t.X2[sizes[0]], -600);
  EXPECT_EQ(t.Y2[sizes[0]], -300);
  EXPECT_EQ(t.Y2[sizes[1]], -500);
  EXPECT_NEAR(t.X1[numbers[1]], 4 - (0.3 - 1), 1e-5);

  // One caption per present layer, under its view: layer 7 at (-1, -0.5 - 0.5), layer 3 at (3, -10).
  const auto captions = Appended(259);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_NEAR(t.X1[captions[0]], 3, 1e-5);
  EXPECT_NEAR(-t.Y1[captions[0]], -9 - 0.5 - 0.5, 1e-5);
  EXPECT_NEAR(t.X1[captions[1]], -1, 1e-5);
  EXPECT_NEAR(-t.Y1[captions[1]], -1, 1e-5);
}

TEST_F(PlateViewTest, NegativeBoardNumberIsMarked) {
  Board(100, 7, -3, {{0, 0, 2, 1}});
  Chain();
  ShowPlateView();
  const auto numbers = Appended(255);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(ElementTable.SubCode[numbers[0]], 12);
}

}  // namespace
}  // namespace vovida
