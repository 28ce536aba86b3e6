// The grid file of the timber list opens in a spreadsheet program: LibreOffice (headless) reads
// case A's undo copy as a tab-separated table and gives the grid's cell texts back.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "list_test_support.h"
#include "platform/grid.h"

extern char** environ;

namespace vovida::test {
namespace {

using GridFileOfficeTest = ListTest;

int RunProgram(const std::vector<std::string>& args) {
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
std::vector<std::vector<std::string>> ReadCsv(const std::string& bytes) {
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

TEST_F(GridFileOfficeTest, CaseAGridFileOpensInLibreOfficeWithTheSameTexts) {
  BuildCaseA();
  forms::Form13& f = OpenTimberList();
  const platform::Grid& g = f.Grid1;
  const std::filesystem::path file = work_ / "spread_z.ss";
  ASSERT_TRUE(std::filesystem::exists(file));

  std::string formats;
  for (int32_t c = 1; c <= g.MaxCols() + 1; ++c) formats += (c > 1 ? "/" : "") + std::to_string(c) + "/2";
  const std::filesystem::path out = work_ / "out";
  const std::string profile = "-env:UserInstallation=file://" + (work_ / "lo-profile").string();
  ASSERT_EQ(RunProgram({"soffice", profile, "--headless", "--infilter=Text - txt - csv (StarCalc):9,0,76,1," + formats,
                 "--convert-to", "csv:Text - txt - csv (StarCalc):9,34,76,1", "--outdir", out.string(), file.string()}),
            0);
  std::ifstream in(out / "spread_z.csv", std::ios::binary);
  ASSERT_TRUE(in.good());
  const auto rows = ReadCsv(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_GT(rows.size(), static_cast<size_t>(g.MaxRows()));
  for (int32_t r = 0; r <= g.MaxRows(); ++r) {
    const auto& row = rows[static_cast<size_t>(r)];
    for (int32_t c = 0; c <= g.MaxCols(); ++c) {
      const std::string cell = static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : std::string();
      EXPECT_EQ(cell, g.Text(c, r)) << "row " << r << " column " << c;
    }
  }
  // After the sheet, the line that starts the grid's own records.
  EXPECT_EQ(rows[static_cast<size_t>(g.MaxRows()) + 1].front(), "#vovida-grid 1");
  EXPECT_EQ(rows[7][2], "Sparren");
  EXPECT_EQ(rows[7][7], "164.805");
}

}  // namespace
}  // namespace vovida::test
