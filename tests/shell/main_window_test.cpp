#include "shell/main_window.h"
#include "shell/command_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drawing/drawing_window.h"
#include "state/drawing_window_state.h"
#include "editing/line_tool.h"
#include "model/change_record.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "program_state.h"
#include "state/command_state.h"
#include "shell/drawing_info.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "shell/menu_window.h"
#include "shell/project_commands.h"
#include "shell/shell_test_support.h"
#include "shell/tool_panel.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
namespace headless = platform::headless;
using test::ReadWholeFile;
using test::WriteWholeFile;

class MainWindowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }

  // Starts the program with these arguments; the main window is shown and activated.
  forms::MDIForm1& Start(std::vector<std::string> args = {}) {
    test::Arguments a(std::move(args));
    EXPECT_TRUE(RunProgramStart(a.Count(), a.Values()));
    return *MDIForm1.IfLoaded();
  }
  // A later run of the program on the same machine.
  forms::MDIForm1& Restart(std::vector<std::string> args = {}) {
    ResetProgramState();
    sandbox_->Apply();
    return Start(std::move(args));
  }
  // Two plan lines more than the start rows.
  static void DrawTwoLines() {
    AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, 200, 1);
    AppendRecord(0, 0, 1, 0, 1, 1, 0, 8, 200, 1);
  }
  fs::path Dat4() const { return sandbox_->UserFolder() / "Dat4.txt"; }

  std::unique_ptr<test::StartSandbox> sandbox_;
};

std::ptrdiff_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) - log.begin();
}

TEST_F(MainWindowTest, FirstStartLaysOutTheWindowsAndStartsTheOuterWallTool) {
  forms::MDIForm1& main = Start();

  // The per-user folder, filled from the shipped data, holds the master settings.
  const fs::path user = sandbox_->UserFolder();
  EXPECT_EQ(DataFolder, user.string());
  EXPECT_EQ(MasterDataFolder, DataFolder);
  EXPECT_TRUE(fs::exists(user / "korva_english.txt"));
  EXPECT_TRUE(fs::exists(user / "STAMM.LIB"));
  EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);
  EXPECT_EQ(ClipboardSymbolPath, DataFolder + "\\Zbiblio.lib");

  // The three start rows of an empty model.
  ASSERT_EQ(ElementTable.Count, 3);
  EXPECT_EQ(ElementTable.Kind[1], ElementKind::ReferencePoint);
  EXPECT_EQ(ElementTable.SubCode[1], 4);
  for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(ElementTable.Code[n], 3) << n;
  for (int32_t n = 2; n <= 3; ++n) {
    EXPECT_EQ(ElementTable.Kind[n], 1) << n;
    EXPECT_EQ(ElementTable.State[n], StateShown) << n;
  }
  EXPECT_EQ(SavedCount, 2);
  EXPECT_FALSE(ModelChangedSinceSave());

  // The outer-wall line tool waits for its first point in the floor plan.
  EXPECT_EQ(CurrentTool, 12);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 0);
  EXPECT_EQ(LineInputMode, 2);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(PlanMode, 1);
  EXPECT_EQ(HelpContext, 101);
  EXPECT_EQ(WindowEventsSuspended, 0);

  // The windows: main window, tool panel, menu window, drawing window 1; the info window loaded.
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(main.Caption(), " Korvane ");
  forms::Form1* panel = Form1.IfLoaded();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Visible());
  EXPECT_EQ(panel->Bezeichnung29.Caption(), "   Außenkante Mauer");
  EXPECT_EQ(panel->Width(), 3800);
  EXPECT_EQ(panel->Top(), 3765);
  // The outer-wall line tool's set-up ends the previous command in window mode 2, which shows the
  // tool panel's general picture with the length box.
  EXPECT_TRUE(panel->Bild5.Visible());
  forms::frmMenü* menu = frmMenü.IfLoaded();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->Left(), 0);
  EXPECT_EQ(menu->Top(), 0);
  forms::Zeichnung1& window = DrawingWindow(1);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Caption(), "Zeichnung 1");
  EXPECT_EQ(window.Left(), 3800);
  EXPECT_EQ(WindowOpen[1], 1);
  EXPECT_EQ(ActiveWindowIndex, 1);
  EXPECT_EQ(ScreenRefX, std::round(window.Width() / 2));
  EXPECT_TRUE(bildname.Loaded());
  EXPECT_TRUE(DrawingWindows[6].Loaded());
  EXPECT_FALSE(DrawingWindow(6).Visible());

  // The tool bar: the line button pressed; the storey strip wide; three buttons hidden.
  EXPECT_EQ(ActiveToolButton, 4);
  EXPECT_EQ(main.bild3[14].Width(), 1500);
  EXPECT_FALSE(main.bild3[13].Visible());
  EXPECT_FALSE(main.bild3[16].Visible());
  EXPECT_EQ(main.lblfolie.BackColor(), platform::Rgb(170, 220, 255));

  // In order: the first hint of the master data, the tool bar button, the tool menu, then the
  // hint of the command line (empty).
  const auto& log = CommandStateRequests;
  const auto firstHint = IndexOf(log, "ShowHint 0   Außenkante Mauer zeichen  ");
  const auto press = IndexOf(log, "PressToolbarButton 4");
  const auto menuPaint = IndexOf(log, "DrawFloorPlanMenu 1");
  ASSERT_LT(menuPaint, static_cast<std::ptrdiff_t>(log.size()));
  EXPECT_LT(firstHint, press);
  EXPECT_LT(press, menuPaint);
  EXPECT_EQ(log.back(), "ShowHint 0     ");
  EXPECT_EQ(window.HintText, "    ");

  // German texts in the windows.
  EXPECT_EQ(main.mnuDatei.Caption(), "&Datei");
  EXPECT_EQ(main.mnuBeenden.Caption(), "&Beenden");
  EXPECT_EQ(main.bild3[4].ToolTipText(), UiText[2835]);
  EXPECT_TRUE(headless::Shown().empty());
}

