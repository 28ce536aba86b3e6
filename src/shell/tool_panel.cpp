#include "shell/tool_panel.h"

#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/view_commands.h"
#include "drawing/view_redraw.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/command_ui.h"
#include "roof/roof_tools.h"
#include "shell/menu_window.h"
#include "shell/shortcuts.h"
#include "shell/window_mode_dispatch.h"
#include "shell/face_cut_panel.h"
#include "shell/chimney_panel_events.h"
#include "shell/profile_panel_events.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"
#include "geometry/point_buffer.h"
#include "component/work_view.h"

namespace vovida {
namespace tool_panel {

struct CaptionEntry {
  platform::Control* control;
  int number;
};

void SetCaptionOf(platform::Control& c, const std::string& text) {
  switch (c.Kind()) {
    case platform::ControlKind::Label: static_cast<platform::Label&>(c).SetCaption(text); break;
    case platform::ControlKind::CommandButton: static_cast<platform::CommandButton&>(c).SetCaption(text); break;
    case platform::ControlKind::CheckBox: static_cast<platform::CheckBox&>(c).SetCaption(text); break;
    case platform::ControlKind::OptionButton: static_cast<platform::OptionButton&>(c).SetCaption(text); break;
    case platform::ControlKind::Frame: static_cast<platform::Frame&>(c).SetCaption(text); break;
    case platform::ControlKind::ComboBox: static_cast<platform::ComboBox&>(c).SetText(text); break;
    default: break;
  }
}

struct ToolTip {
  int32_t code, text, left, top;
};

constexpr ToolTip ToolTips[] = {
    {21, 2327, 1500, 800}, {22, 2362, 1330, 700}, {23, 2363, 410, 1550},  {24, 2364, 1500, 970},
    {25, 2365, 1150, 1150}, {26, 2215, 1650, 1000}, {27, 2366, 1300, 1550}, {28, 2215, 1450, 1200},
    {29, 2367, 1500, 1350}, {30, 2238, 800, 1100},  {31, 2242, 200, 400},   {32, 2368, 1900, 700},
    {33, 2240, 1400, 800},  {34, 3691, 1050, 230},  {38, 2369, 600, 1300},  {39, 2370, 1300, 1400},
    {40, 2371, 500, 1350},  {41, 2371, 700, 1650},  {42, 395, 1780, 470},   {43, 2374, 1700, 1270},
    {44, 2375, 1000, 1240}, {45, 2376, 350, 1150},  {46, 2377, 950, 200},   {47, 2378, 1400, 650},
    {48, 2282, 350, 700},   {49, 2379, 1150, 1300}, {50, 2380, 450, 1680},  {51, 2284, 1100, 500},
    {52, 3741, 1200, 1550}, {53, 3742, 1200, 1550}, {54, 3743, 650, 1680},  {61, 2381, 500, 1500},
    {62, 2382, 1100, 1300}, {63, 2383, 1300, 1000}, {64, 2368, 1500, 900},  {65, 2384, 200, 600},
    {66, 2306, 1500, 550},  {67, 2385, 1100, 1500}, {68, 2240, 1700, 800},  {69, 2386, 900, 1300},
    {70, 2387, 1000, 1500}, {71, 2388, 1400, 1440}, {72, 657, 900, 2000},   {73, 2277, 600, 2000},
    {74, 2278, 950, 2000},  {75, 2247, 200, 1000},  {76, 2364, 1050, 1000}, {77, 2366, 1350, 1200},
    {78, 2240, 1350, 1100}, {82, 2238, 150, 1200},  {83, 2215, 1550, 800},  {84, 2242, 750, 1000},
    {85, 2390, 750, 2090},  {86, 3422, 1600, 2030}, {87, 3425, 1250, 1700}, {88, 3741, 250, 2130},
    {89, 3742, 250, 2130},
};

}  // namespace tool_panel

using namespace tool_panel;

void ApplyColourScheme(platform::Form& form) {
  const platform::Color c =
      ColourScheme == 0 ? platform::ColorButtonFace : platform::Rgb(SchemeRed, SchemeGreen, SchemeBlue);
  form.SetBackColor(c);
  for (platform::Control* control : form.Controls()) {
    switch (control->Kind()) {
      case platform::ControlKind::Label:
      case platform::ControlKind::CommandButton:
      case platform::ControlKind::CheckBox:
      case platform::ControlKind::OptionButton:
      case platform::ControlKind::Frame: control->SetBackColor(c); break;
      default: break;
    }
  }
}

bool ToolTipOf(int32_t code, int32_t& uiText, int32_t& left, int32_t& top) {
  for (const ToolTip& t : ToolTips) {
    if (t.code == code) {
      uiText = t.text;
      left = t.left;
      top = t.top;
      return true;
    }
  }
  return false;
}

namespace forms {

Form1::Form1() : Form("Form1", platform::FormKind::MdiChild) {
  SetBorderStyle(4);
  SetCaption("- Korvane -");
  Move(0, 3765, 3800, 4200);
  Bezeichnung29.Move(60, 30, 3600, 255);
  Bezeichnung29.SetFontBold(true);
  Bezeichnung29.SetVisible(false);
  cmdMess.Move(3300, 2430, 350, 300);
  cmdMess.SetVisible(false);
  for (platform::PictureBox* p : {&Bild5, &Bild6, &Bild8, &Bild10, &Bild12, &Picture1, &Picture2}) {
    p->Move(0, 300, 3800, 3500);
    p->SetBorderStyle(0);
    p->SetVisible(false);
  }
  Bild5.SetHeight(2895);
  Bild4.SetVisible(false);
  // The input boxes, one per page.
  platform::PictureBox* pages[] = {&Bild5, &Bild8, &Bild10, &Bild6, &Bild12, &Picture2};
  for (int16_t i = 0; i <= 5; ++i) {
    platform::TextBox& t = Text1.Add(i);
    t.SetContainer(pages[i]);
    t.Move(90, 2430, 1500, 300);
  }
  // Bild5: the measuring menu, the line style labels and the length kinds.
  platform::Label* menu[] = {&lblMenu1, &lblMenu2, &lblMenu3, &lblMenu4, &lblMenu5, &lblMenu6};
  for (int i = 0; i < 6; ++i) {
    menu[i]->Move(90, 630 + 225.0f * i, 1770, 225);
    menu[i]->SetVisible(false);
  }
  lblMenu2.SetTop(855);
  lblStrichart.Move(1950, 630, 1700, 225);
  lblStrichst.Move(1950, 855, 1700, 225);
  lblFarbe.Move(1950, 1080, 1700, 225);
  Option1.Move(90, 1710, 1800, 225);
  Option2.Move(90, 1935, 1800, 225);
  Option3.Move(1950, 1710, 1800, 225);
  Option4.Move(1950, 1935, 1800, 225);
  lblMw.Move(90, 1710, 1800, 225);
  lblMs.Move(90, 1935, 1800, 225);
  lblMl.Move(90, 2085, 1800, 225);
  Bezeichnung25.Move(90, 2160, 1800, 225);
  chkFortmass.Move(1950, 2160, 1800, 225);
  befehl2.Move(2610, 2250, 1000, 375);
  Command2.Move(2610, 1710, 1000, 375);
  Befehl18.Move(90, 630, 1800, 300);
  Befehl19.Move(1950, 630, 1700, 300);
  Befehl37.Move(90, 960, 2040, 300);
  cmdNeueGaube.Move(90, 1290, 1800, 300);
  cmdGaubeturbo.Move(2560, 1290, 915, 300);
  Label1.Move(90, 300, 3500, 255);
  Frame3.Move(90, 300, 3500, 900);
  picVers.Move(2610, 300, 1000, 375);
  Bz4.Add(0).Move(90, 990, 1700, 255);
  Bz3.Add(0).Move(90, 1260, 1700, 255);
  Bz3[0].SetVisible(false);
  picMemory.Move(1950, 300, 1700, 1300);
  for (int16_t i = 0; i <= 3; ++i) {
    lblMemory.Add(i).Move(60, 60 + 240.0f * i, 1100, 225);
    cmdMemorySp1.Add(i).Move(1200, 60 + 240.0f * i, 400, 225);
  }
  Combo5.Move(60, 1020, 1500, 300);
  Label6.Move(60, 1000, 1600, 255);
  Picture3.Move(90, 1290, 1800, 600);
  for (int16_t i = 0; i <= 3; ++i) lblKreis.Add(i).Move(60, 60 + 240.0f * i, 1600, 225);
  stab_bild.Move(0, 0, 3800, 2895);
  for (int16_t i = 0; i <= 10; ++i) txtStab.Add(i).Move(60, 60, 500, 285);
  cmbStab.Move(90, 30, 1995, 300);
  cmdStab_ok.Move(2150, 30, 800, 300);
  cmdStab_uk.Move(2950, 30, 800, 300);
  cmdStab_Alle.Move(2150, 360, 800, 300);
  Check3.Move(90, 2100, 1800, 225);
  Check9.Move(1950, 2100, 800, 225);
  Check10.Move(2750, 2100, 900, 225);
  Check11.Move(1950, 2325, 900, 225);
  chkLinienzug.Move(90, 2325, 1800, 225);
  Combo6.Move(2150, 690, 1500, 300);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Option1, &Option2, &Option3, &Option4, &lblMw, &lblMs, &lblMl, &lblStrichart, &lblStrichst, &lblFarbe,
           &chkFortmass, &befehl2, &Command2, &Befehl18, &Befehl19, &Befehl37, &cmdNeueGaube, &cmdGaubeturbo, &Label1,
           &Frame3, &picVers, &picMemory, &Picture3, &stab_bild, &Bezeichnung25})
    c->SetVisible(false);
  // Bild6.
  platform::Label* gr[] = {&lblGrmenü1, &lblGrMenü2, &lblGrMenü3, &lblGrMeü4, &lblGrMenü5, &lblGrMenü6, &lblGrMenü7};
  for (int i = 0; i < 7; ++i) gr[i]->Move(90, 300 + 225.0f * i, 2200, 225);
  Befehl25.Move(90, 1710, 2040, 300);
  Befehl33.Move(90, 2040, 1000, 300);
  Befehl43.Move(1100, 2040, 2040, 300);
  Befehl44.Move(90, 2370, 2040, 300);
  Befehl45.Move(90, 2700, 2040, 300);
  Command1.Move(2200, 1710, 1400, 300);
  Command8.Move(2200, 2040, 1400, 300);
  Command9.Move(2200, 2370, 1400, 300);
  cmdDoppelSparren.Move(2200, 2700, 1400, 300);
  Check5.Move(90, 3030, 2400, 225);
  Bezeichnung27.Move(2200, 300, 1400, 225);
  // Bild10.
  grtoolb1.Add(1).Move(90, 300, 2200, 225);
  Bezeichnung41.Move(2300, 300, 1400, 225);
  Frame1.Move(2300, 550, 1400, 1100);
  for (int16_t i = 0; i <= 3; ++i) Check4.Add(i).Move(60, 220 + 210.0f * i, 1250, 210);
  Frame2.Move(90, 1700, 1800, 800);
  for (int16_t i = 0; i <= 2; ++i) Check7.Add(i).Move(60, 220 + 190.0f * i, 1650, 190);
  Label5.Move(2000, 1700, 600, 225);
  Combo4.Move(2000, 1950, 1600, 300);
  cmdOrt.Move(90, 2550, 1800, 300);
  cmdOrt2.Move(1950, 2550, 1800, 300);
  cmdBrett.Move(90, 2880, 1800, 300);
  Befehl20.Move(1650, 2430, 800, 300);
  Befehl38.Move(2500, 2430, 800, 300);
  lblWeite.Move(2000, 2300, 800, 225);
  lblWeite2.Move(2800, 2300, 800, 225);
  lblZ_anz.Move(2000, 2880, 1600, 225);
  Bezeichnung45.Move(2000, 3150, 1600, 225);
  Bezeichnung3.Move(1650, 2750, 800, 225);
  grtoolb2.Move(90, 3370, 3600, 225);
  for (int16_t i = 0; i <= 10; ++i) {
    Check8.Add(i).Move(2000 + 0.0f * i, 300 + 225.0f * i, 1600, 225);
    Check8[i].SetVisible(false);
  }
  // Bild8.
  toolb1.Add(0).Move(90, 300, 2200, 225);
  for (int16_t i : {0, 2, 3, 4, 5}) beftool.Add(i).Move(1650 + (i == 0 ? 0 : 700.0f * (i % 3)), 2430, 700, 300);
  beftool9.Move(2610, 2250, 1000, 375);
  Befehl3.Move(90, 600, 1800, 300);
  Befehl26.Move(90, 930, 1800, 300);
  Befehl29.Move(90, 1260, 1800, 300);
  Befehl30.Move(90, 1590, 1920, 300);
  Smlöschen.Move(2100, 600, 1000, 300);
  cmdGrundriss.Move(2100, 930, 1500, 300);
  Command10.Move(1270, 555, 1100, 300);
  Command10.SetVisible(false);
  Bezeichnung11.SetVisible(false);
  Bezeichnung12.SetVisible(false);
  chkBlatt.Move(2100, 1260, 1600, 225);
  chkSenk.Move(2100, 1500, 800, 225);
  chkWaag.Move(2900, 1500, 800, 225);
  cmbWechsel.Move(500, 90, 1800, 315);
  Combo2.Move(90, 90, 2000, 315);
  Combo2.SetVisible(false);
  platform::Label* b8[] = {&Bezeichnung7,  &Bezeichnung10, &Bezeichnung13, &Bezeichnung14, &Bezeichnung15, &Bezeichnung16,
                           &Bezeichnung19, &Bezeichnung20, &Bezeichnung33, &Bezeichnung34, &Bezeichnung35, &Bezeichnung38};
  for (int i = 0; i < 12; ++i) {
    b8[i]->Move(2100, 1800 + 0.0f * i, 1500, 225);
    b8[i]->SetVisible(false);
  }
  toolb2.Move(90, 2975, 3600, 225);
  toolb2.SetVisible(false);
  // Bild12.
  rwtoolb1.Add(1).Move(90, 300, 2200, 225);
  belmen.Add(0);
  schichmem.Add(0);
  Kontroll1.Move(2300, 300, 1400, 225);
  Check12.Move(2300, 550, 700, 225);
  Check13.Move(3000, 550, 700, 225);
  Check14.Move(2300, 800, 700, 225);
  Check15.Move(3000, 800, 700, 225);
  Befehl47.Move(1650, 2430, 800, 300);
  Befehl48.Move(2500, 2430, 1100, 300);
  Command5.Move(2300, 1100, 1400, 300);
  Command6.Move(2300, 1430, 1400, 300);
  Command7.Move(2300, 1760, 1400, 300);
  Label2.Move(2300, 2090, 1400, 225);
  Bezeichnung48.Move(1650, 2750, 800, 225);
  Bezeichnung51.Move(2300, 2090, 1400, 225);
  Bezeichnung54.Move(90, 30, 600, 235);
  Bezeichnung55.Move(700, 30, 1400, 235);
  lblV_Riegel.Move(2300, 2340, 1400, 225);
  fraFenster.Move(2300, 2700, 1400, 700);
  fraFenster.SetVisible(false);
  Combo1.Move(90, 30, 1400, 300);
  Combo1.SetVisible(false);
  // Picture1.
  for (int16_t i = 0; i <= 2; ++i) lblMenü_zeich.Add(i).Move(90, 60 + 225.0f * i, 2200, 225);
  chkFrei.Move(2400, 60, 1300, 225);
  chkSpar.Move(2400, 285, 1300, 225);
  cmbSpar.Move(2400, 510, 1300, 300);
  Option5.Add(0).Move(2400, 840, 600, 225);
  Option5.Add(1).Move(3000, 840, 600, 225);
  lblVers.Move(90, 900, 2200, 225);
  // Picture2.
  cmbPic2.Move(90, 60, 2000, 300);
  cmdAs.Move(2150, 60, 1500, 300);
  chkS.Move(90, 390, 800, 225);
  chkRb.Move(900, 390, 800, 225);
  chkLb.Move(1700, 390, 800, 225);
  chkSt.Move(2500, 390, 800, 225);
  Check6.Add(0).Move(90, 630, 1600, 225);
  Check6.Add(1).Move(1700, 630, 1600, 225);
  lblG_ein.Add(0).Move(90, 900, 800, 225);
  lblG_ein.Add(1).Move(90, 900, 800, 225);
  lblG_Enter.Move(90, 2150, 3000, 225);
  cmdGZeichnen.Move(2610, 2430, 1000, 300);
  // The library icons, one on each of Picture2, Bild12, Bild10, Bild5 and Bild6.
  platform::PictureBox* icons[] = {&Picture2, &Bild12, &Bild10, &Bild5, &Bild6};
  for (int16_t i = 0; i <= 4; ++i) {
    platform::PictureBox& p = Picture4.Add(i);
    p.SetContainer(icons[i]);
    p.Move(3400, 30, 300, 300);
    p.SetVisible(false);
  }
  ToolTimer.SetInterval(1500);
  ToolTimer.SetEnabled(false);
  Zeit1.SetInterval(500);
  Zeit1.SetEnabled(false);
  ToolTimer.OnTimer = [this] { ToolTimer_Timer(); };
  Zeit1.OnTimer = [this] { Zeit1_Timer(); };
  BindRoofPlanPanel(*this);
  Text1.Bind([this](platform::TextBox& t, int16_t i) {
    t.OnChange = [this, i] { Text1_Change(i); };
    t.OnKeyPress = [this, i](int16_t& k) { Text1_KeyPress(i, k); };
  });
  BindElementInputPanel();
  BindFaceCutPanel(*this);
  BindChimneyPanel(*this);
  BindProfilePanel(*this);
}

