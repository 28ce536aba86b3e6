#include <gtest/gtest.h>

#include <string>

#include "model/settings_matrix.h"
#include "platform/printer.h"
#include "print/printer_choice.h"
#include "print/printer_profile.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class PrinterProfileTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetDefaultSettingsMatrix();
    SettingsMatrix(10, 3) = 0;  // German interface
  }
  static void Store(int profile, std::string name) {
    PrinterProfile = static_cast<std::int16_t>(profile);
    ClearPrinterProfile(name);
  }
  static std::string Stored(int profile) {
    PrinterProfile = static_cast<std::int16_t>(profile);
    std::string name = "not read";
    ReadPrinterProfileName(name);
    return name;
  }
  // Driver mode with a printer chosen in the print dialog.
  static void ChoosePrinter(const std::string& name) {
    SettingsMatrix(10, 2) = 2;
    PrinterDeviceName = name;
    PrinterPageWidth = 2100;
    PrinterPageHeight = 2970;
  }
};

TEST_F(PrinterProfileTest, NamesAreStoredAsCodesAndReadBack) {
  Store(2, "HP LaserJet 4050 Series PCL6");
  EXPECT_EQ(Stored(2), "HP LaserJet 4050 Se");  // 19 characters
  // "HP" and blank: 10000 * 42 + 100 * 50 + 2 in row 3; characters 16 to 19 in rows 8 and 9.
  EXPECT_EQ(SettingsMatrix(3, 46), 425002.0f);
  EXPECT_EQ(SettingsMatrix(8, 46), 100 * ('0' - 30) + (' ' - 30));
  EXPECT_EQ(SettingsMatrix(9, 46), 100 * ('S' - 30) + ('e' - 30));
  EXPECT_EQ(SettingsMatrix(14, 46), 0.0f);

  struct Case {
    float language;
    const char *name, *readBack;
  };
  const Case cases[] = {
      {0, "Maß °C Öl Ä Ü ä ö ü", "Maß °C Öl Ä Ü ä ö ü"},
      {0, "[a]{b}~", "öaüßbÖÜ"},
      {0, "é\tx", ">>x"},  // no code of its own: 32, which reads back as ">"
      {2, "łódź Żółć", "łódź Żółć"},
      {2, "Ł\"#$", ">ąĆć"},  // the Polish letters take the codes of these characters
      {1, "", ""},
  };
  for (const Case& c : cases) {
    SettingsMatrix(10, 3) = c.language;
    Store(1, c.name);
    EXPECT_EQ(Stored(1), c.readBack) << c.name;
  }

  // Free profiles, and profile numbers that have no columns.
  EXPECT_EQ(Stored(3), "");  // the defaults hold -1
  SettingsMatrix(3, 47) = 0;
  EXPECT_EQ(Stored(3), "");
  EXPECT_EQ(Stored(0), "");
  EXPECT_EQ(Stored(4), "");
  const float before = SettingsMatrix(3, 45);
  Store(4, "x");
  EXPECT_EQ(SettingsMatrix(3, 45), before);
  // A damaged cell ends the name rather than producing characters that do not exist.
  SettingsMatrix(3, 46) = 9.9e9f;
  EXPECT_EQ(Stored(2), "");
}

TEST_F(PrinterProfileTest, TheCurrentPrinterFindsItsProfileOrAFreeOne) {
  Store(1, "Plotter A0");
  Store(3, "Kyocera FS-1920 Office Printer");
  for (int row = 8; row <= 15; ++row) {
    SettingsMatrix(row, 42) = 10.0f + row;
    SettingsMatrix(row, 43) = 20.0f + row;
    SettingsMatrix(row, 44) = 30.0f + row;
  }

  struct Case {
    const char* printer;
    int profile;
    std::int32_t top;
  };
  const Case cases[] = {
      {"Plotter A0", 1, 18},
      {"Kyocera FS-1920 OfXXXX", 3, 38},  // the first 18 characters decide
      {"Kyocera FS-1920 O", 2, 28},       // shorter: compared whole, no match, profile 2 is free
      {"Canon", 2, 28},
  };
  for (const Case& c : cases) {
    ChoosePrinter(c.printer);
    SelectPrinterProfile();
    EXPECT_EQ(PrinterProfile, c.profile) << c.printer;
    EXPECT_EQ(PortraitMarginTop, c.top) << c.printer;
  }
  EXPECT_EQ(Stored(2), "");  // a free profile is taken without storing the name
  ChoosePrinter("Canon");
  SelectPrinterProfile();
  EXPECT_EQ(PortraitMarginBottom, 29);
  EXPECT_EQ(PortraitMarginLeft, 30);
  EXPECT_EQ(PortraitMarginRight, 31);
  EXPECT_EQ(LandscapeMarginTop, 32);
  EXPECT_EQ(LandscapeMarginBottom, 33);
  EXPECT_EQ(LandscapeMarginLeft, 34);
  EXPECT_EQ(LandscapeMarginRight, 35);

  // All three in use: profile 0 with the margins of profile 1.
  Store(2, "Canon");
  ChoosePrinter("Brother");
  SelectPrinterProfile();
  EXPECT_EQ(PrinterProfile, 0);
  EXPECT_EQ(PortraitMarginTop, 18);

  // Without a chosen printer the system printer object counts.
  PrinterPageWidth = 0;
  const std::string systemPrinter = platform::Printer().DeviceName();
  ASSERT_FALSE(systemPrinter.empty());
  Store(3, systemPrinter);
  SelectPrinterProfile();
  EXPECT_EQ(PrinterProfile, 3);
  // A name holding "[" never finds its stored profile.
  Store(3, "Printer [2]");
  ChoosePrinter("Printer [2]");
  SelectPrinterProfile();
  EXPECT_EQ(PrinterProfile, 0);
}

TEST_F(PrinterProfileTest, PrinterObjectModeLoadsTwips) {
  SettingsMatrix(10, 2) = 0;
  SelectPrinterProfile();
  EXPECT_EQ(PrinterProfile, 1);
  EXPECT_EQ(LandscapeMarginTopTwips, 0);
  EXPECT_EQ(LandscapeMarginLeftTwips, 0);
  EXPECT_EQ(LandscapeMarginBottomTwips, -1710);
  EXPECT_EQ(LandscapeMarginRightTwips, -1710);
  EXPECT_EQ(PortraitMarginTopTwips, 0);
  EXPECT_EQ(PortraitMarginLeftTwips, 0);
  EXPECT_EQ(PortraitMarginBottomTwips, -1710);
  EXPECT_EQ(PortraitMarginRightTwips, -1710);

  SettingsMatrix(8, 48) = 2.5f;   // 142.5 twips, halves to even
  SettingsMatrix(11, 48) = 3.5f;  // 199.5
  SettingsMatrix(13, 48) = 1000;  // 57000 twips do not fit: ignored
  PortraitMarginTop = 7;
  SelectPrinterProfile();
  EXPECT_EQ(LandscapeMarginTopTwips, -142);
  EXPECT_EQ(LandscapeMarginRightTwips, 200);
  EXPECT_EQ(PortraitMarginLeftTwips, 0);
  EXPECT_EQ(PortraitMarginTop, 7);  // the registers of the other mode keep their values
}

}  // namespace
}  // namespace vovida
