#include "shell/copy_dialog.h"

#include <algorithm>
#include <cmath>

#include "base/vb_math.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/view_redraw.h"
#include "editing/clipboard_copy.h"
#include "editing/line_tool.h"
#include "model/library_files.h"
#include "model/symbol_files.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/command_ui.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "drawing/drawing_window.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/machine_processing_list.h"
#include "state/main_window_state.h"

namespace vovida {
namespace copy_dialog {

using platform::QBColor;

struct Quadrant {
  float cx, cy, x0, y0, x1, y1;
};

Quadrant QuadrantOf(int16_t k) {
  const float x0 = (k == 1 || k == 3) ? 1300 : 0, y0 = (k >= 2) ? 1300 : 0;
  return {x0 + 650, y0 + 650, x0, y0, x0 + 1300, y0 + 1300};
}

bool ReadVariant(int16_t k) {
  int op = 2;
  ReadSymbolFile(op, k);
  if (op < 0) return false;
  op = 3;
  ReadSymbolFile(op, k);
  return op >= 0;
}

}  // namespace copy_dialog

using namespace copy_dialog;

int16_t CopyVariantAt(float x, float y) {
  if (x < 1300 && y < 1300) return 0;
  if (x >= 1300 && y < 1300) return 1;
  if (x < 1300) return 2;
  return 3;
}

namespace forms {

frmKopieren::frmKopieren() : Form("frmKopieren") {
  SetBorderStyle(4);
  SetCaption("Element kopieren");
  Move(0, 0, 3800, 5200);
  Picture1.Move(100, 100, 2600, 2600);
  Picture1.SetBorderStyle(0);
  Picture1.SetBackColor(QBColor(15));
  cmdM1.Move(2800, 100, 800, 300);
  cmdM2.Move(2800, 500, 800, 300);
  cmdM3.Move(2800, 900, 800, 300);
  for (platform::CommandButton* b : {&cmdM1, &cmdM2, &cmdM3}) b->SetCaption("-->");
  for (int16_t i = 0; i <= 2; ++i) Check1.Add(i).Move(100, 2800 + 250.0f * i, 1800, 225);
  Check1[0].SetCaption("Original löschen");
  Check1[1].SetCaption("Drehen");
  Check1[2].SetCaption("spiegeln");
  Label1.Move(2000, 2800, 700, 225);
  Label1.SetCaption("h=h*");
  Text1.Move(2700, 2780, 800, 285);
  Text1.SetText("1");
  Label2.Move(2000, 3100, 700, 225);
  Label2.SetCaption("w=w*");
  Text2.Move(2700, 3080, 800, 285);
  Text2.SetText("1");
  Frame1.Move(100, 3600, 3500, 1100);
  Frame1.SetCaption("Zeichnen");
  chkVerschieben.Move(200, 3850, 1800, 225);
  chkVerschieben.SetCaption("Verschieben ( v )");
  chkFrei.Move(200, 4100, 1800, 225);
  chkFrei.SetCaption("Frei anklicken ( f )");
  Label8.Move(2100, 3850, 600, 225);
  Label8.SetCaption("Länge");
  txtZeichnen.Move(2700, 3830, 800, 285);
  cmdZeichnen.Move(2100, 4100, 1400, 330);
  cmdZeichnen.SetCaption("Zeichnen");
  cmdAbsetz.Move(100, 4750, 2000, 330);
  cmdAbsetz.SetCaption("Ablegepunkt neu");
  lblAbsetz.Move(100, 1200, 2600, 500);
  lblAbsetz.SetVisible(false);
  Picture1.OnMouseUp = [this](int16_t b, int16_t s, float x, float y) { Picture1_MouseUp(b, s, x, y); };
  Check1.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check1_Click(i); }; });
  chkVerschieben.OnClick = [this] { chkVerschieben_Click(); };
  chkFrei.OnClick = [this] { chkFrei_Click(); };
  cmdZeichnen.OnClick = [this] { cmdZeichnen_Click(); };
  cmdAbsetz.OnClick = [this] { cmdAbsetz_Click(); };
  cmdM1.OnClick = [this] { CopyVariantButton(1); };
  cmdM2.OnClick = [this] { CopyVariantButton(2); };
  cmdM3.OnClick = [this] { CopyVariantButton(3); };
  txtZeichnen.OnKeyPress = [this](int16_t& k) { txtZeichnen_KeyPress(k); };
  Text1.OnChange = [] { RedrawView(1); };
  Text2.OnChange = [] { RedrawView(1); };
}

