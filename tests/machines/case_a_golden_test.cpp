// Reference case A through the machine transfer: the members of the new house's gable roof (30
// rafters, two eaves purlins and the ridge purlin) and its four outer wall lines, "Alle Pakete",
// "Start", and the BTL file compared byte for byte with its golden (export date and time masked).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "lists/list_test_support.h"
#include "machines/btl_reader.h"
#include "machines/transfer_window.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/master_data.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The values of EXPORTDATE and EXPORTTIME replaced by fixed texts.
std::string MaskDate(std::string text) {
  for (const char* key : {"EXPORTDATE:", "EXPORTTIME:"}) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) continue;
    const std::size_t open = text.find('"', at), close = text.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) continue;
    text.replace(open + 1, close - open - 1, "masked");
  }
  return text;
}

class CaseATransferTest : public test::ListTest {};

TEST_F(CaseATransferTest, GoldenBtlFile) {
  test::BuildCaseA();
  // The roof's members (storey digit 2 of their code) stand in the one upper storey.
  UpperStoreyCount = 1;
  const double walls[4][4] = {{0, 0, 10, 0}, {10, 0, 10, -8}, {10, -8, 0, -8}, {0, -8, 0, 0}};
  for (const auto& w : walls) EditStepOps(w[0], w[1], w[2], w[3], 0, 2, 0, 0);
  DataFolder = work_.string();
  SettingsMatrix(5, 26) = 7;
  SettingStrings[98] = "viewer";  // the fixed file name "List1.btl", no dialog and no program start
  MachineTransferOptions[23] = 0;
  HelpContext = 117;
  OpenMachineTransferWindow(MachineWindowOpener::MainMenu);
  forms::frmMasch& w = *frmMasch;
  w.Option1[0].SetValue(true);
  w.Command2_Click();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(frmMasch.IfLoaded(), nullptr);

  const fs::path written = work_ / "List1.btl";
  ASSERT_TRUE(fs::exists(written));
  const std::string actual = MaskDate(Bytes(written));
  const fs::path golden = fs::path(VOVIDA_FIXTURES) / "machines" / "case_a.btl";
  const std::string expected = Bytes(golden);
  if (expected != actual) {
    const fs::path keep = fs::temp_directory_path() / ("vovida_case_a_" + std::to_string(::getpid()) + ".btl");
    std::ofstream(keep, std::ios::binary) << actual;
    ADD_FAILURE() << "the file differs from " << golden << "; written file kept as " << keep;
  }
  test::BtlFile btl = test::ReadBtlFile(actual);
  for (const std::string& f : btl.Faults) ADD_FAILURE() << f;
  // The rafters resting in the ridge purlin, the one rafter beside its end, the eaves purlins and the
  // ridge purlin: four parts, the equal members folded.
  ASSERT_EQ(btl.Parts.size(), 4u);
  EXPECT_EQ(btl.Parts[0].Keys["SINGLEMEMBERNUMBER"], "16001");
  EXPECT_EQ(btl.Parts[0].Keys["COUNT"], "29");
  EXPECT_EQ(btl.Parts[1].Keys["COUNT"], "1");
  EXPECT_EQ(btl.Parts[2].Keys["COUNT"], "2");
  EXPECT_EQ(btl.Parts[3].Keys["COUNT"], "1");
  auto keys = [](const test::BtlFilePart& p, const std::string& key) {
    int n = 0;
    for (const auto& r : p.Records) n += r.Key.find(key) != std::string::npos;
    return n;
  };
  // The test builder's ridge purlin stands 0.05 above the rafters' top edges where it crosses them,
  // so the crossing converter houses each rafter into it: one housing row per rafter; the rafter
  // at x = 10.38 on the second face lies beside the purlin's end and gets none.
  EXPECT_EQ(keys(btl.Parts[0], "3-020-3        Kerve"), 1);
  EXPECT_EQ(keys(btl.Parts[1], "Kerve"), 0);
  // The ridge purlin marks each rafter's two faces (the rafters of both faces share one face
  // position); the eaves purlins touch no rafter.
  EXPECT_EQ(keys(btl.Parts[3], "Markierer"), 42);
  EXPECT_EQ(keys(btl.Parts[2], "Markierer"), 0);
}

}  // namespace
}  // namespace vovida
