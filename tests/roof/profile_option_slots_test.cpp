// The option slots of the profile tools: which tool and slot values place a label with its
// captions, the values that only set the slot, the tools without options, and the values kept per
// dormer part that fill a tool's unset parameters and its options.
#include "roof/profile_support/profile_option_slots.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/param_block.h"
#include "model/ui_text.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfileOptionSlotsTest : public test::ProgramTest {
 protected:
  // Every slot holds a value and a label no table gives, so that a change shows.
  void Mark() {
    for (std::size_t k = 0; k < ProfileOptionSlots; ++k) {
      ProfileToolOptions[k] = 77;
      ToolOptionLabelX[k] = 4444;
      ToolOptionLabelY[k] = 5555;
      ToolOptionCaption1[k] = "old 1";
      ToolOptionCaption2[k] = "old 2";
    }
  }
  static void SetSlots(int tool, std::array<float, 5> v) {
    OpCode = 1;
    OpArg1 = static_cast<float>(tool);
    OpArg2 = v[0], OpArg3 = v[1], OpArg4 = v[2], OpArg5 = v[3], OpArg6 = v[4];
    ProfileToolOptionOps();
  }
};

std::string T(int n) { return n == 0 ? std::string() : UiText[static_cast<std::size_t>(n)]; }

TEST_F(ProfileOptionSlotsTest, ValuesPlaceLabelsByTool) {
  struct Case {
    const char* what;
    int tool, dormerMode;
    std::array<float, 5> args;
    int slot, value;
    float x, y;
    int caption1, caption2;  // -1: left as it was
  };
  const Case cases[] = {
      {"rafter: middle purlin top", 1, 0, {2, 1, 9, 11, 5}, 0, 2, 100, 1350, 392, 3080},
      {"rafter: angle in slot 1 only", 1, 0, {1, 8, 9, 11, 5}, 1, 8, 0, 0, 2920, 2920},
      {"rafter: eaves cut value rounded", 1, 0, {1, 8, 9.6f, 11, 5}, 2, 10, -1100, 1900, 2359, 2359},
      {"rafter: boarding", 1, 0, {1, 8, 9, 11, 4}, 4, 4, -1400, 830, 2250, 2250},
      {"rafter: slot 4 value 3 clears the captions", 1, 0, {1, 8, 9, 11, 3}, 4, 3, -1400, 830, 0, 0},
      {"ridge purlin: other side", 2, 0, {6, 11, 0, 0, 0}, 1, 11, 300, 1050, 621, 0},
      {"ridge purlin: top edge", 2, 0, {7, 11, 0, 0, 0}, 0, 7, 0, 1050, 618, 0},
      {"sill: bottom edge", 3, 0, {9, 1, 0, 0, 0}, 0, 9, 300, 1700, 623, 0},
      {"sill: outer edge", 3, 0, {9, 1, 0, 0, 0}, 1, 1, -500, 1900, 0, 0},
      {"middle purlin: from the ridge", 5, 0, {8, 11, 0, 0, 0}, 1, 11, -300, 1300, 2101, 0},
      {"middle purlin: inner edge", 5, 0, {8, 2, 0, 0, 0}, 1, 2, 300, 1550, 0, 0},
      {"tie", 4, 0, {1, 0, 0, 0, 0}, 0, 1, 300, 1200, 151, 0},
      {"post", 6, 0, {2, 0, 0, 0, 0}, 0, 2, -150, 2100, 0, 0},
      {"beam", 7, 0, {1, 0, 0, 0, 0}, 0, 1, -200, 1500, 144, 0},
      {"dormer rafter, mode 3", 8, 3, {2, 4, 0, 0, 0}, 1, 4, -770, 800, 628, 0},
      {"dormer front: slot 1 second line by slot 0", 10, 2, {2, 3, 4, 0, 0}, 1, 3, -1050, 2200, 2922, 3385},
      {"dormer front: slot 1 without", 10, 2, {1, 3, 4, 0, 0}, 1, 3, -1050, 2200, 2922, 0},
      {"dormer front: slot 3 in mode 5", 10, 5, {1, 3, 4, 6, 0}, 3, 6, 1150, 800, 2103, 2103},
      {"dormer side wall, mode 4", 15, 4, {1, 0, 0, 0, 0}, 0, 1, -500, 800, 340, 0},
      // Values no table lists: the slot takes the value, label and captions stay.
      {"rafter: slot 0 value 9", 1, 0, {9, 8, 9, 11, 5}, 0, 9, 4444, 5555, -1, -1},
      {"rafter: slot 0 value 8", 1, 0, {8, 8, 9, 11, 5}, 0, 8, 4444, 5555, -1, -1},
      {"sill: slot 1 value 11", 3, 0, {9, 11, 0, 0, 0}, 1, 11, 4444, 5555, -1, -1},
      {"middle purlin: slot 1 value 10", 5, 0, {8, 10, 0, 0, 0}, 1, 10, 4444, 5555, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mark();
    DormerMode = static_cast<int16_t>(c.dormerMode);
    SetSlots(c.tool, c.args);
    const auto k = static_cast<std::size_t>(c.slot);
    EXPECT_EQ(ProfileToolOptions[k], c.value);
    EXPECT_EQ(ToolOptionLabelX[k], c.x);
    EXPECT_EQ(ToolOptionLabelY[k], c.y);
    EXPECT_EQ(ToolOptionCaption1[k], c.caption1 < 0 ? "old 1" : T(c.caption1));
    EXPECT_EQ(ToolOptionCaption2[k], c.caption2 < 0 ? "old 2" : T(c.caption2));
  }
}

// Slots a tool does not use stay as they were; tools without options change nothing at all.
TEST_F(ProfileOptionSlotsTest, SlotsOutsideTheToolStay) {
  for (int tool : {9, 13, 14, 20, 21, 22}) {
    SCOPED_TRACE(tool);
    Mark();
    SetSlots(tool, {1, 2, 3, 4, 5});
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(ProfileToolOptions[k], 77);
      EXPECT_EQ(ToolOptionLabelX[k], 4444);
    }
  }
  // The ridge purlin uses slots 0 and 1 only.
  Mark();
  SetSlots(2, {5, 10, 3, 4, 5});
  EXPECT_EQ(ProfileToolOptions[1], 10);
  EXPECT_EQ(ToolOptionLabelY[1], 1500);
  EXPECT_EQ(ProfileToolOptions[2], 77);
  // Dormer rafter outside modes 2, 3, 4, 6, 7: slot 1 keeps its value, its value places slot 2's
  // label, slot 2 takes its own value.
  Mark();
  DormerMode = 1;
  SetSlots(8, {1, 4, 3, 0, 0});
  EXPECT_EQ(ProfileToolOptions[1], 77);
  EXPECT_EQ(ToolOptionLabelX[1], 4444);
  EXPECT_EQ(ProfileToolOptions[2], 3);
  EXPECT_EQ(ToolOptionLabelX[2], -1000);
  EXPECT_EQ(ToolOptionCaption1[2], T(632));
  // The dormer front's slot 3 only in dormer modes 1, 5, 8 and 9.
  Mark();
  DormerMode = 2;
  SetSlots(10, {1, 3, 3, 6, 0});
  EXPECT_EQ(ProfileToolOptions[3], 77);
}

