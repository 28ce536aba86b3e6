#include "model/settings_loader.h"
#include "shell/master_data_ops.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/machine_transfer_options.h"
#include "machines/pba_settings.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "shell/main_window.h"
#include "state/master_data.h"
#include "shell/user_data_folder.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

struct Key {
  const char* section;
  const char* key;
  std::string value;
};

class SettingsLoaderTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_loader_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    MasterDataFolder = folder_.string();
    StammLibPath = MasterDataFolder + "\\Stamm.lib";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A "Stamm.ini" with the given keys, each under its own section line, CR LF lines.
  void WriteIni(const std::vector<Key>& keys) const {
    std::ofstream out(folder_ / "Stamm.ini", std::ios::binary | std::ios::trunc);
    for (const Key& k : keys) out << "[" << k.section << "]\r\n" << k.key << "=" << k.value << "\r\n";
  }
  void WriteColumns(const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d) const {
    WriteIni({{"Holzliste", "Bauteil in Spalte", a},
              {"Holzliste", "Breite in Spalte", b},
              {"Holzliste", "Hoehe in Spalte", c},
              {"Holzliste", "Anzahl in Spalte", d}});
  }

  fs::path folder_;
};

TEST_F(SettingsLoaderTest, WithoutStammIniEveryEntryIsEmpty) {
  SettingStrings[12] = "old";
  LoadSettings();
  for (int k = 1; k <= 199; ++k) {
    if (k == 179) continue;
    EXPECT_EQ(SettingStrings[k], "") << k;
  }
  EXPECT_EQ(SettingStrings[179], "1");
  EXPECT_EQ(TimberListAllowance, 0.05f);
  EXPECT_EQ(TimberListRoundUp, 0.1f);
  // Step 4 ran: the matrix file was created with its defaults.
  EXPECT_TRUE(fs::exists(folder_ / "Stamm.lib"));
  EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);
  // The hourglass while it ran, the default pointer afterwards.
  const auto& pointers = platform::headless::PointerHistory();
  ASSERT_GE(pointers.size(), 2u);
  EXPECT_EQ(pointers[pointers.size() - 2], platform::PointerHourglass);
  EXPECT_EQ(pointers.back(), platform::PointerDefault);
}

TEST_F(SettingsLoaderTest, EveryKeyLandsInItsOwnEntry) {
  // Every key of the file, written in Windows-1252 with its exact spelling; each value names its
  // entry. The key without an entry of its own holds "0".
  fs::copy_file(fs::path(VOVIDA_FIXTURES) / "settings" / "Stamm.ini", folder_ / "sTAMM.INI");
  SettingStrings[166] = "kept";
  LoadSettings();
  for (int k = 1; k <= 199; ++k) {
    std::string expected = "v" + std::to_string(k);
    if (k == 142) expected = "";  // no valid column order of the timber list
    if (k == 166) expected = "kept";
    if (k == 179) expected = "1";
    EXPECT_EQ(SettingStrings[k], expected) << k;
  }
}

TEST_F(SettingsLoaderTest, TimberListColumnOrderIsKeptOnlyWhenValidAndNotStandard) {
  struct Case {
    const char *a, *b, *c, *d;
    const char* entry142;
  };
  const Case cases[] = {
      {"3", "2", "4", "5", "3"},     {"2", "3", "4", "5", ""},   {"2", "2", "4", "5", ""},
      {"3,0", "2", "4", "5", "3,0"}, {"5", "4", "3", "2", "5"},  {"3", "2", "4", "", ""},
      {"3", "2", "4", "6", ""},      {"x", "2", "4", "5", ""},   {"4294967299", "2", "4", "5", ""},
      {"3.9", "2", "4", "5", "3.9"}, {" 3", "2", "4", "5", "3"},
  };
  for (const Case& c : cases) {
    WriteColumns(c.a, c.b, c.c, c.d);
    LoadSettings();
    EXPECT_EQ(SettingStrings[142], c.entry142) << c.a << " " << c.b << " " << c.c << " " << c.d;
    EXPECT_EQ(SettingStrings[143], c.b);
    EXPECT_EQ(SettingStrings[145], c.d);
  }
}

TEST_F(SettingsLoaderTest, TimberListAllowancesTakeOnlyTheListedTexts) {
  struct Case {
    const char *allowance, *roundUp;
    float expectedAllowance, expectedRoundUp;
  };
  // Each case starts from what the one before left.
  const Case cases[] = {
      {"120", "50", 0.12f, 0.05f}, {"25", "75", 0.12f, 0.05f},  {"0", "0", 0.0f, 0.0f},
      {"", "", 0.0f, 0.0f},        {"150", "100", 0.15f, 0.1f}, {"10 ", "100.0", 0.01f, 0.1f},
      {"50", "", 0.05f, 0.1f},
  };
  for (const Case& c : cases) {
    WriteIni({{"Holzliste", "Zugabe[mm](0,50,100,150,10,20,30,40,60,70,80,90,120)", c.allowance},
              {"Holzliste", "AufrundenAuf[mm](0,50,100)", c.roundUp}});
    LoadSettings();
    EXPECT_EQ(TimberListAllowance, c.expectedAllowance) << c.allowance;
    EXPECT_EQ(TimberListRoundUp, c.expectedRoundUp) << c.roundUp;
  }
}

