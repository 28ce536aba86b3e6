// The machine transfer window: opened from the main menu, its options and boxes, and its Start,
// which transfers the members and writes the machine file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "base/param_block.h"
#include "machines/btl_reader.h"
#include "machines/element_transfer.h"
#include "machines/machine_transfer_state.h"
#include "machines/member_transfer.h"
#include "machines/transfer_window.h"
#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "program_state.h"
#include "shell/drawing_info.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "lists/list_window.h"
#include "shell/shell_test_support.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/master_data.h"
#include "state/picture_registers.h"
#include "state/segment_buffers.h"
#include "model/edit_steps.h"
#include "geometry/point_buffer.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
namespace headless = platform::headless;

class TransferWindowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    folder_ = fs::temp_directory_path() / ("vovida_frmmasch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    DataFolder = folder_.string();
    SettingsMatrix(5, 26) = 7;
    CurrentOverlay = 2;
  }
  void TearDown() override {
    frmMasch.Reset();
    fs::remove_all(folder_);
    ProgramTest::TearDown();
  }

  static int32_t Member(int32_t package, double y, double length = 4) {
    test::MemberSpec s;
    s.x1 = 0, s.y1 = y, s.x2 = length, s.y2 = y;
    const int32_t h = test::BuildMember(s);
    ElementTable.SubCode[h - 5] = package == 0 ? 1 : -package;
    return h;
  }

  test::BtlFile ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    test::BtlFile file = test::ReadBtlFile(s.str());
    for (const std::string& f : file.Faults) ADD_FAILURE() << f;
    return file;
  }

  fs::path folder_;
};

// The road from the main menu: "Maschinenübergabe", "Alle Pakete", "Start", the save dialog; the
// BTL file carries the selection as its list name, and the window closes.
TEST_F(TransferWindowTest, MainMenuAllPackagesStartWritesTheFile) {
  test::StartSandbox sandbox;
  test::Arguments args({});
  ASSERT_TRUE(RunProgramStart(args.Count(), args.Values()));
  DataFolder = folder_.string();
  SettingsMatrix(5, 26) = 7;
  CurrentOverlay = 2;
  const int32_t a = Member(1, 0);
  const int32_t b = Member(0, 2, 3);
  platform::input::Click(MDIForm1->munMasch);
  forms::frmMasch* w = frmMasch.IfLoaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(HelpContext, 117);
  EXPECT_EQ(w->Caption(), UiText[3167]);
  EXPECT_EQ(w->Label2.Caption(), "Btl");
  EXPECT_TRUE(w->Frame4.Visible());
  EXPECT_FALSE(w->Command1.Visible());
  // The packages of the floor plan are listed; the start value 3 of the selection is kept.
  ASSERT_EQ(w->Combo1.ListCount(), 2);
  EXPECT_EQ(w->Combo1.List(0), UiText[5221]);
  EXPECT_EQ(w->Combo1.List(1), UiText[5236]);
  EXPECT_TRUE(w->Option1[2].Value());
  EXPECT_EQ(w->Text1[0].Text(), UiText[4575]);

  platform::input::Click(w->Option1[0]);
  EXPECT_EQ(MachineTransferOptions[12], 1);
  // The load ticks "Skizze" (its handler stores the tick before the option is read back); without it
  // the clean-up shows the position numbers.
  EXPECT_EQ(w->Check2.Value(), 1);
  platform::input::Click(w->Check2);
  EXPECT_EQ(w->Text1[0].Text(), "Alle Pakete");
  const fs::path file = folder_ / "Haus.btl";
  if (WallRailsInTimberList == 1) headless::ExpectMsgBox(platform::MbResultOk, "Wandriegel");
  headless::ExpectFileDialog(file.string());
  platform::input::Click(w->Command2);

  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(frmMasch.IfLoaded(), nullptr);  // closed after the transfer
  EXPECT_EQ(RoofChangedFlag, 0);
  EXPECT_EQ(CurrentCuttingClass, -1);
  ASSERT_TRUE(fs::exists(file));
  test::BtlFile btl = ReadFile(file);
  EXPECT_EQ(btl.General["LISTNAME"], "Alle Pakete");
  ASSERT_EQ(btl.Parts.size(), 2u);
  EXPECT_EQ(btl.Parts[0].Keys["SINGLEMEMBERNUMBER"], "1001");
  EXPECT_EQ(btl.Parts[1].Keys["SINGLEMEMBERNUMBER"], "16001");
  // The numbers are back in the members and shown.
  EXPECT_FLOAT_EQ(ElementTable.Z1[a - 4], 1001);
  EXPECT_FLOAT_EQ(ElementTable.Z1[b - 4], 16001);
  EXPECT_EQ(ElementTable.State[b - 4], 1);
  ResetProgramState();
}

