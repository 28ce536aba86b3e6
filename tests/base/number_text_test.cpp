#include "base/number_text.h"
#include "model/length_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class NumberTextTest : public test::ProgramTest {
 protected:
  // The display unit as the main window's load sets it from SettingsMatrix(9,1).
  static void SetUnit(float code) {
    SettingsMatrix(9, 1) = code;
    UnitFactor = code == 3 ? 0.001 : code == 2 ? 0.01 : 1.0;
  }
};

// ---- Number to text ----------------------------------------------------------------------------

TEST_F(NumberTextTest, NumberTextsOfDoublesAndSingles) {
  struct Case {
    double v;
    const char* text;  // NumberText
    const char* str;   // StrText
  };
  const std::vector<Case> cases = {
      {0, "0", " 0"},
      {-0.0, "0", " 0"},
      {2, "2", " 2"},
      {-2, "-2", "-2"},
      {0.5, "0.5", " .5"},
      {-0.5, "-0.5", "-.5"},
      {0.05, "0.05", " .05"},
      {1234.6, "1234.6", " 1234.6"},
      {0.1 + 0.2, "0.3", " .3"},
      {1.0 / 3, "0.333333333333333", " .333333333333333"},
      {123456789012345.0, "123456789012345", " 123456789012345"},
      {1e15, "1E+15", " 1E+15"},
      {-1234567890123456.0, "-1.23456789012346E+15", "-1.23456789012346E+15"},
      {0.0001, "0.0001", " .0001"},
      {0.000015, "1.5E-05", " 1.5E-05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.v), c.text) << c.v;
    EXPECT_EQ(StrText(c.v), c.str) << c.v;
  }

  EXPECT_EQ(SingleText(0.1f), "0.1");
  EXPECT_EQ(SingleText(1.0f / 3), "0.3333333");
  EXPECT_EQ(SingleText(-2.5f), "-2.5");
  EXPECT_EQ(SingleText(1234567.0f), "1234567");
  EXPECT_EQ(SingleText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(StrTextSingle(0.05f), " .05");
  EXPECT_EQ(StrTextSingle(-0.25f), "-.25");
  EXPECT_EQ(StrTextSingle(3.0f), " 3");
}

// ---- Text to number ----------------------------------------------------------------------------

TEST_F(NumberTextTest, ReadLeadingNumberFollowsTheNumberRule) {
  struct Case {
    const char* text;
    double value;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"--5", 0},
      {"12abc", 12},
      {"  1 000", 1000},
      {"\t-\n2.5", -2.5},
      {"+5", 5},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"1,5", 1},
      {"1\r2", 1},  // only blanks, tabs and line feeds are skipped
      {"3'6", 3},
      {"1e3", 1000},
      {"1D2", 100},
      {"1.5E-2", 0.015},
      {"2 e 1", 20},
      {"1e", 1},
      {"1e+", 1},
      {"2e1.5", 20},
      {"&H10", 16},
      {"&hff", 255},
      {"&H1G", 1},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H100000000", 0},
      {"&O17", 15},
      {"&o177777", -1},
      {"&O8", 0},
      {"&H", 0},
      {"&12", 0},
      {"1e999", 0},
      {"-1e999", 0},
      {"1e-999", 0},
      {"1e99999999999999999999", 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.value) << '"' << c.text << '"';
  EXPECT_DOUBLE_EQ(ReadLeadingNumber("0." + std::string(44, '0') + "1e45"), 1);
  EXPECT_FALSE(std::signbit(ReadLeadingNumber("-0")));
}

TEST_F(NumberTextTest, NormalizeNumberTextTrimsTheCallersTextAndTurnsCommasIntoPoints) {
  std::string text = "  1,5 ";
  EXPECT_EQ(NormalizeNumberText(text), "1.5 ");
  EXPECT_EQ(text, "1,5 ");

  std::string tabbed = "\t1,2,3";  // a tab is not a blank
  EXPECT_EQ(NormalizeNumberText(tabbed), "\t1.2.3");
  EXPECT_EQ(tabbed, "\t1,2,3");

  EXPECT_EQ(NormalizeNumberText(std::string(" 2,5")), "2.5");
  EXPECT_EQ(NormalizeNumberText(""), "");
}

TEST_F(NumberTextTest, RegisterReadersParseOpText) {
  struct IntCase {
    const char* text;
    float value;
  };
  for (const IntCase& c : std::vector<IntCase>{{"2,5", 2},
                                              {"3.5", 4},
                                              {"-2.5", -2},
                                              {"abc", 0},
                                              {"1 000", 1000},
                                              {"  7,51", 8},
                                              {"4000000000", 4e9f}}) {
    OpText = c.text;
    OpArg1 = 99;
    ParseInteger();
    EXPECT_EQ(OpArg1, c.value) << c.text;
  }

  OpText = " 1,23456";
  ParseNumber3();
  EXPECT_FLOAT_EQ(OpArg1, 1.235f);
  OpText = "-7.0004x";
  ParseNumber3();
  EXPECT_FLOAT_EQ(OpArg1, -7.0f);
  OpText = "3000000.1234";  // beyond the 32-bit range once scaled: kept as it is
  ParseNumber3();
  EXPECT_FLOAT_EQ(OpArg1, 3000000.1234f);

  OpText = "  125";
  EXPECT_FLOAT_EQ(ParseScaled(), 0.0125f);
  EXPECT_EQ(OpText, "125");
  OpText = "12,5";
  EXPECT_FLOAT_EQ(ParseScaled(), 0.00125f);
  OpText = "x";
  EXPECT_EQ(ParseScaled(), 0.0f);
}

TEST_F(NumberTextTest, ParseLengthReadsTheDisplayUnit) {
  struct Case {
    float unit;
    const char* text;
    float metres;
  };
  const std::vector<Case> cases = {
      {3, "2,5", 0.0025f},   {2, " 150", 1.5f},     {1, "2.5", 2.5f},    {0, "1,25", 1.25f},
      {0.5, "2,5", 0.7366f}, {0.5, "12 6", 3.81f}, {3, "abc", 0.0f},
  };
  for (const Case& c : cases) {
    SetUnit(c.unit);
    OpText = c.text;
    ParseLength();
    EXPECT_FLOAT_EQ(OpArg1, c.metres) << c.unit << " " << c.text;
  }
  SetUnit(0.5);
  OpText = "  1 6";
  ParseLength();
  EXPECT_EQ(OpText, "1 6");
}

TEST_F(NumberTextTest, ParseUserNumberReadsFeetInchesAndSixteenths) {
  struct Case {
    const char* text;
    double metres;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"12", 3.6576},
      {"12 6", 3.81},
      {"12 6 8", 3.8227},
      {"12.6.8", 3.8227},
      {"12,6,8", 3.8227},
      {"12 6 8.5", 3.82349375},
      {"12  6", 3.667125},  // the empty second field counts: 6 is taken as sixteenths
      {"12 6 15", 3.6576 + 0.1524 + 15 * 0.0015875},
      {"12 11", 3.6576 + 11 * 0.0254},
      {"-2 6", -0.6096 + 0.1524},
      {"3'6", 0.9144 + 0.1524},  // the program's own foot mark ends the feet
      {"0 0 10", 10 * 0.0015875},
      {"1 2 3 4 5 6", 0.3048 + 2 * 0.0254 + 3.4 * 0.0015875},
      {"1 2 3 4 ", 0.3048 + 2 * 0.0254 + 3.4 * 0.0015875},
      {"   5", 5 * 0.3048},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int flag = 7;
    EXPECT_NEAR(ParseUserNumber(text, flag), c.metres, 1e-12) << '"' << c.text << '"';
    EXPECT_EQ(flag, 0) << c.text;
  }

  std::string text = "  12 6";
  int flag = 1;
  ParseUserNumber(text, flag);
  EXPECT_EQ(text, "12 6");
  EXPECT_NEAR(ParseUserNumber(" 1 1"), 0.3302, 1e-12);
}