TEST_F(ProfileOptionSlotsTest, KeptValuesFillUnsetParametersAndOptions) {
  ProfileToolParams.fill(1000);
  ProfileToolParams[2] = 0.25f;  // given: stays
  ProfileToolOptions.fill(0);
  ProfileToolOptions[1] = 4;
  CancelFlag = 3;
  SavedToolParams(2, 3) = 0.5f;
  SavedToolParams(7, 3) = 1.25f;
  SavedToolParams(7, 4) = 9;   // another column
  SavedToolOptions(1, 3) = 2;  // kept option: overwrites the chosen one
  SavedToolOptions(0, 3) = 0;  // a kept 0 is a value too
  ProfileToolOptions[0] = 5;
  OpCode = 2;
  ProfileToolOptionOps();
  EXPECT_EQ(ProfileToolParams[2], 0.25f);
  EXPECT_EQ(ProfileToolParams[7], 1.25f);
  EXPECT_EQ(ProfileToolParams[8], 1000);
  EXPECT_EQ(ProfileToolOptions[1], 2);
  EXPECT_EQ(ProfileToolOptions[0], 0);
  EXPECT_EQ(ProfileToolOptions[2], 0);

  // Cleared, nothing is taken any more.
  OpCode = 3;
  ProfileToolOptionOps();
  const auto params = ProfileToolParams;
  const auto options = ProfileToolOptions;
  ProfileToolParams[9] = 1000;
  OpCode = 2;
  ProfileToolOptionOps();
  EXPECT_EQ(ProfileToolParams, params);
  EXPECT_EQ(ProfileToolOptions, options);
  for (int c = 0; c < 18; ++c) EXPECT_EQ(SavedToolOptions(7, c), 1000) << c;
}

// A column outside the kept table holds nothing: no parameter or option is touched.
TEST_F(ProfileOptionSlotsTest, ColumnOutsideTheTableTakesNothing) {
  ProfileToolParams.fill(1000);
  ProfileToolOptions.fill(6);
  for (int c : {-1, 18, 40}) {
    CancelFlag = c;
    OpCode = 2;
    ProfileToolOptionOps();
    for (float p : ProfileToolParams) EXPECT_EQ(p, 1000) << c;
    for (int32_t o : ProfileToolOptions) EXPECT_EQ(o, 6) << c;
  }
}

}  // namespace
}  // namespace vovida