// One package chosen in the list: the head line takes its name and only that package is written,
// also when another package carries the same name; a cancelled file choice leaves the window open.
TEST_F(TransferWindowTest, OnePackageAndCancelledFileChoice) {
  Member(1, 0);
  Member(2, 2);
  Member(3, 4);
  EXPECT_EQ(UiText[5222], "Paket 2");  // the package names' defaults follow their numbers
  EXPECT_EQ(UiText[5223], "Paket 3");
  UiText[5223] = UiText[5222];  // two packages of one name
  HelpContext = 117;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  forms::frmMasch& w = *frmMasch;
  ASSERT_EQ(w.Combo1.ListCount(), 3);
  w.Combo1.SetListIndex(2);
  EXPECT_EQ(MachineTransferOptions[12], 2);
  EXPECT_TRUE(w.Option1[1].Value());
  EXPECT_EQ(w.Text1[0].Text(), UiText[5222]);

  headless::ExpectFileDialogCancel();
  w.Command2_Click();
  EXPECT_EQ(CancelFlag, 0);
  ASSERT_NE(frmMasch.IfLoaded(), nullptr);  // stays open
  EXPECT_TRUE(MachinePackageWrites.empty());

  const fs::path file = folder_ / "Paket2.btl";
  headless::ExpectFileDialog(file.string());
  w.Command2_Click();
  EXPECT_EQ(CurrentCuttingClass, 3);
  ASSERT_EQ(MachinePackageWrites.size(), 1u);
  EXPECT_EQ(MachinePackageWrites[0].Package, 3);
  test::BtlFile btl = ReadFile(file);
  ASSERT_EQ(btl.Parts.size(), 1u);
  EXPECT_EQ(btl.Parts[0].Keys["SINGLEMEMBERNUMBER"], "3001");
  EXPECT_EQ(btl.General["LISTNAME"], UiText[5222]);
}

// Every box stores its option as the table says, inverted where 0 means ticked; the two wall
// filters exclude each other; the load selects "Alle Pakete" for a selection of 0.
TEST_F(TransferWindowTest, BoxesStoreTheirOptions) {
  MachineTransferOptions[12] = 0;
  HelpContext = 117;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  forms::frmMasch& w = *frmMasch;
  EXPECT_TRUE(w.Option1[0].Value());
  EXPECT_EQ(MachineTransferOptions[12], 1);
  // The start value 1 of option 5 shows its box unticked.
  EXPECT_EQ(w.Check1[11].Value(), 0);
  struct Box {
    int16_t check, option;
    int16_t whenTicked;
  };
  const Box boxes[] = {{0, 8, 1}, {1, 9, 0}, {2, 10, 1}, {3, 6, 0}, {4, 7, 1}, {7, 1, 0}, {11, 5, 0},
                       {12, 13, 0}, {13, 14, 0}, {14, 19, 1}, {15, 24, 1}, {16, 25, 1}, {22, 31, 1}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.check);
    w.Check1[b.check].SetValue(1);
    EXPECT_EQ(MachineTransferOptions[static_cast<size_t>(b.option)], b.whenTicked);
    w.Check1[b.check].SetValue(0);
    EXPECT_EQ(MachineTransferOptions[static_cast<size_t>(b.option)], 1 - b.whenTicked);
  }
  w.Check4.SetValue(1);
  EXPECT_EQ(MachineTransferOptions[15], 0);
  w.Check5[0].SetValue(1);
  EXPECT_EQ(MachineTransferOptions[16], 1);
  w.Check5[1].SetValue(1);
  EXPECT_EQ(w.Check5[0].Value(), 0);
  EXPECT_EQ(MachineTransferOptions[16], 0);
  EXPECT_EQ(MachineTransferOptions[17], 1);
  w.Check6.SetValue(1);
  EXPECT_EQ(WallRailsInTimberList, 1);
  w.Check3.SetValue(1);
  EXPECT_EQ(TakePositionNumbers, 1);
  // The ridge cut-back is remembered as typed, with a decimal comma, and shown at the next load.
  w.Text1[1].SetText(" 12,5");
  EXPECT_FLOAT_EQ(RidgeCutBackValue, 12.5f);
  w.Unload();
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  EXPECT_EQ(frmMasch->Text1[1].Text(), "12.5");
  EXPECT_EQ(frmMasch->Check1[0].Value(), 0);
}

