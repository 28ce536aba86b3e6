// The input pages of the new-house wizard: one field walk per page over a table of fields (order,
// gate, limits, place on the sketch, box colour, derived defaults, restart), for the footprints of
// the three house shapes, the roof parts, the rafters, the ceilings and the walls.
#include <cmath>
#include <functional>
#include <vector>

#include "base/param_block.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace new_house_pages {

enum class Kind { Length, Angle, LevelLeft, LevelRight };

struct Limits {
  float softMax, hardMax, softMin, hardMin;
};

struct Place {
  float x1, y1, x2, y2, lx, ly;
};

// The confirmation of the first field step of a call (OpArg2 of operation 9), 0 for the others.
int gConfirm = 0;

float& In(int row) { return NewHouseInputs[row][NewHousePageColumn()]; }
float& Val(int n) { return NewHouseValues[n]; }
bool NonZero(float v) { return std::fabs(v) > 0.0001f; }

forms::frmNeuesHaus* Window() { return frmNeuesHaus.IfLoaded(); }

void PaintBox(int n, platform::Color c) {
  if (auto* w = Window(); w && w->Text2.Exists(static_cast<int16_t>(n))) w->Text2[static_cast<int16_t>(n)].SetBackColor(c);
}
void HideBox(int n) {
  if (auto* w = Window(); w && w->Text2.Exists(static_cast<int16_t>(n))) w->Text2[static_cast<int16_t>(n)].SetVisible(false);
}
void ShowTick(int i, bool shown) {
  if (auto* w = Window(); w && w->Check1.Exists(static_cast<int16_t>(i))) w->Check1[static_cast<int16_t>(i)].SetVisible(shown);
}
bool Ticked(int i) {
  auto* w = Window();
  if (w && w->Check1.Exists(static_cast<int16_t>(i))) return w->Check1[static_cast<int16_t>(i)].Value() == 1;
  return In(50 + i) == 1;
}
int OptionChosen(platform::ControlArray<platform::OptionButton> forms::frmNeuesHaus::*group, int row) {
  auto* w = Window();
  if (w) {
    int chosen = -1;
    (w->*group).ForEach([&](platform::OptionButton& o, int16_t i) {
      if (o.Value()) chosen = i;
    });
    if (chosen >= 0) return chosen;
  }
  return static_cast<int>(In(row));
}

const platform::Color Cyan = platform::Rgb(80, 255, 255), Grey = platform::Rgb(180, 180, 180),
                      Olive = platform::Rgb(180, 180, 0), Magenta = platform::Rgb(255, 100, 255),
                      Green = platform::Rgb(60, 255, 60), Yellow = platform::Rgb(255, 255, 60);

// Runs the field step of field n when it is the field being asked.
void Step(int n, int caption, Kind kind, Limits lim, Place at, int picture = 0, bool grey = false,
          const std::string& captionText = {}) {
  if (SelectedIndex != n) return;
  OpArg4 = static_cast<float>(n);
  OpArg5 = static_cast<float>(SelectedIndex);
  OpArg6 = static_cast<float>(gConfirm);
  gConfirm = 0;
  OpArg1 = 0;
  OpArg2 = 0;
  OpArg3 = 900;
  NewHouseFieldCaption = captionText.empty() ? UiText[caption] : captionText;
  OpArg7 = at.x1;
  OpArg8 = at.y1;
  OpArg9 = at.x2;
  OpArg10 = at.y2;
  OpArg11 = at.lx;
  OpArg12 = at.ly;
  OpArg13 = lim.softMax;
  OpArg14 = lim.hardMax;
  OpArg15 = lim.softMin;
  OpArg16 = lim.hardMin;
  OpArg17 = static_cast<float>(picture);
  OpArg18 = grey ? 1.0f : 0.0f;
  switch (kind) {
    case Kind::Length: OpCode = 7; NewHouseWizardOps(); break;
    case Kind::Angle: OpCode = 12; NewHouseWizardOps(); break;
    case Kind::LevelLeft: OpCode = 1; NewHouseRoofOps(); break;
    case Kind::LevelRight: OpCode = 2; NewHouseRoofOps(); break;
  }
  SelectedIndex = static_cast<int32_t>(std::lround(OpArg5));
}

// A field whose gate is closed: the walk passes it (to `to`), its box optionally hidden.
void Skip(int n, int to, bool hide) {
  if (SelectedIndex != n) return;
  if (hide) HideBox(n);
  SelectedIndex = to;
}

// The derived defaults of a group: when field `first` has just been passed and the group's second
// field is unset both in the page and in the column, the value fills the named fields.
void Derive(int first, int second, std::initializer_list<int> targets, float value, int before) {
  if (before != first || SelectedIndex <= first) return;
  if (Val(second) != 1000 || In(second) != 1000) return;
  for (int t : targets) {
    Val(t) = value;
    In(t) = value;
  }
}