void Form1::PaintRaisedButton(platform::PictureBox& p, const std::string& caption, float captionLeft) {
  const float w = p.ScaleWidth(), h = p.ScaleHeight();
  p.Cls();
  p.SetDrawWidth(2);
  p.SetDrawStyle(platform::DashStyle::Solid);
  p.Line(5, h, 5, 5, platform::QBColor(15));
  p.Line(5, 5, w, 5, platform::QBColor(15));
  p.Line(w - 30, 30, w - 30, h - 30, platform::Rgb(100, 100, 100));
  p.Line(w - 30, h - 30, 30, h - 30, platform::Rgb(100, 100, 100));
  p.SetCurrentX(w / 2 - captionLeft);
  p.SetCurrentY(h / 2 - 110);
  p.Print(caption, false);
  p.SetDrawWidth(1);
}

void Form1::Form_Load() {
  if (DialogOpenFlag != 0) return;
  for (platform::PictureBox* p : {&Bild5, &Bild6, &Bild8, &Bild12, &Bild10, &Picture2}) p->SetLeft(0);
  for (int16_t i = 1; i <= 35; ++i)
    if (!toolb1.Exists(i)) toolb1.Load(i);
  for (int16_t i = 0; i <= 10; ++i)
    if (!grtoolb1.Exists(i)) grtoolb1.Load(i);
  for (int16_t i = 2; i <= 20; ++i) {
    if (!rwtoolb1.Exists(i)) rwtoolb1.Load(i);
    if (!lblG_ein.Exists(i)) lblG_ein.Load(i);
  }
  for (int16_t i = 1; i <= 10; ++i)
    if (!belmen.Exists(i)) belmen.Load(i);
  for (int16_t i = 1; i <= 13; ++i)
    if (!schichmem.Exists(i)) schichmem.Load(i);
  for (int16_t i = 0; i <= 9; ++i) {
    platform::Label& b = belmen[i];
    b.Move(90, 300 + 225.0f * i + (i >= 5 ? 310 : 0), 800, 225);
    b.SetVisible(false);
  }
  for (int16_t i = 0; i <= 13; ++i) {
    schichmem[i].Move(950, 1320 + 225.0f * i, 800, 225);
    schichmem[i].SetVisible(false);
  }
  belmen[10].SetCaption(UiText[657]);
  belmen[10].Move(90, 1465, 800, 225);
  belmen[10].SetVisible(false);
  ApplyColourScheme(*this);
  const platform::Color back = BackColor();
  for (platform::PictureBox* p :
       {&Bild4, &Bild5, &Bild6, &Bild8, &Bild10, &Bild12, &Picture1, &Picture2, &Picture3, &stab_bild})
    p->SetBackColor(back);
  const CaptionEntry captions[] = {
      {&lblMenu1, 2224},      {&lblMenu2, 2223},      {&lblMenu3, 2222},      {&lblMenu4, 2221},
      {&lblMenu5, 2219},      {&lblMenu6, 2218},      {&lblStrichart, 2225},  {&lblStrichst, 2226},
      {&lblFarbe, 2227},      {&Option1, 83},         {&Option2, 82},         {&Option3, 81},
      {&lblMw, 84},           {&lblMs, 85},           {&lblMl, 2220},         {&Bezeichnung25, 86},
      {&Bezeichnung29, 2228}, {&chkFortmass, 71},     {&cmdMess, 4238},       {&Befehl18, 80},
      {&Befehl19, 79},        {&Befehl37, 78},        {&cmdNeueGaube, 77},    {&cmbStab, 76},
      {&cmdStab_ok, 74},      {&cmdStab_uk, 75},      {&cmdStab_Alle, 4864},  {&Check3, 72},
      {&Check9, 4248},        {&Check10, 4249},       {&Check11, 4250},       {&chkLinienzug, 73},
      {&lblGrmenü1, 2204},    {&lblGrMenü2, 2203},    {&lblGrMenü3, 2202},    {&lblGrMeü4, 2201},
      {&lblGrMenü5, 2200},    {&lblGrMenü6, 3638},    {&lblGrMenü7, 3637},    {&Befehl25, 2199},
      {&Befehl33, 2198},      {&Befehl43, 2197},      {&Befehl44, 2196},      {&Befehl45, 2195},
      {&Command1, 45},        {&Command8, 44},        {&Command9, 43},        {&Check5, 42},
      {&Bezeichnung27, 2205}, {&cmdDoppelSparren, 4845}, {&Bezeichnung41, 59}, {&Frame1, 46},
      {&Check4[0], 50},       {&Check4[1], 49},       {&Check4[2], 48},       {&Check4[3], 47},
      {&Label5, 4242},        {&Check7[0], 4245},     {&Check7[1], 4246},     {&Check7[2], 4247},
      {&cmdOrt, 53},          {&cmdOrt2, 52},         {&cmdBrett, 4239},      {&Befehl20, 55},
      {&Befehl38, 54},        {&lblWeite, 57},        {&lblWeite2, 56},       {&lblZ_anz, 58},
      {&Bezeichnung45, 2206}, {&beftool[0], 65},      {&beftool[2], 66},      {&beftool[3], 67},
      {&Befehl3, 63},         {&Befehl26, 62},        {&Befehl29, 64},        {&Befehl30, 2208},
      {&Smlöschen, 61},       {&chkBlatt, 60},        {&chkSenk, 4240},       {&chkWaag, 4241},
      {&cmdGrundriss, 2207},  {&Bezeichnung10, 2214}, {&Bezeichnung13, 2215}, {&Bezeichnung14, 2217},
      {&Bezeichnung15, 2216}, {&Bezeichnung16, 70},   {&Bezeichnung19, 69},   {&Bezeichnung20, 68},
      {&Bezeichnung33, 2213}, {&Bezeichnung34, 2212}, {&Bezeichnung35, 2211}, {&Bezeichnung38, 2210},
      {&Kontroll1, 38},       {&Befehl47, 39},        {&Befehl48, 2191},      {&Label2, 40},
      {&Bezeichnung51, 41},   {&Bezeichnung54, 2194}, {&Bezeichnung55, 2193}, {&lblV_Riegel, 2192},
      {&Command5, 37},        {&Command6, 32},        {&Command7, 35},        {&Check12, 4248},
      {&Check13, 4249},       {&Check14, 4251},       {&Check15, 4252},       {&lblMenü_zeich[0], 4233},
      {&lblMenü_zeich[1], 4234}, {&lblMenü_zeich[2], 4235}, {&lblVers, 2190}, {&chkFrei, 33},
      {&chkSpar, 34},         {&Option5[0], 4236},    {&Option5[1], 4237},    {&cmbPic2, 26},
      {&cmdAs, 27},           {&chkS, 28},            {&chkRb, 29},           {&chkLb, 30},
      {&chkSt, 31},           {&Check6[0], 4243},     {&Check6[1], 4244},     {&cmdGZeichnen, 32},
  };
  for (const CaptionEntry& e : captions) SetCaptionOf(*e.control, UiText[e.number]);
  Frame3.SetCaption(UiText[4217].empty() ? "    Alle" : Frame3.Caption());
  Label6.SetCaption("Enter Drücken = Auswahl aufrufen");
  SetKeyPreview(true);
  PaintRaisedButton(befehl2, UiText[32]);
  PaintRaisedButton(Command2, UiText[54]);
  PaintRaisedButton(beftool9, UiText[32]);
}

