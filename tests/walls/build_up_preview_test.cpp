// The preview pictures of a catalogue entry and saving an entry: the section's lines, the two
// bitmap files on their grounds, and a save that fails.
#include <algorithm>
#include <filesystem>

#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/message_box.h"
#include "walls/build_up_preview.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

using BuildUpPreviewTest = WallsTest;

TEST_F(BuildUpPreviewTest, TheSectionStepsTheCoveringsAndSkipsWhatHasNoColour) {
  platform::Grid& g = host_->fpSpread2;
  platform::Grid& t = host_->fpSpread1;
  SetUpLayerGrid(g, BuildUpFamily::Wall);
  SetUpColourTable(t);
  t.SetText(1, 3, "Gips");
  t.SetText(6, 4, "Holz");
  t.SetText(11, 2, "Folie");  // dashed: drawn black
  g.SetText(1, 7, "Gips"), g.SetText(2, 7, "1,25");
  g.SetText(1, 9, "Holz"), g.SetText(2, 9, "6");
  g.SetText(1, 10, "Folie"), g.SetText(2, 10, "0,1");   // not thicker than 0.1 cm: not drawn
  g.SetText(1, 11, "Folie"), g.SetText(2, 11, "0,11");
  g.SetText(1, 5, "Unbekannt"), g.SetText(2, 5, "3");  // no slot: not drawn, takes no room
  g.SetText(1, 4, "Holz"), g.SetText(2, 4, "2");
  g.SetText(1, 6, "Holz"), g.SetText(2, 6, "30");      // the core's thickness never counts
  const auto lines = BuildUpPreviewLines(g, t);
  ASSERT_EQ(lines.size(), 6u + 4 * 3);
  struct Want {
    size_t line;
    float x1, y1, x2, y2;
    int32_t colour;
  };
  const Want want[] = {
      {0, 0, 0, 0.3f, 0, 7},                  // core
      {7, 0.05f, 0, 0.05f, 0.0125f, 2},       // row 7 from x 0.05, 0 to 0.0125
      {10, 0.15f, 0.0125f, 0.15f, 0.0725f, 11},  // row 9 (row 8 empty counts for the indent)
      {13, 0.25f, 0.0725f, 0.25f, 0.0736f, 0},   // row 11: dashed slot, black
      {16, 0.1f, -0.08f, 0.1f, -0.1f, 11},       // row 4 below the core, indent of position 2
  };
  for (const Want& w : want) {
    const PreviewLine& l = lines[w.line];
    EXPECT_NEAR(l.x1, w.x1, 1e-6) << w.line;
    EXPECT_NEAR(l.y1, w.y1, 1e-6) << w.line;
    EXPECT_NEAR(l.x2, w.x2, 1e-6) << w.line;
    EXPECT_NEAR(l.y2, w.y2, 1e-6) << w.line;
    EXPECT_EQ(l.colour, w.colour) << w.line;
  }
}

TEST_F(BuildUpPreviewTest, SavingAnEntryWritesItAndBothPictures) {
  platform::Grid& g = host_->fpSpread2;
  platform::Grid& t = host_->fpSpread1;
  ActivateShipped(BuildUpFamily::Wall, "Außenwand Holzrahmen");
  const std::string entry = (master_ / "wand_def" / "Kopie.ss").string();
  ASSERT_TRUE(SaveBuildUpEntry(g, t, entry));
  platform::Grid& back = host_->spare;
  ASSERT_TRUE(LoadBuildUpEntry(back, entry, BuildUpFamily::Wall));
  for (int32_t r = 1; r <= 11; ++r)
    for (int32_t c = 1; c <= 23; ++c) EXPECT_EQ(back.Text(c, r), g.Text(c, r)) << c << " " << r;

  const auto plain = platform::LoadPicture((master_ / "wand_def" / "Kopie.bmp").string());
  const auto current = platform::LoadPicture((master_ / "wand_def" / "Kopie_.bmp").string());
  ASSERT_TRUE(plain && current);
  EXPECT_EQ(plain->At(0, 0), platform::Rgb(255, 255, 255));
  EXPECT_EQ(current->At(0, 0), platform::Rgb(200, 240, 255));
  // The coverings show in their colours: the wood fibre board's slot colour is drawn somewhere.
  const platform::Color fibre = platform::QBColor(LayerColourCode(t, "Holzfaser"));
  EXPECT_NE(std::find(plain->Pixels.begin(), plain->Pixels.end(), fibre), plain->Pixels.end());

  // A save that cannot be written is said, naming the file.
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Fehlt");
  EXPECT_FALSE(SaveBuildUpEntry(g, t, (master_ / "Fehlt" / "x" / "Neu.ss").string()));
}

}  // namespace
}  // namespace vovida::test
