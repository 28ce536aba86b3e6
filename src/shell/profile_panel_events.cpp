#include "shell/profile_panel_events.h"

#include <cmath>
#include <optional>

#include "base/number_text.h"
#include "base/param_block.h"
#include "drawing/redraw.h"
#include "editing/current_wall_record.h"
#include "model/edit_steps.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "print/layer_stack_dialog.h"
#include "roof/profile_tools/profile_layer_sets.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/profile_menu_picks.h"
#include "roof/profile_tools/profile_mirror.h"
#include "roof/profile_tools/profile_panel_boxes.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/rafter_end_cut_form.h"
#include "roof/profile_tools/rafter_tool.h"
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

// The layer-set dialog's "Einlesen" builds the set of its grid on the profile; its "Speichern"
// writes the grid to the file named in its name box.
void LayerSetDialogCommand() {
  forms::frmSchichtsp& d = *frmSchichtsp;
  if (d.Command1.Caption() != UiText[3929]) {
    if (SaveLayerStackFile()) d.Hide();
    return;
  }
  forms::Form1& f = *Form1;
  if (ProfileTool != 25 || !f.Bild8.Visible()) return;
  ProfileLayerSet set;
  const platform::Grid& g = d.fpSpread1;
  for (int32_t n = 1; n <= LayerSetRows; ++n) {
    ProfileLayerSetRow& row = set[static_cast<std::size_t>(n)];
    row.Used = g.Value(24, n).has_value();
    for (int32_t c = 1; c <= LayerSetColumns; ++c) {
      const std::optional<double> v = g.Value(c, n);
      // An empty parameter is one not given; an empty option is the first choice.
      row.Col[static_cast<std::size_t>(c)] = v ? static_cast<float>(*v) : (c >= 21 && c <= 23 ? 0.0f : 1000.0f);
    }
  }
  d.Hide();
  BuildProfileLayerSet(set, d.Option1.Value());
}

forms::frmSchichtsp& ShowLayerSetDialog() {
  forms::frmSchichtsp& d = *frmSchichtsp;
  d.SetLeft(2000);
  d.SetTop(2000);
  d.Command1.OnClick = [] { LayerSetDialogCommand(); };
  return d;
}

// "Alle Schichten einlesen": the stored sets offered, the one used last (or the first) read into
// the grid.
void ReadLayerSetCommand() {
  forms::frmSchichtsp& d = ShowLayerSetDialog();
  d.SetCaption(UiText[3925]);
  d.Command1.SetCaption(UiText[3929]);
  d.Option1.SetVisible(true);
  d.Option2.SetVisible(true);
  d.fpSpread1.ClearAll();
  FillLayerStackFileList();
  int32_t index = -1;
  for (int32_t i = 0; i < d.File1.ListCount() && index < 0; ++i)
    if (d.File1.List(i) == LayerStackNameUsed) index = i;
  if (index < 0 && d.File1.ListCount() > 0) index = 0;
  if (index >= 0) {
    // Choosing the entry puts its name into the name box and reads the file into the grid.
    d.File1.SetListIndex(index);
    LayerStackNameUsed = d.File1.List(index);
  }
  d.Label1.SetCaption(UiText[3930]);
  d.Show();
}

// "Alle Schichten speichern": the layers of the active rafter into the grid; the dialog's own
// "Speichern" writes them.
void SaveLayerSetCommand() {
  ProfileLayerSet set;
  if (!GatherActiveRafterLayers(set)) return;
  forms::frmSchichtsp& d = ShowLayerSetDialog();
  d.Command1.SetCaption("Speichern");
  d.Option1.SetVisible(false);
  d.Option2.SetVisible(false);
  platform::Grid& g = d.fpSpread1;
  g.ClearAll();
  for (int32_t n = 1; n <= LayerSetRows; ++n) {
    const ProfileLayerSetRow& row = set[static_cast<std::size_t>(n)];
    if (!row.Used) continue;
    for (int32_t c = 1; c <= LayerSetColumns; ++c) g.SetText(c, n, SingleText(row.Col[static_cast<std::size_t>(c)]));
  }
  FillLayerStackFileList();
  d.Show();
  d.Text1.SetFocus();
}

// The 14 layer labels: light grey with black text, the layers that exist grey (150, 150, 150), the
// current layer cyan with white text.
void ColourLayerLabels(forms::Form1& f) {
  OpCode = 1;
  ProfileLayerOccupied.fill(false);
  CurrentWallRecordOps();
  for (int16_t k = 0; k < 14; ++k) {
    if (!f.schichmem.Exists(k)) continue;
    platform::Label& l = f.schichmem[k];
    l.SetVisible(true);
    l.SetBackColor(ProfileLayerOccupied[static_cast<std::size_t>(k)] ? platform::Rgb(150, 150, 150)
                                                                     : platform::QBColor(7));
    l.SetForeColor(platform::QBColor(0));
    if (k + 1 == CurrentProfileLayer) {
      l.SetBackColor(platform::QBColor(3));
      l.SetForeColor(platform::QBColor(15));
    }
  }
}

void MarkRafterLabel(forms::Form1& f) {
  if (f.schichmem.Exists(8)) f.schichmem[8].SetBackColor(platform::QBColor(13));
}

// A layer label clicked (index i, layer i + 1): the tile layers 1 to 3 belong to the tile tool; a
// further layer row starts the layer stack tool on that row.
void LayerLabelClick(forms::Form1& f, int16_t i) {
  const int32_t layer = i + 1;
  if (layer == CurrentProfileLayer || !f.schichmem.Exists(i)) return;
  ColourLayerLabels(f);
  const bool exists = ProfileLayerOccupied[static_cast<std::size_t>(i)];
  if (i <= 2) {
    if (!exists) {
      platform::MsgBox(UiText[3958], platform::MbOk, UiText[3691]);
      CurrentProfileLayer = 8;
      ProfileTool = 14;
      Send(15);
    } else {
      platform::MsgBox(UiText[3959], platform::MbOk, UiText[3691]);
    }
    MarkRafterLabel(f);
    return;
  }
  if (exists && platform::MsgBox(UiText[3960], platform::MbOkCancel, UiText[3691]) != platform::MbResultOk) {
    MarkRafterLabel(f);
    return;
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  xtoolnr0(1);
  CurrentProfileLayer = layer;
  ColourLayerLabels(f);
  MarkRafterLabel(f);
  FillProfileLayerKinds();
  for (int16_t k = 0; k <= 20; ++k)
    if (f.toolb1.Exists(k)) f.toolb1[k].SetVisible(false);
  SelectedIndex = -1;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  EditRoofProfileLayers(ev, inp, a, b);
  ClearProfileSketch();
  DrawProfileToolSketch(0);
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
  f.schichmem.Bind([&f](platform::Label& l, int16_t i) { l.OnClick = [&f, i] { profile_panel_events::LayerLabelClick(f, i); }; });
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
    if (c == UiText[3926]) {
      profile_panel_events::SaveLayerSetCommand();
      return;
    }
    const bool half = c == UiText[4182];
    WidthPickFactor = half ? 0.5f : 1.0f;
    if (WindowMode == 5) Send(half ? 30 : 29);
  };
  f.Befehl30.OnClick = [&f] {
    if (f.Befehl30.Caption() == UiText[3925]) {
      profile_panel_events::ReadLayerSetCommand();
      return;
    }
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
  // The combo chooses the rafter tool's shape.
  f.cmbWechsel.OnClick = [] {
    if (ProfileTool == 1) RafterShapeChosen();
  };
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
    ProfileSketchEndCutClick(x, y);
  };
}

}  // namespace vovida
