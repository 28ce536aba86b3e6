// Reading the room-module customer profile file by its fixed character columns.
#include "walls/customer_settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "state/customer_profiles.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

class CustomerSettingsFileTest : public test::ProgramTest {
 protected:
  fs::path folder_;
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_customer_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    DataFolder = folder_.string();
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ProgramTest::TearDown();
  }
  // A line with each text starting at its 1-based column.
  static std::string Line(std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    std::string line;
    for (const auto& [column, text] : fields) {
      if (line.size() < column - 1) line.resize(column - 1, ' ');
      line.replace(column - 1, text.size(), text);
    }
    return line;
  }
  void Write(const std::string& content) {
    std::ofstream(folder_ / "Modarel_pro_ini.txt", std::ios::binary) << content;
  }
};

TEST_F(CustomerSettingsFileTest, RowsByColumnAfterTheHeader) {
  const std::string row1 = Line({{1, "200"}, {11, "120"}, {21, "7"}, {31, "9"}, {41, "  KVH 200/120 "},
                                 {61, "200x120x4.0"}, {81, "12,5"}, {93, "3"}, {97, " HEA 200 "}});
  const std::string row2 = Line({{1, "100"}, {11, "80"}, {41, "Latte"}});
  Write("h1\r\nh2\r\nh3\r\nh4\r\n" + row1 + "\r\n\r\n" + row2 + "\r\n");
  LoadCustomerSettingsFile();
  ASSERT_EQ(CustomerProfileCount, 2) << "the header and the blank line give no rows";
  const auto& p = CustomerProfileTable;
  EXPECT_EQ(p.SizeA[1], 200);
  EXPECT_EQ(p.SizeB[1], 120);
  EXPECT_EQ(p.Code1[1], 7);
  EXPECT_EQ(p.Code2[1], 9);
  EXPECT_EQ(p.Name[1], "KVH 200/120");
  EXPECT_EQ(p.ProfileKey[1], "200x120x4.0");
  EXPECT_FLOAT_EQ(p.Value[1], 12.5f);
  EXPECT_EQ(p.Turned[1], 3);
  EXPECT_EQ(p.SectionName[1], "HEA 200");
  EXPECT_EQ(p.SizeA[2], 100);
  EXPECT_EQ(p.Name[2], "Latte");
  EXPECT_EQ(p.Value[2], 0);
}

TEST_F(CustomerSettingsFileTest, MissingFileAndTheRowLimit) {
  CustomerProfileCount = 5;
  LoadCustomerSettingsFile();
  EXPECT_EQ(CustomerProfileCount, 0) << "no file leaves the table empty";

  std::string content = "a\nb\nc\nd\n";
  for (int i = 0; i < CustomerProfileLimit + 20; ++i) content += Line({{1, "10"}, {11, "5"}}) + "\n";
  Write(content);
  LoadCustomerSettingsFile();
  EXPECT_EQ(CustomerProfileCount, CustomerProfileLimit);
}

}  // namespace
}  // namespace vovida