TEST_F(NumberTextTest, ParseUserNumberRefusesTooManyInchesOrSixteenths) {
  namespace headless = platform::headless;
  struct Case {
    const char* text;
    int message;
  };
  const std::vector<Case> cases = {
      {"12 13", 2153},     {"12 6 16", 2154}, {"0 12", 2153},
      {"12 13 16", 2153},  // the first refused field ends the entry: one message only
      {"1,11,16", 2154},
  };
  for (const Case& c : cases) {
    headless::ExpectMsgBox(platform::MbResultOk, UiText[c.message]);
    std::string text = c.text;
    int flag = 0;
    EXPECT_EQ(ParseUserNumber(text, flag), 0.0) << c.text;
    EXPECT_EQ(flag, 1) << c.text;
    EXPECT_EQ(headless::PendingAnswers(), 0u) << c.text;
  }
  EXPECT_TRUE(headless::TakeFailures().empty());
  ASSERT_EQ(headless::Shown().size(), cases.size());
  const headless::ShownDialog& box = headless::Shown().front();
  EXPECT_EQ(box.Text, "Mehr als 11 inch eingegeben ");
  EXPECT_EQ(box.Title, "Eingabe in inch");
  EXPECT_EQ(box.Flags, platform::MbOk | platform::MbWarning);
  EXPECT_EQ(headless::Shown()[1].Text, "Mehr als 15*  /16 inch eingegeben ");

  // In the feet-and-inch unit ParseLength refuses the same way and gives 0.
  SetUnit(0.5);
  headless::ExpectMsgBox(platform::MbResultOk, UiText[2153]);
  OpText = "3 12";
  OpArg1 = 5;
  ParseLength();
  EXPECT_EQ(OpArg1, 0.0f);
  EXPECT_EQ(headless::PendingAnswers(), 0u);
}