TEST_F(MainWindowTest, LanguageMenuSwitchesTheWindowTexts) {
  forms::MDIForm1& main = Start();
  const std::string germanTip = main.bild3[0].ToolTipText();
  main.mnuEnglisch.UserClick();
  EXPECT_EQ(SettingsMatrix(10, 3), LanguageEnglish);
  EXPECT_EQ(main.mnuDatei.Caption(), "&File");
  EXPECT_EQ(main.mnuNeu.Caption(), "&New");
  EXPECT_NE(main.bild3[0].ToolTipText(), germanTip);
  EXPECT_EQ(DrawingWindow(1).Caption(), UiText[1925]);
  EXPECT_EQ(frmMenü->Caption(), UiText[1584]);
  EXPECT_EQ(HelpContext, 119);
  // The tool panel is loaded again, hidden, with the new texts.
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_FALSE(Form1.IfLoaded()->Visible());

  // The choice is stored: the next start comes up in English.
  forms::MDIForm1& again = Restart();
  EXPECT_EQ(again.mnuDatei.Caption(), "&File");
  EXPECT_EQ(again.mnuBeenden.Caption(), UiText[1807]);

  again.mnuDeutsch.UserClick();
  EXPECT_EQ(SettingsMatrix(10, 3), LanguageGerman);
  EXPECT_EQ(again.mnuDatei.Caption(), "&Datei");
  EXPECT_EQ(again.bild3[0].ToolTipText(), germanTip);
}

TEST_F(MainWindowTest, EveryLanguageOfTheMenuAndBackToGerman) {
  forms::MDIForm1& main = Start();
  struct Case {
    platform::Menu forms::MDIForm1::*item;
    float code;
    const char* file;
    const char* exitItem;
  };
  const Case cases[] = {
      {&forms::MDIForm1::mnuEnglisch, LanguageEnglish, "&File", "E&xit"},
      {&forms::MDIForm1::mnuPol, LanguagePolish, "&Plik", "Za&kończ"},
      {&forms::MDIForm1::mnuFranz, LanguageFrench, "&Fichier", "&Quitter"},
      {&forms::MDIForm1::mnuFlämisch, LanguageFlemish, "&Bestand", "A&fsluiten"},
  };
  for (const Case& c : cases) {
    (main.*c.item).UserClick();
    EXPECT_EQ(SettingsMatrix(10, 3), c.code);
    EXPECT_EQ(main.mnuDatei.Caption(), c.file);
    EXPECT_EQ(main.mnuBeenden.Caption(), c.exitItem);
    // The floor-plan buttons of the drawing window and the menu window speak the language too.
    EXPECT_EQ(DrawingWindow(1).cmdM[7].Caption(), frmMenü->Command7[4].Caption()) << c.file;
    EXPECT_NE(DrawingWindow(1).cmdM[7].Caption(), "Grundriss") << c.file;
    main.mnuDeutsch.UserClick();
    EXPECT_EQ(main.mnuDatei.Caption(), "&Datei");
    EXPECT_EQ(main.mnuBeenden.Caption(), "&Beenden");
  }
}

