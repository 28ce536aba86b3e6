// A walk over every item of the main menu: each reaches its handler, which sets the help context
// and the command registers its command needs, or opens its window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/edit_steps.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/command_ui.h"
#include "shell/shell_test_support.h"
#include "state/command_state.h"
#include "drawing/redraw.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;

class MenuWalkTest : public test::ProgramTest {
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
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(MenuWalkTest, EveryItemReachesItsHandler) {
  forms::MDIForm1& main = *MDIForm1.IfLoaded();
  for (int i = 0; i < 3; ++i) AppendRecord(0, 0, static_cast<float>(i), 0, static_cast<float>(i) + 1, 1, 0, 8, 200, 1);
  EditStepOps(0, 0, 1, 1, 0, 2, 0, 0);
  // Items that end the program, start outside programs or replace the project are walked by
  // their own tests; separators and menu titles have no handler.
  const std::set<std::string> own = {"mnuBeenden", "mnuTeamViewer", "mnuStammFolder", "mnuLokal", "mnuNeu",
                                     "mnuÖffnen", "mnuSicherung", "mnuSpeichern", "mnuSpeichernunter",
                                     "mnuAkt_dat", "mnuAkt_dat1", "mnuAkt_dat2", "mnuAkt_dat3", "mnuDeutsch",
                                     "mnuEnglisch", "mnuPol", "mnuFranz", "mnuFlämisch", "mnuDXFladen",
                                     "mnuDxfspeichern", "mnuCdl_öff", "mnuCdl_sp", "mnuIfcOeffnen", "mnuIfc",
                                     "mnuHli", "mnuLeica", "mnuLog", "mnuSymKon", "mnuArcon", "mnuTreppe",
                                     "mnuDrucken", "mnuPLatte", "mnuGrundriss", "mnuFensteraufmass",
                                     "mnuDachfläche", "mnuDachziegel", "mnuAussen", "mnuNeuesFenster",
                                     "mnuDxfAktuell", "mnuKontext", "mnuinhalt", "mnuBildname", "mnuMenü",
                                     "mnuNeues", "mnuInfo"};
  // The refusals this model meets, by item: the text each warning carries.
  const std::map<std::string, std::string> refusals = {
      {"munMasch", "Maschinentyp"},         {"mnuUmklappung", "Keine Dachfläche"},
      {"mnuMauerer", "Nur im Schnitt"},     {"mnuSchnitklasse", ""},
  };
  int reached = 0;
  for (platform::Control* control : main.Controls()) {
    auto* item = dynamic_cast<platform::Menu*>(control);
    if (!item || !item->Items().empty()) continue;
    {
      if (item->IsSeparator() || own.count(item->Name()) || !item->OnClick || !item->Visible()) continue;
      ResetCommand();
      CurrentOverlay = 2;
      PlanMode = 1;
      HelpContext = -7;
      WindowMode = -7;
      MenuWindowRequests.clear();
      CatalogMenuContext = 100;
      const std::size_t redraws = RedrawRequests.size(), requests = CommandStateRequests.size();
      const auto it = refusals.find(item->Name());
      if (it != refusals.end() && !it->second.empty()) headless::ExpectMsgBox(platform::MbResultOk, it->second);
      const std::size_t shown = headless::Shown().size();
      platform::input::Click(*item);
      const bool acted = HelpContext != -7 || WindowMode != -7 || !MenuWindowRequests.empty() ||
                         headless::Shown().size() != shown || RedrawRequests.size() != redraws ||
                         CommandStateRequests.size() != requests;
      EXPECT_TRUE(acted) << item->Name();
      ++reached;
    }
  }
  EXPECT_GT(reached, 50);
}

TEST_F(MenuWalkTest, ItemsThatRefuseSayWhy) {
  forms::MDIForm1& main = *MDIForm1.IfLoaded();
  // An empty model: text needs a line first; the library finds no lines in an empty overlay.
  headless::ExpectMsgBox(platform::MbResultOk, "Erst eine Linie");
  platform::input::Click(main.muText);
  CurrentOverlay = 40;
  headless::ExpectMsgBox(platform::MbResultOk, "Keine Linien");
  platform::input::Click(main.mnuBiliotek);
  // Outside the floor plan: no cutting classes, and the origin only in the floor plan.
  CurrentOverlay = 5;
  headless::ExpectMsgBox(platform::MbResultOk, "Grundriss");
  platform::input::Click(main.mnuSchnitklasse);
  headless::ExpectMsgBox(platform::MbResultOk, "Grundriss");
  platform::input::Click(main.mnuNullpunkt);
  CurrentOverlay = 2;
  // The cutting classes make the next backup and automatic save due.
  for (int i = 0; i < 3; ++i) AppendRecord(0, 0, 0, 0, 1, 1, 0, 8, 200, 1);
  platform::input::Click(main.mnuSchnitklasse);
  EXPECT_EQ(WindowMode, 29);
  EXPECT_EQ(AutoBackupSeenCount, ElementTable.Count - 1);
  EXPECT_EQ(AutoBackupLastCount, ElementTable.Count - 1);
}

}  // namespace
}  // namespace vovida