void frmKopieren::Form_Load() {
  if (DialogOpenFlag != 0) return;
  ApplyColourScheme(*this);
  Picture1.SetBackColor(QBColor(15));
  const struct {
    platform::Control* c;
    int n;
  } texts[] = {{&cmdZeichnen, 1539}, {&cmdAbsetz, 1540}, {&Label2, 1541}, {&Label1, 1542}, {&Frame1, 5141},
               {&chkVerschieben, 5057}, {&chkFrei, 5058}, {&Label8, 5056}, {&Check1[0], 5291}, {&Check1[1], 1972},
               {&Check1[2], 4439}};
  for (const auto& t : texts) {
    if (UiText[t.n].empty()) continue;
    switch (t.c->Kind()) {
      case platform::ControlKind::Label: static_cast<platform::Label*>(t.c)->SetCaption(UiText[t.n]); break;
      case platform::ControlKind::CommandButton: static_cast<platform::CommandButton*>(t.c)->SetCaption(UiText[t.n]); break;
      case platform::ControlKind::CheckBox: static_cast<platform::CheckBox*>(t.c)->SetCaption(UiText[t.n]); break;
      case platform::ControlKind::Frame: static_cast<platform::Frame*>(t.c)->SetCaption(UiText[t.n]); break;
      default: break;
    }
  }
  if (!UiText[1538].empty()) SetCaption(UiText[1538]);
  SettingBoxes = true;
  Check1[1].SetValue(CopyRotate != 0 ? 1 : 0);
  Check1[2].SetVisible(CopyRotate != 0);
  Check1[2].SetValue(CopyMirror != 0 ? 1 : 0);
  Check1[0].SetValue(CopyDeleteOriginal != 0 ? 1 : 0);
  SetZeichen();
  SettingBoxes = false;
}

void frmKopieren::Form_Activate() { bib2_bilds(); }

void frmKopieren::Form_KeyDown(int16_t& KeyCode, int16_t Shift) { GlKeyDown(KeyCode); }

void frmKopieren::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  GlKeyUp(KeyCode);
  k_pre(KeyCode, Shift);
}

void frmKopieren::SetZeichen() {
  const bool was = SettingBoxes;
  SettingBoxes = true;
  chkVerschieben.SetValue(DimensionValueSlot == 0 ? 1 : 0);
  SettingBoxes = was;
  txtZeichnen.SetVisible(DimensionValueSlot == 0);
  Label8.SetVisible(DimensionValueSlot == 0);
  cmdZeichnen.SetVisible(DimensionValueSlot == 1);
}

void frmKopieren::SetZeichenFocus() {
  if (!Visible()) return;
  if (DimensionValueSlot == 1) {
    if (cmdZeichnen.Visible()) cmdZeichnen.SetFocus();
  } else if (txtZeichnen.Visible()) {
    txtZeichnen.SetFocus();
  }
}

void frmKopieren::kop_bild(int16_t k) {
  const Quadrant q = QuadrantOf(k);
  const auto& e = LegendExtents;
  const double minX = e.MinX[k], maxX = e.MaxX[k], minY = e.MinY[k], maxY = e.MaxY[k];
  const double xm = (minX + maxX) / 2, ym = (minY + maxY) / 2;
  const double s = std::min((1300 - 200) / std::max(std::fabs(maxX - minX), 0.01), (1300 - 200) / std::max(std::fabs(maxY - minY), 0.01));
  auto px = [&](double x) { return static_cast<float>(q.cx + s * (x - xm)); };
  auto py = [&](double y) { return static_cast<float>(q.cy + s * (y - ym)); };
  const auto& b = LibraryBuffer;
  const int32_t n = MachineProcessingCount;
  if (k == CopyVariant) {
    for (int32_t i = 1; i <= n && i < static_cast<int32_t>(b.Kind.size()); ++i) {
      const int32_t kind = b.Kind[i];
      if (kind == 0 || kind >= 200 || kind == 116) continue;
      const int32_t style = b.Ref[i];
      const int32_t dash = VbRoundInt32(style / 10.0);
      int32_t width = style - 10 * dash;
      if (width == 0) width = 1;
      const int32_t colour = b.SubCode[i];
      Picture1.SetDrawWidth(static_cast<int16_t>(std::max(1, width)));
      Picture1.SetDrawStyle(static_cast<int16_t>(std::clamp(dash, 0, 4)));
      const platform::Color c = (kind == 121 || kind == 122) ? QBColor(3) : QBColor(colour >= 0 && colour <= 15 ? colour : 0);
      Picture1.Line(px(b.X1[i]), py(b.Y1[i]), px(b.X2[i]), py(b.Y2[i]), c);
    }
    Picture1.SetDrawWidth(1);
    Picture1.SetDrawStyle(platform::DashStyle::Solid);
    if (n > 0) Picture1.Circle(px(0), py(0), 30, QBColor(12));
  } else {
    for (int32_t i = 1; i <= std::min(n, 1000) && i < static_cast<int32_t>(b.Kind.size()); ++i) {
      const int32_t kind = b.Kind[i];
      if (b.Ref[i] <= 0 || kind == 0 || kind == 116 || kind >= 200) continue;
      Picture1.Line(px(b.X1[i]), py(b.Y1[i]), px(b.X2[i]), py(b.Y2[i]), platform::Rgb(160, 160, 160));
    }
  }
}