TEST_F(MainWindowTest, ClosingAnUnchangedModelEndsAndStoresThePosition) {
  forms::MDIForm1& main = Start();
  main.Move(-120, 0, main.Width(), main.Height());
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_TRUE(headless::Shown().empty());
  EXPECT_EQ(ReadWholeFile(Dat4()), "-120\r\n");

  // The next start puts the main window there again.
  forms::MDIForm1& again = Restart();
  EXPECT_EQ(again.Left(), -120);
}

// A stored left position off every screen (a second monitor that is gone, a damaged file) brings
// the main window back onto the nearest screen; one on a screen stays.
TEST_F(MainWindowTest, AStoredPositionOffEveryScreenComesBackOntoTheNearest) {
  platform::ScreenMetrics two;
  two.Areas = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    bool twoScreens;
    const char* stored;
    float left;
    bool atRightEdge;  // instead: the window's width in from the right edge of the right screen
  };
  const Case cases[] = {
      {false, "-120", -120, false},   {true, "30000", 30000, false},  // on the second screen
      {false, "-900000", 0, false},   {true, "-900000", 0, false},    {false, "900000", 0, true},
      {true, "900000", 0, true},      {false, "30000", 0, true},      // the second screen is gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.twoScreens ? " on two screens" : " on one screen"));
    ResetProgramState();
    sandbox_->Apply();
    if (c.twoScreens) headless::SetScreen(two);
    test::WriteWholeFile(Dat4(), std::string(c.stored) + "\r\n");
    forms::MDIForm1& main = Start();
    const float rightEdge = (c.twoScreens ? 3200 : 1920) * 15.0f;
    EXPECT_EQ(main.Left(), c.atRightEdge ? rightEdge - main.Width() : c.left);
  }
}

TEST_F(MainWindowTest, ShutdownQuestionCancelKeepsTheProgramOpen) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  headless::ExpectMsgBox(platform::MbResultCancel, "Wollen Sie ihre Arbeit abspeichern?");
  EXPECT_FALSE(platform::input::CloseBox(main));
  EXPECT_FALSE(headless::QuitRequested());
  ASSERT_TRUE(MDIForm1.Loaded());
  EXPECT_TRUE(DrawingWindows[1].Loaded());
  EXPECT_EQ(ElementTable.Count, 5);
  EXPECT_FALSE(fs::exists(Dat4()));
  const auto& box = headless::Shown().back();
  EXPECT_EQ(box.Title, "Korvane");
  EXPECT_EQ(box.Flags, platform::MbYesNoCancel | platform::MbQuestion);

  // No ends without saving.
  headless::ExpectMsgBox(platform::MbResultNo);
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_TRUE(fs::exists(Dat4()));
  EXPECT_TRUE(ProjectPath.empty());
}

TEST_F(MainWindowTest, ShutdownQuestionYesSavesTheProject) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  const fs::path project = sandbox_->Root() / "haus.zim";
  headless::ExpectMsgBox(platform::MbResultYes);
  headless::ExpectFileDialog(project.string());
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_TRUE(fs::exists(project));
  EXPECT_EQ(SavedCount, 5);
}

TEST_F(MainWindowTest, ASaveThatDoesNotHappenKeepsTheProgramOpen) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  headless::ExpectMsgBox(platform::MbResultYes);
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(platform::input::CloseBox(main));
  EXPECT_FALSE(headless::QuitRequested());
  EXPECT_TRUE(MDIForm1.Loaded());
  EXPECT_TRUE(ModelChangedSinceSave());
}

// Yes at the end-of-program question while the model is faulty: the plain save refuses it, so the
// user is told why and the program stays open; No still ends without saving.
TEST_F(MainWindowTest, AFaultyModelIsNotSavedAtTheEndAndTheUserHearsWhy) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  ModelFaulty = true;
  headless::ExpectMsgBox(platform::MbResultYes, "Wollen Sie ihre Arbeit abspeichern?");
  headless::ExpectMsgBox(platform::MbResultOk, "fehlerhaft");
  EXPECT_FALSE(platform::input::CloseBox(main));
  EXPECT_FALSE(headless::QuitRequested());
  EXPECT_TRUE(ProjectPath.empty());
  EXPECT_EQ(headless::Shown().back().Flags, platform::MbOk | platform::MbWarning);

  headless::ExpectMsgBox(platform::MbResultNo);
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(headless::QuitRequested());
}

