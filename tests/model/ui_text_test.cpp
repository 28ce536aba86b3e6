#include "model/ui_text.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

void RunUiTextOps(float code) {
  OpCode = code;
  UiTextOps();
}

void RunLanguageOps(float code) {
  OpCode = code;
  UiTextLanguageOps();
}

// A full rebuild as the language menu runs it: German, language file (not for German), aliases,
// windows.
void Rebuild() {
  RunUiTextOps(1);
  if (SettingsMatrix(10, 3) != 0) RunUiTextOps(2);
  RunLanguageOps(4);
  RunUiTextOps(3);
}

class UiTextTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(::testing::TempDir()) /
              (std::string("ui_text_") + info->test_suite_name() + "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    DataFolder = folder_.string();
    german_ = UiText;
  }
  void TearDown() override {
    fs::remove_all(folder_);
    EXPECT_TRUE(platform::headless::TakeFailures().empty());
    EXPECT_EQ(platform::headless::PendingAnswers(), 0u);
  }

  // Writes a language file into the data folder; lines end in CR LF.
  void WriteFile(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    WriteBytes(name, bytes);
  }
  void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  // Loads the file of the language code over the German table.
  void Load(float code) {
    SettingsMatrix(10, 3) = code;
    RunUiTextOps(2);
  }
  // Loads a file that is expected to end in the "not found" warning, and returns that warning.
  platform::headless::ShownDialog LoadExpectingWarning(float code, const char* says = " not found") {
    platform::headless::ExpectMsgBox(platform::MbResultOk, says);
    const std::size_t before = platform::headless::Shown().size();
    Load(code);
    EXPECT_EQ(platform::headless::Shown().size(), before + 1);
    return platform::headless::Shown().back();
  }
  static bool NoMessageShown() { return platform::headless::Shown().empty(); }

  fs::path folder_;
  std::array<std::string, UiTextCount + 1> german_;
};

// A line of a language file: the number right-aligned in five columns, a blank, the text.
std::string Line(int number, const std::string& text) {
  std::string n = std::to_string(number);
  return std::string(n.size() < 5 ? 5 - n.size() : 0, ' ') + n + " " + text;
}

// ---- The German build -------------------------------------------------------------------------

// The data file read here independently: every text line is the entry's German text.
TEST_F(UiTextTest, EveryTextOfTheDataFileIsInTheTable) {
  std::ifstream in(std::string(VOVIDA_DATA) + "/texts_de.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::string line;
  int texts = 0, copies = 0, previous = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const int number = std::stoi(line.substr(0, tab == std::string::npos ? line.find('=') : tab));
    EXPECT_GT(number, previous) << line;
    previous = number;
    if (tab == std::string::npos) {
      const int source = std::stoi(line.substr(line.find('=') + 1));
      EXPECT_EQ(UiText[number], UiText[source]) << number;
      ++copies;
      continue;
    }
    std::string text;
    for (std::size_t i = tab + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        const char c = line[++i];
        text += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
      } else {
        text += line[i];
      }
    }
    EXPECT_EQ(UiText[number], text) << number;
    ++texts;
  }
  EXPECT_EQ(texts + copies, 4883);
  EXPECT_EQ(copies, 4);
}

