// A small reader of BTL V10.1 files for the tests: it checks the file's bytes, line ends, header,
// general block, part blocks and processing records, and gives the parts and records back so that
// tests can look at single values. Every file a test writes goes through it.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace vovida::test {

struct BtlFileRecord {
  std::string Key;             // the whole PROCESSKEY line
  std::string Code;            // "g-nnn-s"
  std::string Name;            // the processing name (trailing blank kept)
  bool HasReferencePlane = false;
  std::map<int, std::string> Params;  // "P01" -> its text as written
  int Ident = 0;
};

struct BtlFilePart {
  std::map<std::string, std::string> Keys;  // "DESIGNATION" -> its value as written
  std::vector<std::string> Transformations;
  std::string PartOffset;
  std::vector<BtlFileRecord> Records;
};

struct BtlFile {
  std::map<std::string, std::string> General;
  std::vector<BtlFilePart> Parts;
  std::vector<std::string> Faults;  // empty for a well-formed file
};

namespace btl_reader_detail {

inline bool AllDigits(const std::string& s, std::size_t from, std::size_t minCount) {
  if (s.size() < from + minCount) return false;
  for (std::size_t i = from; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// "KEY:<blanks>value": the key of capital letters and the value after the blanks.
inline bool KeyLine(const std::string& l, std::string& key, std::string& value) {
  std::size_t i = 0;
  while (i < l.size() && l[i] >= 'A' && l[i] <= 'Z') ++i;
  if (i == 0 || i >= l.size() || l[i] != ':') return false;
  key = l.substr(0, i);
  std::size_t j = i + 1;
  if (j >= l.size() || l[j] != ' ') return false;
  while (j < l.size() && l[j] == ' ') ++j;
  if (j >= l.size()) return false;
  value = l.substr(j);
  return true;
}

// "PROCESSKEY:" with one or two blanks, "g-nnn-s", four to eight blanks and the name.
inline bool ProcessKey(const std::string& l, std::string& code, std::string& name) {
  const std::string head = "PROCESSKEY:";
  if (l.rfind(head, 0) != 0) return false;
  std::size_t i = head.size(), blanks = 0;
  while (i < l.size() && l[i] == ' ') ++i, ++blanks;
  if (blanks < 1 || blanks > 2 || i + 7 > l.size()) return false;
  const std::string c = l.substr(i, 7);
  if (c[0] < '0' || c[0] > '4' || c[1] != '-' || c[5] != '-' || c[6] < '1' || c[6] > '4') return false;
  for (int k = 2; k <= 4; ++k)
    if (c[k] < '0' || c[k] > '9') return false;
  i += 7;
  blanks = 0;
  while (i < l.size() && l[i] == ' ') ++i, ++blanks;
  if (blanks < 4 || blanks > 8 || i >= l.size()) return false;
  code = c;
  name = l.substr(i);
  return true;
}

// "Pnn:" and a number (eight or more digits, or "-" and seven or more) or a quoted text.
inline bool Param(const std::string& item, int& n, std::string& value) {
  if (item.size() < 5 || item[0] != 'P' || item[3] != ':') return false;
  if (item[1] < '0' || item[1] > '9' || item[2] < '0' || item[2] > '9') return false;
  n = (item[1] - '0') * 10 + (item[2] - '0');
  value = item.substr(4);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.find('"', 1) == value.size() - 1;
  if (!value.empty() && value[0] == '-') return AllDigits(value, 1, 7);
  return AllDigits(value, 0, 8);
}

}  // namespace btl_reader_detail

// Windows-1252 bytes, CR LF lines, the structure above; faults are collected, never thrown.
inline BtlFile ReadBtlFile(const std::string& bytes) {
  BtlFile file;
  auto fault = [&](const std::string& f) { file.Faults.push_back(f); };
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      fault("last line without CR LF");
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  for (const std::string& l : lines)
    for (unsigned char c : l)
      if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        fault("byte outside Windows-1252 text in: " + l);
  using namespace btl_reader_detail;
  std::size_t i = 0;
  auto expect = [&](const std::string& text) {
    if (i >= lines.size() || lines[i] != text) fault("expected \"" + text + "\" at line " + std::to_string(i + 1));
    ++i;
  };
  expect("VERSION: \"BTL V10.1\"");
  expect("BUILD:   \"10100 \"");
  expect("[GENERAL]");
  static const char* const GeneralKeys[] = {"PROJECTNUMBER", "PROJECTNAME", "PROJECTPART", "LISTNAME", "CUSTOMER",
                                            "ARCHITECT", "EDITOR", "DELIVERYDATE", "EXPORTDATE", "EXPORTTIME",
                                            "EXPORTRELEASE", "LANGUAGE"};
  for (const char* key : GeneralKeys) {
    std::string k, v;
    if (i < lines.size() && KeyLine(lines[i], k, v) && k == key && lines[i].size() > 15 &&
        lines[i][15] == '"' && lines[i].back() == '"')
      file.General[key] = lines[i].substr(16, lines[i].size() - 17);
    else
      fault(std::string("general key ") + key + " at line " + std::to_string(i + 1));
    ++i;
  }
  expect("SCALEUNIT: 1");
  while (i < lines.size()) {
    expect("");
    expect("[PART]");
    BtlFilePart part;
    int ident = 0;
    while (i < lines.size() && !lines[i].empty()) {
      const std::string& l = lines[i];
      if (l.rfind("TRANSFORMATION:", 0) == 0) {
        part.Transformations.push_back(l);
        ++i;
      } else if (l.rfind("PARTOFFSET:", 0) == 0) {
        part.PartOffset = l;
        ++i;
      } else if (l.rfind("PROCESSKEY:", 0) == 0) {
        BtlFileRecord r;
        r.Key = l;
        if (!ProcessKey(l, r.Code, r.Name)) {
          fault("process key: " + l);
        }
        ++i;
        if (i < lines.size() && lines[i].rfind("REFERENCEPLANE:", 0) == 0) {
          r.HasReferencePlane = true;
          ++i;
        }
        const std::string prefix = "PROCESSPARAMETERS: ";
        if (i >= lines.size() || lines[i].rfind(prefix, 0) != 0) {
          fault("no parameters after " + l);
        } else {
          std::string rest = lines[i].substr(prefix.size());
          int last = 0;
          std::size_t p = 0;
          while (p < rest.size()) {
            std::size_t next = rest.find("  P", p);
            std::string item = rest.substr(p, next == std::string::npos ? std::string::npos : next - p);
            int n = 0;
            std::string value;
            // A contour's first record keeps its start in the reference plane and writes P01 as
            // seven zeros.
            const bool contourStart = r.HasReferencePlane && last == 0 && item == "P01:0000000";
            if (contourStart) {
              r.Params[1] = "0000000";
              last = 1;
              if (next == std::string::npos) break;
              p = next + 2;
              continue;
            }
            if (!Param(item, n, value)) {
              fault("parameter \"" + item + "\" in " + lines[i]);
              break;
            }
            if (n <= last || n > 16) fault("parameters out of order in " + lines[i]);
            if (last == 0 && n != 1) fault("P01 missing in " + lines[i]);
            last = n;
            r.Params[n] = value;
            if (next == std::string::npos) break;
            p = next + 2;
          }
          ++i;
        }
        if (i < lines.size() && lines[i].rfind("PROCESSIDENT: ", 0) == 0) {
          r.Ident = std::stoi(lines[i].substr(14));
          if (r.Ident != ident + 1) fault("PROCESSIDENT " + lines[i] + " after " + std::to_string(ident));
          ident = r.Ident;
          ++i;
        } else {
          fault("no PROCESSIDENT after " + l);
        }
        part.Records.push_back(r);
      } else {
        std::string k, v;
        if (KeyLine(l, k, v)) part.Keys[k] = v;
        else fault("part line: " + l);
        ++i;
      }
    }
    file.Parts.push_back(part);
  }
  return file;
}

}  // namespace vovida::test