// Page start: cleared, then the stored values restored or the first-entry defaults written.
bool StartPage(float threshold, const std::function<void()>& firstEntry, const std::function<void()>& restore) {
  if (SelectedIndex != -1) return false;
  OpCode = 8;
  NewHouseWizardOps();
  if (In(0) > threshold) restore();
  else firstEntry();
  SelectedIndex = 0;
  if (auto* w = Window()) w->Picture1.SetVisible(true);
  return true;
}

void Complete() {
  In(60) = 1;
  if (auto* w = Window()) w->Picture1.SetVisible(false);
  SelectedIndex = 50;
  OpCode = 13;
  NewHouseWizardOps();
  OpCode = 2;
  SetupNewHouseWizardPage();
}

// A restart field: a changed value starts the page afresh with the new shape. Returns true when
// the page was restarted (the caller's walk ends).
bool RestartStep(int n, const std::function<void()>& step) {
  if (SelectedIndex != n) return false;
  const float before = In(n);
  step();
  if (SelectedIndex > n && std::fabs(Val(n) - before) > 0.0001f) {
    OpCode = 10;
    NewHouseWizardOps();
    return true;
  }
  return false;
}

const Limits kDim{20, 70, 0.5f, 0.05f}, kCorner{10, 30, -10, -30}, kAnnexLen{20, 50, 0, 0}, kAnnexWidth{20, 50, 1, 0.01f},
    kVerge{20, 50, 0, 0}, kOver{20, 50, 0, -5}, kOverLoose{1720, 50, 0, -5}, kAngleR{150, 179.9f, 10, 0.01f},
    kAngle{170, 179.9f, 10, 0.01f};

void Len(int n, int cap, Limits l, Place p) { Step(n, cap, Kind::Length, l, p); }
void Ang(int n, Limits l, Place p) { Step(n, 3789, Kind::Angle, l, p); }

// A corner: set-back n (restart) and its length n + 1 when the set-back is not 0.
bool Corner(int n, Place setback, Place length) {
  if (RestartStep(n, [&] { Len(n, 3790, kCorner, setback); })) return true;
  if (SelectedIndex == n + 1) {
    if (NonZero(Val(n))) {
      Len(n + 1, 3791, kCorner, length);
      if (SelectedIndex > n + 1) PaintBox(n, Cyan);
    } else {
      PaintBox(n, Grey);
      SelectedIndex = n + 2;
    }
  }
  return false;
}

// An overhang field with a gate; its box olive after the step.
void Over(int n, int cap, Limits l, Place p, bool gate) {
  if (SelectedIndex != n) return;
  if (!gate) {
    Skip(n, n + 1, true);
    return;
  }
  Len(n, cap, l, p);
  if (SelectedIndex > n) PaintBox(n, Olive);
}

void AngleField(int n, Limits l, Place p, bool gate = true) {
  if (SelectedIndex != n) return;
  if (!gate) {
    Skip(n, n + 1, true);
    return;
  }
  Ang(n, l, p);
  if (SelectedIndex > n) PaintBox(n, Magenta);
}

// An annex: length n (restart), width n + 1 and start n + 2 when the length is not 0.
bool Annex(int n, int lenCaption, Place len, Place width, Place start, int tick, bool tickShown) {
  if (RestartStep(n, [&] { Len(n, lenCaption, kAnnexLen, len); })) return true;
  if (SelectedIndex == n + 1) {
    if (NonZero(Val(n))) {
      Len(n + 1, 3793, kAnnexWidth, width);
      if (SelectedIndex > n + 1) {
        PaintBox(n, Cyan);
        ShowTick(tick, tickShown);
      }
    } else {
      PaintBox(n, Grey);
      ShowTick(tick, false);
      SelectedIndex = n + 3;
    }
  }
  if (SelectedIndex == n + 2) Len(n + 2, 3794, kAnnexLen, start);
  return false;
}

void RestoreRows(const std::function<bool(int)>& always, int lo999, int hi999) {
  for (int r = 0; r <= 50; ++r) {
    const float v = In(r);
    if (r >= lo999 && r <= hi999) {
      if (v < 999) Val(r) = v;
    } else if (always(r) || std::fabs(v) > 0.0001f) {
      Val(r) = v;
    }
  }
}

}  // namespace new_house_pages

using namespace new_house_pages;

int32_t NewHouseAskedField() { return SelectedIndex; }