TEST_F(UiTextTest, GermanTextsKeepTheirCharactersAndBlanks) {
  const std::pair<int, const char*> cases[] = {
      {12, "Zeichnungsinfo"},
      {27, "Andere Säule"},
      {66, "Um 180° drehen"},
      {73, "Linienzug "},
      {98, "Flächenneigung   0°"},
      {198, "Grundriss"},
      {946, "\\Wandfarb.ss"},
      {998, "'KVH'"},
      {2190, "   Verschieben"},
      {2191, " Löschen"},
      {2938, " Im Unterverzeichnis ' Korvane ' wurde die Datei  ' bib99\\Schriften\\Allgemein\\a1.lib "
             "'  nicht gefunden. Es kann keine drehbare Schrift angezeigt werden."},
      {4309, "Vorerst nur für Riegel"},
      {4720, "Sollen wirklich alle Linien ausserhalb des sichtbaren Bildschirms gelöscht werden?"},
      {5299, "Nur 2D Linien"},
      // The in-build copies.
      {845, "OL."},
      {1741, "Feldeinteilung"},
      {1852, "Fenster"},
      {2596, "1.OG"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(UiText[n], text) << n;
  EXPECT_FALSE(UiText[1].empty());
  for (int n : {1728, 1729, 1730}) EXPECT_FALSE(UiText[n].empty()) << n;
}

TEST_F(UiTextTest, AliasEntriesShowTheirSources) {
  const std::pair<int, int> cases[] = {{45, 44},     {1586, 198},  {1929, 198},  {1663, 198},
                                       {1705, 1001}, {1732, 1091}, {1794, 1218}, {1795, 1500},
                                       {1930, 694},  {3359, 3358}};
  for (const auto& [target, source] : cases) {
    EXPECT_FALSE(UiText[target].empty()) << target;
    EXPECT_EQ(UiText[target], UiText[source]) << target;
  }
  EXPECT_EQ(UiText[1586], "Grundriss");
}

// Every entry marked with its own number: the alias copy changes exactly the 279 alias entries,
// each to a source below it that is not itself an alias, and the German build leaves them alone.
TEST_F(UiTextTest, AliasCopyTouchesOnlyTheAliasEntries) {
  const auto mark = [] {
    for (int n = 1; n <= UiTextCount; ++n) UiText[n] = std::to_string(n);
  };
  mark();
  RunLanguageOps(4);
  std::vector<int> targets;
  for (int n = 1; n <= UiTextCount; ++n) {
    if (UiText[n] == std::to_string(n)) continue;
    targets.push_back(n);
    const int source = std::stoi(UiText[n]);
    EXPECT_LT(source, n);
    EXPECT_EQ(UiText[source], std::to_string(source)) << n;
  }
  EXPECT_EQ(targets.size(), 279u);
  mark();
  RunUiTextOps(1);
  for (int n : targets) EXPECT_EQ(UiText[n], std::to_string(n));
}

TEST_F(UiTextTest, EmptyAndUnassignedEntries) {
  for (int n : {5216, 5220, 5300, 5400, 5500, 10, 18, 4547, 4860, 2, 25}) EXPECT_EQ(UiText[n], "") << n;
  for (int n : {5216, 5300, 5500, 10, 4547, 2, 845}) UiText[n] = "x";
  for (int n : {1732, 989, 3640, 5221, 4921}) UiText[n] = "Benutzername";
  RunUiTextOps(1);
  RunLanguageOps(4);
  // The build empties its empty entries and restores German texts and in-build copies; numbers
  // it does not name keep what they hold.
  for (int n : {5216, 5300, 5500}) EXPECT_EQ(UiText[n], "") << n;
  for (int n : {10, 4547, 2}) EXPECT_EQ(UiText[n], "x") << n;
  for (int n : {845, 1732, 989, 3640, 5221, 4921}) EXPECT_EQ(UiText[n], german_[n]) << n;
}

TEST_F(UiTextTest, OperationCodes) {
  UiText[12] = "a";
  UiText[3000] = "b";
  UiText[45] = "c";
  RunUiTextOps(4);  // not an operation of UiTextOps
  RunUiTextOps(0);
  RunLanguageOps(5);
  EXPECT_EQ(UiText[12], "a");
  EXPECT_EQ(UiText[45], "c");
  // Code 1 of the language dispatcher is the second half of the German build only.
  RunLanguageOps(1);
  EXPECT_EQ(UiText[12], "a");
  EXPECT_EQ(UiText[3000], german_[3000]);
  // UiTextOps code 1 builds both halves but does not copy the aliases; it leaves OpCode as it was.
  RunUiTextOps(1);
  EXPECT_EQ(OpCode, 1);
  EXPECT_EQ(UiText[12], german_[12]);
  EXPECT_EQ(UiText[45], "c");
  RunLanguageOps(4);
  EXPECT_EQ(UiText[45], UiText[44]);
  EXPECT_EQ(UiText, german_);
}

// ---- Language files ---------------------------------------------------------------------------

TEST_F(UiTextTest, SectionAndCommentLinesBeforeEntryOneAreNotCounted) {
  WriteFile("korva_english.txt", {"[English]", "     ' texts of the user interface", "[Main]",
                                  "     'another comment", Line(1, "English"), Line(12, "Drawing info"),
                                  "     ' a comment between entries", Line(13, "Attic")});
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[1], "English");
  EXPECT_EQ(UiText[12], "Drawing info");
  EXPECT_EQ(UiText[13], "Attic");
  EXPECT_TRUE(NoMessageShown());
}

TEST_F(UiTextTest, AliasLineTakesTheCurrentTextOfItsSource) {
  // Before the line of entry 12: the German text; after it: the loaded one.
  WriteFile("korva_english.txt", {Line(1, "English"), Line(250, "@12"), Line(12, "Drawing info"),
                                  Line(251, "@12"), Line(252, "@ 13")});
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[250], "Zeichnungsinfo");
  EXPECT_EQ(UiText[251], "Drawing info");
  EXPECT_EQ(UiText[252], "Dachgeschoss");
}

