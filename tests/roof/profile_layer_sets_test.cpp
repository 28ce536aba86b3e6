// Whole layer stacks saved to a file of the layer-set folder and read back onto the rafter, from
// the profile page's buttons "Alle Schichten speichern" and "Alle Schichten einlesen"; damaged files
// and names that would leave the folder are refused.
#include "roof/profile_tools/profile_layer_sets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/grid.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "print/layer_stack_dialog.h"
#include "profile_rafter_scene.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/tile_division_tool.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/profile_tool_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

class ProfileLayerSetsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_layersets_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "stamm");
    MasterDataFolder = (folder_ / "stamm").string();
    test::ProfileRafterScene scene = test::BuildProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    CurrentRefRecord = mark_;
    CurrentOwnerRecord = rafter_;
    CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    fs::remove_all(folder_);
  }

  // One layer built in a batch run, as the layer tool's tests build it; its edit step closed.
  void Layer(int32_t row, int text, float p0, float p1) {
    ProfileTool = 25;
    CurrentProfileLayer = row;
    for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
    for (int i = 0; i <= 19; ++i) SetProfileDefault(i, 21 + row, i == 0 || i == 1 ? 0 : 1000);
    SetProfileDefault(10, 21 + row, 0);
    SetProfileDefault(14, 21 + row, 0);
    SetToolFlag(ToolFlagsA, 0, 21 + row, 0);
    SetToolFlag(ToolFlagsA, 1, 21 + row, 3);
    SetToolFlag(ToolFlagsA, 2, 21 + row, 16 | 8 | 4);
    ProfileToolParams[0] = p0;
    ProfileToolParams[1] = p1;
    up::ProfilePanel().cmbWechsel->SetText(UiText[static_cast<std::size_t>(text)]);
    SelectedIndex = -1;
    ToolBatchRun = 1;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    EditRoofProfileLayers(ev, inp, a, b);
    ToolBatchRun = 0;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  // The live layer outlines of the mark: the layer code and the corner rows, by layer row.
  struct Outline {
    int32_t code = 0;
    std::array<float, 16> corners{};
  };
  std::vector<Outline> Layers() const {
    const auto& t = ElementTable;
    std::vector<Outline> found;
    for (int32_t r = 7; r + 3 <= t.Count; ++r) {
      if (t.Kind[r] != 145 || t.Z1[r] != 7145 || t.Owner[r] != mark_ || !IsLiveState(t.State[r])) continue;
      Outline o;
      o.code = t.Ref[r - 4];
      for (int k = 0; k < 4; ++k) {
        o.corners[static_cast<std::size_t>(4 * k)] = t.X1[r + k];
        o.corners[static_cast<std::size_t>(4 * k + 1)] = t.Y1[r + k];
        o.corners[static_cast<std::size_t>(4 * k + 2)] = t.X2[r + k];
        o.corners[static_cast<std::size_t>(4 * k + 3)] = t.Y2[r + k];
      }
      found.push_back(o);
    }
    std::sort(found.begin(), found.end(), [](const Outline& a, const Outline& b) { return a.code < b.code; });
    return found;
  }

  // The profile page as the layer tool leaves it while it waits for a kind.
  void LayerPage() {
    ProfileTool = 25;
    WindowMode = 5;
    Form1->Bild8.SetVisible(true);
    Form1->Befehl29.SetCaption(UiText[3926]);
    Form1->Befehl30.SetCaption(UiText[3925]);
  }

  fs::path SetFolder() const { return folder_ / "stamm" / "schicht_def"; }

  fs::path folder_;
  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0;
};

