// The fixture of the wall and build-up tests: program state reset with the German texts, and a
// temporary master-data folder holding a copy of the shipped catalogues and colour tables.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/param_block.h"
#include "model/ui_text.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "state/build_up_state.h"
#include "state/master_data.h"
#include "support/fixture.h"
#include "walls/build_up_apply.h"
#include "walls/build_up_catalogue.h"

namespace vovida::test {

// A form holding a layer grid and a colour table as the definition dialogs do.
class GridHost : public platform::Form {
 public:
  GridHost() : Form("frmGridHost") {}
  platform::Grid fpSpread2{this, "fpSpread2"}, fpSpread1{this, "fpSpread1"}, spare{this, "spare"};
};

class WallsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    OpCode = 1;
    UiTextOps();
    const std::string tag = std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    master_ = std::filesystem::temp_directory_path() / ("vovida_walls_" + tag);
    std::filesystem::remove_all(master_);
    std::filesystem::create_directories(master_);
    const std::filesystem::path data(VOVIDA_DATA);
    for (const char* folder : {"wand_def", "decke_def", "dach_def"})
      std::filesystem::copy(data / folder, master_ / folder, std::filesystem::copy_options::recursive);
    for (const char* file : {"Wandfarb.ss", "Deckefarb.ss", "Dachfarb.ss"})
      std::filesystem::copy_file(data / file, master_ / file);
    MasterDataFolder = master_.string();
    host_ = std::make_unique<GridHost>();
  }
  void TearDown() override {
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(master_, ec);
    ProgramTest::TearDown();
  }

  // Makes a shipped catalogue entry the family's active build-up, as the dialog's Ok does.
  void ActivateShipped(BuildUpFamily f, const std::string& entry) {
    platform::Grid& layers = host_->fpSpread2;
    platform::Grid& colours = host_->fpSpread1;
    SetUpLayerGrid(layers, f);
    SetUpColourTable(colours);
    ASSERT_TRUE(LoadColourTable(colours, f));
    ASSERT_TRUE(LoadBuildUpEntry(layers, platform::JoinPath(BuildUpCatalogueRoot(f), entry + ".ss"), f));
    ApplyLayerGrid(layers, colours, f);
  }

  std::filesystem::path master_;
  std::unique_ptr<GridHost> host_;
};

}  // namespace vovida::test