TEST_F(UiTextTest, LineTextRules) {
  WriteFile("korva_english.txt",
            {Line(1, "English"), Line(12, "Info  \""), Line(13, "\"Quoted\""), Line(14, "two\"\""),
             Line(15, "@0"), Line(16, "@9999"), Line(17, "@"), Line(18, "   padded   "),
             "   19:separator ignored", "   20 ", "   21", "", "26", Line(27, "\""), Line(28, "@12\"")});
  UiText[18] = "x";
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[12], "Info  ");         // one closing quote keeps the trailing blanks
  EXPECT_EQ(UiText[13], "\"Quoted");      // a quote at the start stays
  EXPECT_EQ(UiText[14], "two\"");         // only one quote goes
  EXPECT_EQ(UiText[15], "");              // an alias that names no entry leaves its entry empty
  EXPECT_EQ(UiText[16], "");
  EXPECT_EQ(UiText[17], "");
  EXPECT_EQ(UiText[18], "   padded   ");
  EXPECT_EQ(UiText[19], "separator ignored");
  EXPECT_EQ(UiText[20], "");              // six characters: the entry becomes empty
  EXPECT_EQ(UiText[21], german_[21]);     // shorter: unchanged
  EXPECT_EQ(UiText[26], german_[26]);
  EXPECT_EQ(UiText[27], "");
  EXPECT_EQ(UiText[28], "Info  ");         // an alias keeps no quote handling of its own
}

TEST_F(UiTextTest, NumbersOutsideTheTableChangeNothing) {
  WriteFile("korva_english.txt", {Line(1, "English"), Line(0, "zero"), Line(5501, "above"),
                                  Line(99999, "far above"), "   -3 negative", "abcde letters",
                                  "&H00C hexadecimal", Line(5500, "last")});
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[5500], "last");
  EXPECT_EQ(UiText[12], "hexadecimal");
  UiText[5500] = german_[5500];
  UiText[12] = german_[12];
  UiText[1] = german_[1];
  EXPECT_EQ(UiText, german_);
}

TEST_F(UiTextTest, LaterLineWinsAndAliasLinesHaveNoLastingEffect) {
  WriteFile("korva_english.txt",
            {Line(1, "English"), Line(45, "Only active"), Line(44, "Active only"), Line(44, "Active")});
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[45], "Only active");
  RunLanguageOps(4);
  EXPECT_EQ(UiText[44], "Active");
  EXPECT_EQ(UiText[45], "Active");
}

TEST_F(UiTextTest, MissingOrUnusableFileWarnsAndKeepsGermanTexts) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file
    std::map<int, std::string> expected;
  };
  const Case cases[] = {
      {"missing", "", {}},
      {"empty file", "\r\n", {}},
      {"two blank lines first", "\r\n\r\n" + Line(1, "English") + "\r\n" + Line(12, "x") + "\r\n", {}},
      {"entry 1 comes third", Line(12, "Info") + "\r\n" + Line(13, "Attic") + "\r\n" +
                                  Line(1, "English") + "\r\n" + Line(14, "late") + "\r\n",
       {{12, "Info"}, {13, "Attic"}}},
      {"entry 1 set empty", Line(1, "") + "\r\n" + Line(12, "Info") + "\r\n" + Line(13, "x") + "\r\n",
       {{12, "Info"}}},
      {"binary", std::string("\0\x01\xff\xfe\r\r\n\x80", 8), {}},
      {"UTF-16", std::string("\xff\xfe" "1\0 \0 \0 \0 \0 \0F\0r\0\r\0\n\0", 22), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetUiText();
    fs::remove(folder_ / "korva_french.txt");
    if (!c.bytes.empty()) WriteBytes("korva_french.txt", c.bytes);
    // A file that is there but gives no texts is damaged, not missing.
    const auto box = LoadExpectingWarning(LanguageFrench, c.bytes.empty() ? " not found" : " is damaged");
    EXPECT_EQ(box.Text, DataFolder + "\\korva_french.txt" + (c.bytes.empty() ? " not found" : " is damaged"));
    EXPECT_EQ(box.Title, "French");
    EXPECT_EQ(box.Flags, platform::MbOk | platform::MbWarning);
    EXPECT_EQ(UiText[1], german_[1]);
    for (int n = 2; n <= UiTextCount; ++n) {
      const auto it = c.expected.find(n);
      ASSERT_EQ(UiText[n], it == c.expected.end() ? german_[n] : it->second) << n;
    }
  }
}

