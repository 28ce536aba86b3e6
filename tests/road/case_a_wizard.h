// Drives the new-house wizard through reference case A headless: a straight house 10 m long and
// 8 m wide with a two-sided roof, rafters, one storey with a ceiling and outer walls, placed at the
// origin. Values are typed into the page's asked field through the step machine (operation 9 with
// OpArg2 = 2), as Enter in the value box does.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/input.h"
#include "shell/menu_window.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/interaction_registers.h"
#include "state/new_house_state.h"

namespace vovida::test {

// The value typed for the field being asked (in metres or degrees).
inline void EnterValue(float v) {
  InputValue = v;
  OpArg2 = 2;
  OpCode = 9;
  NewHouseWizardOps();
}

// Types the value of the field that must be asked now.
inline void EnterField(int field, float v) {
  ASSERT_EQ(NewHouseAskedField(), field) << "the wizard asks another field";
  EnterValue(v);
}

inline forms::frmNeuesHaus& Wizard() { return *frmNeuesHaus.IfLoaded(); }

inline void Next() { platform::input::Click(Wizard().Command2); }

// Opens the wizard from the menu window's "Neues Haus" in the floor plan.
inline void OpenWizardFromMenu() {
  forms::frmMenü& m = *frmMenü;
  m.Befehl31.SetCaption(UiText[3746]);
  m.Befehl31.SetVisible(true);
  platform::input::Click(m.Befehl31);
}

// Walks every page of case A up to the finish page (the "OK" button shown).
inline void WalkCaseAPages() {
  OpenWizardFromMenu();
  ASSERT_NE(frmNeuesHaus.IfLoaded(), nullptr);
  forms::frmNeuesHaus& w = Wizard();
  // Build parts: "Sparren", "Decken", "Wände" (the profiles are ticked already).
  for (int16_t i : {1, 2, 3}) platform::input::Click(w.Check2[i]);
  ASSERT_EQ(NewHouseBuildParts, 15);
  // Footprint of the straight house.
  EnterField(0, 8);
  EnterField(1, 10);
  EnterField(18, 0.5f);
  EnterField(22, 0.5f);
  ASSERT_EQ(NewHouseAskedField(), 50);
  Next();
  ASSERT_EQ(NewHousePage, MainRoofBottomPage);
  // Main roof, bottom side: reference "Pfette"; the middle purlin is unticked once the page has its
  // first value (before that the page takes its starting ticks again).
  EnterField(0, 0.20f);
  platform::input::Click(w.Check1[1]);
  EnterField(2, 2.84f);
  EnterField(3, 0.10f);
  EnterField(5, 35);
  EnterField(7, 0.14f);
  EnterField(8, 0.14f);
  EnterField(12, 0);
  EnterField(13, 0.14f);
  EnterField(14, 0.20f);
  ASSERT_EQ(NewHouseAskedField(), 50);
  Next();
  ASSERT_EQ(NewHousePage, MainRoofTopPage);
  ASSERT_EQ(NewHouseAskedField(), 50) << "the top side takes the values of the bottom side";
  Next();
  ASSERT_EQ(NewHousePage, RafterPage);
  ASSERT_EQ(NewHouseAskedField(), 50) << "the rafter page is complete with its defaults";
  Next();
  ASSERT_EQ(NewHousePage, CeilingPage);
  EnterField(1, 0.20f);
  EnterField(2, 0.10f);
  EnterField(6, 0.10f);
  ASSERT_EQ(NewHouseAskedField(), 50);
  Next();
  ASSERT_EQ(NewHousePage, WallPage);
  EnterField(1, 0.20f);
  ASSERT_EQ(NewHouseAskedField(), 50);
  Next();
  ASSERT_EQ(NewHousePage, FinishPage);
  ASSERT_EQ(w.Command2.Caption(), "OK");
}

}  // namespace vovida::test