void ShowWizardFootprintPage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  StartPage(
      0.1f,
      [] {
        for (int r = 18; r <= 33; ++r) In(r) = 1000;
        for (int r : {2, 3, 34, 35})
          if (In(r) == 0) In(r) = 90;
        for (int r : {2, 3, 4, 6, 8, 10, 12, 15, 34, 35}) Val(r) = In(r);
      },
      [] {
        RestoreRows([](int r) { return r == 4 || r == 6 || r == 8 || r == 10 || r == 12 || r == 15; }, 18, 33);
      });
  if (SelectedIndex == 0) {
    ShowTick(2, false);
    ShowTick(6, false);
  }
  Len(0, 3787, kDim, {-600, 1000, -600, 2300, -350, 1500});
  Len(1, 3788, kDim, {-1200, 2000, 1000, 2000, 0, 1750});
  AngleField(2, kAngleR, {1900, 2800, 90, 180, 1500, 2470});
  AngleField(3, kAngle, {-2100, 2800, 0, 90, -1700, 2500});
  if (Corner(4, {1200, 1000, 1200, 1200, 1450, 1000}, {1000, 830, 600, 830, 800, 550})) return;
  if (Corner(6, {-1400, 1000, -1400, 1200, -1700, 1000}, {-1200, 830, -800, 830, -1000, 550})) return;
  if (Corner(8, {-1400, 2300, -1400, 2100, -1700, 2100}, {-1200, 2500, -800, 2500, -1000, 2600})) return;
  if (Corner(10, {1200, 2300, 1200, 2100, 1450, 2100}, {1000, 2500, 600, 2500, 800, 2600})) return;
  if (Annex(12, 3792, {-300, 1000, -300, 700, -50, 750}, {-450, 500, 250, 500, -100, 230},
            {-1200, 500, -450, 500, -800, 230}, 2, !Ticked(0)))
    return;
  if (Annex(15, 3795, {-300, 2300, -300, 2600, -50, 2350}, {-450, 2900, 250, 2900, -100, 2950},
            {-1200, 2900, -450, 2900, -800, 2950}, 6, true))
    return;
  int before = SelectedIndex;
  Over(18, 3796, kVerge, {-1200, 1500, -1300, 1500, -950, 1400}, true);
  Derive(18, 19, {19, 20, 21, 30, 31, 32, 33}, Val(18), before);
  Over(19, 3796, kVerge, {1000, 1500, 1100, 1500, 750, 1400}, true);
  Over(20, 3796, kOver, {50, 700, 50, 600, 310, 550}, NonZero(Val(12)));
  Over(21, 3796, kOver, {50, 2600, 50, 2700, 310, 2600}, NonZero(Val(15)));
  before = SelectedIndex;
  Over(22, 3797, kOver, {500, 1000, 500, 900, 400, 1030}, true);
  Derive(22, 23, {23, 24, 25, 26, 27, 28, 29}, Val(22), before);
  Over(23, 3797, kOver, {500, 2300, 500, 2400, 400, 2030}, true);
  Over(24, 3797, kOver, {1700, 1100, 1700, 1200, 1980, 1030}, NonZero(Val(4)));
  Over(25, 3797, kOverLoose, {-1950, 1100, -1950, 1200, -2200, 1050}, NonZero(Val(6)));
  Over(26, 3797, kOverLoose, {-1950, 2100, -1950, 2200, -2200, 2030}, NonZero(Val(8)));
  Over(27, 3797, kOverLoose, {1700, 2100, 1700, 2200, 1980, 2050}, NonZero(Val(10)));
  Over(28, 3797, kOver, {250, 500, 350, 500, 400, 220}, NonZero(Val(12)));
  Over(29, 3797, kOver, {250, 2900, 350, 2900, 400, 2970}, NonZero(Val(15)));
  Over(30, 3796, kOver, {600, 500, 700, 500, 830, 220}, NonZero(Val(4)));
  Over(31, 3796, kOverLoose, {-800, 1050, -900, 1050, -550, 1030}, NonZero(Val(6)));
  Over(32, 3796, kOverLoose, {-800, 2250, -900, 2250, -550, 2050}, NonZero(Val(8)));
  Over(33, 3796, kOverLoose, {600, 2900, 700, 2900, 830, 2980}, NonZero(Val(10)));
  AngleField(34, kAngle, {-450, 200, 90, 180, -900, 0}, NonZero(Val(12)));
  AngleField(35, kAngle, {-450, 3200, 180, 270, -900, 3200}, NonZero(Val(15)));
  if (SelectedIndex == 36) Complete();
}