TEST_F(TransferWindowTest, OpenersAndTheirRefusals) {
  SettingsMatrix(5, 26) = 9;
  headless::ExpectMsgBox(platform::MbResultOk, "Maschinentyp");
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  EXPECT_EQ(frmMasch.IfLoaded(), nullptr);

  // In the board processing plan the element selections become "Ein Paket" and are disabled.
  SettingsMatrix(5, 26) = 10;
  PlanMode = 101;
  MachineTransferOptions[12] = 4;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  forms::frmMasch& w = *frmMasch;
  EXPECT_EQ(MachineTransferOptions[12], 2);
  EXPECT_EQ(w.Label2.Caption(), "PBA Plan");
  EXPECT_FALSE(w.Option1[3].Enabled());
  EXPECT_TRUE(w.Option1[1].Enabled());
  w.Unload();

  // From the list window: no selection frame, its own Start; the head line names the class.
  PlanMode = 1;
  SettingsMatrix(5, 26) = 7;
  CurrentCuttingClass = 3;
  OpenMachineTransferWindow(MachineWindowOpener::ListWindow);
  forms::frmMasch& list = *frmMasch;
  EXPECT_EQ(list.Caption(), UiText[1543]);
  EXPECT_FALSE(list.Frame4.Visible());
  EXPECT_TRUE(list.Command1.Visible());
  EXPECT_EQ(list.Text1[0].Text(), UiText[2663] + "3");
  EXPECT_EQ(HelpContext, 144);
  list.Unload();

  // The "P8" buttons of the list window and of the element views' menu.
  ASSERT_TRUE(Form13->cmdP8.OnClick);
  Form13->cmdP8.OnClick();
  ASSERT_NE(frmMasch.IfLoaded(), nullptr);
  EXPECT_EQ(frmMasch->Caption(), UiText[1543]);
  frmMasch->Unload();
  ASSERT_TRUE(frmMenü->cmdP8.OnClick);
  frmMenü->cmdP8.OnClick();
  ASSERT_NE(frmMasch.IfLoaded(), nullptr);
  EXPECT_EQ(frmMasch->Caption(), UiText[1633]);
  EXPECT_EQ(HelpContext, 85);
  frmMasch->Unload();
  SettingsMatrix(5, 26) = 0;
  headless::ExpectMsgBox(platform::MbResultOk, "Maschinentyp");
  frmMenü->cmdP8.OnClick();
  EXPECT_EQ(frmMasch.IfLoaded(), nullptr);
}

// The list window's Start transfers the current cutting class and titles the drawing.
TEST_F(TransferWindowTest, ListStartTransfersTheCuttingClass) {
  WriteProjectStartRows();
  const int32_t a = Member(1, 0);
  const int32_t b = Member(1, 2, 3);
  ElementTable.Owner[a + 2] = 4;  // cutting class 4
  ElementTable.Owner[b + 2] = 5;
  CurrentCuttingClass = 4;
  MachineTransferOptions[23] = 2;
  OpenMachineTransferWindow(MachineWindowOpener::ListWindow);
  const fs::path file = folder_ / "Klasse.btl";
  headless::ExpectFileDialog(file.string());
  frmMasch->Command1_Click();
  EXPECT_EQ(frmMasch.IfLoaded(), nullptr);
  test::BtlFile btl = ReadFile(file);
  ASSERT_EQ(btl.Parts.size(), 1u);
  EXPECT_EQ(btl.Parts[0].Keys["SINGLEMEMBERNUMBER"], "4001");
  // The title names the list as the file writer left it (the default file name of the class).
  EXPECT_FALSE(GridText.empty());
  EXPECT_EQ(bildname->txtBildname.Text(), "BTL (" + GridText + ")");
}

