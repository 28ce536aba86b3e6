// The fixture of the road tests: a work folder of its own for the project, the grid and machine
// files; saving and opening the project again as a new program start; the timber list and the BTL
// file of the model, compared with their golden files.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "lists/list_window.h"
#include "machines/btl_reader.h"
#include "machines/transfer_window.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/grid.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "program_state.h"
#include "shell/project_commands.h"
#include "state/command_state.h"
#include "state/machine_transfer_options.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "support/fixture.h"

namespace vovida::test {

namespace road_fs = std::filesystem;

inline std::string FileBytes(const road_fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares a text with its golden file; a differing text is kept beside the temporary files.
inline void ExpectGolden(const std::string& actual, const std::string& name) {
  const road_fs::path golden = road_fs::path(VOVIDA_FIXTURES) / "road" / name;
  if (FileBytes(golden) == actual) return;
  const road_fs::path keep =
      road_fs::temp_directory_path() / ("vovida_road_" + std::to_string(::getpid()) + "_" + name);
  std::ofstream(keep, std::ios::binary) << actual;
  ADD_FAILURE() << "differs from " << golden << "; the text is kept as " << keep;
}

// The values of EXPORTDATE and EXPORTTIME replaced by fixed texts.
inline std::string MaskDate(std::string text) {
  for (const char* key : {"EXPORTDATE:", "EXPORTTIME:"}) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) continue;
    const std::size_t open = text.find('"', at), close = text.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) continue;
    text.replace(open + 1, close - open - 1, "masked");
  }
  return text;
}

class RoadTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    work_ = road_fs::temp_directory_path() / ("vovida_road_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    road_fs::remove_all(work_);
    road_fs::create_directories(work_);
    Folders();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  void TearDown() override {
    ResetProgramState();  // gives back the held project file
    std::error_code ec;
    road_fs::remove_all(work_, ec);
    ProgramTest::TearDown();
  }
  // "Speichern" under a name in the work folder, then the program started afresh and the project
  // read again.
  void SaveAndReopen() {
    const road_fs::path file = work_ / "Haus.zim";
    ProjectPath = file.string();
    OpFlag1 = 0;
    SaveProject();
    ASSERT_TRUE(road_fs::exists(file));
    ResetProgramState();
    Folders();
    OpenProjectCommand(1, file.string());
  }
  // The data and work folders (the recent-file list, grid and machine files) in the work folder.
  void Folders() const {
    WorkFolder = work_.string() + "/";
    DataFolder = work_.string();
  }
  // The live rows of a kind in an overlay's member chain (members) or drawing chain, oldest first.
  static std::vector<int32_t> Rows(int32_t overlay, bool members, int32_t kind) {
    std::vector<int32_t> rows;
    const auto& o = OverlayTable;
    const int32_t head = members ? o.MemberChainHead[overlay] : o.LineChainLast[overlay];
    const int32_t tail = members ? o.MemberChainTail[overlay] : o.LineChainFirst[overlay];
    WalkChain(head, tail, [&](int32_t r) {
      if (ElementTable.Kind[r] == kind && IsLiveState(ElementTable.State[r])) rows.push_back(r);
      return true;
    });
    std::reverse(rows.begin(), rows.end());
    return rows;
  }
  // "Holzliste" of the main menu in the floor plan: the timber list of the first class in use,
  // compared with its golden (the date masked).
  static void ExpectTimberList(const std::string& golden) {
    SettingsMatrix(5, 26) = 7;
    CurrentOverlay = 2;
    ShowListWindow(UiText[795], 0, -1);
    forms::Form13* list = Form13.IfLoaded();
    ASSERT_NE(list, nullptr);
    const platform::Grid& g = list->Grid1;
    std::string rows;
    bool sum = false;
    for (int32_t r = 1; r <= g.MaxRows() && !sum; ++r) {
      for (int32_t c = 0; c <= g.MaxCols(); ++c) {
        const bool date = r == 2 && c == 8;
        rows += (c ? "\t" : "") + (date ? std::string("<date>") : g.Text(c, r));
      }
      rows += "\n";
      sum = g.Text(0, r) == "Sum";
    }
    EXPECT_TRUE(sum) << "the list ends with its sum row";
    rows += "Bezeichnung1: " + list->Bezeichnung1.Caption() + "\nBezeichnung2: " + list->Bezeichnung2.Caption() + "\n";
    ExpectGolden(rows, golden);
    Form13.Reset();
  }
  // "Maschinenübergabe" of the main menu, "Alle Pakete", "Start" and the save dialog: the BTL file,
  // compared with its golden (export date and time masked) and read back without faults.
  void ExpectBtlFile(const std::string& golden) const {
    HelpContext = 117;
    OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
    forms::frmMasch* w = frmMasch.IfLoaded();
    ASSERT_NE(w, nullptr);
    platform::input::Click(w->Option1[0]);
    const road_fs::path btl = work_ / "Haus.btl";
    if (WallRailsInTimberList == 1) platform::headless::ExpectMsgBox(platform::MbResultOk, "Wandriegel");
    platform::headless::ExpectFileDialog(btl.string());
    platform::input::Click(w->Command2);
    ASSERT_TRUE(road_fs::exists(btl));
    const std::string text = MaskDate(FileBytes(btl));
    ExpectGolden(text, golden);
    const BtlFile parts = ReadBtlFile(text);
    for (const std::string& f : parts.Faults) ADD_FAILURE() << f;
  }
  road_fs::path work_;
};

}  // namespace vovida::test
