// The fixture of the list tests: program state reset, a temporary work folder for the grid files,
// and the members of a floor plan built with the member builder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "lists/list_window.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/master_data.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida::test {

class ListTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    const std::string tag = std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    work_ = std::filesystem::temp_directory_path() / ("vovida_lists_" + tag);
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_);
    WorkFolder = work_.string() + "/";
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  void TearDown() override {
    Form13.Reset();
    std::error_code ec;
    std::filesystem::remove_all(work_, ec);
    ProgramTest::TearDown();
  }

  // A member of the floor plan along (x1, y1, z1) to (x2, y2, z2).
  static int32_t Member(int32_t kind, double x1, double y1, double z1, double x2, double y2, double z2, double width,
                        double height) {
    MemberSpec s;
    s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2;
    s.width = width, s.height = height, s.category = kind;
    const int32_t saved = CurrentOverlay;
    CurrentOverlay = 2;
    const int32_t h = BuildMember(s);
    CurrentOverlay = saved;
    return h;
  }

  // Opens the timber list as the main menu does in the floor plan and returns the window.
  static forms::Form13& OpenTimberList(int32_t requestedClass = -1) {
    ShowListWindow(UiText[795], 0, requestedClass);
    return *Form13;
  }

  std::filesystem::path work_;
};

// Case A of the road: the members of the new-house wizard's gable roof over the 10 x 8 m house,
// 15 rafters per roof face (10/20, eaves overhang 0.5, slope 35 degrees), two eaves purlins 14/14
// and the ridge purlin 14/20, the purlins 10.76 long.
inline void BuildCaseA() {
  const double rise = 4.5 * std::tan(35.0 * M_PI / 180.0);
  const double xs[15] = {-0.28, 0.465, 1.22583, 1.98167, 2.7375, 3.49333, 4.24917, 5.005,
                         5.76083, 6.51667, 7.2725, 8.02833, 8.78417, 9.635, 10.38};
  for (double x : xs) {
    MemberSpec s;
    s.category = 10, s.width = 0.1, s.height = 0.2;
    s.x1 = x, s.y1 = 0.5, s.z1 = 2.84, s.x2 = x, s.y2 = -4, s.z2 = 2.84 + rise;
    BuildMember(s);
    s.y1 = -8.5, s.y2 = -4;
    BuildMember(s);
  }
  MemberSpec p;
  p.category = 30, p.width = 0.14, p.height = 0.14;
  p.x1 = -0.38, p.x2 = 10.38, p.y1 = p.y2 = 0.07, p.z1 = p.z2 = 2.84;
  BuildMember(p);
  p.y1 = p.y2 = -7.93;
  BuildMember(p);
  p.category = 20, p.height = 0.2, p.y1 = p.y2 = -3.93, p.z1 = p.z2 = 2.84 + rise;
  BuildMember(p);
}

}  // namespace vovida::test