void ShowWizardLShapePage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  StartPage(
      0.1f,
      [] {
        for (int r = 15; r <= 28; ++r) In(r) = 1000;
        for (int r : {4, 5, 6})
          if (In(r) == 0) In(r) = 90;
        for (int r : {4, 5, 6, 7, 8, 9, 11, 13}) Val(r) = In(r);
      },
      [] { RestoreRows([](int r) { return r == 7 || r == 9 || r == 11 || r == 13; }, 15, 28); });
  if (SelectedIndex == 0) ShowTick(6, false);
  Len(0, 3832, kDim, {-1000, 2500, 1000, 2500, -50, 2250});
  Len(1, 3833, kDim, {-700, 2800, -700, 800, -450, 1750});
  Len(2, 3834, kDim, {500, 2800, 500, 1500, 750, 2150});
  Len(3, 3835, kDim, {-1000, 1400, 300, 1400, -300, 1150});
  AngleField(4, kAngleR, {1900, 3300, 90, 180, 1500, 2970});
  AngleField(5, kAngle, {-2100, 300, 270, 360, -1700, 400});
  AngleField(6, kAngle, {-1900, 3300, 0, 90, -1500, 2870});
  if (Corner(7, {1200, 1500, 1200, 1700, 1450, 1500}, {1000, 1330, 600, 1330, 900, 1050})) return;
  if (Corner(9, {300, 630, 100, 630, 200, 350}, {500, 800, 500, 1200, 750, 800})) return;
  if (Corner(11, {-1000, 630, -800, 630, -900, 350}, {-1200, 800, -1200, 1200, -1450, 900})) return;
  if (Corner(13, {1200, 2800, 1200, 2600, 1450, 2600}, {1000, 3000, 600, 3000, 800, 3100})) return;
  int before = SelectedIndex;
  Over(15, 3796, kVerge, {-450, 700, -450, 800, -350, 420}, true);
  Derive(15, 16, {16, 21, 22, 23, 24}, Val(15), before);
  Over(16, 3796, kVerge, {1000, 1900, 1100, 1900, 1380, 1800}, true);
  before = SelectedIndex;
  Over(17, 3797, kOver, {430, 1500, 430, 1400, 270, 1550}, true);
  Derive(17, 18, {18, 19, 20, 25, 26, 27, 28}, Val(17), before);
  Over(18, 3797, kOver, {100, 2800, 100, 2900, 100, 2530}, true);
  Over(19, 3797, kOver, {300, 1300, 400, 1300, 80, 1250}, true);
  Over(20, 3797, kOver, {-1000, 1600, -1100, 1600, -750, 1500}, true);
  Over(21, 3796, kOver, {700, 1550, 600, 1550, 700, 1730}, NonZero(Val(7)));
  Over(22, 3796, kOverLoose, {250, 1100, 250, 1200, -100, 900}, NonZero(Val(9)));
  Over(23, 3796, kOverLoose, {-950, 1100, -950, 1200, -600, 900}, NonZero(Val(11)));
  Over(24, 3796, kOverLoose, {700, 2750, 600, 2750, 700, 2350}, NonZero(Val(13)));
  Over(25, 3797, kOverLoose, {1700, 2600, 1700, 2700, 1980, 2550}, NonZero(Val(13)));
  Over(26, 3797, kOver, {1700, 1600, 1700, 1700, 1980, 1550}, NonZero(Val(7)));
  Over(27, 3797, kOver, {100, 280, 200, 280, 300, 0}, NonZero(Val(9)));
  Over(28, 3797, kOver, {-800, 280, -900, 280, -900, 0}, NonZero(Val(11)));
  if (SelectedIndex == 29) Complete();
}