// The layers of the rafter saved under a name, taken back, and read from the file onto the rafter
// again: the same layers stand where they stood.
TEST_F(ProfileLayerSetsTest, SavedStackIsBuiltAgainFromItsFile) {
  Layer(8, 3947, 0, 0.024f);   // rough boarding on the rafter
  Layer(6, 3945, 0.05f, 1000);  // a membrane above it
  const std::vector<Outline> before = Layers();
  ASSERT_EQ(before.size(), 2u);

  LayerPage();
  Form1->Befehl29.UserClick();
  forms::frmSchichtsp& d = *frmSchichtsp;
  ASSERT_TRUE(d.Visible());
  EXPECT_FALSE(d.Option1.Visible());
  EXPECT_EQ(d.fpSpread1.Text(24, 8), "6");
  EXPECT_EQ(d.fpSpread1.Text(24, 6), "4");
  EXPECT_EQ(d.fpSpread1.Text(1, 8), "0.024");
  EXPECT_TRUE(d.fpSpread1.IsEmpty(24, 7));
  d.Text1.SetText("Dach 1");
  d.Command1.UserClick();
  EXPECT_FALSE(d.Visible());
  ASSERT_TRUE(fs::is_regular_file(SetFolder() / "Dach 1"));
  for (const auto& e : fs::directory_iterator(SetFolder())) EXPECT_EQ(e.path().filename(), "Dach 1");

  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  ASSERT_TRUE(Layers().empty());

  LayerPage();
  Form1->Befehl30.UserClick();
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.Command1.Caption(), UiText[3929]);
  EXPECT_EQ(d.Text1.Text(), "Dach 1");
  EXPECT_EQ(d.fpSpread1.Text(24, 8), "6");
  d.Command1.UserClick();
  const std::vector<Outline> after = Layers();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].code, before[i].code);
    for (std::size_t k = 0; k < 16; ++k) EXPECT_NEAR(after[i].corners[k], before[i].corners[k], 1e-5) << i << " " << k;
  }
  // Reading it once more adds nothing: each row of the set has its layer already.
  Form1->Befehl30.UserClick();
  d.Command1.UserClick();
  EXPECT_EQ(Layers().size(), before.size());
}

// "Alle Schichten speichern" without a layer at the active rafter only says so.
TEST_F(ProfileLayerSetsTest, NoLayerToSave) {
  LayerPage();
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[3928]);
  Form1->Befehl29.UserClick();
  EXPECT_FALSE(frmSchichtsp.Loaded() && frmSchichtsp->Visible());
}

// A damaged file, or a grid file whose set holds a text, is refused with its name; the grid keeps
// what it held.
TEST_F(ProfileLayerSetsTest, DamagedFilesAreRefusedByName) {
  fs::create_directories(SetFolder());
  { std::ofstream(SetFolder() / "kaputt") << "no grid at all"; }
  {
    // Grid files of the dialog's own grid: one whose set holds a text, one too small for a set.
    platform::Grid& g = frmSchichtsp->fpSpread1;
    g.SetText(24, 8, "6");
    g.SetText(3, 8, "dick");
    ASSERT_TRUE(g.SaveToFile((SetFolder() / "text").string()));
    g.ClearAll();
    g.SetMaxRows(3);
    ASSERT_TRUE(g.SaveToFile((SetFolder() / "klein").string()));
    g.SetMaxRows(LayerSetRows);
  }
  LayerPage();
  for (const char* name : {"kaputt", "text", "klein"}) {
    SCOPED_TRACE(name);
    LayerStackNameUsed = name;
    platform::headless::ExpectMsgBox(platform::MbResultOk, std::string(name));
    Form1->Befehl30.UserClick();
    forms::frmSchichtsp& d = *frmSchichtsp;
    EXPECT_TRUE(d.fpSpread1.IsEmpty(24, 8));
    EXPECT_TRUE(d.fpSpread1.IsEmpty(3, 8));
    d.Command2.UserClick();
  }
}

// A typed name names one file of the folder: names that would reach another folder, or hold a
// control character, are refused and nothing is written.
TEST_F(ProfileLayerSetsTest, TypedNamesStayInTheFolder) {
  const struct {
    std::string name;
    bool usable;
  } cases[] = {{"Dach 2", true},  {"", false},       {".", false},     {"..", false},
               {"../x", false},   {"a/b", false},    {"a\\b", false},  {"x\ty", false},
               {"neu\n", false},  {"Dach..", false}, {"Sparren_3", true}};
  forms::frmSchichtsp& d = *frmSchichtsp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayerStackNameUsable(c.name), c.usable);
    d.Text1.SetText(c.name);
    if (!c.usable) platform::headless::ExpectMsgBox(platform::MbResultOk, "Dateiname");
    EXPECT_EQ(SaveLayerStackFile(), c.usable);
  }
  std::vector<std::string> written;
  for (const auto& e : fs::recursive_directory_iterator(folder_))
    if (e.is_regular_file()) written.push_back(fs::relative(e.path(), SetFolder()).string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"Dach 2", "Sparren_3"}));
}