// Yes at the end-of-program question when the project's folder may not be written (the rights a
// read-only folder or file system refuses): the user hears which file could not be written and why,
// the program stays open and the model is kept; No still ends without saving.
TEST_F(MainWindowTest, ASaveRefusedForLackOfRightsAtTheEndNamesTheFileAndKeepsTheProgramOpen) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  const fs::path folder = sandbox_->Root() / "nur_lesen";
  fs::create_directories(folder);
  ProjectPath = (folder / "haus.zim").string();
  platform::WriteProtectedFolder = folder.string();
  const int32_t rows = ElementTable.Count;

  headless::ExpectMsgBox(platform::MbResultYes, "Wollen Sie ihre Arbeit abspeichern?");
  headless::ExpectMsgBox(platform::MbResultOk, ProjectPath);
  EXPECT_FALSE(platform::input::CloseBox(main));
  ASSERT_FALSE(headless::Shown().empty());
  EXPECT_NE(headless::Shown().back().Text.find(UiText[437]), std::string::npos) << headless::Shown().back().Text;
  EXPECT_FALSE(headless::QuitRequested());
  EXPECT_TRUE(MDIForm1.Loaded());
  EXPECT_TRUE(ModelChangedSinceSave());
  EXPECT_EQ(ElementTable.Count, rows);
  EXPECT_TRUE(fs::is_empty(folder));

  headless::ExpectMsgBox(platform::MbResultNo);
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(headless::QuitRequested());
}

// A per-user data folder that cannot be used (here a file in its place): the user is told, the
// program runs on its defaults, and nothing is ever written into the program's own folder.
TEST_F(MainWindowTest, AnUnusableUserDataFolderNeverLeadsWritesIntoTheProgramFolder) {
  test::WriteWholeFile(sandbox_->UserFolder(), "kein Ordner");
  headless::ExpectMsgBox(platform::MbResultOk, sandbox_->UserFolder().string());
  forms::MDIForm1& main = Start();
  EXPECT_EQ(DataFolder, sandbox_->Program().string());
  EXPECT_EQ(SettingsMatrix(1, 1), 15.0f);  // the defaults, in memory
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(fs::is_empty(sandbox_->Program()));
  EXPECT_EQ(test::ReadWholeFile(sandbox_->UserFolder()), "kein Ordner");
}

TEST_F(MainWindowTest, WindowTextsTakeTheTableAsItIs) {
  forms::MDIForm1& main = Start();
  UiText[1797].clear();
  UiText[1218] = "Hilfe!";
  OpCode = 4;
  UiTextLanguageOps();
  OpCode = 3;
  UiTextOps();
  EXPECT_EQ(main.mnuNeu.Caption(), "");
  EXPECT_EQ(main.bezeichnung17.Caption(), "Hilfe!");  // 1794 is an alias of 1218
  EXPECT_EQ(main.mnuFranz.Caption(), "Französisch");  // no text of its own
  // Every drawing-window slot has a window; only the first one is shown.
  for (int32_t slot = 1; slot <= 6; ++slot) {
    ASSERT_TRUE(DrawingWindows[slot].Loaded()) << slot;
    EXPECT_EQ(DrawingWindow(slot).Visible(), slot == 1) << slot;
    EXPECT_EQ(DrawingWindow(slot).cmdM[8].Caption(), UiText[1926]) << slot;
    EXPECT_EQ(DrawingWindow(slot).cmdM[7].Caption(), UiText[1929]) << slot;
  }
  EXPECT_EQ(bildname->Caption(), UiText[12]);
  EXPECT_EQ(bildname->txtBildname.Text(), UiText[13]);
  EXPECT_EQ(frmMenü->Label6[13].Caption(), UiText[3718]);
}

