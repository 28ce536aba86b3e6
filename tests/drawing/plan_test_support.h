// Shared pieces of the plan rendering tests: a picture box in twips as the drawing window, a
// started empty project whose floor plan the tests append rows to, a temporary folder and the
// outside readers (ezdxf) that check written files.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/param_block.h"
#include "drawing/plot_output.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/recorder_surface.h"
#include "state/drawing_window_state.h"
#include "state/plot_context.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida::test {

class PlanForm : public platform::Form {
 public:
  platform::PictureBox pic{this, "pic"};
  PlanForm() : Form("PlanForm") {
    pic.SetBorderStyle(0);
    pic.Move(0, 0, 400 * 15, 300 * 15);  // 400 × 300 pixels
    pic.SetBackColor(platform::Rgb(255, 255, 255));
  }
};

class PlanTest : public ProgramTest {
 protected:
  PlanForm form;
  std::filesystem::path tmp;

  void SetUp() override {
    ProgramTest::SetUp();
    form.Load();
    SetDefaultSettingsMatrix();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    PlotWindowCanvas = &form.pic;
    // 10 × 8 m plan around (5, 4) in a 400 × 300 pixel window (6000 × 4500 twips).
    ViewScale = 500;
    ViewOriginX = 5;
    ViewOriginY = -4;  // the plot y of the centre (model y 4)
    ScreenRefX = 3000;
    ScreenRefY = 2250;
    SetClipToWindow();
    tmp = std::filesystem::temp_directory_path() /
          ("vovida_plan_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(tmp);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
    ProgramTest::TearDown();
  }
  // The clip rectangle of the whole window (plot coordinates) and in twips.
  void SetClipToWindow() {
    ClipMinX = ViewOriginX - 3000 / ViewScale;
    ClipMaxX = ViewOriginX + 3000 / ViewScale;
    ClipMinY = ViewOriginY - 2250 / ViewScale;
    ClipMaxY = ViewOriginY + 2250 / ViewScale;
    DeviceClipMinX = 0;
    DeviceClipMaxX = 6000;
    DeviceClipMinY = 0;
    DeviceClipMaxY = 4500;
  }
  platform::headless::RecorderSurface& Rec() {
    return static_cast<platform::headless::RecorderSurface&>(form.pic.GetSurface());
  }
  // Appends a drawing row to the floor plan and returns it.
  int32_t Append(int32_t kind, float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style) {
    AppendRecord(z1, z2, x1, y1, x2, y2, angle, style, static_cast<float>(kind), 1);
    return ElementTable.Count;
  }
  // Runs the outside program and gives its output.
  static std::string Run(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
  }
};

}  // namespace vovida::test