void Form1::Form_Paint() {
  if (WorkLong9 == -345217) {
    WorkLong9 = 0;
    WindowMode = 10;
    Bild6.SetVisible(false);
    Bild5.SetVisible(false);
    Bild10.SetVisible(true);
    xtoolgrnr0(0);
    xtoolgrnr5();
  }
}

void Form1::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (UnloadMode != platform::UnloadByUser) return;
  ToolPanelTop = static_cast<int32_t>(Top());
  ToolPanelLeft = static_cast<int32_t>(Left());
  if (WindowMode == 62) {
    PointBuffer.Count = 0;
    HighlightCount = 0;
    PathPointCount = 0;
  }
  if (WindowMode == 3) {
    WindowMode = 0;
    ResetCommand();
  }
  const int32_t remembered = WindowMode;
  (void)remembered;
  WindowMode = 0;
  if (PlanMode == 101) return;
  if (PlanMode == 20 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    const int32_t r = OverlayTable.MemberChainTail[CurrentOverlay] + 10;
    if (ElementTable.IsRow(r) && ElementTable.X2[r] == 6) return;
  }
  if (WorkViewMode == 1 || WorkViewMode == 2) return;
  forms::frmMenü& menu = vovida::frmMenü.Get();
  ShowMenuPanel(menu);
  menu.Cls();
  ProfileTool = RoofPlanTool = WallToolState = 0;
  RedrawView(1);
  ToolMenuPaintState = 200;
  menu.menü_bild();
  if (PlanMode == 10) menu.xtools(1);
  if (PlanMode == 20) DrawWallMenu(1);
}

