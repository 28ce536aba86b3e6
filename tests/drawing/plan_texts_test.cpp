#include <string>
#include <vector>

#include "drawing/dimension_text_output.h"
#include "drawing/plan_fonts.h"
#include "model/text_blocks.h"
#include "plan_test_support.h"
#include "state/main_window_state.h"

namespace vovida {
namespace {

class PlanTextsTest : public test::PlanTest {
 protected:
  int32_t Create(const std::vector<std::string>& lines, float op = 0) {
    TextLines.assign(8, "");
    for (std::size_t i = 0; i < lines.size() && i < 8; ++i) TextLines[i] = lines[i];
    float x = 1, y = -2, a3 = 0, size = 10, a5 = 0, a6 = 0, underline = 0, colour = 4;
    const int32_t head = ElementTable.Count + 1;
    TextRecordOps(x, y, a3, size, a5, a6, underline, colour, static_cast<int32_t>(op));
    return head;
  }
  std::vector<std::string> ReadAll(int32_t head) {
    TextLines.assign(8, "");
    float h = static_cast<float>(head), z = 0, a4 = 8;
    TextRecordOps(h, z, z, a4, z, z, z, z, 3087);
    return {TextLines.begin(), TextLines.begin() + 8};
  }
};

TEST_F(PlanTextsTest, DimensionNumbersInEveryStyle) {
  struct Case {
    float style;
    double value;
    int32_t format;
    const char* main;
    const char* raised;
  } cases[] = {
      {1, 0, 0, "0", ""},          {1, 0.05, 0, "5", ""},        {1, 0.875, 0, "87", "5"},
      {1, 0.005, 0, "0", "5"},     {1, 1.2, 0, "1.20", ""},      {1, 12.345, 0, "12.34", "5"},
      {1, -0.05, 0, "-5", ""},     {1, 999.5, 0, "1000", ""},    {1, 45.5, 1, "45.50\u00B0", ""},
      {1, 1.245, -16, "124", "5"}, {1, 150, -15, "150", ""},     {1, 0.57, -15, "57", ""},
      {1, 12345.6, -15, "12346", ""},
      {0.5f, 1.5, 0, "4'11''1", ""}, {0.5f, 2.0, 0, "6'6''12", ""}, {0.5f, 0.01, 0, "0''6", ""},
      {0.5f, 0.00005, 0, "0", ""},   {0.5f, 0.015875, 0, "0''10", ""},
      {2, 1.245, 0, "124", "5"},     {2, 1.2496, 0, "125", ""},  {3, -0.5, 0, "-500", ""},
  };
  for (const Case& c : cases) {
    SettingsMatrix(7, 1) = c.style;
    const DimensionNumberText t = FormatDimensionNumber(c.value, c.format, false);
    ASSERT_TRUE(t.drawn) << c.value;
    EXPECT_EQ(t.main, c.main) << c.style << " " << c.value;
    EXPECT_EQ(t.raised, c.raised) << c.style << " " << c.value;
  }
  SettingsMatrix(7, 1) = 1;
  EXPECT_FALSE(FormatDimensionNumber(150000, -15, false).drawn);
  EXPECT_FALSE(FormatDimensionNumber(1000.5, 0, false).drawn);
}

TEST_F(PlanTextsTest, TextBlocksStoreTheirLinesInCharacterRows) {
  const int32_t h = Create({"", "ab", "", "c"});
  auto& t = ElementTable;
  EXPECT_EQ(t.Kind[h], 259);
  EXPECT_EQ(t.Z1[h], 2);  // three lines
  EXPECT_EQ(t.Count, h + 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(t.Kind[h + k], 260);
    EXPECT_EQ(t.SubCode[h + k], -3);
  }
  EXPECT_EQ(t.SubCode[h], 4);
  const auto lines = ReadAll(h);
  EXPECT_EQ(lines[0], "ab");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "c");
}

TEST_F(PlanTextsTest, LongLinesTakeRowsOfNineteenAndAreCutAtTen) {
  struct Case {
    std::size_t length;
    int rows;
  } cases[] = {{19, 1}, {20, 2}, {38, 2}, {190, 10}, {250, 10}};
  for (const Case& c : cases) {
    const std::string line(c.length, 'x');
    const int32_t h = Create({line, "next"});
    EXPECT_EQ(ElementTable.Count, h + c.rows + 1) << c.length;
    EXPECT_EQ(ElementTable.SubCode[h + c.rows], -3) << c.length;
    const auto lines = ReadAll(h);
    EXPECT_EQ(lines[0], std::string(c.length > 190 ? 190 : c.length, 'x'));
    EXPECT_EQ(lines[1], "next") << "the line after a long line stays whole";
  }
}

TEST_F(PlanTextsTest, SpecialCharactersAndOneRowReads) {
  const int32_t h = Create({"\u00B0\u00C4\u00DF", "zweite"});
  EXPECT_EQ(ReadAll(h)[0], "\u00B0\u00C4\u00DF");
  TextLines.assign(8, "");
  float head = static_cast<float>(h), z = 0, a4 = 8;
  TextRecordOps(head, z, z, a4, z, z, z, z, 3088);
  EXPECT_EQ(TextLines[0], "zweite");
  OpArg8 = 4711;
  const int32_t down = Create({"x"});
  EXPECT_EQ(ElementTable.Param[down], 1);
  EXPECT_EQ(ElementTable.Owner[down], 0);
}

TEST_F(PlanTextsTest, StrokeFontCoversEveryCharacter) {
  LoadStrokeFont(0);
  EXPECT_EQ(StrokeFontMissing, 0);
  EXPECT_EQ(StrokeTextWidth(""), 0);
  // Every printable character and the German letters have strokes and a width.
  for (char32_t ch : std::u32string(U"AZaz09!?\u00E4\u00F6\u00FC\u00DF\u00C4\u00D6\u00DC\u00B0")) {
    const int col = StrokeGlyphColumn(ch);
    ASSERT_GE(col, 3);
    ASSERT_LE(col, 102);
    EXPECT_NE(StrokeGlyphY(3, col), StrokeEnd) << static_cast<int>(ch);
    EXPECT_GT(150 + StrokeGlyphX(1, col), 0);
  }
  EXPECT_EQ(StrokeGlyphColumn(U'\u00B0'), 102);
  SettingsMatrix(10, 3) = 2;  // Polish: the Polish letters
  EXPECT_NE(StrokeGlyphY(3, StrokeGlyphColumn(U'\u0105')), StrokeEnd);
  EXPECT_NE(StrokeGlyphs().X[2][StrokeGlyphColumn(U'\u0105')], 0);
}

}  // namespace
}  // namespace vovida