TEST_F(MainWindowTest, AnEditThatKeepsTheRowCountStillCountsAsAChange) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  MarkModelSaved();
  EXPECT_FALSE(ModelChangedSinceSave());
  // Move a line: the count stays 5.
  ChangeRecord(4, 0, 0, 0, 0, 2, 2, 0, 8, 200, 1);
  EXPECT_EQ(ElementTable.Count, 5);
  EXPECT_TRUE(ModelChangedSinceSave());
  headless::ExpectMsgBox(platform::MbResultCancel, "Wollen Sie");
  EXPECT_FALSE(platform::input::CloseBox(main));
}

TEST_F(MainWindowTest, MemberViewWorkRowsDoNotCountAsChanges) {
  forms::MDIForm1& main = Start();
  CurrentOverlay = 170;
  WorkOverlayStart = ElementTable.Count;
  DrawTwoLines();
  EXPECT_EQ(ElementTable.Count, 5);
  EXPECT_FALSE(ModelChangedSinceSave());
  EXPECT_TRUE(platform::input::CloseBox(main));
  EXPECT_TRUE(headless::Shown().empty());
}

TEST_F(MainWindowTest, MenuEndAsksTheSameButLeavesThePositionFile) {
  forms::MDIForm1& main = Start();
  DrawTwoLines();
  headless::ExpectMsgBox(platform::MbResultCancel, "Wollen Sie");
  main.mnuBeenden.UserClick();
  EXPECT_FALSE(headless::QuitRequested());
  headless::ExpectMsgBox(platform::MbResultNo, "Wollen Sie");
  main.mnuBeenden.UserClick();
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_FALSE(fs::exists(Dat4()));
  EXPECT_TRUE(MDIForm1.Loaded());  // no unload ran
}

TEST_F(MainWindowTest, CommandLineOpensTheProjectNamedAsArgument) {
  Start();
  DrawTwoLines();
  const fs::path project = sandbox_->Root() / "mein haus.zim";
  ASSERT_EQ(WriteProjectFile(project.string()), platform::FileOk);

  forms::MDIForm1& main = Restart({project.string()});
  EXPECT_EQ(CommandLineText, "\"" + project.string() + "\"");
  EXPECT_EQ(ElementTable.Count, 5);
  EXPECT_EQ(ProjectPath, project.string());
  EXPECT_EQ(main.Caption(), " Korvane ...\\mein haus.zim");
  EXPECT_FALSE(ModelChangedSinceSave());
  // The open command ends by clearing the hint line that showed the path.
  EXPECT_EQ(DrawingWindow(1).HintText, "    ");
}

// A project named on the command line that is no regular file (a FIFO, a link to a device) is
// refused with a message naming it; the start goes on and never waits for it.
TEST_F(MainWindowTest, CommandLineProjectThatIsNoFileIsRefusedByName) {
  const fs::path fifo = sandbox_->Root() / "pipe.zim";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Should the start block on the FIFO, a writer that comes and goes lets it go on.
  // A writer can open it only while a reader still holds it open: that reader waited.
  bool readerWaited = false;
  std::thread unblock([&] {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    readerWaited = fd >= 0;
    if (fd >= 0) ::close(fd);
  });
  const fs::path device = sandbox_->Root() / "null.zim";
  fs::create_symlink("/dev/null", device);
  for (const fs::path& p : {fifo, device}) {
    ResetProgramState();
    sandbox_->Apply();
    headless::ExpectMsgBox(platform::MbResultOk, p.string());
    Start({p.string()});
    EXPECT_EQ(ElementTable.Count, 3) << p;
    EXPECT_TRUE(ProjectPath.empty()) << p;
  }
  unblock.join();
  EXPECT_FALSE(readerWaited);
}

TEST_F(MainWindowTest, CommandLineWithoutAProjectOpensNothing) {
  for (const std::string arg : {"notes.txt", ".zim", "haus.ZIP"}) {
    Restart({arg});
    EXPECT_EQ(ElementTable.Count, 3) << arg;
    EXPECT_TRUE(ProjectPath.empty()) << arg;
    EXPECT_EQ(DrawingWindow(1).HintText, "  " + arg + "  ") << arg;
  }
}

TEST_F(MainWindowTest, EditionTitleHidesTheRemoteSupportItem) {
  WriteWholeFile(sandbox_->Program() / "ormelin.bmp", "BM");
  forms::MDIForm1& main = Start();
  EXPECT_EQ(ProgramTitle, "Ormelin");
  EXPECT_EQ(main.Caption(), " Ormelin ");
  EXPECT_FALSE(main.mnuTeamViewer.Visible());
}