void ShowWizardGaragePage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  StartPage(
      0.1f,
      [] {
        for (int r = 18; r <= 39; ++r)
          if (r != 35) In(r) = 1000;
        for (int r : {2, 3, 35})
          if (In(r) == 0) In(r) = 90;
        for (int r : {2, 3, 4, 8, 12, 14, 16, 35}) Val(r) = In(r);
      },
      [] { RestoreRows([](int r) { return r == 4 || r == 8 || r == 12 || r == 14 || r == 16; }, 19, 39); });
  if (SelectedIndex == 0) {
    ShowTick(2, false);
    ShowTick(6, false);
  }
  const bool right = Ticked(1), left = Ticked(7);
  Len(0, 3787, kDim, {-600, 1000, -600, 2300, -350, 1500});
  Len(1, 3788, kDim, {-1200, 2000, 1000, 2000, 0, 1750});
  AngleField(2, kAngleR, {1900, 2800, 90, 180, 1500, 2470}, !right);
  AngleField(3, kAngle, {-2100, 2800, 0, 90, -1700, 2500}, !left);
  if (SelectedIndex == 4)
    for (int b = 4; b <= 7; ++b) HideBox(b);
  if (right) {
    Len(4, 3798, kCorner, {1050, 1000, 1050, 1200, 750, 1050});
    Len(5, 3799, kCorner, {1000, 930, 600, 930, 850, 650});
    Len(6, 3800, kCorner, {1500, 500, 600, 500, 1050, 220});
    Len(7, 3800, kCorner, {1700, 1200, 1700, 700, 1980, 850});
  } else {
    if (Corner(4, {1200, 1000, 1200, 1200, 1450, 1000}, {1000, 830, 600, 830, 800, 550})) return;
    if (SelectedIndex == 6) SelectedIndex = 8;
  }
  if (SelectedIndex == 8)
    for (int b = 8; b <= 11; ++b) HideBox(b);
  if (left) {
    Len(8, 3798, kCorner, {-1250, 1000, -1250, 1200, -950, 1050});
    Len(9, 3799, kCorner, {-1200, 930, -800, 930, -1050, 650});
    Len(10, 3800, kCorner, {-1700, 500, -800, 500, -1250, 220});
    Len(11, 3800, kCorner, {-1900, 1200, -1900, 700, -2180, 850});
  } else {
    if (Corner(8, {-1400, 1000, -1400, 1200, -1700, 1000}, {-1200, 830, -800, 830, -1000, 550})) return;
    if (SelectedIndex == 10) SelectedIndex = 12;
  }
  if (Corner(12, {-1400, 2300, -1400, 2100, -1700, 2100}, {-1200, 2500, -800, 2500, -1000, 2600})) return;
  if (Corner(14, {1200, 2300, 1200, 2100, 1450, 2100}, {1000, 2500, 600, 2500, 800, 2600})) return;
  if (Annex(16, 3792, {-300, 2300, -300, 2600, -50, 2350}, {-450, 2900, 250, 2900, -100, 2950},
            {-1200, 2900, -450, 2900, -800, 2950}, 6, true))
    return;
  int before = SelectedIndex;
  Over(19, 3796, kVerge, {-1200, 1500, -1300, 1500, -950, 1400}, true);
  Derive(19, 20, {20, 21, 30, 31, 32, 33, 36, 38}, Val(19), before);
  Over(20, 3796, kVerge, {1000, 1500, 1100, 1500, 750, 1400}, true);
  Over(21, 3796, kOver, {50, 2600, 50, 2700, 310, 2600}, NonZero(Val(16)));
  before = SelectedIndex;
  Over(22, 3797, kOver, {200, 1000, 200, 900, 200, 1030}, true);
  Derive(22, 23, {23, 24, 25, 26, 27, 29, 37, 39}, Val(22), before);
  Over(23, 3797, kOver, {500, 2300, 500, 2400, 400, 2030}, true);
  if (right) Over(24, 3797, kOver, {1700, 1300, 1700, 1200, 1980, 1150}, true);
  else Over(24, 3797, kOver, {1700, 1100, 1700, 1200, 1980, 1030}, NonZero(Val(4)));
  if (left) Over(25, 3797, kOverLoose, {-1900, 1300, -1900, 1200, -2170, 1150}, true);
  else Over(25, 3797, kOverLoose, {-1900, 1100, -1900, 1200, -2170, 1050}, NonZero(Val(8)));
  Over(26, 3797, kOverLoose, {-1950, 2100, -1950, 2200, -2200, 2030}, NonZero(Val(12)));
  Over(27, 3797, kOverLoose, {1700, 2100, 1700, 2200, 1980, 2050}, NonZero(Val(14)));
  if (SelectedIndex == 28) SelectedIndex = 29;
  Over(29, 3797, kOver, {250, 2900, 350, 2900, 400, 2970}, NonZero(Val(16)));
  if (right) Over(30, 3796, kOver, {600, 500, 500, 500, 550, 220}, true);
  else Over(30, 3796, kOver, {600, 500, 700, 500, 830, 220}, NonZero(Val(4)));
  if (left) Over(31, 3796, kOverLoose, {-800, 500, -700, 500, -700, 220}, true);
  else Over(31, 3796, kOverLoose, {-800, 500, -900, 500, -750, 220}, NonZero(Val(8)));
  Over(32, 3796, kOverLoose, {-800, 2250, -900, 2250, -550, 2050}, NonZero(Val(12)));
  Over(33, 3796, kOverLoose, {600, 2900, 700, 2900, 830, 2980}, NonZero(Val(14)));
  if (SelectedIndex == 34) SelectedIndex = 35;
  AngleField(35, kAngle, {-450, 3200, 180, 270, -900, 3200}, NonZero(Val(16)));
  if (SelectedIndex == 36 && !right) SelectedIndex = 38;
  Over(36, 3796, kOverLoose, {1500, 500, 1600, 500, 1600, 200}, right);
  Over(37, 3797, kOverLoose, {1700, 600, 1700, 700, 2000, 550}, right);
  if (SelectedIndex == 38 && !left) SelectedIndex = 40;
  Over(38, 3796, kOverLoose, {-1700, 500, -1800, 500, -1800, 200}, left);
  Over(39, 3797, kOverLoose, {-1900, 600, -1900, 700, -2200, 550}, left);
  if (SelectedIndex == 40) Complete();
}

