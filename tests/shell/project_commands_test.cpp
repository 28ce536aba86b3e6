// The project commands through the main window: new, save, save as, open (by the menu, the recent
// list, the command line and the open dialog), the save question, held files and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "model/element_table.h"
#include "model/model_changes.h"
#include "model/project_file.h"
#include "model/ui_text.h"
#include "model/text_records.h"
#include "model/edit_steps.h"
#include "platform/input.h"
#include <cstring>
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/project_commands.h"
#include "shell/shell_test_support.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
namespace headless = platform::headless;
using test::ReadWholeFile;
using test::WriteWholeFile;

// Every saved column of rows 1 to Count, as the file holds them.
std::vector<ProjectFileRecord> SavedRows() {
  std::vector<ProjectFileRecord> rows;
  for (int32_t i = 1; i <= ElementTable.Count; ++i) rows.push_back(ProjectRowRecord(ElementTable, i));
  return rows;
}

bool SameRows(const std::vector<ProjectFileRecord>& a, const std::vector<ProjectFileRecord>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x[ProjectFileRecordSize], y[ProjectFileRecordSize];
    StoreProjectFileRecord(a[i], x);
    StoreProjectFileRecord(b[i], y);
    if (std::memcmp(x, y, sizeof x) != 0) {
      ADD_FAILURE() << "row " << i + 1 << " kind " << a[i].L2 << "/" << b[i].L2 << " state " << a[i].L7 << "/" << b[i].L7
                    << " code " << a[i].L6 << "/" << b[i].L6 << " link " << a[i].L4 << "/" << b[i].L4;
      return false;
    }
  }
  return true;
}

class ProjectCommandsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  forms::MDIForm1& Main() { return *MDIForm1.IfLoaded(); }
  fs::path Path(const std::string& name) const { return sandbox_->Root() / name; }
  // Lines and a member row beyond the base rows.
  static void DrawSomething(int n = 3) {
    for (int i = 0; i < n; ++i) AppendRecord(0, 0, static_cast<float>(i), 0, static_cast<float>(i) + 1, 2, 0, 8, 200, 1);
    EditStepOps(0, 0, 4, 1, 3, 2, 0, 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  void SaveAs(const fs::path& p) {
    if (ElementTable.Count < 30) headless::ExpectMsgBox(platform::MbResultOk, "Speichern unter");
    headless::ExpectFileDialog(p.string());
    platform::input::Click(Main().mnuSpeichernunter);
  }

  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(ProjectCommandsTest, NewSaveOpenGivesTheSameRowsBack) {
  DrawSomething();
  const fs::path p = Path("haus.zim");
  SaveAs(p);
  ASSERT_TRUE(fs::exists(p));
  EXPECT_EQ(ProjectPath, p.string());
  EXPECT_FALSE(ModelChangedSinceSave());
  // Without a recent-file list the first save starts it as the one line "1"; the next save fills it.
  EXPECT_EQ(ReadWholeFile(sandbox_->UserFolder() / "Datoffen.txt"), "1\r\n\r\n");
  DrawSomething(1);
  platform::input::Click(Main().mnuSpeichern);
  const std::vector<ProjectFileRecord> before = SavedRows();
  const int32_t count = ElementTable.Count;

  platform::input::Click(Main().mnuNeu);  // saved: no question
  EXPECT_EQ(ElementTable.Count, 3);
  EXPECT_TRUE(ProjectPath.empty());
  EXPECT_EQ(Main().Caption(), " Korvane ");
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(CurrentTool, 12);
  EXPECT_EQ(ProjectFileHandle, 0);

  // The recent list holds the project; its entry opens it without a dialog.
  ASSERT_TRUE(Main().mnuAkt_dat.Visible());
  EXPECT_EQ(Main().mnuAkt_dat.Caption(), p.string());
  platform::input::Click(Main().mnuAkt_dat);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_TRUE(SameRows(SavedRows(), before));
  EXPECT_EQ(ProjectPath, p.string());
  EXPECT_EQ(Main().Caption(), " Korvane ...\\haus.zim");
  EXPECT_NE(ProjectFileHandle, 0);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(WindowMode, 0);
  EXPECT_FALSE(ModelChangedSinceSave());

  // The open dialog with its preview: the same again.
  headless::ExpectFileDialog(p.string());
  platform::input::Click(Main().mnuÖffnen);
  EXPECT_TRUE(SameRows(SavedRows(), before));
  const auto& dialog = headless::Shown().back();
  EXPECT_EQ(dialog.Kind, headless::DialogKind::FileOpen);
}

TEST_F(ProjectCommandsTest, SaveQuestionBeforeNewAndOpen) {
  DrawSomething();
  const int32_t count = ElementTable.Count;
  // Cancel: nothing changes.
  headless::ExpectMsgBox(platform::MbResultCancel, "Wollen Sie ihre Arbeit abspeichern?");
  platform::input::Click(Main().mnuNeu);
  EXPECT_EQ(ElementTable.Count, count);
  // Yes while the record chains are known to be broken: the plain save refuses, so the command
  // ends and the work stays.
  ModelFaulty = true;
  headless::ExpectMsgBox(platform::MbResultYes, "Wollen Sie ihre Arbeit abspeichern?");
  platform::input::Click(Main().mnuNeu);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_TRUE(ModelChangedSinceSave());
  ModelFaulty = false;
  // No: the refusal counts, the model goes.
  headless::ExpectMsgBox(platform::MbResultNo);
  platform::input::Click(Main().mnuNeu);
  EXPECT_EQ(ElementTable.Count, 3);
  // A model of three rows asks nothing.
  headless::ExpectFileDialogCancel();
  platform::input::Click(Main().mnuÖffnen);
  EXPECT_EQ(ElementTable.Count, 3);
}

TEST_F(ProjectCommandsTest, SaveAndSaveAsRules) {
  // Three rows: "Speichern" writes nothing.
  platform::input::Click(Main().mnuSpeichern);
  EXPECT_TRUE(headless::Shown().empty());
  DrawSomething();
  // A name with another extension is refused.
  headless::ExpectMsgBox(platform::MbResultOk, "Speichern unter");
  headless::ExpectFileDialog(Path("haus.txt").string());
  headless::ExpectMsgBox(platform::MbResultOk, "Endung muss .zim");
  platform::input::Click(Main().mnuSpeichernunter);
  EXPECT_FALSE(fs::exists(Path("haus.txt")));
  EXPECT_TRUE(ProjectPath.empty());
  // Cancel at the warning of a small model ends before the dialog.
  headless::ExpectMsgBox(platform::MbResultCancel, "Speichern unter");
  platform::input::Click(Main().mnuSpeichernunter);

  const fs::path p = Path("a.zim");
  SaveAs(p);
  ASSERT_TRUE(fs::exists(p));
  EXPECT_FALSE(fs::exists(Path("a.zig")));  // save as keeps no copy
  // A plain save of a changed model copies the old file to ".zig" first.
  DrawSomething(1);
  platform::input::Click(Main().mnuSpeichern);
  EXPECT_TRUE(fs::exists(Path("a.zig")));
  EXPECT_FALSE(ModelChangedSinceSave());
}

TEST_F(ProjectCommandsTest, AFileThatCannotBeReadChangesNothing) {
  DrawSomething();
  const fs::path good = Path("gut.zim");
  SaveAs(good);
  const std::vector<ProjectFileRecord> before = SavedRows();
  const int32_t handle = ProjectFileHandle;
  ASSERT_NE(handle, 0);

  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  std::string truncated = ReadWholeFile(good);
  truncated.resize(truncated.size() / 2);
  const Case cases[] = {
      {"kurz.zim", truncated, "Dateiende"},
      {"leer.zim", std::string(10, '\0'), "Dateiende"},
  };
  for (const Case& c : cases) {
    WriteWholeFile(Path(c.name), c.bytes);
    headless::ExpectMsgBox(platform::MbResultOk, c.message);
    Main().dat_öff(Path(c.name).string(), 1);
    EXPECT_TRUE(SameRows(SavedRows(), before)) << c.name;
    EXPECT_EQ(ProjectPath, good.string()) << c.name;
    EXPECT_NE(ProjectFileHandle, 0) << c.name;
    EXPECT_EQ(headless::Shown().back().Title, "Laufwerk") << c.name;
  }
  // A path that does not exist.
  headless::ExpectMsgBox(platform::MbResultOk, "Pfad");
  Main().dat_öff(Path("fehlt.zim").string(), 1);
  EXPECT_EQ(ProjectPath, good.string());
}

TEST_F(ProjectCommandsTest, AProjectHeldByAnotherProgramIsNeitherOpenedNorOverwritten) {
  DrawSomething();
  const fs::path p = Path("geteilt.zim");
  ASSERT_EQ(WriteProjectFile(p.string()), platform::FileOk);
  const std::string bytes = ReadWholeFile(p);
  // Another program holds it.
  int32_t other = platform::HoldFileExclusive(p.string());
  ASSERT_NE(other, 0);
  headless::ExpectMsgBox(platform::MbResultYes, "Wollen Sie");
  headless::ExpectFileDialog(p.string());
  headless::ExpectMsgBox(platform::MbResultOk, "bereits ge");  // the save refuses
  platform::input::Click(Main().mnuNeu);
  EXPECT_GT(ElementTable.Count, 3);  // the save did not happen: the work stays
  EXPECT_EQ(ReadWholeFile(p), bytes);
  ProjectPath.clear();

  headless::ExpectMsgBox(platform::MbResultNo, "Wollen Sie");
  headless::ExpectMsgBox(platform::MbResultOk, "bereits ge");
  Main().dat_öff(p.string(), 1);
  EXPECT_TRUE(ProjectPath.empty());
  platform::ReleaseHeldFile(other);
  // Once it is free it opens, and this program holds it.
  Main().dat_öff(p.string(), 1);
  EXPECT_EQ(ProjectPath, p.string());
  EXPECT_TRUE(platform::FileHeldElsewhere(p.string()));
}

TEST_F(ProjectCommandsTest, OpenRestoresStoreysAndRepairsFarRows) {
  // A storey row (3 storeys and a basement: 13) before the four project texts, a row far outside
  // the floor plan and a row on a layer out of range.
  auto& t = ElementTable;
  CurrentOverlay = 1;
  AppendRecord(0, 0, 13, 2.5f, 2.6f, 0, 0, 8, 252, 1);
  for (const char* text : {"Kunde", "Haus", "Ort", "Strasse"}) AddTextRecord(text, 0, 0, 0, 0, 0);
  t.Y1[t.Count] = 0;
  CurrentOverlay = 2;
  EditStepOps(3000, 10, 3001, 10, 0, 2, 0, 0);
  const int32_t far = t.Count;
  EditStepOps(0, 0, 1, 1, 0, 2, 0, 0);
  const int32_t layered = t.Count;
  t.Code[layered] = 17 * 1000 + 200;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  OverlayTable.ViewX1[2] = -10;
  OverlayTable.ViewX2[2] = 10;
  OverlayTable.ViewY1[2] = -10;
  OverlayTable.ViewY2[2] = 10;
  ProjectDefaultHeight = -25;
  const fs::path p = Path("stock.zim");
  ASSERT_EQ(WriteProjectFile(p.string()), platform::FileOk);
  headless::ExpectMsgBox(platform::MbResultNo);
  Main().dat_öff(p.string(), 1);
  EXPECT_EQ(StoreyCount, 3);
  EXPECT_EQ(HasBasement, 1);
  EXPECT_FLOAT_EQ(StoreyHeights[1], 2.5f);
  EXPECT_EQ(ProjectClient, "Kunde");
  EXPECT_EQ(ProjectStreet, "Strasse");
  EXPECT_EQ(t.State[far], StateDeleted);
  EXPECT_EQ(t.Code[layered] / 1000, 15);
  EXPECT_FLOAT_EQ(ProjectDefaultHeight, 1);
}

}  // namespace
}  // namespace vovida
