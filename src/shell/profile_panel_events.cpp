#include "shell/profile_panel_events.h"

#include <cmath>

#include "drawing/redraw.h"
#include "model/ui_text.h"
#include "model/edit_steps.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/profile_menu_picks.h"
#include "roof/profile_tools/profile_mirror.h"
#include "roof/profile_tools/profile_panel_boxes.h"
#include "roof/roof_tools.h"
#include "shell/command_ui.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace profile_panel_events {

void Send(int32_t event, int32_t a = 0, float x = 0, float y = 0) {
  int32_t none = 0;
  atools1(event, a, none, x, y, 0);
}

// The tile division tool's own events (141 ridge over two sides, 142 adapt).
void TileEvent(int32_t event) {
  if (ProfileToolProc tile = ProfileToolProcedure(14)) {
    int32_t inp = 0;
    float a = 0, b = 0;
    tile(event, inp, a, b);
  }
}

void FocusEntry(forms::Form1& f) {
  if (f.Text1.Exists(static_cast<int16_t>(ActiveInputIndex)) && f.Text1[static_cast<int16_t>(ActiveInputIndex)].Visible())
    f.Text1[static_cast<int16_t>(ActiveInputIndex)].SetFocus();
}

}  // namespace profile_panel_events

void BindProfilePanel(forms::Form1& f) {
  using profile_panel_events::Send;
  f.beftool.Bind([&f](platform::CommandButton& b, int16_t i) {
    b.OnClick = [&f, i] {
      switch (i) {
        case 0: Send(2, 0, f.beftool[0].Top(), f.beftool[0].Left()); break;
        case 2: Send(5); break;
        case 3: Send(8); break;
        case 4: Send(19); break;
        case 5: Send(18); break;
        default: break;
      }
    };
  });
  f.beftool9.OnClick = [] { Send(20); };
  f.beftool9.OnKeyDown = [](int16_t& key, int16_t) {
    if (key == 13) Send(20);
  };
  f.toolb1.Bind([](platform::Label& l, int16_t i) { l.OnClick = [i] { Send(3, i); }; });
  f.Smlöschen.OnClick = [] { Send(70); };
  f.Bezeichnung10.OnClick = [] {
    if (WindowMode == 5) Send(10);
  };
  f.Bezeichnung35.OnClick = [] {
    if (WindowMode == 5) Send(11);
  };
  f.Bezeichnung11.OnClick = [] { Send(11); };
  f.Bezeichnung12.OnClick = [] { Send(12); };
  f.Bezeichnung14.OnClick = [] {
    if (ProfileTool == 14) profile_panel_events::TileEvent(141);
    else if (WindowMode == 5) Send(12);
  };
  f.Bezeichnung13.OnClick = [] { Send(14); };
  f.Bezeichnung34.OnClick = [] { profile_panel_events::TileEvent(142); };
  f.Bezeichnung38.OnClick = [] {
    if (WindowMode != 5) return;
    ProfileTool = 21;
    std::swap(CurrentOwnerRecord, SecondRafterRecord);
    HighlightCurrentElement();
    Send(15);
  };
  f.cmdGrundriss.OnClick = [] {
    ShowFloorPlan(0);
    RoofPlanTool = 4;
    int32_t none = 0;
    agrtools1(15, 0, none, 0, 0);
  };
  f.Befehl29.OnClick = [&f] {
    const std::string& c = f.Befehl29.Caption();
    if (c == UiText[3926]) return;
    const bool half = c == UiText[4182];
    WidthPickFactor = half ? 0.5f : 1.0f;
    if (WindowMode == 5) Send(half ? 30 : 29);
  };
  f.Befehl30.OnClick = [&f] {
    if (f.Befehl30.Caption() == UiText[3925]) return;
    WidthPickFactor = 1;
    if (WindowMode == 5) Send(30);
  };
  // The check boxes of the page: first box and the two change boxes.
  f.chkBlatt.OnClick = [] { ProfileHalfLapBoxClick(); };
  f.chkWechsel_l.OnClick = [] { ProfileChangeBoxClick(true); };
  f.chkWechsel_r.OnClick = [] { ProfileChangeBoxClick(false); };
  f.Befehl3.OnClick = [&f] {
    const std::string& c = f.Befehl3.Caption();
    if (c == UiText[4190]) {
      RafterUndersideToWallEdge();
    } else if (c == UiText[3437]) {
      SelectedIndex = 0;
      EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
      profile_panel_events::TileEvent(0);
    } else {
      profile_panel_events::TileEvent(143);
    }
  };
  f.chkWaag.OnClick = [] { LayerCutBoxClicked(true); };
  f.chkSenk.OnClick = [] { LayerCutBoxClicked(false); };
  f.Command10.OnClick = [] { AdaptProfileMember(true); };
  f.Bezeichnung33.OnClick = [] { AdaptProfileMember(false); };
  f.Bild8.OnMouseUp = [&f](int16_t, int16_t, float x, float y) {
    f.Bild8.SetWidth(ProfileTool == 25 ? 4595 : 3795);
    profile_panel_events::FocusEntry(f);
    if (SketchClickToTool == 1) {
      SketchClickX = static_cast<int32_t>(std::lround(x));
      SketchClickY = static_cast<int32_t>(std::lround(y));
      Send(6);
    }
  };
}

}  // namespace vovida
