#include "platform/ini_file.h"

#include <vector>

#include "base/text.h"
#include "platform/files.h"

namespace vovida::platform {
namespace ini_file_detail {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Ini names and values lose blanks and tabs around them (the program's own trim knows blanks only).
std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\v\f";
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

struct Line {
  std::string text;  // without its line end
  std::string end;   // "\r\n", "\n", or empty for a last line without one
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back({std::string(text.substr(start)), ""});
      break;
    }
    std::size_t end = nl;
    std::string ending = "\n";
    if (end > start && text[end - 1] == '\r') {
      --end;
      ending = "\r\n";
    }
    lines.push_back({std::string(text.substr(start, end - start)), ending});
    start = nl + 1;
  }
  return lines;
}

ParsedLine ParseLine(std::string_view text) {
  ParsedLine p;
  const std::string_view t = TrimBlanks(text);
  if (t.empty() || t.front() == ';') return p;
  if (t.front() == '[') {
    const std::size_t close = t.rfind(']');
    if (close != std::string_view::npos) {
      p.kind = LineKind::Section;
      p.name = TrimBlanks(t.substr(1, close - 1));
      return p;
    }
  }
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return p;
  p.kind = LineKind::Key;
  p.name = TrimBlanks(t.substr(0, eq));
  p.value = TrimBlanks(t.substr(eq + 1));
  return p;
}

// One pair of enclosing quotes goes, as the system's profile reader does.
std::string Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

// Line breaks would split a name or value over several lines and add keys of their own.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// Where a key lies in a file: its line, or the line after which a new key of its section goes.
struct KeyPlace {
  std::ptrdiff_t keyLine = -1;
  std::ptrdiff_t sectionLastLine = -1;  // last non-blank line of the first section of that name
  std::string_view value;
};

const std::string& TextOf(const Line& l) { return l.text; }
const std::string& TextOf(const std::string& s) { return s; }

template <class L>
KeyPlace FindKey(const std::vector<L>& lines, std::string_view section, std::string_view key) {
  KeyPlace place;
  const std::string_view wantSection = TrimBlanks(section);
  const std::string_view wantKey = TrimBlanks(key);
  bool inSection = false;
  bool inFirstSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine p = ParseLine(TextOf(lines[i]));
    if (p.kind == LineKind::Section) {
      inSection = TextEqualNoCase(p.name, wantSection);
      inFirstSection = inSection && place.sectionLastLine < 0;
      if (inFirstSection) place.sectionLastLine = static_cast<std::ptrdiff_t>(i);
      continue;
    }
    if (!inSection) continue;
    if (inFirstSection && !TrimBlanks(TextOf(lines[i])).empty())
      place.sectionLastLine = static_cast<std::ptrdiff_t>(i);
    if (p.kind == LineKind::Key && TextEqualNoCase(p.name, wantKey)) {
      place.keyLine = static_cast<std::ptrdiff_t>(i);
      place.value = p.value;
      return place;
    }
  }
  return place;
}

}  // namespace ini_file_detail

using namespace ini_file_detail;

std::optional<std::string> IniReadValue(std::string_view path, std::string_view section,
                                        std::string_view key) {
  return IniFileText(path).Value(section, key);
}

IniFileText::IniFileText(std::string_view path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return;
  read_ = true;
  for (Line& l : SplitLines(DecodeTextFile(*bytes))) lines_.push_back(std::move(l.text));
}

std::optional<std::string> IniFileText::Value(std::string_view section, std::string_view key) const {
  if (!read_) return std::nullopt;
  const KeyPlace place = FindKey(lines_, section, key);
  if (place.keyLine < 0) return std::nullopt;
  return Unquote(place.value);
}

int IniWriteValue(std::string_view path, std::string_view section, std::string_view key,
                  std::string_view value) {
  int error = FileOk;
  const auto bytes = ReadFileBytes(path, &error);
  if (!bytes && error != ErrFileNotFound) return error;

  bool utf8 = false;
  bool bom = false;
  std::vector<Line> lines;
  if (bytes) {
    if (IsValidUtf8(*bytes)) {
      bom = bytes->starts_with(kUtf8Bom);
      for (unsigned char c : *bytes)
        if (c >= 0x80) utf8 = true;
    }
    lines = SplitLines(DecodeTextFile(*bytes));
  }

  std::string newline = "\r\n";
  bool anyLf = false, anyCrLf = false;
  for (const Line& l : lines) {
    anyCrLf = anyCrLf || l.end == "\r\n";
    anyLf = anyLf || l.end == "\n";
  }
  if (anyLf && !anyCrLf) newline = "\n";

  const std::string sectionText = OneLine(section);
  const std::string keyText = OneLine(key);
  const std::string keyLine = keyText + "=" + OneLine(value);

  const KeyPlace place = FindKey(lines, sectionText, keyText);
  // A line appended after a last line without a line end gives that line its end first.
  auto insertAfter = [&](std::ptrdiff_t after, std::vector<Line> added) {
    if (after >= 0 && lines[static_cast<std::size_t>(after)].end.empty())
      lines[static_cast<std::size_t>(after)].end = newline;
    lines.insert(lines.begin() + (after + 1), added.begin(), added.end());
  };
  if (place.keyLine >= 0) {
    // The key keeps its spelling in the file.
    Line& l = lines[static_cast<std::size_t>(place.keyLine)];
    const ParsedLine p = ParseLine(l.text);
    l.text = std::string(p.name) + "=" + OneLine(value);
  } else if (place.sectionLastLine >= 0) {
    insertAfter(place.sectionLastLine, {{keyLine, newline}});
  } else {
    insertAfter(static_cast<std::ptrdiff_t>(lines.size()) - 1,
                {{"[" + sectionText + "]", newline}, {keyLine, newline}});
  }

  std::string text;
  for (const Line& l : lines) {
    text += l.text;
    text += l.end;
  }
  std::string out;
  if (utf8) {
    if (bom) out = kUtf8Bom;
    out += text;
  } else {
    out = EncodeCodePage(text, CodePage::Windows1252);
    // Text the code page lacks would come back as '?': such a file is written as UTF-8, which the
    // reader takes, so that every value reads back as written.
    if (DecodeCodePage(out, CodePage::Windows1252) != text) out = text;
  }
  return WriteFileReplacing(path, out);
}

}  // namespace vovida::platform
