#include "roof/chimney/chimney_panel.h"

#include <algorithm>
#include <string>

#include "drawing/view_redraw.h"
#include "model/length_text.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "roof/chimney/chimney_input.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/upcalls.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

namespace chimney_panel {

float& Field(int i) { return PostChimneyFieldValues[static_cast<std::size_t>(i)]; }
int Kind() { return std::clamp<int>(PostChimneyPanelKind, 0, 2); }
bool Ticked(platform::CheckBox* b) { return b && b->Value() == 1; }

void SetBox(platform::CheckBox* box, int16_t value) {
  if (!box) return;
  WorkLong11 = 4711;
  box->SetValue(value);
  WorkLong11 = 0;
}

void Show(platform::Control* c, bool shown) {
  if (c) c->SetVisible(shown);
}

platform::Label* ValueLabel(int n) {
  const ChimneyPanelControls p = up::ChimneyPanel();
  return p.lblG_ein ? p.lblG_ein(static_cast<int16_t>(n)) : nullptr;
}

// A field of the walk: caption, the dimension mark (x1, y1)-(x2, y2), the label's reference point
// and the limits.
struct FieldDef {
  int n, caption;
  float x1, y1, x2, y2, lx, ly;
  float hardMin, softMin, softMax, hardMax;
};

// The red mark of the field asked last, wiped before the next one is drawn.
struct RedMark {
  bool shown = false;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
RedMark Asked;

void Mark(const FieldDef& d, int16_t colour, bool persistent) {
  platform::PictureBox* p = up::ChimneyPanel().Picture2;
  if (!p) return;
  const bool saved = p->AutoRedraw();
  const int16_t width = p->DrawWidth();
  p->SetAutoRedraw(persistent);
  p->SetDrawWidth(persistent ? 1 : 2);
  p->Line(d.x1, d.y1, d.x2, d.y2, platform::QBColor(colour));
  p->SetDrawWidth(width);
  p->SetAutoRedraw(saved);
}

void WipeRedMark() {
  platform::PictureBox* p = up::ChimneyPanel().Picture2;
  if (!p || !Asked.shown) return;
  const bool saved = p->AutoRedraw();
  p->SetAutoRedraw(false);
  p->Cls();
  p->SetAutoRedraw(saved);
  Asked.shown = false;
}

void ShowValue(const FieldDef& d, float v) {
  platform::Label* l = ValueLabel(d.n);
  if (!l) return;
  l->SetCaption(v == FieldLeftEmpty ? std::string("  ") : FormatLength(v));
  l->Move(d.lx - 400, d.ly, 800, 225);
  l->SetAlignment(2);
  l->SetVisible(true);
}

void Accept(const FieldDef& d, float v, bool& typed) {
  Field(d.n) = v;
  PostChimneyStoredValues[static_cast<std::size_t>(Kind())][static_cast<std::size_t>(d.n)] = v;
  ShowValue(d, v);
  ++PostChimneyPanelStep;
  typed = false;
  Mark(d, 0, true);
}

// One field of the walk; acts only while the step is the field's number.
void Step(const FieldDef& d, bool& typed) {
  if (PostChimneyPanelStep != d.n) return;
  const float v = Field(d.n);
  if (v < FieldNotGiven) {
    Accept(d, v, typed);
    return;
  }
  if (typed) {
    typed = false;
    if (InputWithinLimits(InputValue, d.softMax, d.hardMax, d.softMin, d.hardMin, UiText[2229])) {
      Accept(d, InputValue, typed);
      return;
    }
  }
  const ChimneyPanelControls p = up::ChimneyPanel();
  up::ShowHint(UiText[3130], "", "", 0);
  if (p.Entry) {
    if (p.cmdMess) {
      p.cmdMess->Move(p.Entry->Left() + p.Entry->Width(), p.Entry->Top(), p.cmdMess->Width(), p.cmdMess->Height());
      p.cmdMess->SetVisible(true);
    }
    p.Entry->SetText("");
    p.Entry->SetVisible(true);
  }
  Show(p.cmdGZeichnen, false);
  if (p.lblG_Enter) {
    p.lblG_Enter->SetCaption(UiText[static_cast<std::size_t>(d.caption)]);
    p.lblG_Enter->SetVisible(true);
  }
  WipeRedMark();
  Mark(d, 12, false);
  Asked = {true, d.x1, d.y1, d.x2, d.y2};
}

constexpr float TrimmerLimits[4] = {0.01f, 0.05f, 0.3f, 1};

FieldDef Trimmer(int n, int caption, float x1, float y1, float x2, float y2, float lx, float ly) {
  return {n, caption, x1, y1, x2, y2, lx, ly, TrimmerLimits[0], TrimmerLimits[1], TrimmerLimits[2], TrimmerLimits[3]};
}

// The fields of the item in walk order, each with the check box it needs (nullptr = always).
struct WalkField {
  FieldDef def;
  platform::CheckBox* box1;
  platform::CheckBox* box2;
};

std::vector<WalkField> TrimmerFields(int item) {
  const ChimneyPanelControls p = up::ChimneyPanel();
  std::vector<WalkField> f;
  if (item == 2) {
    f.push_back({Trimmer(2, 1993, 1650, 1530, 1750, 1530, 1750, 1630), p.chkRb, nullptr});
    f.push_back({Trimmer(3, 1994, 880, 1530, 880, 1630, 1150, 1400), p.chkRb, p.chkLb});
    f.push_back({Trimmer(4, 1993, 750, 1530, 850, 1530, 650, 1630), p.chkLb, nullptr});
    f.push_back({Trimmer(5, 1995, 950, 1180, 850, 1180, 850, 900), p.chkLb, nullptr});
    f.push_back({Trimmer(6, 1996, 1550, 1180, 1650, 1180, 1650, 900), p.chkRb, nullptr});
    return f;
  }
  const float x2 = item == 4 ? 1750 : 1720;
  f.push_back({Trimmer(2, 1993, 1650, 1930, x2, 1930, 1780, 1660), p.chkRb, nullptr});
  f.push_back({Trimmer(3, 1994, 1020, 1980, 1020, 2180, 1290, 1980), p.chkRb, p.chkLb});
  f.push_back({Trimmer(4, 1993, 770, 1930, 850, 1930, 850, 1660), p.chkLb, nullptr});
  f.push_back({Trimmer(7, 1997, 650, 1550, 650, 1620, 350, 1500), p.chkSt, nullptr});
  const int b = item == 4 ? 12 : 8;
  f.push_back({Trimmer(b, 1995, 950, 1250, 850, 1250, 750, 1000), p.chkLb, nullptr});
  f.push_back({Trimmer(b + 1, 1996, 1550, 1250, 1650, 1250, 1750, 1000), p.chkRb, nullptr});
  f.push_back({Trimmer(b + 2, 1998, 1350, 1450, 1350, 1550, 1050, 1370), p.chkS, nullptr});
  f.push_back({Trimmer(b + 3, 1999, 1350, 1100, 1350, 1000, 1400, 720), p.chkSt, nullptr});
  return f;
}

void HideLabel(int n) {
  if (platform::Label* l = ValueLabel(n)) l->SetVisible(false);
}

void Complete(bool trimmer) {
  const ChimneyPanelControls p = up::ChimneyPanel();
  Show(p.cmdGZeichnen, true);
  Show(p.lblG_Enter, false);
  Show(p.Entry, false);
  RedrawView(1);
  if (!trimmer) {
    PostChimneyInputActive = 0;
    return;
  }
  up::ShowHint("", UiText[3337], "", 0);
  float a = 0, b = 0, c = 0, d = 0;
  int32_t preview = 301;
  ChimneyInput(a, b, c, d, preview);
}

// The defaults of a trimmer item on its first walk: the stored side distances or the settings.
void LoadTrimmerDefaults(int item) {
  auto& stored = PostChimneyStoredValues[2];
  float a = 0, b = 0, c = 0, d = 0;
  if (item == 2) {
    if (stored[5] != 0 || stored[6] != 0) {
      Field(5) = stored[5], Field(6) = stored[6];
    } else if (SettingsMatrix(5, 3) > 0) {
      Field(5) = Field(6) = stored[5] = stored[6] = SettingsMatrix(5, 3);
    }
    const ChimneyPanelControls p = up::ChimneyPanel();
    Show(p.chkSt, false);
    Show(p.chkS, false);
    int32_t six = 6, preview = 301;
    ChimneyInput(a, b, c, d, six);
    FitRafterTrimmerToFace();
    ChimneyInput(a, b, c, d, preview);
    return;
  }
  const int first = item == 4 ? 12 : 8;
  const int cell = item == 4 ? 5 : 4;
  if (stored[static_cast<std::size_t>(first)] != 0 || stored[static_cast<std::size_t>(first + 1)] != 0) {
    for (int i = first; i < first + 4; ++i) Field(i) = stored[static_cast<std::size_t>(i)];
  } else if (SettingsMatrix(5, cell) > 0) {
    for (int i = first; i < first + 4; ++i) Field(i) = stored[static_cast<std::size_t>(i)] = SettingsMatrix(5, cell);
  }
  a = item == 4 ? 70.0f : 40.0f;
  int32_t op = 23;
  ChimneyInput(a, b, c, d, op);
  a = item == 4 ? 70.0f : 40.0f;
  op = item == 4 ? 25 : 24;
  ChimneyInput(a, b, c, d, op);
  op = 301;
  ChimneyInput(a, b, c, d, op);
}

void FirstWalk() {
  const ChimneyPanelControls p = up::ChimneyPanel();
  Show(p.cmbPic2, true);
  HighlightCount = 0;
  RedrawView(1);
  PostChimneyPanelStep = 0;
  if (ChimneyPanelItem == 0) ChimneyPanelItem = 1;
  if (p.cmbPic2) p.cmbPic2->SetText(UiText[static_cast<std::size_t>(ChimneyItemText(ChimneyPanelItem))]);
  const bool trimmer = ChimneyPanelItem > 1;
  platform::CheckBox* const boxes[4] = {p.chkS, p.chkLb, p.chkRb, p.chkSt};
  WorkLong11 = 4711;
  for (platform::CheckBox* b : boxes) Show(b, trimmer);
  for (int16_t i = 0; i <= 1; ++i) {
    platform::CheckBox* c = p.Check6 ? p.Check6(i) : nullptr;
    Show(c, trimmer);
    if (trimmer && c) c->SetValue(i == 0 ? TrimmerTenon : TrimmerDovetail);
  }
  WorkLong11 = 0;
  if (!trimmer) return;
  const struct {
    platform::CheckBox* box;
    float top, left;
  } places[4] = {{p.chkSt, 740, 1000}, {p.chkRb, 1250, 1700}, {p.chkLb, 1250, 600}, {p.chkS, 1610, 1300}};
  for (const auto& pl : places)
    if (pl.box) pl.box->Move(pl.left, pl.top, 200, pl.box->Height());
  for (platform::CheckBox* b : boxes) SetBox(b, 1);
  LoadTrimmerDefaults(ChimneyPanelItem);
  Show(p.cmdGZeichnen, false);
  Show(p.Entry, false);
  Show(p.lblG_Enter, false);
}

void Walk(bool typed) {
  if (Kind() != 2) return;
  if (PostChimneyPanelStep == -1) FirstWalk();
  const int item = ChimneyPanelItem <= 1 ? 1 : ChimneyPanelItem;
  if (PostChimneyPanelStep == 0 && item != 1) {
    PostChimneyPanelStep = 2;
    HideLabel(0);
    HideLabel(1);
  }
  if (item == 1) {
    for (int n = 2; n < PostChimneyFields; ++n) HideLabel(n);
    const FieldDef width{0, 1991, 950, 1020, 1550, 1020, 1200, 800, 0.01f, 0.2f, 1, 3};
    const FieldDef depth{1, 1992, 1630, 1100, 1630, 1450, 1870, 1200, 0.01f, 0.2f, 1, 3};
    Step(width, typed);
    Step(depth, typed);
    if (PostChimneyPanelStep == 2) {
      PostChimneyPanelStep = 3;
      Complete(false);
    }
    return;
  }
  up::ShowHint("", UiText[3337], "", 0);
  for (const WalkField& w : TrimmerFields(item)) {
    const int n = w.def.n;
    if (item != 2 && PostChimneyPanelStep == 5) PostChimneyPanelStep = 7;
    if (item == 4 && PostChimneyPanelStep == 8) PostChimneyPanelStep = 12;
    if (PostChimneyPanelStep == n && !Ticked(w.box1) && !Ticked(w.box2)) {
      ++PostChimneyPanelStep;
      HideLabel(n);
      continue;
    }
    Step(w.def, typed);
  }
  const int done = item == 2 ? 7 : item == 3 ? 12 : 16;
  if (PostChimneyPanelStep >= done) Complete(true);
}

}  // namespace chimney_panel

void ChimneyPostPanelEvent(int32_t event, int32_t index, int16_t* key) {
  using namespace chimney_panel;
  const ChimneyPanelControls p = up::ChimneyPanel();
  switch (event) {
    case 1:
      if (p.Picture2) {
        p.Picture2->Move(p.Picture2->Left(), p.Picture2->Top(), 3800, 2775);
        p.Picture2->SetVisible(true);
      }
      PostChimneyFieldValues.fill(FieldNotGiven);
      for (int n = 0; n < PostChimneyFields; ++n) HideLabel(n);
      Show(p.cmbPic2, false);
      Show(p.cmdAs, false);
      for (platform::CheckBox* b : {p.chkS, p.chkLb, p.chkRb, p.chkSt}) Show(b, false);
      DrawPostPanelSketch();
      PostChimneyPanelStep = -1;
      return;
    case 4: {
      if (!key) return;
      float value = 0;
      int32_t result = 0;
      up::LengthEntryKey(*key, value, result, 179, 200);
      if (result != 2) return;
      InputValue = value;
      Walk(true);
      return;
    }
    case 5:
      PostChimneyInputActive = 1;
      RedrawView(1);
      if (index < 0 || index >= PostChimneyFields) return;
      PostChimneyPanelStep = static_cast<int16_t>(index);
      Field(index) = FieldNotGiven;
      Walk(false);
      return;
    case 6:
      PostChimneyInputActive = 1;
      for (int n = 0; n < PostChimneyFields; ++n) HideLabel(n);
      PostChimneyPanelStep = 0;
      Walk(false);
      return;
    default: Walk(false); return;
  }
}

void PostSketchLine(float x1, float y1, float x2, float y2, int16_t colour) {
  if (platform::PictureBox* p = up::ChimneyPanel().Picture2) p->Line(x1, y1, x2, y2, platform::QBColor(colour));
}

void PostSketchBox(float x1, float y1, float x2, float y2, int16_t colour) {
  platform::PictureBox* p = up::ChimneyPanel().Picture2;
  if (!p) return;
  p->SetFillStyle(platform::FillStyle::Solid);
  p->SetFillColor(platform::Rgb(180, 180, 180));
  p->Line(x1, y1, x2, y2, platform::QBColor(colour), platform::LineBox::Box);
  p->SetFillStyle(platform::FillStyle::Transparent);
}

namespace chimney_panel {

// A grey bar outlined in light grey, with dark-grey edge lines along its long sides.
void Bar(float x1, float y1, float x2, float y2, platform::Color fill, bool edges) {
  platform::PictureBox* p = up::ChimneyPanel().Picture2;
  if (!p) return;
  p->SetFillStyle(platform::FillStyle::Solid);
  p->SetFillColor(fill);
  p->Line(x1, y1, x2, y2, platform::QBColor(7), platform::LineBox::Box);
  p->SetFillStyle(platform::FillStyle::Transparent);
  if (!edges) return;
  if (y2 - y1 > x2 - x1) {
    PostSketchLine(x1, y1, x1, y2, 8);
    PostSketchLine(x2, y1, x2, y2, 8);
  } else {
    PostSketchLine(x1, y1, x2, y1, 8);
    PostSketchLine(x1, y2, x2, y2, 8);
  }
}

void ChimneySketch() {
  const int16_t outline = ChimneyPanelItem <= 1 ? 0 : 8;
  PostSketchBox(950, 1100, 1550, 1450, outline);
  PostSketchBox(1000, 1150, 1225, 1400, outline);
  PostSketchBox(1275, 1150, 1500, 1400, outline);
  const platform::Color grey = platform::Rgb(185, 185, 185);
  if (ChimneyPanelItem == 2) {
    const platform::Color dark = platform::Rgb(160, 160, 160);
    Bar(650, 830, 1850, 1000, dark, false);
    Bar(650, 1530, 1850, 1650, dark, false);
    Bar(550, 300, 650, 2100, grey, true);
    Bar(1850, 300, 1950, 2100, grey, true);
    Bar(1200, 500, 1300, 900, grey, true);
    Bar(1200, 1620, 1300, 2100, grey, true);
    PostSketchBox(650, 1000, 750, 1530, 3);
    PostSketchBox(1750, 1000, 1850, 1530, 3);
    PostSketchLine(550, 830, 1950, 830, 3);
    PostSketchLine(550, 1530, 1950, 1530, 3);
  } else if (ChimneyPanelItem >= 3) {
    const bool beam = ChimneyPanelItem == 4;
    Bar(beam ? 550 : 570, 300, 650, 1900, grey, true);
    Bar(1850, 300, 1950, 1900, grey, true);
    if (beam) {
      Bar(1200, 200, 1300, 900, grey, true);
      Bar(1200, 1450, 1300, 1900, grey, true);
    } else {
      for (float x : {1120.0f, 1300.0f}) {
        Bar(x, 200, x + 80, 900, grey, true);
        Bar(x, 1450, x + 80, 1900, grey, true);
      }
    }
    const float side = beam ? 750 : 770;
    PostSketchBox(650, 900, 1850, 1000, 3);
    PostSketchBox(650, 1550, 1850, 1620, 3);
    PostSketchBox(side, 1000, 850, 1550, 3);
    PostSketchBox(1650, 1000, 1750, 1550, 3);
    Bar(950, 1900, 1550, 2300, grey, false);
    PostSketchLine(950, 1900, 950, 2300, 8);
    PostSketchLine(1550, 1900, 1550, 2300, 8);
    PostSketchBox(1020, 1980, 1100, 2180, 3);
  }
}

}  // namespace chimney_panel

void DrawPostPanelSketch() {
  platform::PictureBox* p = up::ChimneyPanel().Picture2;
  if (!p) return;
  p->SetAutoRedraw(true);
  p->Cls();
  chimney_panel::Asked.shown = false;
  if (CurrentTool == 14) chimney_panel::ChimneySketch();
}

}  // namespace vovida