void ShowWizardRoofProfilePage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  const int page = NewHousePage;
  StartPage(
      0.001f,
      [page] {
        for (int r = 1; r <= 16; ++r) In(r) = 1000;
        if (page == MainRoofBottomPage) {
          if (NotchDepth == 1000) NotchDepth = SettingsMatrix(2, 11) > 0 ? SettingsMatrix(2, 11) : 0.025f;
          In(1) = NotchDepth;
          Val(1) = NotchDepth;
        }
      },
      [] {
        for (int r = 1; r <= 16; ++r)
          if (In(r) < 999) Val(r) = In(r);
        if (std::fabs(In(0)) > 0.0001f) Val(0) = In(0);
      });
  const int ref = OptionChosen(&forms::frmNeuesHaus::Option2, 58);
  const bool sill = Ticked(0), middle = Ticked(1), ridge = Ticked(2), tie = Ticked(6);
  const Limits level{20, 70, -20, -70}, member{1, 5, 0.01f, 0};
  Len(0, 3801, {5, 0.3f, 0.05f, 0}, {700, 790, 630, 650, 500, 350});
  if (SelectedIndex == 1) {
    if (page == MainRoofBottomPage) {
      Len(1, 3802, {5, 0.3f, -0.05f, -1}, {-100, 1190, -130, 1130, -200, 850});
      if (SelectedIndex > 1 && ref == 0 && Val(4) == 1000 && In(4) == 1000) {
        Val(4) = Val(0) - Val(1);
        In(4) = Val(4);
      }
    } else {
      SelectedIndex = 2;
    }
  }
  struct RefPlaces {
    int cap2;
    float mx, my;
    int cap3;
    Place p3;
    int cap4;
    Place p4;
  };
  static const RefPlaces refs[4] = {
      {3803, -750, 1470, 3804, {-800, 1600, -750, 1600, -1100, 1600}, 3805, {-750, 1470, -800, 1350, -500, 1150}},
      {3806, -700, 1270, 3796, {-800, 1600, -850, 1600, -1200, 1500}, 3807, {-830, 1270, -800, 1350, -500, 1150}},
      {3808, -550, 1140, 3809, {-800, 1800, -550, 1800, -1100, 1650}, 3807, {-730, 1220, -700, 1300, -1000, 1250}},
      {3806, -550, 1470, 3809, {-800, 1800, -550, 1800, -1100, 1650}, 3805, {-630, 1270, -550, 1470, -300, 1150}}};
  const RefPlaces& rp = refs[ref >= 0 && ref <= 3 ? ref : 3];
  Step(2, rp.cap2, Kind::LevelLeft, level, {rp.mx, rp.my, 0, 0, 0, 0});
  Len(3, rp.cap3, {1, 5, -1, -5}, rp.p3);
  Step(4, rp.cap4, Kind::Length, {1, 5, -1, -5}, rp.p4, 0, true);
  Step(5, 3810, Kind::Angle, {80, 89.9f, 1, 0.01f}, {-700, 500, 0, 36, -200, 300}, 0, true);
  auto green = [](int n, int cap, Limits l, Place p) {
    if (SelectedIndex != n) return;
    Len(n, cap, l, p);
    if (SelectedIndex > n) PaintBox(n, Green);
  };
  if (SelectedIndex == 6 && !sill) SelectedIndex = 9;
  if (SelectedIndex == 6 && ref == 0) SelectedIndex = 7;
  green(6, 3811, {20, 70, -20, -70}, {-800, 1900, -750, 1900, -1150, 1900});
  green(7, 3812, member, {-600, 1750, -750, 1750, -450, 1800});
  green(8, 3813, member, {-500, 1470, -500, 1670, -230, 1500});
  if (SelectedIndex == 9 && !middle) SelectedIndex = 12;
  if (SelectedIndex == 9) {
    Step(9, 3814, Kind::LevelRight, level, {450, 970, 0, 0, 0, 0});
    if (SelectedIndex > 9) PaintBox(9, Green);
  }
  green(10, 3812, member, {400, 1250, 250, 1250, 450, 1300});
  green(11, 3813, member, {450, 970, 450, 1170, 770, 1000});
  const bool hipPage = page == RightHipPage || page == LeftHipPage;
  const bool ridgeAsked = ridge && page != MainRoofTopPage && !(hipPage && NewHouseShape != HouseWithGarage);
  const bool mono = (NewHouseShape == StraightHouse && NewHouseInputs[50][1] == 1 && page <= 8) ||
                    (NewHouseShape == LShapedHouse && (NewHouseInputs[50][2] == 1 || NewHouseInputs[52][2] == 1));
  if (SelectedIndex == 12 && !ridgeAsked) SelectedIndex = 15;
  if (SelectedIndex == 12 && mono) SelectedIndex = 13;
  green(12, 3811, {20, 70, -20, -70}, {1400, 300, 1350, 300, 1100, 100});
  green(13, 3812, member, {1375, 420, 1225, 420, 1650, 130});
  green(14, 3813, member, {1475, 490, 1475, 690, 1700, 380});
  const bool tieAsked = tie && (page == 5 || page == 9 || page == 10);
  if (SelectedIndex == 15 && !tieAsked) SelectedIndex = 17;
  const int pos = middle ? OptionChosen(&forms::frmNeuesHaus::Option3, 59) : 0;
  static const float tieY[3][2] = {{870, 970}, {1070, 1170}, {1170, 1270}};
  static const float tieLabel[3] = {1050, 1250, 1350};
  const int p = pos >= 0 && pos <= 2 ? pos : 0;
  if (SelectedIndex == 15) {
    Len(15, 3815, member, {1200, tieY[p][0], 1200, tieY[p][1], 1200, tieLabel[p]});
    if (SelectedIndex > 15) {
      PaintBox(15, Yellow);
      if (middle && Val(16) == 1000 && In(16) == 1000) {
        Val(16) = p == 0 ? Val(9) : p == 1 ? Val(9) - Val(11) : Val(9) - Val(11) - Val(15);
        In(16) = Val(16);
      }
    }
  }
  if (SelectedIndex == 16) {
    Step(16, 3816, Kind::LevelRight, level, {1300, tieY[p][1], 0, 0, 0, 0});
    if (SelectedIndex > 16) PaintBox(16, Yellow);
  }
  if (SelectedIndex == 17) Complete();
}

