// The active build-ups: the shipped catalogues as build-ups, the colour slots of layer kinds, the
// layer grid read as the dialog's Ok reads it, switching a build-up off, and damaged files.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "support/office_convert.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

using BuildUpTest = WallsTest;

TEST_F(BuildUpTest, ShippedEntriesBecomeBuildUpsWithColouredLayers) {
  struct Case {
    BuildUpFamily family;
    const char* entry;
    double coreCm;
    int layers;  // layers with a thickness, core included
  };
  const Case cases[] = {
      {BuildUpFamily::Wall, "Außenwand Holzrahmen", 16, 7},
      {BuildUpFamily::Wall, "Innenwand Holzständer", 10, 3},
      {BuildUpFamily::Ceiling, "Holzbalkendecke", 22, 6},
      {BuildUpFamily::Ceiling, "Betondecke", 20, 4},
      {BuildUpFamily::Roof, "Sparrendach", 20, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ResetBuildUpState();
    ActivateShipped(c.family, c.entry);
    EXPECT_TRUE(BuildUpActive(c.family));
    EXPECT_DOUBLE_EQ(BuildUpLayerMetres(c.family, BuildUpCoreLayer), c.coreCm / 100);
    int layers = 0;
    for (int layer = 1; layer <= BuildUpLayerCount; ++layer) {
      const std::string& name = BuildUpNamesOf(c.family)[static_cast<size_t>(layer)];
      if (name.empty()) continue;
      // Every shipped layer kind has a colour slot, so none loses its thickness.
      EXPECT_GT(BuildUpMatrixOf(c.family)(1, layer), -1) << name;
      const double m = BuildUpLayerMetres(c.family, layer);
      EXPECT_GT(m, 0) << name;
      EXPECT_LE(m, layer == BuildUpCoreLayer ? 0.30 : 0.20) << name;  // the wall tool's limit for layers
      ++layers;
    }
    EXPECT_EQ(layers, c.layers);
  }
  // The first-start copy takes all three catalogue roots and colour tables from the shipped data.
  for (const char* name : {"wand_def", "decke_def", "dach_def", "Wandfarb.ss", "Deckefarb.ss", "Dachfarb.ss"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VOVIDA_DATA) / name)) << name;
}

TEST_F(BuildUpTest, LayerKindsFindTheirColourSlot) {
  platform::Grid& t = host_->fpSpread1;
  SetUpColourTable(t);
  t.SetText(1, 3, "Gips");
  t.SetText(11, 2, "Gips");         // a later column wins: dashed colour 1
  t.SetText(6, 1, "Holz_Int");
  t.SetText(16, 7, "Lehm");
  t.SetText(6, 4, "Lehm");          // the first match is column 6, then column 16 replaces it
  struct Case {
    const char* name;
    int32_t code;
  };
  const Case cases[] = {
      {"Gips", 201},  {"Gips_Ext", 201}, {"Gips_Int", 201}, {"Gips_ext", -1000},
      {"Holz_Int", 8}, {"Holz_Int_Ext", 8}, {"Holz_Ext", -1000}, {"Holz", -1000},
      {"Lehm", 214},  {"", -1000},       {"--------", 9},   {"gips", -1000},  // the sample line: slot (6, 2)
  };
  for (const Case& c : cases) EXPECT_EQ(LayerColourCode(t, c.name), c.code) << c.name;
  const int32_t slots[][3] = {{1, 1, 0}, {1, 7, 6}, {6, 1, 8}, {6, 7, 14}, {11, 1, 200}, {16, 7, 214}};
  for (const auto& s : slots) EXPECT_EQ(ColourSlotCode(s[0], s[1]), s[2]);
}

TEST_F(BuildUpTest, OkReadsTheLayerGridAsTyped) {
  platform::Grid& g = host_->fpSpread2;
  platform::Grid& t = host_->fpSpread1;
  SetUpLayerGrid(g, BuildUpFamily::Wall);
  SetUpColourTable(t);
  t.SetText(1, 2, "OSB");
  t.SetText(6, 1, "Ständer");
  g.SetText(1, 5, "OSB");
  g.SetText(2, 5, " 1,5");          // leading blank and decimal comma
  g.SetText(3, 5, "2,5cm");         // the leading numeric part
  g.SetText(12, 5, "");             // empty board-layout value: 0
  g.SetText(13, 5, "0,625");
  g.SetText(1, 6, "Ständer");
  g.SetText(2, 6, "16");
  g.SetText(1, 7, "Unbekannt");      // no slot: no colour, no thickness even when typed
  g.SetText(2, 7, "3");
  g.SetText(2, 9, "4");             // a thickness without a name
  ApplyLayerGrid(g, t, BuildUpFamily::Wall);

  const BuildUpMatrix& m = ActiveWallBuildUp;
  EXPECT_EQ(m(1, 5), 1);
  EXPECT_FLOAT_EQ(WallDefinition[3], 1.5f);
  EXPECT_FLOAT_EQ(m(6, 5), 2.5f);
  EXPECT_EQ(m(7, 5), BuildUpNotSet);  // empty column 4
  EXPECT_EQ(m(14, 5), BuildUpNotSet);  // empty column 11
  EXPECT_EQ(m(15, 5), 0);              // empty column 12
  EXPECT_FLOAT_EQ(m(16, 5), 0.625f);
  EXPECT_EQ(m(1, 6), 8);
  EXPECT_FLOAT_EQ(WallDefinition[10], 16);
  EXPECT_EQ(ActiveWallLayerNames[7], "Unbekannt");
  EXPECT_EQ(m(1, 7), -1000);
  EXPECT_EQ(WallValue, 0);
  EXPECT_EQ(BuildUpLayerStyle(BuildUpFamily::Wall, 7), 5);
  EXPECT_EQ(WallDefinition[1], 0);  // layer 8 has no name
  EXPECT_EQ(m(2, 6), 1);
  EXPECT_EQ(BuildUpLayerStyle(BuildUpFamily::Wall, 5), 1);
  // The other families are untouched.
  EXPECT_FALSE(BuildUpActive(BuildUpFamily::Ceiling));
  EXPECT_FALSE(BuildUpActive(BuildUpFamily::Roof));
}