// The layer labels: the current layer's label does nothing; a tile layer that does not exist is
// made by the tile tool; a free further row starts the layer tool on it; an existing one asks first.
TEST_F(ProfileLayerSetsTest, LayerLabelsChooseTheRow) {
  Layer(8, 3947, 0, 0.024f);
  LayerPage();
  CurrentProfileLayer = 8;
  auto& labels = Form1->schichmem;
  labels[7].UserClick();  // layer 8, the current one
  EXPECT_EQ(ProfileTool, 25);

  labels[5].UserClick();  // layer 6: free
  EXPECT_EQ(CurrentProfileLayer, 6);
  EXPECT_EQ(up::ProfilePanel().cmbWechsel->Text(), UiText[3957]);
  EXPECT_EQ(up::ProfilePanel().cmbWechsel->ListCount(), 12);
  EXPECT_EQ(labels[5].BackColor(), platform::QBColor(3));
  EXPECT_EQ(labels[7].BackColor(), platform::Rgb(150, 150, 150));  // layer 8 exists
  EXPECT_EQ(labels[8].BackColor(), platform::QBColor(13));       // the rafter's own row
  EXPECT_EQ(SelectedIndex, -1);

  // Layer 8 exists: the question, and Cancel keeps the row.
  platform::headless::ExpectMsgBox(platform::MbResultCancel, UiText[3960]);
  labels[7].UserClick();
  EXPECT_EQ(CurrentProfileLayer, 6);

  // A lower row offers the lower kinds.
  labels[11].UserClick();
  EXPECT_EQ(CurrentProfileLayer, 12);
  EXPECT_EQ(up::ProfilePanel().cmbWechsel->ListCount(), 10);

  // The tile layers belong to the tile tool.
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[3958]);
  labels[0].UserClick();
  EXPECT_EQ(ProfileTool, 14);
  EXPECT_EQ(CurrentProfileLayer, 8);
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// Starting the layer tool moves the layer row off a layer the active rafter already has (to the
// first free of 8, 7, 6, ...); a free row, and the default row 8 of a rafter without layers, stay.
TEST_F(ProfileLayerSetsTest, LayerToolStartsOnAFreeRow) {
  struct Case {
    const char* name;
    bool layer8;
    int32_t before, after;
  } cases[] = {
      {"no layers, no row yet", false, 0, 8},
      {"row 8 taken", true, 8, 7},
      {"row 8 taken, no row yet", true, 0, 7},
      {"free row 6", true, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.layer8 && Layers().empty()) Layer(8, 3947, 0, 0.024f);
    ASSERT_EQ(Layers().size(), c.layer8 ? 1u : 0u);
    CurrentRefRecord = mark_;
    CurrentOwnerRecord = rafter_;
    ProfileTool = 25;
    CurrentProfileLayer = c.before;
    int32_t none = 0;
    atools1(15, 0, none, 0, 0, 0);
    EXPECT_EQ(CurrentProfileLayer, c.after);
    EXPECT_EQ(ProfileTool, 25);
    EXPECT_EQ(up::ProfilePanel().cmbWechsel->Text(), UiText[3957]);
  }
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// The label of a missing tile layer starts the tile and batten division tool on the profile: the
// tool receives the start event with the active mark.
TEST_F(ProfileLayerSetsTest, TileLayerLabelStartsTheTileTool) {
  LayerPage();
  CurrentProfileLayer = 8;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[3958]);
  Form1->schichmem[1].UserClick();  // layer 2, the battens
  EXPECT_EQ(ProfileTool, 14);
  ASSERT_FALSE(TileDivisionCalls.empty());
  EXPECT_EQ(TileDivisionCalls.back().Event, 15);
  EXPECT_EQ(TileDivisionCalls.back().Mark, mark_);
}

}  // namespace
}  // namespace vovida