TEST_F(MainWindowTest, RecentFilesAndFeatureSwitchesSetTheMenus) {
  struct Case {
    const char* lines;
    bool shown[4];
  };
  const Case cases[] = {
      {"1\r\n", {false, false, false, false}},
      {"0\r\nC:\\a.zim\r\nC:\\b.zim\r\n", {true, true, false, false}},
      {"0\r\nC:\\a.zim\r\n\r\nC:\\c.zim\r\nC:\\d.zim\r\nFirma\r\n", {true, false, false, false}},
      {"0\r\na\r\nb\r\nc\r\nd\r\n", {true, true, true, true}},
  };
  for (const Case& c : cases) {
    WriteWholeFile(sandbox_->UserFolder() / "Datoffen.txt", c.lines);
    forms::MDIForm1& main = Restart();
    EXPECT_EQ(main.mnu2.Visible(), c.shown[0]) << c.lines;
    const platform::Menu* items[] = {&main.mnuAkt_dat, &main.mnuAkt_dat1, &main.mnuAkt_dat2, &main.mnuAkt_dat3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i]->Visible(), c.shown[i]) << c.lines << " item " << i;
  }
  EXPECT_EQ(MDIForm1->mnuAkt_dat.Caption(), "a");
  EXPECT_EQ(MDIForm1->mnuAkt_dat3.Caption(), "d");

  // Feature switches of "Stamm.ini".
  struct Switch {
    const char* ini;
    float leica;
  };
  const Switch switches[] = {
      {"[Leica]\r\nDxf Schnittstelle(ja:1)=1\r\nEinleseFaktor=2,5\r\n[BIM]\r\nImport(ja:1)=1\r\n", 2.5f},
      {"[Leica]\r\nDxf Schnittstelle(ja:1)=1\r\nEinleseFaktor=0,05\r\n", 1.0f},
      {"[Leica]\r\nDxf Schnittstelle(ja:1)=ja\r\nEinleseFaktor=3\r\n", 1.0f},
  };
  for (const Switch& s : switches) {
    WriteWholeFile(sandbox_->UserFolder() / "Stamm.ini", s.ini);
    forms::MDIForm1& main = Restart();
    EXPECT_EQ(main.mnuLeica.Visible(), std::string(s.ini).find("=1\r\nEinlese") != std::string::npos) << s.ini;
    EXPECT_EQ(LeicaReadFactor, s.leica) << s.ini;
    EXPECT_EQ(main.mnuIfcOeffnen.Visible(), std::string(s.ini).find("Import") != std::string::npos) << s.ini;
    EXPECT_FALSE(main.mnuTreppe.Visible());
    EXPECT_FALSE(main.mnuArcon.Enabled());
    EXPECT_FALSE(main.bild3[28].Visible());
  }
}

TEST_F(MainWindowTest, MouseAndKeysReachTheLineToolInTheirOrder) {
  Start();
  forms::Zeichnung1& window = DrawingWindow(1);
  LineToolEvents.clear();
  // A double click arrives as press, release, double click, release: the tool sees no second press.
  platform::input::DoubleClickFull(window, platform::LeftButton, 500, 600);
  EXPECT_EQ(LineToolEvents, (std::vector<int32_t>{1, 3, 3}));
  EXPECT_EQ(Mouse3DX, 500);
  EXPECT_EQ(Mouse3DY, 600);

  // The right button presses but its release navigates the view instead.
  LineToolEvents.clear();
  platform::input::MouseDown(window, platform::RightButton, 0, 700, 800);
  platform::input::MouseUp(window, platform::RightButton, 0, 700, 800);
  EXPECT_EQ(LineToolEvents, (std::vector<int32_t>{1}));

  // A move without a button, then a typed character: the character (11), and at its release the
  // key through the shortcut dispatcher (22).
  LineToolEvents.clear();
  platform::input::MouseMove(window, 0, 0, 900, 900);
  platform::input::PressKey(window, platform::KeyA);
  EXPECT_EQ(LineToolEvents, (std::vector<int32_t>{2, 11, 22}));

  // Outside the line tool's window mode nothing reaches it.
  WindowMode = 0;
  LineToolEvents.clear();
  platform::input::Click(window, 100, 100);
  EXPECT_TRUE(LineToolEvents.empty());
}

}  // namespace
}  // namespace vovida