TEST_F(BuildUpTest, SwitchingOffKeepsNamesAndMatrixButNotTheThicknesses) {
  ActivateShipped(BuildUpFamily::Wall, "Außenwand Holzrahmen");
  ActivateShipped(BuildUpFamily::Ceiling, "Holzbalkendecke");
  SwitchOffBuildUp(BuildUpFamily::Wall);
  SwitchOffBuildUp(BuildUpFamily::Ceiling);
  for (int layer = 1; layer <= BuildUpLayerCount; ++layer) EXPECT_EQ(BuildUpLayerMetres(BuildUpFamily::Wall, layer), 0);
  EXPECT_EQ(ActiveWallLayerNames[6], "Holzständer");
  EXPECT_EQ(ActiveWallBuildUp(1, 6), 0);
  EXPECT_EQ(BuildUpLayerStyle(BuildUpFamily::Wall, 6), 5);  // inactive: style 5
  // Ceilings and roofs keep their core slot 10.
  EXPECT_FLOAT_EQ(CeilingDefinition[10], 22);
  EXPECT_EQ(CeilingDefinition[4], 0);
}

TEST_F(BuildUpTest, EntryFilesLoadWithTheCurrentHeadersAndDamagedOnesChangeNothing) {
  platform::Grid& g = host_->fpSpread2;
  SetUpLayerGrid(g, BuildUpFamily::Roof);
  const std::string entry = platform::JoinPath(BuildUpCatalogueRoot(BuildUpFamily::Roof), "Sparrendach.ss");
  // A file saved with other headers shows the current language's headers after loading.
  UiText[940] = "Thickness";
  UiText[661] = "Roof";
  ASSERT_TRUE(LoadBuildUpEntry(g, entry, BuildUpFamily::Roof));
  EXPECT_EQ(g.Text(2, 0), "Thickness");
  EXPECT_EQ(g.Text(0, 6), "Roof");
  EXPECT_EQ(g.Text(1, 6), "Sparren");
  EXPECT_EQ(g.MaxCols(), 23);
  EXPECT_EQ(g.ColWidth(17), 0);

  // Missing file: nothing changes and nothing is said.
  EXPECT_FALSE(LoadBuildUpEntry(g, entry + "x", BuildUpFamily::Roof));
  EXPECT_FALSE(LoadBuildUpEntry(g, "", BuildUpFamily::Roof));
  // Damaged files: refused with a message naming the file; the grid keeps the loaded entry.
  const std::string damaged = (master_ / "kaputt.ss").string();
  std::string bytes;
  {
    std::ifstream in(platform::HostPath(entry), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(bytes.empty());
  const std::string variants[] = {bytes.substr(0, bytes.size() / 2), "Belagart\tStärke\r\n", std::string("\0\1\2", 3),
                                  bytes.substr(0, bytes.find("#vovida")) + "#vovida-grid 1\r\nsize\t23\t99\r\n"};
  for (const std::string& v : variants) {
    std::ofstream(damaged, std::ios::binary) << v;
    platform::headless::ExpectMsgBox(platform::MbResultOk, "kaputt.ss");
    EXPECT_FALSE(LoadBuildUpEntry(g, damaged, BuildUpFamily::Roof));
    EXPECT_EQ(g.Text(1, 6), "Sparren");
    EXPECT_EQ(g.Text(2, 9), "1,25");
  }
}


TEST_F(BuildUpTest, ShippedCataloguesOpenInASpreadsheetProgram) {
  const auto entry = OfficeCells(master_ / "wand_def" / "Außenwand Holzrahmen.ss", master_, 24);
  ASSERT_TRUE(entry);
  ASSERT_GT(entry->size(), 11u);
  EXPECT_EQ((*entry)[0][1], "Belagart");
  EXPECT_EQ((*entry)[6][0], "Wand");
  EXPECT_EQ((*entry)[6][1], "Holzständer");
  EXPECT_EQ((*entry)[6][2], "16");
  EXPECT_EQ((*entry)[9][2], "1,25");
  const auto colours = OfficeCells(master_ / "Wandfarb.ss", master_, 21);
  ASSERT_TRUE(colours);
  EXPECT_EQ((*colours)[2][1], "Gipskarton");
  EXPECT_EQ((*colours)[2][2], "1,25");
}

}  // namespace
}  // namespace vovida::test
