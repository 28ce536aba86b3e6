// The shipped language files, loaded through the program's own loader over the German texts.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "base/text.h"
#include "model/ui_text.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The German texts by number, from the data file; a copy line "n=m" gives n the text of m.
std::map<int, std::string> GermanTexts() {
  std::map<int, std::string> texts;
  std::istringstream in(ReadAll(std::string(VOVIDA_DATA) + "/texts_de.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (const auto eq = line.find('='); eq != std::string::npos && line.find('\t') == std::string::npos) {
      texts[std::stoi(line.substr(0, eq))] = texts[std::stoi(line.substr(eq + 1))];
      continue;
    }
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string text;
    for (std::size_t i = tab + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        const char e = line[++i];
        text += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
      } else {
        text += line[i];
      }
    }
    texts[std::stoi(line.substr(0, tab))] = text;
  }
  return texts;
}

// The numbers that have a line in a language file (columns 1 to 5).
std::vector<int> NumbersInFile(const std::string& path) {
  std::vector<int> numbers;
  std::istringstream in(ReadAll(path));
  std::string line;
  while (std::getline(in, line)) numbers.push_back(std::atoi(line.substr(0, 5).c_str()));
  return numbers;
}

std::size_t Leading(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '); }
std::size_t Trailing(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? s.size() : s.size() - 1 - last;
}

struct Language {
  float code;
  const char* file;
  const char* sentinel;
};

class LanguageFilesTest : public test::ProgramTest, public ::testing::WithParamInterface<Language> {};

TEST_P(LanguageFilesTest, LoadsCompleteOverTheGermanTexts) {
  const Language lang = GetParam();
  const auto german = GermanTexts();
  ASSERT_GT(german.size(), 4800u);

  DataFolder = VOVIDA_DATA;
  SettingsMatrix(10, 3) = lang.code;
  OpCode = 1;
  UiTextOps();
  OpCode = 2;
  UiTextLanguageOps();  // a missing file would show the "not found" box: the fixture fails on it
  OpCode = 4;
  UiTextLanguageOps();
  EXPECT_EQ(UiText[1], lang.sentinel);

  // Every German number has its line, once, in ascending order, entry 1 first.
  const auto numbers = NumbersInFile(std::string(VOVIDA_DATA) + "/" + lang.file);
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  for (const auto& [n, text] : german) {
    if (n == 1 || text.empty()) continue;
    EXPECT_TRUE(std::binary_search(numbers.begin(), numbers.end(), n)) << lang.file << ": no line for " << n;
    const std::string& t = UiText[n];
    EXPECT_FALSE(t.empty()) << lang.file << " " << n;
    // Texts are joined into messages: their blanks at both ends and their placeholders stay.
    EXPECT_EQ(Leading(t), Leading(text)) << lang.file << " " << n << " [" << t << "]";
    EXPECT_EQ(Trailing(t), Trailing(text)) << lang.file << " " << n << " [" << t << "]";
    EXPECT_EQ(std::count(t.begin(), t.end(), '#'), std::count(text.begin(), text.end(), '#'))
        << lang.file << " " << n;
    EXPECT_EQ(t.find('\t'), std::string::npos) << lang.file << " " << n;
  }
  // The entries the German build copies from others have texts of their own in the language.
  for (int n : {845, 1741, 1852, 2596}) {
    EXPECT_TRUE(std::binary_search(numbers.begin(), numbers.end(), n)) << lang.file << ": no line for " << n;
    EXPECT_NE(UiText[n], german.at(n)) << lang.file << " " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFilesTest,
                         ::testing::Values(Language{1.0f, "korva_english.txt", "English"},
                                           Language{2.0f, "korva_polish.txt", "Polski"},
                                           Language{3.0f, "korva_french.txt", "Français"},
                                           Language{3.1f, "korva_flaem.txt", "Vlaams"}),
                         [](const auto& info) {
                           return std::string(info.param.file).substr(6, std::string(info.param.file).size() - 10);
                         });

}  // namespace
}  // namespace vovida
