// The small shared operations: flag packing, text splitting and the machine list rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "shell/shared_ops.h"
#include "state/machine_processing_list.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class SharedOpsTest : public test::ProgramTest {};

TEST_F(SharedOpsTest, FlagsPackAndUnpack) {
  struct Case {
    float packed;
    std::vector<int> set;  // flag numbers 1..7 that are true afterwards
  };
  const Case cases[] = {{5, {1, 3}}, {128, {2, 3, 4, 5, 6, 7}}, {0, {}}, {127, {1, 2, 3, 4, 5, 6, 7}}, {64.4f, {7}}};
  for (const Case& c : cases) {
    OpArg2 = c.packed;
    OpCode = 2;
    FlagBitsOps();
    const int16_t flags[7] = {OpFlag1, OpFlag2, OpFlag3, OpFlag4, OpFlag5, OpFlag6, OpFlag7};
    for (int f = 1; f <= 7; ++f) {
      const bool expected = std::find(c.set.begin(), c.set.end(), f) != c.set.end();
      EXPECT_EQ(flags[f - 1] != 0, expected) << c.packed << " flag " << f;
    }
  }
  // Every value 0..127 comes back.
  for (int v = 0; v <= 127; ++v) {
    OpArg2 = static_cast<float>(v);
    OpCode = 2;
    FlagBitsOps();
    OpArg2 = -1;
    OpCode = 1;
    FlagBitsOps();
    EXPECT_EQ(OpArg2, v);
  }
}

TEST_F(SharedOpsTest, SplitText) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitText("a;b;c", ";", -1, 0), (V{"a", "b", "c"}));
  EXPECT_EQ(SplitText("a;b;c", ";", 2, 0), (V{"a", "b;c"}));
  EXPECT_EQ(SplitText("", ";", -1, 0), V{});
  EXPECT_EQ(SplitText("abc", ";", 0, 0), V{});
  EXPECT_EQ(SplitText("abc", "", -1, 0), V{"abc"});
  EXPECT_EQ(SplitText("aXbxc", "x", -1, 1), (V{"a", "b", "c"}));
  EXPECT_EQ(SplitText("aXbxc", "x", -1, 0), (V{"aXb", "c"}));
  EXPECT_EQ(SplitText("a;", ";", -1, 0), (V{"a", ""}));
}

TEST_F(SharedOpsTest, SplitOpTextFindsTheFirstInnerSeparator) {
  struct Case {
    const char *text, *sep, *before, *after;
    bool found;
  };
  const Case cases[] = {{"a; b", "; ", "a", "b", true},
                        {"a;", ";", "", "", false},
                        {";", ";", "", "", false},
                        {"x=1=2", "=", "x", "1=2", true},
                        {"abc", "", "", "", false}};
  for (const Case& c : cases) {
    OpText = c.text;
    OpText2 = c.sep;
    OpCode = 1;
    SplitOpText();
    EXPECT_EQ(OpFlag1 != 0, c.found) << c.text;
    EXPECT_EQ(OpText, c.before) << c.text;
    EXPECT_EQ(OpText2, c.after) << c.text;
  }
}

TEST_F(SharedOpsTest, MachineListRowsStopAtTheListsEnd) {
  MachineProcessingCount = MachineProcessingRows - 1;
  EXPECT_TRUE(NextMachineListRow());
  EXPECT_EQ(MachineProcessingCount, MachineProcessingRows);
  EXPECT_FALSE(NextMachineListRow());
  EXPECT_EQ(MachineProcessingCount, MachineProcessingRows);
}

}  // namespace
}  // namespace vovida
