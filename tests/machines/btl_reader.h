// A small reader of BTL V10.1 files for the tests: it checks the file's bytes, line ends, header,
// general block, part blocks and processing records, and gives the parts and records back so that
// tests can look at single values. Every file a test writes goes through it.
#pragma once
#include <map>
#include <regex>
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
  const std::regex keyLine(R"(^([A-Z]+):\s+(.*)$)");
  const std::regex processKey(R"(^PROCESSKEY: {1,2}([0-4]-\d{3}-[1-4]) {4,8}(\S.*)$)");
  const std::regex param(R"(^(P\d\d):("[^"]*"|-\d{7,}|\d{8,})$)");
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
    std::smatch m;
    if (i < lines.size() && std::regex_match(lines[i], m, keyLine) && m[1] == key && lines[i].size() > 15 &&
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
        std::smatch m;
        if (std::regex_match(l, m, processKey)) {
          r.Code = m[1];
          r.Name = m[2];
        } else {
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
            std::smatch pm;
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
            if (!std::regex_match(item, pm, param)) {
              fault("parameter \"" + item + "\" in " + lines[i]);
              break;
            }
            const int n = std::stoi(pm[1].str().substr(1));
            if (n <= last || n > 16) fault("parameters out of order in " + lines[i]);
            if (last == 0 && n != 1) fault("P01 missing in " + lines[i]);
            last = n;
            r.Params[n] = pm[2];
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
        std::smatch m;
        if (std::regex_match(l, m, keyLine)) part.Keys[m[1]] = m[2];
        else fault("part line: " + l);
        ++i;
      }
    }
    file.Parts.push_back(part);
  }
  return file;
}

}  // namespace vovida::test
