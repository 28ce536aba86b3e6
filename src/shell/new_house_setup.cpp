// The page set-up of the new-house wizard (operation 1: the page's furniture, starting values,
// ticks and options) and the tab strip of the pages (2: the tabs up to the first page not yet
// complete; 3: the page of a tab; 4: the roof parts of the house shape).
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace new_house_setup {

forms::frmNeuesHaus* Window() { return frmNeuesHaus.IfLoaded(); }
float& In(int row, int col) { return NewHouseInputs[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
bool NonZero(float v) { return std::fabs(v) > 0.0001f; }

// Whether a build-part tick is set: the box when the window is loaded, else NewHouseBuildParts.
bool BuildPart(int i) {
  if (auto* w = Window(); w && w->Check2.Exists(static_cast<int16_t>(i))) return w->Check2[static_cast<int16_t>(i)].Value() == 1;
  const int bits[4] = {8, 4, 2, 1};
  return i < 4 && (NewHouseBuildParts & bits[i]) != 0;
}

void Slot(int s, int caption) {
  WizardTabSlots[static_cast<size_t>(s)].Present = 1;
  WizardTabSlots[static_cast<size_t>(s)].Caption = UiText[caption];
}

// Rebuilds the slot list (operations 2, 3 and 4).
void RebuildSlots(int op) {
  auto* w = Window();
  if ((op == 2 || op == 3) && NewHouseFromWallLines == 0 && w) w->SSTab2.SetTabCaption(0, UiText[3770]);
  for (int s = 1; s <= 10; ++s) WizardTabSlots[static_cast<size_t>(s)] = {};
  bool roofParts = true;
  if (op == 2 || op == 3) {
    Slot(1, 3770);
    if (BuildPart(1)) Slot(8, 3757);
    if (BuildPart(2)) Slot(9, 3758);
    if (BuildPart(3)) Slot(10, 3759);
    Slot(11, 3860);
    roofParts = BuildPart(0);
    if (NewHouseFromWallLines != 0) {
      WizardTabSlots[1] = {};
      roofParts = false;
    } else if (w) {
      w->SSTab1.SetVisible(true);
    }
  }
  if (!roofParts) return;
  const int shape = NewHouseShape;
  auto f = [&](int row) { return In(row, shape); };
  if (shape == StraightHouse) {
    if (f(50) == 1) {
      Slot(2, 3861);
      if (f(56) == 1 && NonZero(In(15, 1))) Slot(6, 3862);
    } else {
      Slot(2, 3863);
      Slot(3, 3864);
      if (f(51) == 1) Slot(4, 3865);
      if (f(57) == 1) Slot(5, 3866);
      if (f(56) == 1 && NonZero(In(15, 1))) Slot(6, 3867);
      if (f(52) == 1 && NonZero(In(12, 1))) Slot(7, 3868);
    }
  } else if (shape == LShapedHouse) {
    if (f(52) == 1 || f(50) == 1) {
      Slot(2, 3861);
    } else {
      Slot(2, 3863);
      Slot(3, 3864);
      if (f(51) == 1) Slot(4, 3865);
      if (f(57) == 1) Slot(5, 3866);
    }
  } else if (shape == HouseWithGarage) {
    Slot(2, 3863);
    Slot(3, 3864);
    if (f(51) == 1) Slot(4, 3869);
    if (f(57) == 1) Slot(5, 3870);
    if (f(56) == 1 && NonZero(In(16, 3))) Slot(6, 3867);
  }
}

// Operation 2: the tabs of the strip.
void ShowTabs() {
  auto* w = Window();
  int n = 0, k = 0;
  bool open = false;
  for (int s = 1; s <= 11; ++s) {
    if (WizardTabSlots[static_cast<size_t>(s)].Present != 1) continue;
    ++n;
    if (open) continue;
    ++k;
    const int col = s == 1 ? NewHouseShape : s + 3;
    if (s != 11 && In(60, col) != 1) open = true;
    if (s == 11) open = true;
  }
  if (!w) return;
  forms::TabStrip& t = w->SSTab2;
  t.SetTabsPerRow(static_cast<int16_t>(n == 1 ? 7 : n));
  const bool was = t.Enabled();
  t.SetEnabled(false);
  t.SetTabs(static_cast<int16_t>(std::max(k, 1)));
  t.SetEnabled(was);
  int j = 0;
  for (int s = 1; s <= 11 && j < k; ++s)
    if (WizardTabSlots[static_cast<size_t>(s)].Present == 1) t.SetTabCaption(static_cast<int16_t>(j++), WizardTabSlots[static_cast<size_t>(s)].Caption);
}

// Operation 3: the page of the tab at position OpArg1 among the present slots.
void PageOfTab() {
  OpArg2 = 0;
  int count = 0;
  for (int s = 1; s <= 11; ++s) {
    if (WizardTabSlots[static_cast<size_t>(s)].Present != 1) continue;
    if (++count == static_cast<int>(std::lround(OpArg1))) {
      OpArg2 = static_cast<float>(s + 3);
      return;
    }
  }
}

// The starting values of a roof page entered for the first time.
void RoofPageStart(int page) {
  if (page <= 4 || In(0, page) > 0.001f) return;
  auto copy = [&](int from, std::initializer_list<int> rows) {
    for (int r : rows) In(r, page) = In(r, from);
  };
  auto copyRange = [&](int from) {
    for (int r = 0; r <= 17; ++r) In(r, page) = In(r, from);
  };
  auto hasValues = [&](int p) { return In(0, p) > 0.001f; };
  switch (page) {
    case 5: In(50, 5) = In(51, 5) = In(52, 5) = 1; break;
    case 6: copy(5, {50, 51, 52, 58}), copyRange(5); break;
    case 7: case 8: {
      const int other = page == 7 ? 8 : 7;
      if (hasValues(other)) {
        copyRange(other);
        copy(other, {50, 51, 52, 58});
      } else {
        copyRange(5);
        if (NewHouseShape == HouseWithGarage) {
          In(50, page) = In(51, 5), In(51, page) = 0, In(52, page) = 1;
        } else {
          In(50, page) = In(52, 5), In(51, page) = In(51, 5), In(52, page) = 0;
        }
        In(58, page) = In(58, 5);
      }
      break;
    }
    case 9: case 10: {
      const int other = page == 9 ? 10 : 9;
      if (hasValues(other)) {
        copyRange(other);
        copy(other, {50, 51, 52, 58});
      } else {
        copyRange(5);
        In(50, page) = In(50, 5), In(51, page) = 0, In(52, page) = 1, In(58, page) = In(58, 5);
      }
      break;
    }
    case 11:
      In(50, 11) = 1, In(51, 11) = 0, In(52, 11) = 1, In(53, 11) = 0, In(56, 11) = 0, In(57, 11) = 1;
      break;
    default: break;
  }
}

// Operation 1: the page shown gets its furniture.
void SetUpPage() {
  const int page = NewHousePage;
  const int col = NewHousePageColumn();
  RoofPageStart(page);
  auto* w = Window();
  if (w) {
    w->Command2.SetVisible(false);
    w->Command2.SetCaption(UiText[3750]);
    w->Text1[1].SetVisible(false);
    w->Label3.SetVisible(false);
    w->Label4.SetVisible(false);
    w->Option2.ForEach([](platform::OptionButton& o, int16_t) { o.SetVisible(false); });
    w->Option3.ForEach([](platform::OptionButton& o, int16_t) { o.SetVisible(false); });
    w->Picture3[1].SetVisible(false);
    w->SSTab3.SetVisible(false);
    for (int16_t i : {0, 1, 2, 3, 6, 7}) {
      w->SetTickQuietly(w->Check1[i], In(50 + i, col) == 1);
      w->Check1[i].SetWidth(1500);
    }
    w->Picture3[0].Cls();
    w->Picture2.Cls();
    int b = NewHouseBuildParts;
    const bool parts[4] = {b > 7, (b % 8) > 3, (b % 4) > 1, (b % 2) > 0};
    for (int16_t i = 0; i <= 4; ++i) w->Check2[i].SetEnabled(false);
    for (int16_t i = 0; i <= 3; ++i) w->Check2[i].SetValue(static_cast<int16_t>(parts[i] ? 1 : 0));
    w->Check2[4].SetValue(static_cast<int16_t>(NewHouseFromWallLines >= 1 ? 1 : 0));
    w->Check2[3].SetVisible(w->Check2[2].Value() == 1);
    for (int16_t i = 0; i <= 4; ++i) w->Check2[i].SetEnabled(true);
    w->SSTab1.SetVisible(NewHouseFromWallLines == 0);
    if (NewHouseFromWallLines != 0) w->Check2[0].SetEnabled(false);
    w->Command4.ForEach([](platform::CommandButton& c, int16_t) { c.SetVisible(false); });
    w->Check1[3].SetVisible(page == RafterPage);
    if (page < 5) {
      w->Option2.ForEach([](platform::OptionButton& o, int16_t) { o.SetVisible(false); });
      w->Check1[1].SetVisible(true);
      w->Check1[6].SetVisible(true);
      w->Check1[1].SetCaption(UiText[3762]);
      w->Check1[7].SetCaption(UiText[3762]);
      if (NewHouseShape == LShapedHouse) {
        w->Check1[6].SetVisible(false);
        w->Check1[7].SetVisible(true);
        w->Check1[0].SetCaption(UiText[3846]);
        w->Check1[2].SetCaption(UiText[3846]);
        w->Check1[0].SetVisible(true);
        w->Check1[2].SetVisible(true);
        if (w->Check1[0].Value() == 1 || w->Check1[2].Value() == 1) {
          w->Check1[1].SetVisible(false);
          w->Check1[7].SetVisible(false);
        }
      } else if (NewHouseShape == HouseWithGarage) {
        w->Check1[0].SetVisible(false);
        w->Check1[1].SetCaption(UiText[3847]);
        w->Check1[7].SetCaption(UiText[3847]);
        w->Check1[1].SetVisible(true);
        w->Check1[7].SetVisible(true);
        w->Check1[6].SetCaption(UiText[3763]);
      } else {
        w->Check1[0].SetCaption(UiText[3761]);
        w->Check1[0].SetVisible(true);
        w->Check1[6].SetCaption(UiText[3763]);
        w->Check1[2].SetCaption(UiText[3763]);
        const bool mono = w->Check1[0].Value() == 1;
        w->Check1[1].SetVisible(!mono);
        w->Check1[7].SetVisible(!mono);
        if (mono) w->Check1[2].SetVisible(false);
      }
    } else if (page <= 10) {
      w->Check1[7].SetVisible(false);
      const std::pair<int16_t, int> captions[] = {{0, 211}, {1, 210}, {2, 209}, {6, 151}};
      for (auto [i, text] : captions) w->Check1[i].SetCaption(UiText[text]);
      w->Check1[0].SetVisible(true);
      w->Check1[1].SetVisible(true);
      const bool hipNoRidge = (page == 7 || page == 8) && NewHouseShape != HouseWithGarage;
      w->Check1[2].SetVisible(page != 6 && !hipNoRidge);
      const bool tiePage = page == 5 || (NewHouseShape == StraightHouse && (page == 9 || page == 10));
      w->Check1[6].SetVisible(tiePage);
      const int refs[4] = {3771, 3772, 3773, 3849};
      for (int16_t i = 0; i <= 3; ++i) {
        w->Option2[i].SetCaption(UiText[refs[i]]);
        w->Option2[i].SetVisible(true);
      }
      for (int16_t i = 0; i <= 2; ++i) w->Option3[i].SetVisible(w->Check1[6].Value() == 1 && tiePage);
      const int ref = static_cast<int>(std::lround(In(58, col)));
      if (ref >= 0 && ref <= 3) w->SetOptionQuietly(w->Option2, static_cast<int16_t>(ref));
      const int tie = static_cast<int>(std::lround(In(59, col)));
      if (tie >= 0 && tie <= 2) w->SetOptionQuietly(w->Option3, static_cast<int16_t>(tie));
    } else if (page == RafterPage) {
      const int lays[4] = {3850, 3851, 3852, 3853};
      for (int16_t i = 0; i <= 3; ++i) {
        w->Option2[i].SetCaption(UiText[lays[i]]);
        w->Option2[i].SetVisible(true);
      }
      for (int16_t i : {0, 1, 2, 3, 6, 7}) {
        w->Check1[i].SetCaption("");
        w->Check1[i].SetVisible(true);
      }
      const int ref = static_cast<int>(std::lround(In(58, col)));
      if (ref >= 0 && ref <= 3) w->SetOptionQuietly(w->Option2, static_cast<int16_t>(ref));
    } else if (page == CeilingPage || page == WallPage) {
      NewHouseSectionOps(page == CeilingPage ? 2 : 6);
    }
  }
  if (page > 4 && page <= 10) SetProjectRafterEndCutKind(6);
  if (w && page != FinishPage) DrawNewHousePageSketch();
  if (page == FinishPage) {
    OpCode = 8;
    NewHouseWizardOps();
    if (w) {
      for (int16_t i : {0, 1, 2, 6, 7}) w->Check1[i].SetVisible(false);
      if (NewHouseFromWallLines == 0) {
        w->Text1[1].SetVisible(true);
        w->Label3.SetVisible(true);
        w->Label4.SetVisible(true);
      }
      w->Command2.SetCaption("OK");
      w->Command4[0].SetCaption(UiText[3856]);
      w->Command4[1].SetCaption("-");
      const bool lines = NewHouseFromWallLines != 0;
      w->Command4[0].SetVisible(!lines);
      w->Command4[1].SetVisible(!lines);
      w->Option2[1].SetCaption(UiText[3857]);
      w->Option2[1].SetVisible(!lines);
      w->Option2[2].SetCaption(UiText[lines ? 3842 : 3843]);
      w->Option2[3].SetCaption(UiText[lines ? 3858 : 3859]);
      w->Option2[2].SetVisible(true);
      w->Option2[3].SetVisible(true);
    }
    if (In(58, FinishPage) == 0) In(58, FinishPage) = 3;
    if (w) {
      const int ref = static_cast<int>(std::lround(In(58, FinishPage)));
      if (ref >= 0 && ref <= 3) w->SetOptionQuietly(w->Option2, static_cast<int16_t>(ref));
      bool anything = false;
      for (int16_t i = 1; i <= 3; ++i) anything = anything || w->Check2[i].Value() == 1;
      w->Command2.SetVisible(!(NewHouseFromWallLines != 0 && !anything));
    }
    for (int k = 0; k <= 60; ++k) NewHouseValues[static_cast<size_t>(k)] = In(k, NewHouseShape);
    SelectedIndex = 50;
    OpCode = 13;
    NewHouseWizardOps();
  }
}

}  // namespace new_house_setup

void SetupNewHouseWizardPage() {
  using namespace new_house_setup;
  switch (static_cast<int>(std::lround(OpCode))) {
    case 1: SetUpPage(); break;
    case 2:
      RebuildSlots(2);
      ShowTabs();
      break;
    case 3:
      RebuildSlots(3);
      PageOfTab();
      break;
    case 4: RebuildSlots(4); break;
    default: break;
  }
}

}  // namespace vovida
