// Drives the new-house wizard through case B headless: the house of case A (10 x 8 m, one storey,
// ceiling and outer walls) with a hip at each end and a tie in the main roof's profile, placed at the
// origin. Each page's asked fields are typed from the page's table of values.
#pragma once
#include <gtest/gtest.h>

#include <map>

#include "road/case_a_wizard.h"

namespace vovida::test {

// Types the values of the page until it is complete; a field the table does not hold fails.
inline void FillPage(const std::map<int, float>& values) {
  for (int guard = 0; guard < 60 && NewHouseAskedField() != 50; ++guard) {
    const int f = NewHouseAskedField();
    const auto it = values.find(f);
    ASSERT_NE(it, values.end()) << "page " << NewHousePage << " asks field " << f;
    EnterValue(it->second);
  }
  ASSERT_EQ(NewHouseAskedField(), 50) << "page " << NewHousePage;
}

inline const std::map<int, float>& CaseBRoofValues() {
  static const std::map<int, float> v{{0, 0.20f}, {1, 0.025f}, {2, 2.84f}, {3, 0.10f}, {4, 0.175f}, {5, 35},
                                      {7, 0.14f}, {8, 0.14f},  {12, 0},    {13, 0.14f}, {14, 0.20f},
                                      {15, 0.16f}, {16, 4.0f}};
  return v;
}

// Walks every page of case B up to the finish page (the "OK" button shown).
inline void WalkCaseBPages() {
  OpenWizardFromMenu();
  ASSERT_NE(frmNeuesHaus.IfLoaded(), nullptr);
  forms::frmNeuesHaus& w = Wizard();
  for (int16_t i : {1, 2, 3}) platform::input::Click(w.Check2[i]);
  ASSERT_EQ(NewHouseBuildParts, 15);
  // Footprint: a hip at the right end (tick 51) and at the left end (tick 57).
  EnterField(0, 8);
  platform::input::Click(w.Check1[1]);
  platform::input::Click(w.Check1[7]);
  ASSERT_EQ(NewHouseInputs[51][1], 1);
  ASSERT_EQ(NewHouseInputs[57][1], 1);
  FillPage({{0, 8}, {1, 10}, {18, 0.5f}, {22, 0.5f}});
  Next();
  ASSERT_EQ(NewHousePage, MainRoofBottomPage);
  // Main roof: no middle purlin, a tie ("Zange") 0.16 high with its underside at 4.0 m.
  EnterField(0, 0.20f);
  platform::input::Click(w.Check1[1]);
  platform::input::Click(w.Check1[6]);
  FillPage(CaseBRoofValues());
  for (int page = MainRoofTopPage; page <= 8; ++page) {
    Next();
    ASSERT_EQ(NewHousePage, page);
    FillPage(CaseBRoofValues());
  }
  Next();
  ASSERT_EQ(NewHousePage, RafterPage);
  FillPage({});
  Next();
  ASSERT_EQ(NewHousePage, CeilingPage);
  FillPage({{1, 0.20f}, {2, 0.10f}, {6, 0.10f}});
  Next();
  ASSERT_EQ(NewHousePage, WallPage);
  FillPage({{1, 0.20f}});
  Next();
  ASSERT_EQ(NewHousePage, FinishPage);
  ASSERT_EQ(w.Command2.Caption(), "OK");
}

}  // namespace vovida::test
