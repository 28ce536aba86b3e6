// Opening a grid file in LibreOffice (headless) as a tab-separated table and reading back the
// cells it shows, to check that a spreadsheet program reads the program's grid files.
#pragma once
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace vovida::test {

inline int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The rows of a CSV file with TAB as separator and " as text delimiter.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& bytes) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (quoted) {
      if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') field += '"', ++i;
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\t') {
      rows.back().push_back(field), field.clear();
    } else if (c == '\n') {
      rows.back().push_back(field), field.clear();
      rows.emplace_back();
    } else if (c != '\r') {
      field += c;
    }
  }
  if (!field.empty() || !rows.back().empty()) rows.back().push_back(field);
  else rows.pop_back();
  return rows;
}

// Lets LibreOffice read `file` as UTF-8 tab-separated text with every one of the first `columns`
// columns as text, and write it back as CSV into `work`; the rows it shows, or nothing when it
// failed. `work` also holds LibreOffice's profile.
inline std::optional<std::vector<std::vector<std::string>>> OfficeCells(const std::filesystem::path& file,
                                                                        const std::filesystem::path& work,
                                                                        int columns) {
  std::string formats;
  for (int c = 1; c <= columns; ++c) formats += (c > 1 ? "/" : "") + std::to_string(c) + "/2";
  const std::filesystem::path out = work / "out";
  const std::string profile = "-env:UserInstallation=file://" + (work / "lo-profile").string();
  if (RunProgram({"soffice", profile, "--headless", "--infilter=Text - txt - csv (StarCalc):9,0,76,1," + formats,
                  "--convert-to", "csv:Text - txt - csv (StarCalc):9,34,76,1", "--outdir", out.string(),
                  file.string()}) != 0)
    return std::nullopt;
  std::ifstream in(out / (file.stem().string() + ".csv"), std::ios::binary);
  if (!in.good()) return std::nullopt;
  return ReadCsv(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace vovida::test