// ---- Display units -----------------------------------------------------------------------------

TEST_F(NumberTextTest, FormatFeetInchWritesFeetInchesAndSixteenths) {
  struct Case {
    double metres;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {0.0001, "0"},
      {-0.0001, "0"},
      {-0.00015, "-0"},
      {1, "3'3''6"},
      {-1, "-3'3''6"},
      {0.3048, "1'0"},
      {3.81, "12'6"},
      {0.0127, "0''8"},
      {0.30479, "1'0"},     // 16 sixteenths carry into the inches and the feet
      {0.0253, "0'1"},      // 16 sixteenths carry into the inches only; no bare "1" (one foot)
      {0.2794, "0'11"},
      {0.015875, "0''10"},  // ten sixteenths in full
      {0.0254 + 0.015875, "1''10"},
      {3 * 0.3048 + 0.0015875, "3'0''1"},
      {10000 * 0.3048, "10000'0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFeetInch(c.metres), c.text) << c.metres;
  EXPECT_EQ(FormatFeetInch(0.3048f), "1'0");
  EXPECT_EQ(FormatFeetInch(NAN), "0");
}

TEST_F(NumberTextTest, FormatFeetInchTextsReadBackThroughTheirFields) {
  // Every sixteenth of the first three feet, written as "feet inches sixteenths", reads back to
  // itself: 10 sixteenths must not be shortened.
  auto fields = [](std::string text) {
    if (const auto marks = text.find("''"); marks != std::string::npos) text.replace(marks, 2, " ");
    if (const auto mark = text.find('\''); mark != std::string::npos)
      text[mark] = ' ';
    else
      text = "0 " + text;
    return text;
  };
  for (int n = 0; n < 16 * 12 * 3; ++n) {
    const double metres = n * 0.0015875;
    const std::string text = FormatFeetInch(metres);
    EXPECT_NEAR(ParseUserNumber(fields(text)), metres, 1e-9) << text;
  }
}

// A length shown in feet and inches, typed back as shown (with the program's foot and inch
// marks), is the same length: confirming an input box filled with a displayed length keeps it.
TEST_F(NumberTextTest, DisplayedFeetAndInchLengthsReadBackAsThemselves) {
  SettingsMatrix(9, 1) = 0.5f;
  struct Case {
    const char* text;
    double metres;
  };
  const Case cases[] = {
      {"12'6", 3.81},
      {"3'3''6", 0.9144 + 0.0762 + 6 * 0.0015875},
      {"0''8", 0.0127},
      {"1''10", 0.0254 + 10 * 0.0015875},
      {"1'0", 0.3048},
      {"3'0''1", 0.9144 + 0.0015875},
      {"-3'3''6", -(0.9144 + 0.0762 + 6 * 0.0015875)},  // the sign belongs to the whole length
      {"-0''8", -0.0127},
      {"10000'0", 3048},
      {"0'11", 0.2794},
  };
  for (const Case& c : cases) {
    OpText = c.text;
    ParseLength();
    EXPECT_NEAR(OpArg1, c.metres, 1e-6) << c.text;
  }
  // Every sixteenth of the first three feet, and their negatives, as displayed.
  for (int n = -16 * 12 * 3; n <= 16 * 12 * 3; ++n) {
    const float metres = static_cast<float>(n * 0.0015875);
    const std::string shown = FormatLength(metres);
    OpText = shown;
    ParseLength();
    EXPECT_NEAR(OpArg1, metres, 1e-6) << shown;
    EXPECT_EQ(FormatLength(OpArg1), shown);
  }
}

TEST_F(NumberTextTest, RoundingToTheDisplayUnit) {
  struct Case {
    float unit;
    double v;
    double coarse;
    double fine;
  };
  const std::vector<Case> cases = {
      {3, 2.5, 2, 2.5},
      {3, 3.5, 4, 3.5},
      {3, -2.5, -2, -2.5},
      {3, 12.34, 12, 12.3},
      {3, 12345.67, 12346, 12345.7},  // no upper limit in millimetres
      {2, 1.23456, 1.23, 1.235},
      {1, 1.23456, 1.235, 1.2346},
      {0.5, 1.23456, 1.235, 1.2346},
      {1, 12345, 12345, 0},  // the fine metre form gives 0 above 10000
      {1, -10000, -10000, -10000},
      {1, 3000000.5, 3000000.5, 0},  // beyond the 32-bit range: unrounded
      {3, 3e9 + 0.25, 3e9 + 0.25, 3e9 + 0.25},
      {1, -0.00001, 0, 0},
  };
  for (const Case& c : cases) {
    SettingsMatrix(9, 1) = c.unit;
    EXPECT_DOUBLE_EQ(RoundToDisplayUnit(c.v), c.coarse) << c.unit << " " << c.v;
    EXPECT_DOUBLE_EQ(RoundToDisplayUnitFine(c.v), c.fine) << c.unit << " " << c.v;
  }
  SettingsMatrix(9, 1) = 1;
  EXPECT_FALSE(std::signbit(RoundToDisplayUnitFine(-0.00001)));

  EXPECT_FLOAT_EQ(Round4(1.23456f), 1.2346f);
  EXPECT_FLOAT_EQ(Round4(-1.23456f), -1.2346f);
  EXPECT_EQ(Round4(300000.123f), 300000.123f);
  EXPECT_EQ(Round4(2e6f + 0.5f), 2e6f + 0.5f);
}

TEST_F(NumberTextTest, FormatLengthInEachDisplayUnit) {
  struct Case {
    float unit;
    float metres;
    const char* text;
  };
  const std::vector<Case> cases = {
      {3, 1.23456f, "1234.6"}, {2, 1.23456f, "123.456"}, {1, 1.23456f, "1.2346"},
      {1, 0.1f, "0.1"},        {0, 2.0f, "2"},           {1, 12345.0f, "0"},
      {1, -0.00001f, "0"},     {3, -0.25f, "-250"},      {0.5f, 1.0f, "3'3''6"},
      {0.5f, 0.0f, "0"},
  };
  for (const Case& c : cases) {
    SetUnit(c.unit);
    EXPECT_EQ(FormatLength(c.metres), c.text) << c.unit << " " << c.metres;
  }

  SetUnit(3);
  EXPECT_EQ(FormatLengthMode(0, 1.0f, 2.0f), "1000");
  EXPECT_EQ(FormatLengthMode(1, 1.0f, 2.0f), "2000");
  EXPECT_EQ(FormatLengthMode(2, 1.0f, 2.0f), "");
  EXPECT_EQ(FormatLengthMode(-1, 1.0f, 2.0f), "");
}

// ---- Catalogue texts ---------------------------------------------------------------------------

TEST_F(NumberTextTest, ScaledCatalogueValuesWriteAndReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0.0125f, "125"}, {0.123456f, "1234.6"}, {0, "0"}, {-0.05f, "-500"}, {2.4f, "24000"},
      {30000, "300000000"},  // beyond the 32-bit range once scaled, still written in full
  };
  for (const Case& c : cases) {
    OpCode = c.value;
    const std::string text = NumberText4();
    EXPECT_EQ(text, c.text) << c.value;
    OpText = text;
    EXPECT_NEAR(ParseScaled(), c.value, 1e-5 * (1 + std::fabs(c.value))) << c.text;
  }

  OpText = "12,5";  // texts written with a decimal comma read back as well
  EXPECT_FLOAT_EQ(ParseScaled(), 0.00125f);
}