// A member of a wall: its plan number is hidden and its element label placed at the end its axis
// points away from (moved along the member off another label), with the part's position number.
TEST_F(TransferWindowTest, ListStartPlacesTheLabelsOfWallMembers) {
  WriteProjectStartRows();
  auto& t = ElementTable;
  WallRailsInTimberList = 1;
  const int32_t m = Member(1, 0);
  auto row = [&](float kind, float x1, float y1, float x2, float y2) {
    AppendRecord(0, 0, x1, y1, x2, y2, 0, 0, kind, 1);
    return t.Count;
  };
  // The member's outline in the element: A to B, B to C, D to C (along A B), D to A.
  const int32_t e = row(272, 0, 0, 4, 0);
  row(272, 4, 0, 4, -0.1f);
  row(272, 0, -0.1f, 4, -0.1f);
  row(272, 0, -0.1f, 0, 0);
  const int32_t label = row(255, 0, 0, 0, 0);
  row(248, 0, 0, 0, 0);
  row(247, 0, 0, 0, 0);
  const int32_t wall = row(246, 0, 0, 0, 0);
  row(272, 0, 0, 0, 0);
  t.Angle[wall + 1] = 180;  // the member's axis does not point along the wall: the label goes to its far end
  const int32_t other = row(255, 0, 0, 0, 0);  // a label already where this one would go
  t.X1[other] = 3.6f, t.Y1[other] = 0.05f, t.State[other] = 1;
  t.Owner[m + 2] = e, t.Owner[e + 1] = m;
  t.Z1[e + 3] = 4;  // the element's cutting class
  t.Z2[e + 3] = static_cast<float>(label);
  t.Owner[m] = wall;
  CurrentCuttingClass = 4;
  MachineTransferOptions[23] = 2;
  OpenMachineTransferWindow(MachineWindowOpener::ListWindow);
  frmMasch->Check2.SetValue(0);  // no sketch: the labels are placed in the floor plan
  headless::ExpectMsgBox(platform::MbResultOk);  // the wall-rail question
  headless::ExpectFileDialog((folder_ / "Wand.btl").string());
  frmMasch->Command1_Click();
  EXPECT_EQ(t.State[m - 4], -3);
  EXPECT_EQ(t.State[label], 1);
  EXPECT_FLOAT_EQ(t.Z1[label], 4001);
  EXPECT_NEAR(t.X1[label], 3.78, 1e-4);
  EXPECT_NEAR(t.Y1[label], 0.05, 1e-4);
  EXPECT_EQ(t.SubCode[label], 12);  // moved
  EXPECT_FLOAT_EQ(t.Z2[label], 1122);
}