TEST_F(SettingsLoaderTest, SwitchesAreOnOnlyForTheTextOne) {
  // "Btl without Auer Parts(ja:1)" switches entry 36 on, never off.
  WriteIni({{"Maschinenansteuerung", "Btl without Auer Parts(ja:1)", "1"}});
  LoadSettings();
  EXPECT_EQ(SettingStrings[36], "1");
  WriteIni({{"Maschinenansteuerung", "Btl without Auer Parts(ja:1)", "0"}});
  LoadSettings();
  EXPECT_EQ(SettingStrings[36], "");
  WriteIni({{"Maschinenansteuerung", "K1 ohne Auer(ja:1)", "ja"},
            {"Maschinenansteuerung", "Btl without Auer Parts(ja:1)", "ja"}});
  LoadSettings();
  EXPECT_EQ(SettingStrings[36], "ja");

  // "Auer als Text(ja:1)" sets the machine option; the loader never clears it.
  EXPECT_EQ(MachineTransferOptions[24], 0);
  WriteIni({{"Maschinenansteuerung", "Auer als Text(ja:1)", "1"}});
  LoadSettings();
  EXPECT_EQ(MachineTransferOptions[24], 1);
  WriteIni({{"Maschinenansteuerung", "Auer als Text(ja:1)", "0"}});
  LoadSettings();
  EXPECT_EQ(MachineTransferOptions[24], 1);

  // The loading plan menu follows its switch both ways.
  ProgramFolder = folder_.string();
  forms::MDIForm1& main = MDIForm1.Get();
  for (const char* text : {"1", "ja", "1", ""}) {
    WriteIni({{"Ladeplan", "Erstellen(ja:1)", text}});
    LoadSettings();
    EXPECT_EQ(main.mnuLadePlan.Visible(), std::string(text) == "1") << text;
  }
}

TEST_F(SettingsLoaderTest, MasterDataLoadAppliesTheSettingsToTheMainWindow) {
  ProgramFolder = folder_.string();
  forms::MDIForm1& main = MDIForm1.Get();
  MasterDataFolder = folder_.string() + "\\";  // a trailing separator is not doubled
  WriteIni({{"Dateipfade", "Trevanto", "C:\\Trevanto"},
            {"Arcon", "Uebergabe(ja:1)", "1"},
            {"Grundrisselelmente", "Plattenbearbeitunp(ja:1)", "1"}});
  OpCode = 1;
  MasterDataOps();
  EXPECT_EQ(StammLibPath, MasterDataFolder + "Stamm.lib");
  EXPECT_TRUE(fs::exists(folder_ / "Stamm.lib"));
  EXPECT_TRUE(main.mnuTreppe.Visible());
  EXPECT_TRUE(main.mnuArcon.Enabled());
  EXPECT_EQ(PbaOptions[24], 1);
  EXPECT_EQ(SettingsMatrix(7, 1), -1.0f);  // the default -1 is one of the allowed values

  WriteIni({{"Arcon", "Uebergabe(ja:1)", "ja"}});
  OpCode = 1;
  MasterDataOps();
  EXPECT_FALSE(main.mnuTreppe.Visible());
  EXPECT_FALSE(main.mnuArcon.Enabled());
  EXPECT_EQ(PbaOptions[24], 1);

  // Another code does nothing.
  StammLibPath.clear();
  OpCode = 20;
  MasterDataOps();
  EXPECT_EQ(StammLibPath, "");
}

TEST_F(SettingsLoaderTest, MasterDataLoadDerivesSchemeSignAndUnit) {
  struct Case {
    float scheme, sign, unit;
    int colourScheme;
    std::uint8_t red, green, blue;
    float signAfter;
    double unitFactor;
  };
  const Case cases[] = {
      {3, 0, 3, 3, 217, 232, 242, -1, 0.001}, {1, 2, 2, 0, 217, 232, 242, 2, 0.01},
      {12, 1.5f, 1, 10, 170, 170, 170, 1, 1}, {-4, -0.5f, 0.5f, 0, 170, 170, 170, -0.5f, 1},
      {2.4f, -7, 0, 2, 255, 255, 255, -1, 1},
  };
  LoadSettings();
  for (const Case& c : cases) {
    SettingsMatrix(6, 9) = c.scheme;
    SettingsMatrix(7, 1) = c.sign;
    SettingsMatrix(9, 1) = c.unit;
    WriteSettingsMatrix(0);
    OpCode = 1;
    MasterDataOps();
    EXPECT_EQ(ColourScheme, c.colourScheme) << c.scheme;
    // Scheme 0 keeps the colour of the scheme before.
    EXPECT_EQ(SchemeRed, c.red) << c.scheme;
    EXPECT_EQ(SchemeGreen, c.green) << c.scheme;
    EXPECT_EQ(SchemeBlue, c.blue) << c.scheme;
    EXPECT_EQ(SettingsMatrix(7, 1), c.signAfter) << c.sign;
    EXPECT_EQ(UnitFactor, c.unitFactor) << c.unit;
  }
}

}  // namespace
}  // namespace vovida