void Form1::Form_Unload(int16_t& Cancel) {
  if (ToolPanelPlaced == 1) {
    ToolPanelTop = static_cast<int32_t>(Top());
    ToolPanelLeft = static_cast<int32_t>(Left());
    ToolPanelPlaced = 0;
  }
}

void Form1::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  GlKeyDown(KeyCode);
  // Ctrl held in the element mode (only Ctrl itself).
  if (WindowMode == 21 && KeyCode == 17) CtrlKeyDown = -1;
  if (WindowMode != 21 && KeyCode == 17 && CurrentOverlay == 2) ExtraStoreyMark = -1;
}

void Form1::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  GlKeyUp(KeyCode);
  if (KeyCode == 17) CtrlKeyDown = 0;
  k_pre(KeyCode, Shift);
}

void Form1::ToolTimer_Timer() {
  if (MenuPanel.TooltipCode < 20) return;
  forms::frmMenü* menu = vovida::frmMenü.IfLoaded();
  if (!menu) return;
  int32_t text = 0, left = 0, top = 0;
  if (!ToolTipOf(MenuPanel.TooltipCode, text, left, top)) {
    menu->picTooltip.SetVisible(false);
    return;
  }
  menu->lblTooltip.SetCaption(UiText[text]);
  menu->lblTooltip.Move(40, 20, menu->TextWidth(UiText[text]) + 40, 225);
  menu->picTooltip.Move(static_cast<float>(left), static_cast<float>(top), menu->lblTooltip.Width() + 80, 265);
  menu->picTooltip.SetVisible(true);
}