void ShowWizardRafterPage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  StartPage(
      0.01f,
      [] {
        static const float defaults[15] = {0.1f, 0.14f, 0, 0.14f, 0, 0.08f, 0.365f, 0.12f, 0, 0.365f, 0.12f, 0, 0.365f, 0.75f, 0.9f};
        for (int r = 0; r < 15; ++r) {
          In(r) = defaults[r];
          Val(r) = defaults[r];
        }
      },
      [] {
        for (int r = 0; r <= 50; ++r) {
          const float v = In(r);
          const bool plain = r == 2 || r == 4 || (r >= 6 && r <= 11);
          if (plain ? v < 999 : std::fabs(v) > 0.0001f) Val(r) = v;
        }
      });
  const Place none{0, -100, 0, -100, 0, 0};
  auto at = [&](float lx, float ly) { return Place{0, -100, 0, -100, lx, ly}; };
  (void)none;
  Len(0, 3818, {0.2f, 1, 0.04f, 0.01f}, at(-1150, 1750));
  Len(1, 3819, {0.2f, 1, 0, 0}, at(-1150, 2000));
  Len(2, 3820, {0.2f, 1, 0, 0}, at(-350, 2000));
  Len(3, 3821, {0.2f, 1, 0, 0}, at(-1150, 2230));
  Len(4, 3822, {0.2f, 1, 0, 0}, at(-350, 2230));
  Len(5, 3823, {0.2f, 1, 0, 0}, at(-1150, 2500));
  Len(6, 3824, {0.5f, 1, 0, 0}, at(-1000, 2700));
  struct Gated {
    int n, cap, row;
    Limits l;
    Place p;
  };
  static const Gated gated[6] = {{7, 3825, 50, {0.2f, 1, 0, 0}, {-1250, 800, -1150, 800, -1200, 500}},
                                 {8, 3826, 51, {0.2f, 1, 0, -0.5f}, {-650, 800, -550, 800, -600, 500}},
                                 {9, 3827, 52, {0.5f, 1, 0, -0.5f}, {-550, 900, -350, 900, -400, 1050}},
                                 {10, 3828, 53, {0.2f, 1, 0, 0}, {350, 1650, 450, 1650, 400, 1300}},
                                 {11, 3829, 56, {0.5f, 1, 0, -0.5f}, {950, 1150, 1050, 1150, 1000, 750}},
                                 {12, 3829, 57, {0.5f, 1, 0, -0.5f}, {1050, 1350, 1250, 1350, 1200, 1550}}};
  for (const Gated& g : gated) {
    if (SelectedIndex != g.n) continue;
    if (In(g.row) != 0) Len(g.n, g.cap, g.l, g.p);
    else SelectedIndex = g.n + 1;
  }
  Len(13, 3830, {1, 7, 0.5f, 0.1f}, {-250, 650, 550, 650, 150, 370});
  Len(14, 3831, {1, 7, 0.5f, 0.1f}, {-250, 750, 550, 750, 150, 770});
  if (SelectedIndex == 15) Complete();
}

namespace new_house_pages {

int StoreyCount() { return static_cast<int>(std::lround(NewHouseInputs[0][CeilingPage])); }
bool Basement() { return NewHouseInputs[52][CeilingPage] == 1; }

// The storey tabs of the ceiling and wall pages, built when the walk leaves field 0.
void BuildStoreyTabs() {
  auto* w = Window();
  const int n = StoreyCount();
  const int col = NewHousePageColumn();
  if (w) {
    forms::TabStrip& t = w->SSTab3;
    std::vector<int> caps;
    if (Basement()) {
      caps = {3778, 1269};
      for (int k = 2; k <= n; ++k) caps.push_back(k <= 5 ? 2268 + k : 3779);
      if (static_cast<int>(caps.size()) > n) caps.resize(static_cast<size_t>(n) + 1);
      t.SetTabsPerRow(7);
    } else if (n > 0) {
      caps = {1269};
      for (int k = 2; k <= n; ++k) caps.push_back(k <= 5 ? 2268 + k : 3779);
      t.SetTabsPerRow(6);
    }
    if (!caps.empty()) caps.back() = 3779;
    if (caps.size() == 1 && !Basement()) caps.back() = 3779;
    t.SetTabs(static_cast<int16_t>(caps.size()));
    for (size_t i = 0; i < caps.size(); ++i) t.SetTabCaption(static_cast<int16_t>(i), UiText[caps[i]]);
    const int sel = NewHouseInputs[50][col] < n + 1 ? static_cast<int>(NewHouseInputs[50][col]) : 0;
    w->SetTabQuietly(t, static_cast<int16_t>(sel));
    t.SetVisible(true);
  }
  if (!(NewHouseInputs[50][col] < n + 1)) NewHouseInputs[50][col] = 0;
  SelectedIndex = 7 * static_cast<int>(NewHouseInputs[50][col]) + 1;
}

// Ceiling and wall completion: every storey tab must hold its required fields.
void CompleteStoreys(std::initializer_list<int> required) {
  OpCode = 13;
  NewHouseWizardOps();
  auto* w = Window();
  if (w) {
    w->Command2.SetVisible(false);
    w->Picture1.SetVisible(false);
  }
  In(60) = 0;
  const int last = Basement() ? StoreyCount() : StoreyCount() - 1;
  bool all = true;
  for (int t = 0; t <= last; ++t)
    for (int f : required)
      if (!(NewHouseInputs[7 * t + f][NewHousePageColumn()] < 999)) all = false;
  if (all) {
    In(60) = 1;
    SelectedIndex = 50;
    OpCode = 2;
    SetupNewHouseWizardPage();
  }
  if (w) {
    w->Command2.SetVisible(true);
    w->Command2.SetFocus();
  }
}

}  // namespace new_house_pages

