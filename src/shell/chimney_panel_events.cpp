#include "shell/chimney_panel_events.h"

#include "drawing/view_redraw.h"
#include "editing/line_tool.h"
#include "model/ui_text.h"
#include "roof/chimney/chimney_input.h"
#include "roof/chimney/chimney_panel.h"
#include "shell/tool_panel.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/work_registers.h"

namespace vovida {

namespace chimney_panel_events {

// The combo chooses the chimney or one of the trimmers; the panel opens on its first field.
void ItemChosen(forms::Form1& f) {
  PostChimneyPanelStep = -1;
  PostChimneyInputActive = 1;
  const std::string& text = f.cmbPic2.Text();
  const bool trimmer = text != UiText[26];
  if (text == UiText[26]) {
    WindowMode = 2, ChimneyType = 0, ChimneyPanelItem = 1;
  } else if (text == UiText[124]) {
    WindowMode = 202, ChimneyType = 23, ChimneyPanelItem = 2;
    RedrawView(1);
  } else if (text == UiText[125] || text == UiText[126]) {
    WindowMode = 202, ChimneyType = 0, ChimneyPanelItem = text == UiText[125] ? 3 : 4;
  } else {
    return;
  }
  f.Picture2.SetHeight(2775);
  DrawPostPanelSketch();
  ChimneyPostPanelEvent(0, 0);
  f.chkLb.SetVisible(trimmer);
  f.chkRb.SetVisible(trimmer);
  const bool tieOrBeam = ChimneyPanelItem == 3 || ChimneyPanelItem == 4;
  f.chkS.SetVisible(tieOrBeam);
  f.chkSt.SetVisible(tieOrBeam);
}

// "Mit Zapfen" and "mit Schwalb." exclude each other.
void TrimmerOption(forms::Form1& f, int16_t i) {
  if (!f.Check6.Exists(i)) return;
  const bool on = f.Check6[i].Value() == 1;
  int16_t& own = i == 0 ? TrimmerTenon : TrimmerDovetail;
  int16_t& other = i == 0 ? TrimmerDovetail : TrimmerTenon;
  own = on ? 1 : 0;
  if (on) {
    other = 0;
    const int16_t o = i == 0 ? 1 : 0;
    if (f.Check6.Exists(o) && f.Check6[o].Value() != 0) f.Check6[o].SetValue(0);
  }
}

void Draw() {
  if (WindowMode == 202) {
    float a = 0, b = 0, c = 0, d = 0;
    int32_t op = 4;
    ChimneyInput(a, b, c, d, op);
  } else if (WindowMode == 2) {
    HandleLineTool(13, 0, 0);
  }
}

}  // namespace chimney_panel_events

void BindChimneyPanel(forms::Form1& f) {
  using namespace chimney_panel_events;
  f.cmbPic2.OnClick = [&f] { ItemChosen(f); };
  f.lblG_ein.Bind([&f](platform::Label& l, int16_t i) {
    l.OnClick = [&f, i] {
      f.Picture2.SetWidth(3800);
      ChimneyPostPanelEvent(5, i);
      if (f.Text1.Exists(5) && f.Text1[5].Visible()) f.Text1[5].SetFocus();
    };
  });
  for (platform::CheckBox* box : {&f.chkS, &f.chkLb, &f.chkRb, &f.chkSt})
    box->OnClick = [] {
      if (WorkLong11 != 4711) ChimneyPostPanelEvent(6, 0);
    };
  f.Check6.Bind([&f](platform::CheckBox& c, int16_t i) { c.OnClick = [&f, i] { TrimmerOption(f, i); }; });
  f.cmdGZeichnen.OnClick = [] { Draw(); };
}

}  // namespace vovida