// "Skizze" ticked: the transferred members are drawn into the work overlay with their labels (the
// second at the same place moved along its direction), the rows beside them, their outlines and a
// title block; the work overlay stays current for the user to see.
TEST_F(TransferWindowTest, ListStartWithSketchDrawsTheMembers) {
  WriteProjectStartRows();
  auto& t = ElementTable;
  const int32_t a = Member(1, 0);
  const int32_t b = Member(1, 2, 3);
  Member(1, 4);  // another class: not drawn
  t.Owner[a + 2] = 4, t.Owner[b + 2] = 4;
  t.X1[b - 4] = t.X1[a - 4], t.Y1[b - 4] = t.Y1[a - 4], t.Angle[b - 4] = 30;
  CurrentCuttingClass = 4;
  MachineTransferOptions[23] = 2;
  OpenMachineTransferWindow(MachineWindowOpener::ListWindow);
  frmMasch->Check2.SetValue(1);
  headless::ExpectFileDialog((folder_ / "Skizze.btl").string());
  const int32_t before = t.Count;
  frmMasch->Command1_Click();
  EXPECT_EQ(frmMasch.IfLoaded(), nullptr);
  EXPECT_EQ(CurrentOverlay, 170);
  EXPECT_EQ(InsertMode, 16);
  std::vector<int32_t> labels, marks, lengths, sections, titles;
  int outline = 0;
  for (int32_t r = before + 1; r <= t.Count; ++r) {
    if (t.State[r] < -2) continue;
    switch (t.Kind[r]) {
      case 255: labels.push_back(r); break;
      case 229: marks.push_back(r); break;
      case 248: lengths.push_back(r); break;
      case 247: sections.push_back(r); break;
      case 254: titles.push_back(r); break;
      case 145: case 146: case 147: case 148: ++outline; break;
      default: break;
    }
  }
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(marks.size(), 2u);
  EXPECT_EQ(titles.size(), 1u);
  EXPECT_EQ(outline, 8);
  // Whole position numbers: the length and section rows are shown.
  ASSERT_EQ(lengths.size(), 2u);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(t.State[lengths[0]], 1);
  EXPECT_EQ(t.State[sections[0]], 1);
  // The chain walk meets b first (the newer member): it keeps the place, a moves.
  const int32_t first = labels[0], second = labels[1];
  EXPECT_FLOAT_EQ(t.X1[first], t.X1[b - 4]);
  EXPECT_FLOAT_EQ(t.Y1[first], t.Y1[b - 4]);
  EXPECT_NEAR(t.X1[second], t.X1[a - 4] + 0.2 * std::cos(t.Angle[a - 4] * M_PI / 180), 1e-5);
  EXPECT_NE(t.SubCode[second], t.SubCode[first]);  // moved labels take colour 12
  EXPECT_FLOAT_EQ(t.Z1[first], t.Z1[b - 4]);  // the part's position number
  EXPECT_FLOAT_EQ(t.Z1[second], t.Z1[a - 4]);
}

// "Alle Pakete" with "Ohne Pakete 15,'Rest'" and "Skizze": the sketch leaves out the rest package.
TEST_F(TransferWindowTest, PackageSketchLeavesOutTheRestPackage) {
  WriteProjectStartRows();
  auto& t = ElementTable;
  const int32_t a = Member(1, 0);
  Member(0, 2, 3);
  MachineTransferOptions[20] = 1;
  MachineTransferOptions[23] = 2;
  HelpContext = 117;
  MachineTransferOptions[12] = 1;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  frmMasch->Check2.SetValue(1);
  headless::ExpectFileDialog((folder_ / "Pakete.btl").string());
  const int32_t before = t.Count;
  frmMasch->Command2_Click();
  EXPECT_EQ(CurrentOverlay, 170);
  EXPECT_EQ(InsertMode, 16);
  std::vector<int32_t> labels;
  for (int32_t r = before + 1; r <= t.Count; ++r)
    if (t.Kind[r] == 255 && t.State[r] >= -2) labels.push_back(r);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_FLOAT_EQ(t.Z1[labels[0]], t.Z1[a - 4]);
}

// Walls: none found is said; the listed walls are handed to the element transfer sorted by number.
TEST_F(TransferWindowTest, ElementSelectionsListTheWalls) {
  HelpContext = 117;
  MachineTransferOptions[12] = 3;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  headless::ExpectMsgBox(platform::MbResultOk, UiText[1532]);
  frmMasch->Command2_Click();
  EXPECT_NE(frmMasch.IfLoaded(), nullptr);
  EXPECT_TRUE(ElementTransferRequests.empty());
}

