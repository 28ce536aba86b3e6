#include "shell/free_drawing_panel_view.h"

#include "editing/free_drawing_panel.h"
#include "editing/sloped_rafter.h"
#include "shell/tool_panel.h"
#include "state/line_input_state.h"

namespace vovida {

namespace free_drawing_panel_view {

void ShowMenu(forms::Form1& p, const FreeDrawingPanelState& v) {
  platform::Label* labels[] = {&p.lblMenu2, &p.lblMenu3, &p.lblMenu4, &p.lblMenu5, &p.lblMenu6};
  for (size_t k = 0; k < 5; ++k) {
    auto& l = *labels[k];
    if (k >= v.MenuLabels.size()) {
      if (!v.MenuLabels.empty()) l.SetVisible(false);
      continue;
    }
    const bool chosen = static_cast<int32_t>(k) + 1 == v.MenuSelected;
    l.SetCaption(v.MenuLabels[k]);
    l.SetForeColor(platform::QBColor(chosen ? 15 : 0));
    l.SetBackColor(platform::QBColor(chosen ? 3 : 7));
    l.SetVisible(true);
  }
}

void ShowSamples(forms::Form1& p, const FreeDrawingPanelState& v) {
  if (v.SamplePanel == 0) return;
  p.lblFarbe.SetVisible(true);
  p.lblStrichst.SetVisible(true);
  p.Picture3.SetVisible(true);
  for (int16_t k = 0; k <= 3; ++k) {
    p.lblKreis[k].SetCaption(v.ValueLabels[static_cast<size_t>(k)]);
    p.lblKreis[k].SetVisible(v.ValueLabelShown[static_cast<size_t>(k)]);
  }
  p.chkFortmass.SetVisible(v.PolylineBoxShown);
  if (v.PolylineBoxShown) {
    p.chkFortmass.Move(2200, 1700, p.chkFortmass.Width(), p.chkFortmass.Height());
    p.chkFortmass.SetValue(v.PolylineBoxValue ? 1 : 0);
  }
}

}  // namespace free_drawing_panel_view

void RefreshFreeDrawingPanel() {
  using namespace free_drawing_panel_view;
  forms::Form1* p = Form1.IfLoaded();
  auto& v = FreeDrawingPanelView;
  if (p == nullptr) return;
  if (SlopedRafterSampleHidden) {
    // The sloped rafter's start point is taken: only its picture goes.
    p->Bild5.SetVisible(false);
    SlopedRafterSampleHidden = false;
    return;
  }
  if (!v.Caption.empty()) p->SetCaption(v.Caption);
  if (!v.CaptionLabel.empty()) p->Bezeichnung29.SetCaption(v.CaptionLabel);
  p->Bezeichnung29.SetVisible(v.CaptionLabelShown);
  if (!v.LengthInputShown) {
    p->Bezeichnung25.SetVisible(false);
    p->Text1[0].SetVisible(false);
    p->cmdMess.SetVisible(false);
  }
  p->Befehl18.SetVisible(v.TurnButtonShown && p->Befehl18.Visible());
  p->stab_bild.SetVisible(v.ElementPictureShown);
  p->Bz4[0].SetCaption(LineValueLabelA);
  p->Bz4[0].SetBorderStyle(1);
  p->Bz4[0].SetVisible(v.LongLabelShown);
  p->Bz3[0].SetCaption(LineValueLabelB);
  p->Bz3[0].SetBorderStyle(1);
  p->Bz3[0].SetVisible(v.ShortLabelShown);
  if (v.LengthOptionsHidden) {
    p->Option1.SetVisible(false);
    p->Option2.SetVisible(false);
    p->Option3.SetVisible(false);
  }
  ShowMenu(*p, v);
  ShowSamples(*p, v);
  if (v.Picture1Top > 0) p->Picture1.SetTop(static_cast<float>(v.Picture1Top));
  if (v.PanelHeight > 0) p->SetHeight(static_cast<float>(v.PanelHeight));
  if (v.HideChimneyPanel) p->Picture2.SetVisible(false);
  v.HideChimneyPanel = false;
  if (v.DrawButtonShown) {
    if (v.DrawButtonLeft > 0) p->befehl2.SetLeft(static_cast<float>(v.DrawButtonLeft));
    p->befehl2.SetVisible(true);
    p->befehl2.SetFocus();
  }
}

}  // namespace vovida
