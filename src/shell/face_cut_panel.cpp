#include "shell/face_cut_panel.h"

#include "editing/face_ops.h"
#include "model/ui_text.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"

namespace vovida {

namespace face_cut_panel {

// The labels count only while the face-cut tool runs.
bool ToolRuns() { return WindowMode == 47 || CurrentTool == 716; }

void ShowMode(forms::Form1& p) {
  const bool outline = FaceCutPanel.OutlineMode;
  p.lblMenu1.SetForeColor(platform::QBColor(outline ? 15 : 0));
  p.lblMenu1.SetBackColor(platform::QBColor(outline ? 3 : 7));
  p.lblMenu2.SetForeColor(platform::QBColor(outline ? 0 : 15));
  p.lblMenu2.SetBackColor(platform::QBColor(outline ? 7 : 3));
}

}  // namespace face_cut_panel

void RefreshFaceCutPanel() {
  using namespace face_cut_panel;
  forms::Form1* p = Form1.IfLoaded();
  if (p == nullptr) return;
  const auto& s = FaceCutPanel;
  p->SetCaption(UiText[1792]);
  p->lblMenu1.SetCaption(UiText[4196]);
  p->lblMenu2.SetCaption(UiText[43]);
  ShowMode(*p);
  p->lblMenu1.SetVisible(s.ModeLabelsShown);
  p->lblMenu2.SetVisible(s.ModeLabelsShown);
  p->Bezeichnung29.SetCaption(UiText[1792]);
  p->Bezeichnung29.SetVisible(s.CaptionShown);
  p->Befehl37.SetCaption(UiText[2301]);
  p->Befehl37.SetVisible(s.OtherPartShown);
  if (s.PanelShown) {
    p->SetHeight(p->Picture1.Top() + p->Picture1.Height() + 420);
    p->Show();
  }
}

void BindFaceCutPanel(forms::Form1& panel) {
  using namespace face_cut_panel;
  panel.lblMenu1.OnClick = [] {
    if (ToolRuns() && FaceCutPanel.ModeLabelsShown) ChooseFaceCutMode(true);
  };
  panel.lblMenu2.OnClick = [] {
    if (ToolRuns() && FaceCutPanel.ModeLabelsShown) ChooseFaceCutMode(false);
  };
  panel.Befehl37.OnClick = [] {
    if (ToolRuns() && FaceCutPanel.OtherPartShown) SwapFaceCutSide();
  };
}

}  // namespace vovida