// All walls: after the element transfer each wall's view places the labels of its members; the
// walls whose numbers changed are listed and the window stays open with that list.
TEST_F(TransferWindowTest, WallTransferRefreshesTheLabelsOfEachWallView) {
  WriteProjectStartRows();
  auto& t = ElementTable;
  const int32_t a = Member(1, 0), b = Member(1, 2);
  t.Z1[a - 4] = 17, t.Z1[b - 4] = 18;
  // Wall n (view overlay 2 + n) with member m drawn in its view; its label holds `shown`.
  auto wall = [&](int32_t n, int32_t m, float shown) {
    const int32_t overlay = 2 + n;
    CurrentOverlay = 1;
    AppendRecord(static_cast<float>(overlay), 0, 0, 0, 0, 0, 0, 0, 246, 1);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 232, 1);
    CurrentOverlay = overlay;
    for (int i = 0; i < 12; ++i) EditStepOps(0, 0, 0, 1, 0, 1, 0, 0);  // the view's header rows (no log wall)
    const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(overlay)];
    t.Z1[tail + 11] = static_cast<float>(n);
    EditStepOps(0, 0, 4, 0, 0, 145, 0, 0);
    const int32_t r = t.Count;
    EditStepOps(4, 0, 4, -0.1, 0, 146, 0, 0);
    EditStepOps(0, -0.1, 4, -0.1, 0, 147, 0, 0);
    EditStepOps(0, -0.1, 0, 0, 0, 148, 0, 0);
    t.Param[r] = 70, t.State[r] = 1, t.Owner[r + 1] = m;
    AppendRecord(shown, 0, 0, 0, 0, 0, 0, 0, 255, 1);
    const int32_t label = t.Count;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 248, 1);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 247, 1);
    t.Z2[r + 3] = static_cast<float>(label);
    return label;
  };
  const int32_t la = wall(1, a, 0);
  const int32_t lb = wall(2, b, 18);
  CurrentOverlay = 2;
  HelpContext = 117;
  MachineTransferOptions[12] = 3;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  frmMasch->Command2_Click();
  ASSERT_EQ(ElementTransferRequests.size(), 1u);
  EXPECT_FLOAT_EQ(t.Z1[la], 17);
  EXPECT_FLOAT_EQ(t.Z1[lb], 18);
  EXPECT_EQ(t.State[la], 1);
  EXPECT_NEAR(t.X1[la], 0.4, 1e-4);  // forward: at the start end of the member
  EXPECT_EQ(EdgeList.State[18001], 1);
  EXPECT_EQ(EdgeList.State[18002], 0);
  ASSERT_NE(frmMasch.IfLoaded(), nullptr);
  EXPECT_TRUE(frmMasch->Picture4.Visible());
  EXPECT_EQ(frmMasch->RichTextBox1.Text(), " 1, ");
}

