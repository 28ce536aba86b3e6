// The events of the tool panel's roof-plan pages Bild6 and Bild10, handed to the roof-plan menu.
#include "roof/end_cut_dialog.h"
#include "roof/roof_plan_options.h"
#include "roof/roof_plan_panel.h"
#include "roof/purlin_read_in.h"
#include "roof/roof_tools.h"
#include "roof/run_roof_layout.h"
#include "model/ui_text.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"

namespace vovida {

namespace roof_plan_panel_events {

void Dispatch(int32_t event, int32_t a = 0) {
  int32_t priority = 0;
  agrtools1(event, a, priority, 0, 0);
}

}  // namespace roof_plan_panel_events

void BindRoofPlanPanel(forms::Form1& f) {
  using roof_plan_panel_events::Dispatch;
  platform::Label* options[] = {&f.lblGrmenü1, &f.lblGrMenü2, &f.lblGrMenü3, &f.lblGrMeü4,
                                &f.lblGrMenü5, &f.lblGrMenü6, &f.lblGrMenü7};
  for (int i = 0; i < 7; ++i) options[i]->OnClick = [i] { RoofPlanOptionClick(i + 1); };
  f.Bezeichnung27.OnClick = [] { RoofPlanWidthClick(); };
  f.Befehl44.OnClick = [] { RoofPlanBefehl44Click(); };
  f.cmdDoppelSparren.OnClick = [] { RoofPlanDoubleRafterClick(); };
  f.Befehl20.OnClick = [] { Dispatch(2); };
  f.Befehl38.OnClick = [] { Dispatch(8); };
  f.Befehl25.OnClick = [&f] {
    if (f.Befehl25.Caption() != "Manuell.Umriss") Dispatch(12);
  };
  f.Befehl33.OnClick = [] {
    if (RoofPlanTool != 11) return;
    int32_t event = 2, input = 0;
    float a = 0, b = 0;
    xtoolgrnr11(event, input, a, b);
  };
  f.Befehl43.OnClick = [] {
    if (RoofPlanTool == 19) {
      Dispatch(121);
    } else if (RoofPlanTool == 11) {
      int32_t event = 3, input = 0;
      float a = 0, b = 0;
      xtoolgrnr11(event, input, a, b);
    } else {
      int32_t event = 17, result = 0, a = 0, b = 0;
      RunRoofLayout(event, result, a, b);
    }
  };
  f.Befehl45.OnClick = [&f] {
    const std::string& c = f.Befehl45.Caption();
    if (RoofPlanTool != 19 && c != UiText[3428] && c != "Hausansichten") Dispatch(18);
  };
  f.Bild10.OnClick = [&f] { f.Bild10.SetWidth(3810); };
  f.Check8.Bind([](platform::CheckBox& c, int16_t i) { c.OnClick = [i] { RoofPlanLayerOptionBits(i); }; });
  f.grtoolb1.Bind([](platform::Label& l, int16_t i) { l.OnClick = [i] { Dispatch(3, i); }; });
  // The trim target box shows only while the trim tool asks for it (its panel set-up).
  f.txtCombo.SetVisible(false);
  f.Combo2.OnClick = [] { TrimTargetChosen(); };
}

}  // namespace vovida
