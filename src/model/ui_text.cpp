#include "model/ui_text.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "state/master_data.h"
#include "model/upcalls.h"

namespace vovida {

// The German texts (data/texts_de.txt), compiled into the program.
extern const unsigned char GermanTextsData[];
extern const std::size_t GermanTextsDataSize;

namespace ui_text_detail {

// The German build ends its first half at this number; UiTextLanguageOps code 1 does the rest.
constexpr int kFirstHalfEnd = 2189;

// One line of the German texts: a text, or a copy of an earlier entry (copyOf > 0). The text lies
// in the compiled-in data, or in EscapedTexts when it had escapes to resolve.
struct GermanEntry {
  int number = 0;
  int copyOf = 0;
  std::string_view text;
};

// The German texts whose escapes were resolved (a deque: the texts stay where they are).
std::deque<std::string>& EscapedTexts() {
  static std::deque<std::string> texts;
  return texts;
}

// Entries that every build sets to the empty string.
constexpr std::pair<int, int> kEmptyRanges[] = {{5216, 5220}, {5300, 5500}};

// The alias entries, target <- source, in the order they are copied. No source is itself a target
// and every target lies above its source, so each alias shows the current text of its source.
// 1586 and 1929 are the captions of the floor-plan buttons and take the text "Grundriss" (198).
constexpr std::pair<short, short> kAliases[] = {
    {45, 44}, {55, 39}, {61, 54}, {65, 39}, {67, 54}, {80, 66}, {84, 83}, {85, 82},
    {352, 348}, {458, 455}, {655, 654}, {658, 146}, {659, 369}, {664, 79}, {666, 643}, {696, 608},
    {715, 707}, {718, 665}, {723, 652}, {732, 731}, {834, 690}, {881, 880}, {882, 880}, {884, 883},
    {885, 883}, {886, 684}, {887, 684}, {888, 32}, {889, 684}, {923, 665}, {924, 665}, {925, 684},
    {927, 54}, {947, 936}, {948, 937}, {958, 233}, {962, 717}, {963, 665}, {976, 652}, {979, 652},
    {980, 890}, {981, 684}, {984, 911}, {985, 652}, {1013, 714}, {1014, 713}, {1015, 665},
    {1032, 652}, {1050, 722}, {1062, 714}, {1064, 713}, {1069, 680}, {1078, 650}, {1081, 650},
    {1086, 204}, {1092, 662}, {1093, 369}, {1101, 643}, {1103, 650}, {1108, 724}, {1110, 1072},
    {1112, 941}, {1118, 684}, {1121, 650}, {1127, 701}, {1128, 689}, {1129, 724}, {1141, 31},
    {1144, 1136}, {1145, 1135}, {1147, 1140}, {1148, 54}, {1202, 210}, {1203, 209}, {1212, 1016},
    {1222, 1167}, {1227, 1125}, {1236, 1120}, {1252, 1167}, {1267, 1262}, {1268, 694},
    {1295, 1126}, {1296, 54}, {1297, 1049}, {1299, 684}, {1307, 941}, {1308, 1185}, {1312, 983},
    {1319, 1315}, {1335, 916}, {1340, 1210}, {1342, 1016}, {1353, 922}, {1354, 665}, {1355, 926},
    {1356, 54}, {1357, 684}, {1360, 1359}, {1391, 1135}, {1399, 1397}, {1401, 1397}, {1403, 1397},
    {1407, 1125}, {1413, 1181}, {1414, 1072}, {1415, 1111}, {1417, 797}, {1418, 690}, {1419, 1380},
    {1420, 1381}, {1429, 650}, {1444, 1269}, {1453, 1253}, {1454, 684}, {1455, 926}, {1456, 54},
    {1457, 922}, {1458, 665}, {1462, 675}, {1469, 675}, {1470, 940}, {1485, 1430}, {1504, 144},
    {1505, 1126}, {1508, 62}, {1509, 140}, {1510, 656}, {1512, 897}, {1515, 149}, {1518, 983},
    {1524, 1016}, {1539, 32}, {1540, 909}, {1546, 712}, {1554, 689}, {1555, 1547}, {1556, 1553},
    {1564, 1016}, {1568, 1531}, {1582, 1185}, {1583, 941}, {1586, 198}, {1588, 232}, {1591, 54},
    {1592, 890}, {1593, 728}, {1596, 1528}, {1600, 1304}, {1602, 652}, {1604, 149}, {1606, 711},
    {1608, 394}, {1612, 891}, {1613, 178}, {1632, 802}, {1655, 663}, {1660, 1380}, {1661, 1381},
    {1663, 198}, {1664, 652}, {1665, 665}, {1673, 1068}, {1681, 1677}, {1685, 1590}, {1686, 1185},
    {1687, 941}, {1688, 1072}, {1689, 1111}, {1694, 331}, {1698, 1553}, {1704, 1553}, {1705, 1001},
    {1706, 890}, {1708, 146}, {1714, 1580}, {1715, 897}, {1716, 1511}, {1717, 144}, {1718, 211},
    {1719, 1208}, {1720, 1207}, {1721, 1514}, {1722, 149}, {1723, 692}, {1724, 890}, {1726, 1125},
    {1727, 1124}, {1732, 1091}, {1743, 684}, {1745, 404}, {1751, 1750}, {1756, 941}, {1757, 1185},
    {1758, 650}, {1764, 54}, {1766, 1049}, {1768, 643}, {1770, 665}, {1776, 665}, {1787, 911},
    {1794, 1218}, {1795, 1500}, {1803, 1522}, {1805, 652}, {1811, 54}, {1815, 1484}, {1816, 411},
    {1817, 876}, {1821, 1483}, {1822, 1125}, {1823, 650}, {1824, 643}, {1825, 728}, {1827, 1747},
    {1838, 1261}, {1842, 762}, {1843, 680}, {1845, 1733}, {1846, 1697}, {1850, 1725}, {1851, 1652},
    {1856, 1218}, {1857, 1650}, {1859, 1038}, {1862, 1617}, {1909, 802}, {1913, 665}, {1914, 355},
    {1918, 1831}, {1920, 1916}, {1921, 1218}, {1922, 1858}, {1923, 1038}, {1929, 198}, {1930, 694},
    {1931, 1269}, {1932, 684}, {2012, 1952}, {2013, 1956}, {2017, 2015}, {2035, 2034}, {2048, 2047},
    {2093, 2024}, {2107, 2106}, {2118, 847}, {2119, 846}, {2145, 2144}, {2147, 2146}, {2149, 2144},
    {2209, 2191}, {2213, 2212}, {2392, 2189}, {2393, 2189}, {2394, 2189}, {2557, 2556},
    {2575, 2238}, {2577, 2328}, {2579, 2363}, {2581, 2334}, {2582, 2327}, {2597, 2271},
    {2598, 2272}, {2599, 2273}, {2603, 2602}, {2604, 2602}, {2605, 2602}, {2803, 2802},
    {2812, 2326}, {2813, 2327}, {2844, 2531}, {2895, 2887}, {2923, 2502}, {2924, 2503},
    {2925, 2504}, {2926, 2505}, {2985, 2975}, {3087, 3086}, {3094, 3091}, {3359, 3358},
};

// A text of the German data with its escapes (\\, \t, \n, \r) resolved; any other backslash
// stays as it stands.
std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[i + 1];
      const char plain = c == '\\' ? '\\' : c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : 0;
      if (plain != 0) {
        out += plain;
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// A whole number of decimal digits in 1..UiTextCount, or 0.
int ParseEntryNumber(std::string_view s) {
  if (s.empty() || s.size() > 4) return 0;
  int n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n <= UiTextCount ? n : 0;
}

// Parses the compiled-in German texts. Comment lines, empty lines and lines that do not follow
// the format are left out.
std::vector<GermanEntry> ParseGermanTexts(std::string_view data) {
  std::vector<GermanEntry> entries;
  entries.reserve(5000);
  while (!data.empty()) {
    std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    const std::size_t equals = line.find('=');
    GermanEntry e;
    if (tab != std::string_view::npos && (equals == std::string_view::npos || tab < equals)) {
      e.number = ParseEntryNumber(line.substr(0, tab));
      const std::string_view text = line.substr(tab + 1);
      e.text = text.find('\\') == std::string_view::npos ? text : std::string_view(EscapedTexts().emplace_back(Unescape(text)));
    } else if (equals != std::string_view::npos) {
      e.number = ParseEntryNumber(line.substr(0, equals));
      e.copyOf = ParseEntryNumber(line.substr(equals + 1));
      if (e.copyOf == 0) continue;
    }
    if (e.number == 0) continue;
    entries.push_back(std::move(e));
  }
  return entries;
}

// The German texts, parsed once.
const std::vector<GermanEntry>& GermanEntries() {
  static const std::vector<GermanEntry> entries = ParseGermanTexts(std::string_view(
      reinterpret_cast<const char*>(GermanTextsData), GermanTextsDataSize));
  return entries;
}

// The German text of entry 1, the mark that a language file must set in one of its first two
// counted lines.
const std::string& GermanSentinel() {
  static const std::string sentinel = [] {
    for (const GermanEntry& e : GermanEntries())
      if (e.number == 1 && e.copyOf == 0) return std::string(e.text);
    return std::string("Deutsch");
  }();
  return sentinel;
}

// Assigns the German texts of the numbers from..to in ascending order, the in-build copies and
// the empty entries included; entries that the build does not name keep what they hold.
void GermanBuild(int from, int to) {
  for (const GermanEntry& e : GermanEntries()) {
    if (e.number < from || e.number > to) continue;
    if (e.copyOf > 0)
      UiText[e.number] = std::string(UiText[e.copyOf]);
    else
      UiText[e.number].assign(e.text);
  }
  for (const auto& [first, last] : kEmptyRanges)
    for (int n = std::max(first, from); n <= std::min(last, to); ++n) UiText[n].clear();
}

void AliasCopy() {
  for (const auto& [target, source] : kAliases) UiText[target] = UiText[source];
}

// A number read as the program reads numbers from texts, as a table entry: 0 when it does not
// name an entry.
int EntryOfNumber(double v) {
  if (!(v >= 0.5 && v < UiTextCount + 0.5)) return 0;
  return static_cast<int>(VbRound(v));
}

// The lines of a text file: ends of line are CR LF, LF or CR; a last line without an end counts.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Section headings ("[...") and comments (five blanks and an apostrophe) are skipped and do not
// count as lines of the file.
bool IsSkippedLine(std::string_view line) {
  return (!line.empty() && line.front() == '[') || line.substr(0, 6) == "     '";
}

// One entry line of a language file: the number in columns 1 to 5, a separator in column 6, the
// text from column 7 on. A text "@n" takes the current text of entry n; otherwise one closing
// double quote is removed.
void ApplyLanguageLine(std::string_view line) {
  const double number = ReadLeadingNumber(TextLeft(line, 5));
  if (!(number > 0)) return;
  const int entry = EntryOfNumber(number);
  if (entry == 0) return;
  if (TextLen(line) < 6) return;
  std::string text = TextMid(line, 7);
  if (!text.empty() && text.front() == '@') {
    const int source = EntryOfNumber(ReadLeadingNumber(std::string_view(text).substr(1)));
    // An alias naming no entry of the table leaves its entry empty.
    UiText[entry] = source > 0 ? std::string(UiText[source]) : std::string();
    return;
  }
  if (!text.empty() && text.back() == '"') text.pop_back();
  UiText[entry] = std::move(text);
}

void LoadLanguageFile() {
  const float code = SettingsMatrix(10, 3);
  if (code < 1 || code > 4) return;
  UiText[1].clear();
  const std::string_view name = LanguageFileName(code);
  std::string content;
  if (!name.empty()) {
    if (std::optional<std::string> bytes = platform::ReadFileBytes(DataFolder + std::string(name)))
      content = DecodeTextFile(*bytes, code == LanguagePolish ? CodePage::Windows1250
                                                              : CodePage::Windows1252);
  }
  int counted = 0;
  for (const std::string_view line : SplitLines(content)) {
    if (IsSkippedLine(line)) continue;
    ApplyLanguageLine(line);
    ++counted;
    if (counted > 1 && UiText[1].empty()) break;
  }
  if (!UiText[1].empty()) return;
  // Entry 1 gets its German text back before the warning, so that it is never left empty.
  UiText[1] = GermanSentinel();
  if (!name.empty()) {
    // A file that is there but gives no texts (empty, another encoding, not a text) is damaged.
    const std::string path = DataFolder + std::string(name);
    platform::MsgBox(path + (platform::FileExists(path) ? " is damaged" : " not found"),
                     platform::MbOk | platform::MbWarning, LanguageWarningTitle(code));
  }
}

}  // namespace ui_text_detail

std::string_view LanguageFileName(float code) {
  if (code == LanguageEnglish) return "\\korva_english.txt";
  if (code == LanguagePolish) return "\\korva_polish.txt";
  if (code == LanguageFrench) return "\\korva_french.txt";
  if (code == LanguageFlemish) return "\\korva_flaem.txt";
  return {};
}

std::string_view LanguageWarningTitle(float code) {
  if (code == LanguageEnglish) return "English";
  if (code == LanguagePolish) return "Polish";
  if (code == LanguageFrench) return "French";
  if (code == LanguageFlemish) return "Holland";
  return {};
}

void UiTextOps() {
  const float code = OpCode;
  if (code == 1) {
    ui_text_detail::GermanBuild(1, ui_text_detail::kFirstHalfEnd);
    OpCode = 1;
    UiTextLanguageOps();
    OpCode = code;
  } else if (code == 2 || code == 3) {
    UiTextLanguageOps();
  }
}

void UiTextLanguageOps() {
  const float code = OpCode;
  if (code == 1) {
    ui_text_detail::GermanBuild(ui_text_detail::kFirstHalfEnd + 1, UiTextCount);
  } else if (code == 2) {
    ui_text_detail::LoadLanguageFile();
  } else if (code == 3) {
    up::ApplyTextsToWindows();
  } else if (code == 4) {
    ui_text_detail::AliasCopy();
  }
}

void ResetUiText() {
  // Built in place from the German texts parsed once: as cheap as copying a kept table, without
  // keeping a second table.
  for (std::string& s : UiText) s.clear();
  ui_text_detail::GermanBuild(1, UiTextCount);
  ui_text_detail::AliasCopy();
}

}  // namespace vovida