// The Start of a wall view: without "Skizze" the members with label rows get them placed, a member
// without gets a new label in the upper zone with its rows beside it (the section of the wall's
// typical section hidden); with "Skizze" the wall is drawn into the work overlay.
TEST_F(TransferWindowTest, WallViewStartLabelsOrSketchesTheWall) {
  for (const bool sketch : {false, true}) {
    SCOPED_TRACE(sketch ? "sketch" : "labels");
    ResetProgramState();
    SetUp();
    WriteProjectStartRows();
    auto& t = ElementTable;
    auto member = [&](double y, float number) {
      test::MemberSpec s;
      s.x1 = 0, s.y1 = y, s.x2 = 4, s.y2 = y, s.width = 0.06, s.height = 0.12;
      const int32_t m = test::BuildMember(s);
      t.Z1[m - 4] = number;
      return m;
    };
    const int32_t a = member(0, 17), b = member(2, 12.1f);
    const int32_t overlay = 3;
    CurrentOverlay = 1;
    AppendRecord(static_cast<float>(overlay), 0, 0, 0, 0, 0, 0, 0, 246, 1);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 232, 1);
    CurrentOverlay = overlay;
    for (int i = 0; i < 12; ++i) EditStepOps(0, 0, 0, 1, 0, 1, 0, 0);
    t.Z1[OverlayTable.MemberChainTail[static_cast<size_t>(overlay)] + 11] = 5;
    auto block = [&](int32_t m, float y) {
      EditStepOps(0, y, 4, y, 0, 145, 0, 0);
      const int32_t r = t.Count;
      EditStepOps(4, y, 4, y - 0.06, 0, 146, 0, 0);
      EditStepOps(0, y - 0.06, 4, y - 0.06, 0, 147, 0, 0);
      EditStepOps(0, y - 0.06, 0, y, 0, 148, 0, 0);
      t.Param[r] = 70, t.State[r] = 1, t.Owner[r + 1] = m;
      return r;
    };
    const int32_t ra = block(a, 0);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 255, 1);
    const int32_t label = t.Count;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 248, 1);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 247, 1);
    t.Z2[ra + 3] = static_cast<float>(label);
    block(b, 1);
    PlanMode = 20;
    SettingsMatrix(1, 26) = 1;
    MachineTransferOptions[23] = 2;
    OpenMachineTransferWindow(MachineWindowOpener::QuickMenu);
    frmMasch->Check2.SetValue(sketch ? 1 : 0);
    const int32_t before = t.Count;
    frmMasch->Command1_Click();
    EXPECT_EQ(frmMasch.IfLoaded(), nullptr);
    ASSERT_EQ(ElementTransferRequests.size(), 1u);
    // The rows written for b (tenths digit 1): its label, its length on layer 3, its section on
    // layer 4 hidden as the wall's typical section.
    auto rowsOf = [&](int32_t from, int32_t to) {
      std::vector<int32_t> rows;
      for (int32_t r = from; r <= to; ++r)
        if (t.State[r] >= -2 && t.Kind[r] >= 247 && t.Kind[r] <= 255 && t.Kind[r] != 254 && t.Kind[r] != 252) rows.push_back(r);
      return rows;
    };
    if (!sketch) {
      EXPECT_EQ(CurrentOverlay, overlay);
      EXPECT_FLOAT_EQ(t.Z1[label], 17);
      EXPECT_EQ(t.State[label], 1);
      const auto rows = rowsOf(t.Capacity - UpperZoneRows + 1, t.UpperZoneNext);
      ASSERT_EQ(rows.size(), 3u);
      EXPECT_EQ(t.Kind[rows[0]], 255);
      EXPECT_FLOAT_EQ(t.Z1[rows[0]], 12);
      EXPECT_EQ(t.Kind[rows[1]], 248);
      EXPECT_EQ(t.Code[rows[1]] / 1000, 3);
      EXPECT_EQ(t.State[rows[1]], 1);
      EXPECT_EQ(t.Kind[rows[2]], 247);
      EXPECT_EQ(t.Code[rows[2]] / 1000, 4);
      EXPECT_EQ(t.State[rows[2]], -1);
    } else {
      EXPECT_EQ(CurrentOverlay, 170);
      EXPECT_EQ(InsertMode, 15);
      const auto rows = rowsOf(before + 1, t.Count);
      // a (17, tenths 0): label, length hidden, section hidden; b: label, length, section hidden.
      ASSERT_EQ(rows.size(), 6u);
      int labels = 0, shownLengths = 0, shownSections = 0;
      for (int32_t r : rows) {
        if (t.Kind[r] == 255) {
          ++labels;
          EXPECT_EQ(t.Code[r] / 1000, 1);
        }
        if (t.Kind[r] == 248 && t.State[r] == 1) ++shownLengths;
        if (t.Kind[r] == 247 && t.State[r] == 1) ++shownSections;
      }
      EXPECT_EQ(labels, 2);
      EXPECT_EQ(shownLengths, 1);
      EXPECT_EQ(shownSections, 0);
      int lines = 0, titles = 0;
      for (int32_t r = before + 1; r <= t.Count; ++r) {
        if (t.Kind[r] == 1) ++lines;
        if (t.Kind[r] == 254) ++titles;
      }
      EXPECT_EQ(lines, 8);
      EXPECT_EQ(titles, 1);
    }
  }
}

// The finder: "-" stops at 1, and a number highlights the members that carry it.
TEST_F(TransferWindowTest, PositionFinderHighlightsTheMembers) {
  const int32_t a = Member(1, 0);
  Member(1, 2);
  ElementTable.Z1[a - 4] = 7;
  HelpContext = 117;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  forms::frmMasch& w = *frmMasch;
  EXPECT_TRUE(w.KeepOpen);
  w.Text2.SetText("1");
  w.Command4[1].UserClick();
  EXPECT_EQ(w.Text2.Text(), "1");
  w.Text2.SetText("7");
  EXPECT_EQ(ShownPositionNumber, 7);
  EXPECT_EQ(HighlightCount, 4);
  EXPECT_EQ(HighlightBuffer.Style[1], 2013);
}

}  // namespace
}  // namespace vovida