TEST_F(NumberTextTest, FlagsAsTexts) {
  const std::vector<std::pair<std::string, int16_t>> cases = {
      {"1", -1}, {" 1", 0}, {"1 ", 0}, {"0", 0}, {"", 0}, {"-1", 0}, {"11", 0}};
  for (const auto& [text, flag] : cases) {
    OpText = text;
    EXPECT_EQ(TextToFlag(), flag) << '"' << text << '"';
  }
  OpFlag1 = VbTrue;
  EXPECT_EQ(FlagToText(), "1");
  OpFlag1 = VbFalse;
  EXPECT_EQ(FlagToText(), "0");
}

TEST_F(NumberTextTest, PaddingToAFixedWidth) {
  struct Case {
    bool left;
    const char* text;
    const char* fill;
    float width;
    const char* result;
  };
  const std::vector<Case> cases = {
      {true, "7", "0", 3, "007"},
      {false, "7", "0", 3, "700"},
      {false, "abcd", " ", 3, "abcd"},
      {true, "abcd", " ", 4, "abcd"},
      {false, "ab", " ", 4, "ab  "},
      {false, "Mäß", " ", 5, "Mäß  "},  // characters, not bytes
      {true, "x", "°C", 3, "°°x"},      // the first character of the fill text
      {false, "a", " ", 3.5f, "a   "},  // the width is rounded, halves to even
      {false, "a", " ", 2.5f, "a "},
      {true, "", "-", 2, "--"},
      {false, "a", " ", -3, "a"},
      {false, "a", " ", 5e9f, "a"},  // no width beyond the 32-bit range
      {false, "a", "", 3, "a  "},    // an empty fill text fills with blanks
  };
  for (const Case& c : cases) {
    OpText = c.text;
    OpText2 = c.fill;
    OpArg1 = c.width;
    OpTextScratch = "old";
    c.left ? PadLeft() : PadRight();
    EXPECT_EQ(OpTextScratch, c.result) << c.text << " " << c.width;
    EXPECT_EQ(OpText, c.text);
  }
}

}  // namespace
}  // namespace vovida