void ShowWizardStoreyPage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  StartPage(
      0.01f,
      [] {
        In(0) = 1;
        for (int s = 0; s <= 6; ++s)
          for (int f : {1, 2, 6}) In(7 * s + f) = 1000;
        In(53) = 3;
        In(58) = 3;
        for (int r = 0; r <= 50; ++r)
          if (In(r) < 999) Val(r) = In(r);
      },
      [] {
        for (int r = 0; r <= 50; ++r)
          if (In(r) < 999) Val(r) = In(r);
      });
  if (SelectedIndex == 0) {
    Len(0, 3777, {6, 6, 1, 1}, {0, -100, 0, -100, -650, 100});
    if (SelectedIndex == 1) BuildStoreyTabs();
    else return;
  }
  const int s = static_cast<int>(In(50));
  const int b = 7 * s;
  if (SelectedIndex <= b || SelectedIndex > b + 8) return;
  const Limits thin{0.2f, 1, 0, 0};
  Step(b + 1, 3780, Kind::Length, {0.3f, 1, 0, 0}, {-1400, 800, -1400, 1150, -1750, 880}, 1);
  Step(b + 2, 3781, Kind::Length, thin, {-1200, 600, -1200, 800, -1200, 300}, 1);
  Step(b + 3, 3782, Kind::Length, thin, {-1200, 1150, -1200, 1350, -1200, 1450}, 1);
  Step(b + 4, 3783, Kind::Length, thin, {-500, 600, -500, 700, -500, 300}, 1);
  Step(b + 5, 3784, Kind::Length, thin, {-500, 1250, -500, 1350, -500, 1450}, 1);
  const float my = NewHouseInputs[53 + s][CeilingPage] > 99 ? 800 : 600;
  Step(b + 6, 3785, Kind::LevelLeft, {50, 100, -50, -100}, {700, my, 0, 0, 0, 0}, 1);
  Step(b + 7, 3786, Kind::Length, {0.5f, 1, -0.5f, -1}, {1000, 1300, 850, 1300, 950, 1400}, 1);
  if (SelectedIndex == b + 8) CompleteStoreys({1, 2, 6});
}

void ShowWizardWallPage() {
  gConfirm = OpArg1 == 301 ? static_cast<int>(OpArg2) : 0;
  const bool started = StartPage(
      0.01f,
      [] {
        In(0) = 1;
        for (int s = 0; s <= 6; ++s) In(7 * s + 1) = 1000;
        if (NewHouseInputs[52][CeilingPage] == 1) In(53) = 4;
        for (int r = 0; r <= 50; ++r)
          if (In(r) < 999) Val(r) = In(r);
      },
      [] {
        for (int r = 0; r <= 50; ++r)
          if (In(r) < 999) Val(r) = In(r);
      });
  if (started || SelectedIndex == 0) BuildStoreyTabs();
  const int s = static_cast<int>(In(50));
  const int b = 7 * s;
  if (SelectedIndex <= b || SelectedIndex > b + 8) return;
  const Limits wall{0.5f, 1, 0, 0}, offset{0.5f, 1, -0.5f, -1};
  Step(b + 1, 3836, Kind::Length, wall, {-1270, 400, -950, 400, -950, 20}, 1);
  Step(b + 2, 3837, Kind::Length, wall, {-1270, 630, -1410, 630, -1700, 550}, 1);
  Step(b + 3, 3838, Kind::Length, wall, {-830, 630, -950, 630, -550, 550}, 1);
  Step(b + 4, 3839, Kind::Length, wall, {-1350, 950, -1410, 950, -1700, 850}, 1);
  Step(b + 5, 3839, Kind::Length, wall, {-830, 950, -890, 950, -550, 850}, 1);
  const bool outer = NewHouseInputs[53 + s][WallPage] > 9;
  Step(b + 6, outer ? 3840 : 3841, Kind::Length, offset,
       {outer ? -1410.0f : -1270.0f, 1400, -1200, 1400, -1700, 1300}, 1);
  Step(b + 7, 3796, Kind::Length, offset, {-1480, 1680, -1480, 1800, -1750, 1650}, 1);
  if (SelectedIndex == b + 8) CompleteStoreys({1});
}

}  // namespace vovida