TEST_F(UiTextTest, WarningNamesTheFileAndTitleOfEachLanguage) {
  const std::tuple<float, const char*, const char*> cases[] = {
      {LanguageEnglish, "\\korva_english.txt", "English"},
      {LanguagePolish, "\\korva_polish.txt", "Polish"},
      {LanguageFrench, "\\korva_french.txt", "French"},
      {LanguageFlemish, "\\korva_flaem.txt", "Holland"},
  };
  for (const auto& [code, name, title] : cases) {
    const auto box = LoadExpectingWarning(code);
    EXPECT_EQ(box.Text, DataFolder + name + " not found");
    EXPECT_EQ(box.Title, title);
  }
}

TEST_F(UiTextTest, CodesWithoutALanguageFile) {
  WriteFile("korva_english.txt", {Line(1, "English"), Line(12, "Info")});
  // Outside 1 to 4: nothing happens at all, entry 1 included.
  for (float code : {0.0f, -1.0f, 0.99f, 4.01f, 10.0f, NAN}) {
    UiText[1] = "unchanged";
    Load(code);
    if (!std::isnan(code)) {
      EXPECT_EQ(UiText[1], "unchanged") << code;
    }
  }
  // Between 1 and 4 but no language: no file, no message, entry 1 German again.
  for (float code : {2.5f, 1.5f, 4.0f, std::nextafter(LanguageFlemish, 4.0f)}) {
    UiText[1] = "unchanged";
    Load(code);
    EXPECT_EQ(UiText[1], german_[1]) << code;
  }
  EXPECT_TRUE(NoMessageShown());
  EXPECT_EQ(UiText[12], german_[12]);
}

TEST_F(UiTextTest, FlemishCodeIsTheFloatNearestToThreePointOne) {
  WriteFile("korva_flaem.txt", {Line(1, "Vlaams"), Line(12, "Tekeninginfo")});
  Load(static_cast<float>(3.1));  // as a settings file holds it
  EXPECT_EQ(UiText[12], "Tekeninginfo");
  EXPECT_EQ(LanguageFileName(3.1f), "\\korva_flaem.txt");
  EXPECT_EQ(LanguageFileName(3.0f), "\\korva_french.txt");
}

TEST_F(UiTextTest, FileEncodingsAndLineEnds) {
  // UTF-8 with a byte-order mark and LF ends.
  WriteBytes("korva_english.txt", "\xEF\xBB\xBF" + Line(1, "English") + "\n" + Line(12, "Größe °") +
                                      "\n" + Line(13, "no end"));
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[12], "Größe °");
  EXPECT_EQ(UiText[13], "no end");
  // An 8-bit file: Windows-1252, and Windows-1250 for Polish.
  WriteBytes("korva_french.txt", Line(1, "Fran\xE7" "ais") + "\r" + Line(12, "Pi\xE8" "ce") + "\r\n");
  WriteBytes("korva_polish.txt", Line(1, "Polski") + "\r\n" + Line(12, "Pi\xB3" "a") + "\r\n");
  Load(LanguageFrench);
  EXPECT_EQ(UiText[1], "Français");
  EXPECT_EQ(UiText[12], "Pièce");
  Load(LanguagePolish);
  EXPECT_EQ(UiText[12], "Piła");
}

TEST_F(UiTextTest, FileNameMatchesWhateverItsCase) {
  WriteFile("KORVA_English.TXT", {Line(1, "English"), Line(12, "Info")});
  Load(LanguageEnglish);
  EXPECT_EQ(UiText[12], "Info");
  EXPECT_TRUE(NoMessageShown());
}

TEST_F(UiTextTest, SwitchingBackToGerman) {
  WriteFile("korva_english.txt",
            {Line(1, "English"), Line(10, "unassigned"), Line(12, "Info"), Line(44, "Active"),
             Line(845, "Upper edge"), Line(1705, "(rest)")});
  SettingsMatrix(10, 3) = LanguageEnglish;
  Rebuild();
  EXPECT_EQ(UiText[12], "Info");
  EXPECT_EQ(UiText[45], "Active");
  EXPECT_EQ(UiText[845], "Upper edge");  // an in-build copy may get a text of its own
  EXPECT_EQ(UiText[1705], german_[1001]);
  SettingsMatrix(10, 3) = LanguageGerman;
  Rebuild();
  EXPECT_EQ(UiText[10], "unassigned");
  UiText[10].clear();
  EXPECT_EQ(UiText, german_);
  EXPECT_TRUE(NoMessageShown());
}

}  // namespace
}  // namespace vovida