void frmKopieren::bib2_bilds() {
  Picture1.Cls();
  for (int16_t k = 0; k <= 3; ++k)
    if (ReadVariant(k)) kop_bild(k);
  ReadVariant(CopyVariant);
  const Quadrant q = QuadrantOf(CopyVariant);
  const float x0 = q.x0, y0 = q.y0, x1 = q.x1, y1 = q.y1;
  Picture1.Line(x0 + 1, y0 + 1, x1 - 1, y0 + 1, QBColor(8));
  Picture1.Line(x0 + 1, y0 + 1, x0 + 1, y1 - 1, QBColor(8));
  Picture1.Line(x0 + 15, y0 + 15, x1 - 15, y0 + 15, QBColor(0));
  Picture1.Line(x0 + 15, y0 + 15, x0 + 15, y1 - 15, QBColor(0));
  Picture1.Line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, QBColor(15));
  Picture1.Line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, QBColor(15));
  Picture1.Line(x0 + 15, y1 - 30, x1 - 30, y1 - 30, platform::Rgb(220, 220, 220));
  Picture1.Line(x1 - 30, y0 + 15, x1 - 30, y1 - 30, platform::Rgb(220, 220, 220));
}

void frmKopieren::Picture1_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  CopyVariant = CopyVariantAt(X, Y);
  bib2_bilds();
  RedrawView(1);
  RecordHandOver("CopyMarkedElements", WindowMode, 17);
  CopyMarkedElementsEvent(17);
  SetZeichenFocus();
}

void frmKopieren::CopyVariantButton(int16_t target) {
  if (!ReadVariant(0)) return;
  WriteSymbolFile(2, target);
  WriteSymbolFile(3, target);
  bib2_bilds();
}

void frmKopieren::Check1_Click(int16_t index) {
  if (SettingBoxes) return;
  const int16_t v = Check1[index].Value() == 1 ? -1 : 0;
  if (index == 1) {
    CopyRotate = v;
    Check1[2].SetVisible(v != 0);
  } else if (index == 2) {
    CopyMirror = v;
  } else {
    CopyDeleteOriginal = v;
  }
  SetZeichenFocus();
}

void frmKopieren::chkVerschieben_Click() {
  if (SettingBoxes) return;
  DimensionValueSlot = chkVerschieben.Value() == 1 ? 0 : 1;
  SetZeichen();
  SetZeichenFocus();
  RedrawView(1);
}

void frmKopieren::chkFrei_Click() {
  if (SettingBoxes) return;
  vovida::Form1->chkFrei.SetValue(chkFrei.Value());
  SetZeichenFocus();
}

void frmKopieren::cmdZeichnen_Click() {
  RecordHandOver("CopyMarkedElements", WindowMode, 70);
  CopyMarkedElementsEvent(70);
  DimensionValueSlot = 0;
  SetZeichen();
  SetZeichenFocus();
  RedrawView(1);
}

void frmKopieren::cmdAbsetz_Click() {
  Picture1.SetVisible(false);
  lblAbsetz.SetCaption("(" + UiText[3348] + ")");
  lblAbsetz.SetVisible(true);
  ShowHint("", UiText[3348], "", 0);
  WindowMode = 36;
  RecordHandOver("CopyMarkedElements", 36, 2);
  CopyMarkedElementsEvent(2);
}

void frmKopieren::txtZeichnen_KeyPress(int16_t& KeyAscii) {
  ActiveInputIndex = 0;
  vovida::Form1->Text1[0].SetText(txtZeichnen.Text());
  RecordHandOver("HandleLineTool", WindowMode, 4, KeyAscii);
  HandleLineTool(4, 0, 0, 0, KeyAscii, PickPriority, 0);
}

}  // namespace forms
}  // namespace vovida
