#include "model/text_records.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "state/detail_frame.h"
#include "state/plot_context.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class TextRecordsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A few rows in front, so that the text rows are not the first three of the model.
    for (int i = 0; i < 5; ++i) AppendRecord(0, 0, 0, 0, 1, 1, 0, 0, 200, 1);
  }
  static void German() { SettingsMatrix(10, 3) = 0; }
  static void Polish() { SettingsMatrix(10, 3) = 2; }

  // Writes the text into a new row and reads it back.
  static std::string RoundTrip(const std::string& text) {
    AddTextRecord(text, 0, 0, 0, 0, 0);
    return DecodeTextRecord(ElementTable.Count);
  }
  static int64_t NewTextRow(const std::string& text, double size = 0) {
    AddTextRecord(text, 0, 0, 0, size, 0);
    return ElementTable.Count;
  }
};

TEST_F(TextRecordsTest, CharactersArePackedAsTwoDigitCodes) {
  const int64_t n = NewTextRow("AB");
  const auto& t = ElementTable;
  EXPECT_EQ(t.Z1[n], 353600);  // A = 65 - 30, B = 36
  EXPECT_EQ(t.Z2[n], 0);
  EXPECT_EQ(t.X2[n], 0);
  EXPECT_EQ(t.Y2[n], 0);
  EXPECT_EQ(t.Angle[n], 0);
  EXPECT_EQ(t.Param[n], 0);
  EXPECT_EQ(t.Owner[n], 0);
  EXPECT_EQ(DecodeTextRecord(n), "AB");

  // 25 characters: the first 19 are kept, 16 to 19 in Param and Owner.
  const int64_t m = NewTextRow("ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(t.Z1[m], 353637);
  EXPECT_EQ(t.Angle[m], 474849);  // M N O
  EXPECT_EQ(t.Param[m], 5051);    // P Q
  EXPECT_EQ(t.Owner[m], 5253);    // R S
  EXPECT_EQ(DecodeTextRecord(m), "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(TextRecordsTest, TextSizeLivesInTheMillionsOfZ1) {
  struct Case {
    double size;
    float z1;
  };
  const Case cases[] = {{4, 3353600}, {3, 2353600}, {2, 1353600}, {1, 353600}, {5, 353600}, {0, 353600}};
  for (const Case& c : cases) {
    const int64_t n = NewTextRow("AB", c.size);
    EXPECT_EQ(ElementTable.Z1[n], c.z1) << c.size;
    EXPECT_EQ(DecodeTextRecord(n), "AB") << c.size;
  }
  // A rewrite takes the size back to 0.
  const int64_t n = NewTextRow("AB", 3);
  RewriteTextRecord(n, "CD");
  EXPECT_EQ(ElementTable.Z1[n], 373800);
}

TEST_F(TextRecordsTest, GermanTexts) {
  German();
  struct Case {
    std::string text, back;
  };
  const Case cases[] = {
      {"Maß", "Maß"},
      {"Äpfel Öl Übergrößen", "Äpfel Öl Übergrößen"},  // 19 characters
      {"Dachneigung 45°", "Dachneigung 45°"},
      {"[1]", "ö1ü"},          // the codes of [ and ] belong to ö and ü
      {"{~}", "ßÜÖ"},
      {"5 €", "5 °"},          // the euro sign has the code of the degree sign
      {"café", "caf>"},        // no code: >
      {"Łódź", ">>d>"},
      {"a\tb", "a>b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTrip(c.text), c.back) << c.text;
  const int64_t n = NewTextRow("Maß");
  EXPECT_EQ(ElementTable.Z1[n], 476793);  // M 47, a 67, ß 93
}

TEST_F(TextRecordsTest, PolishTexts) {
  Polish();
  struct Case {
    std::string text, back;
  };
  const Case cases[] = {
      {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
      {"ĄĆĘŃÓŚŹŻ ąćęńóśźż", "ĄĆĘŃÓŚŹŻ ąćęńóśźż"},
      {"Łódź", ">ódź"},       // the capital Ł has no code of its own
      {"\"#$&@^`|", "ąĆćĘęńÓŚ"},  // ASCII characters whose codes the Polish letters took
      {"Maß", "Ma>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTrip(c.text), c.back) << c.text;
}

TEST_F(TextRecordsTest, CodeTableIsTheOneOfTheLanguageAtWritingAndReading) {
  German();
  const int64_t n = NewTextRow("ä");
  EXPECT_EQ(ElementTable.Z1[n], 10000);
  Polish();
  EXPECT_EQ(DecodeTextRecord(n), "Ą");
  OutputTextRecord(n, 0, 0, 31);
  EXPECT_EQ(DecodedText, "Ą");
}

TEST_F(TextRecordsTest, OutputModesFillTheirSlots) {
  const int64_t n = NewTextRow("Bauvorhaben");
  OutputTextRecord(n, 0, 0, 28);
  OutputTextRecord(n, 0, 0, 29);
  OutputTextRecord(n, 0, 0, 30);
  EXPECT_EQ(PathBuffer, "Bauvorhaben");
  EXPECT_EQ(GridText, "Bauvorhaben");
  EXPECT_EQ(DecodedTitle, "Bauvorhaben");
  EXPECT_EQ(DecodedText, "");
  OutputTextRecord(n, 0, 0, 31);
  EXPECT_EQ(DecodedText, "Bauvorhaben");
}

TEST_F(TextRecordsTest, RowsThatAreNotTextRowsLeaveTheSlotAlone) {
  const int64_t n = NewTextRow("AB");
  ElementTable.Kind[2] = ElementKind::Text;
  ElementTable.Z1[2] = 353600;
  DecodedText = "keep";
  for (const int64_t row : {int64_t{2}, int64_t{1}, int64_t{-5}, n - 1, int64_t{ElementTable.Capacity} + 1}) {
    OutputTextRecord(row, 0, 0, 31);
    EXPECT_EQ(DecodedText, "keep") << row;
  }
}

TEST_F(TextRecordsTest, ReadingStopsAtTheFirstCodeOutsideOneTo226) {
  const int64_t n = NewTextRow("ABCDEF");
  auto& t = ElementTable;
  t.X2[n] = 373839;                 // characters 7 to 9 after a gap
  t.Z2[n] = 0;
  EXPECT_EQ(DecodeTextRecord(n), "ABC");
  t.Z2[n] = 2270000;                // code 227
  EXPECT_EQ(DecodeTextRecord(n), "ABC");
  t.Z2[n] = 2260000;                // code 226 would be the character 256, which is none
  EXPECT_EQ(DecodeTextRecord(n), "ABC");
  t.Z2[n] = 2250000;                // code 225: ANSI 255
  EXPECT_EQ(DecodeTextRecord(n), "ABCÿ");
  t.Z2[n] = -10000;
  EXPECT_EQ(DecodeTextRecord(n), "ABC");
}

TEST_F(TextRecordsTest, AppendTargets) {
  auto& t = ElementTable;
  CurrentOverlay = 1;
  const int32_t previous = OverlayTable.LineChainLast[1];
  AddTextRecord("Plan 1", 2.5, -3, 4, 0, 0);
  const int64_t n = t.Count;
  EXPECT_EQ(t.Kind[n], ElementKind::Text);
  EXPECT_EQ(t.X1[n], 2.5f);
  EXPECT_EQ(t.Y1[n], -3);
  EXPECT_EQ(t.SubCode[n], 4);
  EXPECT_EQ(t.State[n], 1);
  EXPECT_EQ(OverlayTable.LineChainLast[1], n);
  EXPECT_NE(previous, n);
  EXPECT_EQ(DecodeTextRecord(n), "Plan 1");

  const int32_t count = t.Count;
  AddTextRecord("Zone", 1, 1, 0, 0, -1);
  EXPECT_EQ(t.Count, count);
  const int64_t u = t.UpperZoneNext;
  EXPECT_GT(u, t.Capacity - UpperZoneRows);
  EXPECT_EQ(t.Kind[u], ElementKind::Text);
  EXPECT_EQ(DecodeTextRecord(u), "Zone");
}

TEST_F(TextRecordsTest, OverwritingAnExistingRowKeepsItsPlaceAndLinks) {
  auto& t = ElementTable;
  const int64_t n = NewTextRow("alt");
  t.X1[n] = 7, t.Y1[n] = -131, t.Ref[n] = 250;
  const int32_t link = t.Link[n];
  const int32_t saved = UndoChangeCount;
  AddTextRecord("neu", 99, 99, 0, 3, n);
  EXPECT_EQ(DecodeTextRecord(n), "neu");
  EXPECT_EQ(t.Z1[n], 2000000 + 807187);  // size 2
  EXPECT_EQ(t.X1[n], 7);
  EXPECT_EQ(t.Y1[n], -131);
  EXPECT_EQ(t.Link[n], link);
  EXPECT_EQ(t.Ref[n], 0);                // a written text has no placement offset
  EXPECT_EQ(UndoChangeCount, saved);     // not saved for undo
}

TEST_F(TextRecordsTest, RewriteSavesTheRowForUndoFirst) {
  auto& t = ElementTable;
  const int64_t n = NewTextRow("Folie 1", 2);
  const float oldZ1 = t.Z1[n];
  const int32_t saved = UndoChangeCount;
  RewriteTextRecord(n, "Folie 2");
  ASSERT_EQ(UndoChangeCount, saved + 1);
  EXPECT_EQ(UndoChangeList[UndoChangeCount], n);
  EXPECT_EQ(UndoSnapshot.S5[UndoChangeCount], oldZ1);
  EXPECT_EQ(DecodeTextRecord(n), "Folie 2");
}

TEST_F(TextRecordsTest, TargetsOutsideTheTableWriteNothing) {
  auto& t = ElementTable;
  const int32_t count = t.Count;
  const int32_t undo = UndoChangeCount;
  AddTextRecord("x", 0, 0, 0, 0, t.Capacity + 1);
  AddTextRecord("x", 0, 0, 0, 0, -7);
  RewriteTextRecord(t.Capacity + 3, "x");  // would otherwise name an overlay entry for undo
  RewriteTextRecord(0, "x");
  EXPECT_EQ(t.Count, count);
  EXPECT_EQ(UndoChangeCount, undo);
  EXPECT_EQ(t.Z1[0], 0);
}

TEST_F(TextRecordsTest, FullUpperZoneTakesNoText) {
  auto& t = ElementTable;
  AddTextRecord("a", 0, 0, 0, 0, -1);
  t.UpperZoneNext = t.Capacity - 19;  // the last row of the zone is written
  const float lastZ1 = t.Z1[t.UpperZoneNext] = 123;
  AddTextRecord("b", 0, 0, 0, 0, -1);
  EXPECT_EQ(t.UpperZoneNext, t.Capacity - 19);
  EXPECT_EQ(t.Z1[t.UpperZoneNext], lastZ1);
}

TEST_F(TextRecordsTest, CharCodesAreSharedWithOtherNameReaders) {
  German();
  EXPECT_EQ(TextRecordCharCode(U'A'), 35);
  EXPECT_EQ(TextRecordCharCode(U'ß'), 93);
  EXPECT_EQ(TextRecordCharCode(U'\x1f'), 1);
  EXPECT_EQ(TextRecordCharCode(U'é'), 32);
  EXPECT_EQ(TextRecordCodeChar(35), "A");
  EXPECT_EQ(TextRecordCodeChar(98), "°");
  EXPECT_EQ(TextRecordCodeChar(99), "\xc2\x81");  // ANSI 129 has no letter of its own
  Polish();
  EXPECT_EQ(TextRecordCharCode(U'ż'), 99);
  EXPECT_EQ(TextRecordCodeChar(99), "ż");
}

TEST_F(TextRecordsTest, PrintingThroughThePrinterObject) {
  SettingsMatrix(10, 2) = 0;
  struct Case {
    double size;
    int32_t ref;
    float fontSize;
    double x, y;
  };
  const Case cases[] = {
      {0, 0, 8, 1000, 2000},     {2, 0, 10, 1000, 2000},   {3, 0, 12, 1000, 2000},
      {4, 0, 18, 1000, 2000},    {0, 203, 8, 1100, 2150},  // placement offset: dx 2, dy 3
      {0, 250, 8, 1100, 4500},   // 2.5 rounds to 2, dy 50
      {0, -150, 8, 900, 4500},   // -1.5 rounds to -2, dy 50
  };
  for (const Case& c : cases) {
    const int64_t n = NewTextRow("Folie 3", c.size);
    ElementTable.Ref[n] = c.ref;
    TextRecordPrints.clear();
    OutputTextRecord(n, 1000, 2000, 25);
    ASSERT_EQ(TextRecordPrints.size(), 1u);
    const TextRecordPrint& p = TextRecordPrints[0];
    EXPECT_FALSE(p.DeviceContext);
    EXPECT_EQ(p.Text, "Folie 3");
    EXPECT_EQ(p.FontSize, c.fontSize) << c.size;
    EXPECT_EQ(p.X, c.x) << c.ref;
    EXPECT_EQ(p.Y, c.y) << c.ref;
  }
  TextRecordPrints.clear();
  OutputTextRecord(2, 0, 0, 25);
  EXPECT_TRUE(TextRecordPrints.empty());
}

TEST_F(TextRecordsTest, PrintingThroughTheDeviceContext) {
  SettingsMatrix(10, 2) = 1;
  // With the scale divisor 11823 k the font height is 4.8 / (k^2 h): 48000 / h for k = 0.01.
  PrintScaleDivisor = 118.23f;
  struct Case {
    double size;
    int32_t height;
  };
  const Case cases[] = {{0, -300}, {2, -240}, {3, -200}, {4, -133}};
  for (const Case& c : cases) {
    const int64_t n = NewTextRow("x", c.size);
    ElementTable.Ref[n] = 1002;  // dx 10, dy 2
    TextRecordPrints.clear();
    OutputTextRecord(n, 100.4, 200, 25);
    ASSERT_EQ(TextRecordPrints.size(), 1u);
    const TextRecordPrint& p = TextRecordPrints[0];
    EXPECT_TRUE(p.DeviceContext);
    EXPECT_TRUE(p.Font.Made);
    EXPECT_EQ(p.Font.Height, c.height) << c.size;
    EXPECT_EQ(p.Font.Escapement, 0);
    const double f = 118.23f / 56700.0;
    EXPECT_EQ(p.X, std::nearbyint(100.4 + f * 500));
    EXPECT_EQ(p.Y, std::nearbyint(200 + f * 100));
  }
  // Without a print scale there is no font to make; the text still goes out.
  PrintScaleDivisor = 0;
  const int64_t n = NewTextRow("x");
  TextRecordPrints.clear();
  OutputTextRecord(n, 10, 20, 25);
  ASSERT_EQ(TextRecordPrints.size(), 1u);
  EXPECT_FALSE(TextRecordPrints[0].Font.Made);
  EXPECT_EQ(TextRecordPrints[0].X, 10);
}

TEST_F(TextRecordsTest, PrinterFontOfDetailFrameOperation113) {
  PrintScaleDivisor = 11823;
  PrinterFont font;
  PlaceDetailFrame(30, 0.5, font, 113);
  EXPECT_TRUE(font.Made);
  EXPECT_EQ(font.Height, 2);
  EXPECT_EQ(font.Escapement, 300);
  PrinterFont other;
  PlaceDetailFrame(95, 0.5, other, 113);   // beyond the upright band
  PlaceDetailFrame(-30, 0.5, other, 10);   // another operation
  EXPECT_FALSE(other.Made);
  PlaceDetailFrame(-90.0005, 0.5, other, 113);
  EXPECT_TRUE(other.Made);
  EXPECT_EQ(other.Escapement, -900);
}

}  // namespace
}  // namespace vovida