void Form1::Zeit1_Timer() {
  if (WindowMode != 22) return;
  EyeCircleAngle += 3;
  if (EyeCircleAngle > 360) EyeCircleAngle -= 360;
  const double x = 1100 + 1000 * CosDeg(EyeCircleAngle), y = 1200 + 1000 * SinDeg(EyeCircleAngle);
  const auto& o = OverlayTable;
  const double cx = (o.ViewX1[2] + o.ViewX2[2]) / 2, cy = (o.ViewY1[2] + o.ViewY2[2]) / 2;
  View3DX = static_cast<float>((x - 1100) / 20 + cx);
  View3DY = static_cast<float>((y - 1200) / 20 + cy);
  Show3DRoofAndWalls(View3DZ, View3DX, View3DY, 6);
  Zeit1.SetEnabled(false);
}

bool Form1::MemoryLabel6Visible() {
  if (!Text1[0].Text().empty()) return false;
  const int32_t tool = CurrentTool == 23 ? 0 : CurrentTool == 24 ? 1 : CurrentTool == 26 ? 2 : -1;
  return tool >= 0 && InputMemorySelection[tool] >= 0;
}

void Form1::Text1_Change(int16_t Index) {
  if (ActiveInputIndex == 1 || ActiveInputIndex == 2 || ActiveInputIndex == 4) {
    const bool empty = Text1[static_cast<int16_t>(ActiveInputIndex)].Text().empty();
    if (ActiveInputIndex == 1) {
      beftool[0].SetVisible(empty);
      Bezeichnung7.SetVisible(empty);
    } else if (ActiveInputIndex == 2) {
      Befehl20.SetVisible(empty);
      Bezeichnung3.SetVisible(empty);
    } else {
      Befehl47.SetVisible(empty);
      Bezeichnung48.SetVisible(empty);
    }
    return;
  }
  if (ActiveInputIndex != 0) return;
  if (CurrentTool == 24 || CurrentTool == 26 || (CurrentTool == 23 && WindowMode == 2)) {
    if (!Text1[Index].Text().empty()) Label6.SetVisible(false);
    else Label6.SetVisible(MemoryLabel6Visible());
  }
  if (WorkViewMode == 2) {
    OpArg1 = 1;
    OpText = Text1[Index].Text();
    PickInWorkView();
  }
}

void Form1::Text1_KeyPress(int16_t Index, int16_t& KeyAscii) { DispatchPanelKey(Index, KeyAscii); }

}  // namespace forms

void ResetToolPanelState() {
  InputMemorySelection[0] = InputMemorySelection[1] = InputMemorySelection[2] = -1;
}

}  // namespace vovida
