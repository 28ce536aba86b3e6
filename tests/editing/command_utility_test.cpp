#include <gtest/gtest.h>

#include "base/param_block.h"
#include "editing/command_utility.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida::test {
namespace {

using CommandUtilityTest = ProgramTest;

// Operation 5 answers 0 when a shown drawing row of that kind lies at the same place with the same
// value, else 1, and leaves OpArg1 alone in an overlay without drawing rows.
TEST_F(CommandUtilityTest, FindsAnEqualShownDrawingRow) {
  WriteProjectStartRows();
  CurrentOverlay = 5;
  const auto ask = [](float value, float x, float y, float kind) {
    OpCode = 5, OpArg1 = value, OpArg2 = x, OpArg3 = y, OpArg4 = kind;
    CommandUtilityOps();
    return OpArg1;
  };
  EXPECT_EQ(ask(2.5f, 1, 1, 215), 2.5f);
  AppendRecord(2.5f, 0, 1, 1, 0, 1, 30, 8, 215, 1);
  const int32_t hidden = ElementTable.Count;
  AppendRecord(7, 0, 3, 3, 0, 1, 30, 8, 216, 1);
  struct Case {
    float value, x, y, kind, answer;
  };
  for (const Case& c : {Case{2.5f, 1, 1, 215, 0}, Case{2.5004f, 1.0004f, 0.9996f, 215, 0}, Case{2.501f, 1, 1, 215, 1},
                        Case{2.5f, 1.001f, 1, 215, 1}, Case{2.5f, 1, 1, 216, 1}, Case{7, 3, 3, 216, 0}})
    EXPECT_EQ(ask(c.value, c.x, c.y, c.kind), c.answer) << c.value << " " << c.x << " " << c.kind;
  ElementTable.State[static_cast<size_t>(hidden)] = 0;
  EXPECT_EQ(ask(2.5f, 1, 1, 215), 1);
}

TEST_F(CommandUtilityTest, FileNameCheck) {
  struct Case {
    const char* name;
    float bad;
  };
  for (const Case& c : {Case{"Dach 12", 0}, Case{"   Dach", 0}, Case{"", 0}, Case{"Dach|alt", 1}, Case{"C:dach", 1},
                        Case{"a/b", 1}, Case{"a\\b", 1}, Case{"wo?", 1}, Case{"x*", 1}, Case{"\"x\"", 1}}) {
    OpCode = 29, OpText = c.name, OpArg1 = 7;
    CommandUtilityOps();
    EXPECT_EQ(OpArg1, c.bad) << c.name;
  }
}

// Codes that name no operation change nothing, a fraction of a code included.
TEST_F(CommandUtilityTest, OtherCodesChangeNothing) {
  const int32_t capacity = ElementTable.Capacity;
  for (float code : {0.0f, 36.0f, 30.5f}) {
    OpCode = code, OpArg1 = 3;
    CommandUtilityOps();
    EXPECT_EQ(OpArg1, 3) << code;
    EXPECT_EQ(ElementTable.Capacity, capacity) << code;
  }
}

}  // namespace
}  // namespace vovida::test
