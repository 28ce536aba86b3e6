// The sketches and fields of the element input panel per tool: sockets and conduits, doors and
// windows, recesses, the timber-frame wall, the members and parts of the element tool, the members
// of the roof profile and the purlins, sills, beams and single plates; and the highlight markers of
// every value column.
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/view_redraw.h"
#include "geometry/element_record_query.h"
#include "model/current_element.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "shell/command_ui.h"
#include "shell/element_panel_internal.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/corner_definition.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/wall_tool_state.h"
#include "state/work_registers.h"
#include "walls/opening_panels.h"

namespace vovida {
namespace element_panel {

namespace {

float& Cell(int row, int key) {
  static float outside = 0;
  if (row < 0 || row > MemberProfileTableCells::MaxRow || key < 0 || key > MemberProfileTableCells::MaxKind) {
    outside = 0;
    return outside;
  }
  return MemberProfileTable(row, key);
}

void PlaceOption(platform::Control& c, float top, float left) { c.Move(left, top, c.Width(), c.Height()); }

// The hatched sloping purlin under a rafter of the member sketches.
void HatchedPurlin(forms::Form1& f) {
  Line(f, 900, 700, 1400, 950, Palette(3));
  for (int i = 1; i <= 20; ++i) Line(f, 900, 700.0f - 15 * i, 1400, 950.0f - 15 * i, Grey170);
  Line(f, 900, 400, 1400, 650, Palette(3));
  Box(f, 900, 800, 1200, 1200, Palette(3));
}

// The layer colour of cell k of the active wall build-up: its remainder below 100 with a definition
// active, else magenta. Codes past the palette's 16 colours are drawn in the last one.
platform::Color LayerColour(int k) {
  const float cell = ActiveWallBuildUp(1, k);
  if (ActiveWallBuildUp(2, 6) == 1 && cell > -1) {
    const int32_t n = VbRoundInt32(cell - 100.0f * std::floor(cell / 100.0f));
    return Palette(n < 0 ? 0 : n > 15 ? 15 : n);
  }
  return Palette(5);
}

bool GlulamPlanMode() { return SettingStrings[172] == "2"; }

}  // namespace

// ---- sockets and conduits (tool 29) ----
void SetUpSockets(forms::Form1& f) {
  f.chkLinienzug.SetCaption(UiText[253]);
  PlaceOption(f.chkLinienzug, 1000, 2700);
  f.chkLinienzug.SetVisible(true);
  f.Check3.SetVisible(true);
  f.Check9.SetCaption(UiText[4248]);
  PlaceOption(f.Check9, 90, 2580);
  for (platform::CheckBox* c : {&f.Check9, &f.Check10, &f.Check11}) c->SetVisible(true);
  MemberProfileTool = 43;
  NoFill(f);

  f.stab_bild.Circle(1000, 780, 70, Palette(13), 3.0, 6.2);
  Line(f, 930, 850, 1070, 850, Palette(13));
  Line(f, 1000, 850, 1000, 1150, Palette(13));
  Line(f, 500, 1150, 1200, 1150, Palette(8));
  Line(f, 500, 1200, 1500, 1200, Palette(0));
  f.stab_bild.SetForeColor(Palette(0));
  f.stab_bild.SetFontSize(8);
  f.stab_bild.SetFontBold(false);
  Text(f, 210, 1270, "*");
  Text(f, 1230, 1250, UiText[4174]);

  SetLineChainBox(f, AbsoluteHeightFlag != 0);
  int32_t o = VbRoundInt32(MemberProfileTable(5, 43));
  const bool box = o > 3;
  if (box) o -= 4;
  const bool toTop = o > 1;
  if (toTop) o -= 2;
  const bool upright = o == 1;
  f.Check9.SetValue(box ? 1 : 0);
  f.Check10.SetValue(toTop ? 1 : 0);
  f.Check11.SetValue(upright ? 1 : 0);

  if (MissingHeight(MemberProfileTable(1, 43))) AskValue(MemberProfileTable(1, 43), UiText[4204], UiText[3742]);
  if (AbsoluteHeightFlag != 0) LevelField(f, 1, 500, 850, 150, 600);
  else Field(f, 1, 810, 850, 810, 1150, 200, 900, 1);
  Field(f, 2, -100, 900, -100, 1200, 0, 1250, 1);
  Field(f, 3, -100, 900, -100, 1200, 300, 1250, 1);
  Field(f, 4, -100, 900, -100, 1200, 1000, 1250, 1);
  FocusInputBox(f);
}

// ---- doors and windows (23, 24): drawn by the opening panel itself ----
void SetUpDoorOrWindow(bool door) {
  OpCode = door ? 2 : 1;
  BeamOpeningPanelOps();
}

// ---- recess (26) ----
void SetUpRecess(forms::Form1& f) {
  f.chkLinienzug.SetCaption(UiText[253]);
  f.chkLinienzug.SetVisible(true);
  PlaceOption(f.chkLinienzug, 1000, 2500);
  f.Check3.SetVisible(true);
  MemberProfileTool = 42;
  NoFill(f);
  Box(f, 900, 700, 1100, 1050, Palette(9));
  Line(f, 500, 1200, 1500, 1200, Palette(8));
  Line(f, 500, 1250, 1500, 1250, Palette(0));
  const bool absolute = AbsoluteHeightFlag != 0;
  SetLineChainBox(f, absolute);

  float& lintel = MemberProfileTable(1, 42);
  float& sill = MemberProfileTable(2, 42);
  if (MissingHeight(lintel)) AskValue(lintel, UiText[absolute ? 255 : 254], UiText[133]);
  if (absolute) LevelField(f, 1, 1000, 700, 1250, 350);
  else Field(f, 1, 810, 700, 810, 1200, 200, 800, 1);
  if (MissingHeight(sill)) AskValue(sill, UiText[absolute ? 257 : 256], UiText[133]);
  if (absolute) LevelField(f, 2, 1000, 1050, 1250, 720);
  else Field(f, 2, 1200, 1050, 1200, 1200, 1300, 970, 1);
  FocusInputBox(f);
}

// ---- timber-frame wall (22) ----
void SetUpTimberFrameWall(forms::Form1& f) {
  platform::PictureBox& p = f.stab_bild;
  p.Move(p.Left(), p.Top(), p.Width(), 1700);
  HideFields(f);
  f.cmdStab_ok.SetVisible(false);
  f.cmdStab_uk.SetVisible(false);
  f.cmbStab.SetVisible(false);
  f.cmdStab_Alle.SetVisible(false);
  f.Combo6.SetVisible(false);
  SolidFill(f, Grey170);
  p.SetFontSize(8);
  p.SetFontBold(false);

  const bool glulam = GlulamPlanMode();
  if (glulam) {
    WallDefinition[11] = 6;
  } else {
    p.SetForeColor(Palette(12));
    Text(f, 60, -30, UiText[258]);
    // Every later figure names its colour; the panel's own colour goes back to black, which its
    // buttons and boxes show their captions in.
    p.SetForeColor(Palette(0));
  }
  const bool plain = WallDefinition[11] != 6;

  Box(f, 550, 610, 2500, 1010, Grey160);
  Line(f, 550, 610, 550, 1010, Palette(5));
  if (plain) {
    Line(f, 550, 610, 680, 1010, Palette(5));
    Line(f, 680, 610, 550, 1010, Palette(5));
    Line(f, 680, 610, 680, 1010, Palette(5));
  }
  Line(f, 550, 610, 2500, 610, Palette(5));
  Line(f, 550, 1010, 2500, 1010, Palette(5));

  struct Step {
    int k;
    float lines[3][4];
    int count;
  };
  static constexpr Step layers[] = {
      {7, {{600, 1010, 2500, 1010}, {600, 1010, 600, 1060}, {600, 1060, 2500, 1060}}, 3},
      {8, {{750, 1110, 2500, 1110}, {750, 1060, 750, 1110}, {}}, 2},
      {9, {{900, 1160, 2500, 1160}, {900, 1110, 900, 1160}, {}}, 2},
      {10, {{1100, 1151, 1100, 1201}, {1100, 1201, 2500, 1201}, {}}, 2},
      {11, {{1300, 1201, 1300, 1251}, {1300, 1251, 2500, 1251}, {}}, 2},
      {5, {{600, 610, 600, 560}, {600, 560, 2500, 560}, {}}, 2},
      {4, {{750, 560, 750, 510}, {750, 510, 2500, 510}, {}}, 2},
      {3, {{900, 510, 900, 460}, {900, 460, 2500, 460}, {}}, 2},
      {2, {{1100, 470, 1100, 420}, {1100, 420, 2500, 420}, {}}, 2},
  };
  static constexpr Step fifthAbove{1, {{1300, 420, 1300, 380}, {1300, 380, 2500, 380}, {}}, 2};
  auto drawStep = [&](const Step& s) {
    const platform::Color c = LayerColour(s.k);
    for (int i = 0; i < s.count; ++i) Line(f, s.lines[i][0], s.lines[i][1], s.lines[i][2], s.lines[i][3], c);
  };
  if (plain)
    for (const Step& s : layers) drawStep(s);

  // The arrow of the wall's inner face, then the fifth layer above and the arrow's outline.
  p.SetDrawWidth(3);
  Line(f, 1800, 1150, 1800, 1300, Palette(7));
  Line(f, 1870, 1150, 1730, 1150, Palette(7));
  LineOn(f, 1800, 1000, Palette(7));
  LineOn(f, 1870, 1150, Palette(7));
  p.SetDrawWidth(1);
  Line(f, 1800, 1150, 1800, 1300, Palette(13));
  if (plain) drawStep(fifthAbove);
  Line(f, 550, 1000, 2500, 1000, Palette(13));
  Line(f, 1870, 1150, 1730, 1150, Palette(13));
  LineOn(f, 1800, 1000, Palette(13));
  LineOn(f, 1870, 1150, Palette(13));

  if (ProfileWidth == 0 && SettingsMatrix(4, 10) > 0.01f) ProfileWidth = SettingsMatrix(4, 10);
  if (ProfileWidth == 0) {
    AskValue(ProfileWidth, UiText[259], UiText[539]);
    Field(f, 1, 750, 610, 750, 1010, 790, 660, 1);
  }
  Field(f, 1, 750, 610, 750, 1010, 790, 660, 1);
  OpCode = 7;
  BeamOpeningPanelOps();
  FocusInputBox(f);

  if (!glulam) {
    PlaceOption(f.cmdStab_uk, 830, 2700);
    PlaceOption(f.cmdStab_ok, 550, 2700);
    f.cmdStab_ok.SetCaption(UiText[260]);
    f.cmdStab_uk.SetCaption(UiText[261]);
    f.cmdStab_ok.SetVisible(true);
    f.cmdStab_uk.SetVisible(true);
    PlaceOption(f.cmdStab_Alle, 1130, 2700);
    f.cmdStab_Alle.SetVisible(true);
    OpCode = 1;
    ElementRecordQueryOps();
    f.cmdStab_Alle.SetEnabled(OpFlag1 != 0);
    if (CornerDefinition(82, 1) > 0) {
      f.Check3.SetCaption(UiText[4216]);
      f.Check3.Move(0, 0, 1500, f.Check3.Height());
      f.Check3.SetVisible(true);
      f.Check3.SetValue(CornerDefinition(82, 1) == 1 ? 1 : 0);
    }
    f.Check3.Move(f.Check3.Left(), f.Check3.Top(), 1500, f.Check3.Height());
    f.chkLinienzug.SetCaption(UiText[4206]);
    f.chkLinienzug.SetVisible(true);
    PlaceOption(f.chkLinienzug, 1400, 2600);
    OpCode = 9;
    CurrentElementOps();
  }

  f.cmbStab.Clear();
  for (int text : {4207, 4208, 4209, 4210, 3885, 4211}) f.cmbStab.AddItem(UiText[text]);
  f.cmbStab.Move(2675, 50, 1000, f.cmbStab.Height());
  const float material = WallDefinition[11];
  if (material >= 0 && material <= 5 && material == std::floor(material))
    f.cmbStab.SetText(f.cmbStab.List(static_cast<int32_t>(material)));
  f.cmbStab.SetVisible(!glulam);
}

// ---- members and parts of the element tool (123) ----
namespace {

struct MemberKind {
  int uiText;  // 0: the text itself
  const char* text;
  int key;
};

// The kind chosen in cmbStab: its key, or -1 for a text without a kind.
int KindOf(const std::string& text, const MemberKind* kinds, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const std::string name = kinds[i].uiText ? UiText[kinds[i].uiText] : std::string(kinds[i].text);
    if (text == name) return kinds[i].key;
  }
  return -1;
}

constexpr MemberKind MemberViewKinds[] = {
    {76, "", 1},   {149, "", 2},  {150, "", 3},  {151, "", 4},  {144, "", 5},        {145, "", 6},   {203, "", 7},
    {28, "", 8},   {29, "", 9},   {147, "", 10}, {148, "", 11}, {0, "Platte", 12}, {5237, "", 18},
};

void MemberViewVariant(forms::Form1& f) {
  HideFields(f);
  HideMemberButtons(f);
  f.cmbStab.SetVisible(true);
  SolidFill(f, Grey170);
  Box(f, 900, 800, 1100, 1200, Palette(3));
  f.stab_bild.SetFillColor(Grey190);
  for (float y : {950.0f, 1400.0f}) {
    f.stab_bild.SetDrawWidth(3);
    Line(f, 1100, y, 2000, y, Palette(15));
    f.stab_bild.SetDrawWidth(1);
    Line(f, 1100, y, 2000, y, Palette(9));
  }
  Line(f, 1870, 650, 1870, 950, Palette(9));
  Line(f, 1820, 900, 1870, 950, Palette(9));
  Line(f, 1920, 900, 1870, 950, Palette(9));
  Line(f, 1930, 800, 2070, 800, Palette(12));
  Line(f, 2000, 870, 2000, 730, Palette(12));
  Line(f, 1930, 1080, 2070, 1080, Palette(12));

  const std::string text = f.cmbStab.Text();
  const int key = KindOf(text, MemberViewKinds, std::size(MemberViewKinds));
  if (key >= 0) MemberProfileTool = key;
  const std::string name = text == "Platte" ? "Platten" : text;
  const int k = MemberProfileTool;
  if (k != 18) {
    if (Missing(Cell(1, k))) {
      AskValue(Cell(1, k), name + UiText[262], name);
      Field(f, 1, 900, 710, 1100, 710, 600, 400, 1);
    }
    if (Missing(Cell(2, k))) AskValue(Cell(2, k), name + UiText[263], name);
    Field(f, 1, 900, 710, 1100, 710, 600, 400, 1);
    Field(f, 2, 810, 800, 810, 1200, 200, 900, 1);
  } else if (Cell(3, k) == -1000) {
    Cell(3, k) = 0;
  }
  Field(f, 3, 1190, 800, 1190, 950, 1270, 650, 1);
}

struct PlanKind {
  int uiText;
  int key;            // 0: drawn by the beam and opening panel with beamOp
  int beamOp;
  int title;
  int prompts[3];     // 0: no prompt
};

constexpr PlanKind PlanKinds[] = {
    {76, 1, 0, 76, {264, 265, 266}},  {149, 2, 0, 149, {267, 268, 0}},  {150, 3, 0, 149, {267, 268, 0}},
    {151, 4, 0, 151, {142, 269, 270}}, {144, 5, 0, 144, {271, 272, 273}}, {145, 6, 0, 145, {274, 275, 276}},
    {146, 7, 0, 146, {277, 278, 279}}, {147, 8, 0, 144, {271, 272, 273}}, {148, 0, 5, 0, {}},
    {294, 0, 3, 0, {}},               {5238, 0, 4, 0, {}},               {5237, 0, 6, 0, {}},
};

void PlanVariant(forms::Form1& f) {
  HideFields(f);
  HideMemberButtons(f);
  f.cmbStab.SetVisible(true);
  f.cmdStab_ok.Move(2700, 930, f.cmdStab_ok.Width(), f.cmdStab_ok.Height());
  f.cmdStab_ok.SetCaption(UiText[4212]);
  f.cmdStab_uk.Move(2700, 1200, f.cmdStab_uk.Width(), f.cmdStab_uk.Height());
  f.cmdStab_uk.SetCaption(UiText[4213]);

  const std::string text = f.cmbStab.Text();
  const PlanKind* kind = nullptr;
  for (const PlanKind& k : PlanKinds)
    if (text == UiText[k.uiText]) kind = &k;
  if (!kind) return;
  if (kind->key == 0) {
    OpCode = static_cast<float>(kind->beamOp);
    BeamOpeningPanelOps();
    return;
  }
  const int key = kind->key;
  MemberProfileTool = key;

  SolidFill(f, Grey170);
  if (key == 1) {
    HatchedPurlin(f);
  } else if (key == 2 || key == 3) {
    Box(f, 900, 800, 1100, 1200, Palette(3));
    f.stab_bild.SetFillColor(Grey190);
    Box(f, 1300, 950, 1500, 1350, Palette(8));
    Line(f, 1100, 950, 1800, 950, Palette(6));
  } else {
    Box(f, 900, 800, 1100, 1200, Palette(key == 8 ? 1 : 3));
  }

  // The fields of the kind: purlin, rafters, and the members with a top height.
  auto field = [&](int n) {
    if (key == 1) {
      if (n == 1) Field(f, 1, 900, 710, 1200, 710, 600, 400, 1);
      if (n == 2) Field(f, 2, 810, 800, 810, 1200, 200, 900, 1);
      if (n == 3) Field(f, 3, 1200, 800, 1300, 615, 1400, 500, 1);
    } else if (key == 2 || key == 3) {
      if (n == 1) Field(f, 1, 900, 710, 1100, 710, 600, 400, 1);
      if (n == 2) Field(f, 2, 810, 800, 810, 1200, 200, 900, 1);
      if (n == 3) Field(f, 3, 1190, 800, 1190, 950, 1270, 650, 1);
    } else {
      if (n == 1) Field(f, 1, 900, 710, 1100, 710, 600, 400, 1);
      if (n == 2) Field(f, 2, 810, 800, 810, 1200, 200, 900, 1);
      if (n == 3) LevelField(f, 3, 1100, 800, 1200, 450);
    }
  };
  // Which fields are placed right after their own prompt.
  auto placedAfterPrompt = [&](int n) { return key == 1 || n == 1 || (key >= 4 && n == 2); };
  for (int n = 1; n <= 3; ++n) {
    if (!kind->prompts[n - 1] || !Missing(Cell(n, key))) continue;
    AskValue(Cell(n, key), UiText[kind->prompts[n - 1]], UiText[kind->title]);
    if (placedAfterPrompt(n)) field(n);
  }
  if (key >= 4) {
    f.cmdStab_ok.SetVisible(true);
    f.cmdStab_uk.SetVisible(true);
    f.cmdStab_Alle.SetVisible(false);
  }
  for (int n = 1; n <= 3; ++n) field(n);
  FocusInputBox(f);
}

}  // namespace

void SetUpMember(forms::Form1& f) {
  if ((CurrentOverlay == 170 && InsertMode == 10) || WorkViewMode == 2) MemberViewVariant(f);
  else PlanVariant(f);
}

// ---- members of the roof profile (124) ----
namespace {

struct ProfileKind {
  int uiText, key, prompt, title;  // prompt / title 0: the kind name (+ "breite")
};
constexpr ProfileKind ProfileKinds[] = {
    {149, 20, 267, 149}, {207, 21, 0, 0},   {147, 35, 0, 0},     {148, 36, 0, 0},   {208, 22, 288, 208},
    {203, 23, 289, 3056}, {151, 24, 142, 151}, {144, 25, 271, 144}, {28, 26, 283, 28},
};

}  // namespace

bool SetUpProfileMember(forms::Form1& f) {
  if (f.chkLinienzug.Visible() && f.chkLinienzug.Value() == 1) {
    HideFields(f);
    for (platform::OptionButton* o : {&f.Option1, &f.Option2, &f.Option3}) o->SetVisible(false);
    f.Option3.SetValue(false);
    f.cmdStab_ok.SetVisible(false);
    f.cmdStab_uk.SetVisible(false);
    f.Bezeichnung25.SetVisible(false);
    f.cmdMess.SetVisible(false);
    f.cmdStab_Alle.SetVisible(false);
    f.Combo6.SetVisible(false);
    const auto i = static_cast<int16_t>(ActiveInputIndex);
    if (f.Text1.Exists(i)) f.Text1[i].SetVisible(false);
    f.picVers.SetVisible(false);
    f.chkFrei.SetVisible(false);
    f.cmbStab.SetVisible(true);
    WindowMode = 46;
    PickFilter[1] = 2;
    PickFilter[2] = 1;
    PickFilter[3] = PickFilter[4] = PickFilter[5] = 0;
    ShowHint("", UiText[3054], UiText[3055], 0);
    RedrawView(1);
    return false;
  }
  FocusInputBox(f);
  HideFields(f);
  HideMemberButtons(f);
  f.cmbStab.SetVisible(true);
  const std::string text = f.cmbStab.Text();
  const ProfileKind* kind = nullptr;
  for (const ProfileKind& k : ProfileKinds)
    if (text == UiText[k.uiText]) kind = &k;
  if (!kind) return true;
  const int key = kind->key;
  ElementInputKind = key;
  const bool sloping = key <= 23 || key >= 35;
  if (sloping) {
    for (int i = 1; i <= 12; ++i)
      Line(f, 800.0f - 7 * i, 1100.0f - 14 * i, 1200.0f - 7 * i, 900.0f - 14 * i, Grey170);
    Line(f, 716, 932, 1116, 732, Palette(3));
    Line(f, 800, 1100, 1200, 900, Palette(3));
  } else if (key == 24 || key == 25) {
    SolidFill(f, Grey170);
    Box(f, 800, 800, 1200, 1000, Grey170);
    Line(f, 800, 800, 1200, 800, Palette(3));
    Line(f, 800, 1000, 1200, 1000, Palette(3));
    NoFill(f);
  } else {
    SolidFill(f, Grey170);
    Box(f, 900, 800, 1100, 1200, Grey170);
    Line(f, 1100, 800, 1100, 1200, Palette(3));
    Line(f, 900, 800, 900, 1200, Palette(3));
    NoFill(f);
  }
  if (Missing(Cell(1, key))) {
    const std::string prompt = kind->prompt ? UiText[kind->prompt] : text + UiText[287];
    AskValue(Cell(1, key), prompt, kind->title ? UiText[kind->title] : text);
  }
  if (sloping) Field(f, 1, 1300, 850, 1216, 682, 1370, 550, 1);
  else if (key == 24 || key == 25) Field(f, 1, 1300, 800, 1300, 1000, 1400, 800, 1);
  else Field(f, 1, 900, 740, 1100, 740, 600, 400, 1);
  return true;
}

// ---- purlins, sills, beams, parts and single plates (126) ----
namespace {

struct GeneralKind {
  int uiText, key;
};
constexpr GeneralKind GeneralKinds[] = {{209, 27}, {210, 28}, {211, 29}, {144, 30},
                                        {145, 31}, {147, 32}, {148, 33}, {294, 34}};

}  // namespace

void SetUpGeneralElement(forms::Form1& f) {
  HideFields(f);
  HideMemberButtons(f);
  f.cmbStab.SetVisible(true);
  const std::string text = f.cmbStab.Text();
  int key = -1;
  for (const GeneralKind& k : GeneralKinds)
    if (text == UiText[k.uiText]) key = k.key;
  if (key < 0) return;
  MemberProfileTool = key;

  if (key <= 33) SolidFill(f, Grey170);
  if (key <= 31) {
    HatchedPurlin(f);
  } else if (key == 32 || key == 33) {
    Box(f, 900, 800, 1200, 1200, Palette(key == 32 ? 1 : 8));
  } else {
    // The single plate shows the plate record it edits, dotted for a plate of reference 21.
    const auto& t = ElementTable;
    const int32_t r = WorkLong6;
    const bool row = t.IsRow(r);
    const int32_t colour = row ? t.SubCode[r] : 0;
    NoFill(f);
    f.stab_bild.SetDrawStyle(row && t.Ref[r] == 21 ? platform::DashStyle::Dot : platform::DashStyle::Solid);
    Box(f, 800, 400, 1300, 1300, Palette(colour < 0 || colour > 15 ? 0 : colour));
    f.stab_bild.SetDrawStyle(platform::DashStyle::Solid);
    f.cmbStab.SetVisible(false);
  }

  std::string title, prompts[3];
  switch (key) {
    case 27: case 28:
      title = UiText[76];
      prompts[0] = UiText[264], prompts[1] = UiText[265], prompts[2] = UiText[266];
      break;
    case 29:
      title = UiText[211];
      prompts[0] = UiText[290], prompts[1] = UiText[291], prompts[2] = UiText[266];
      break;
    case 30:
      title = UiText[144];
      prompts[0] = UiText[271], prompts[1] = UiText[292];
      break;
    case 34:
      title = text;
      prompts[0] = UiText[295] + text + UiText[3057];
      prompts[1] = UiText[295] + text + UiText[3058];
      break;
    default:
      title = text;
      prompts[0] = text + UiText[287], prompts[1] = text + UiText[293];
      break;
  }
  auto field = [&](int n) {
    if (key <= 29) {
      if (n == 1) Field(f, 1, 900, 710, 1200, 710, 600, 400, 1);
      if (n == 2) Field(f, 2, 810, 800, 810, 1200, 200, 900, 1);
      if (n == 3) Field(f, 3, 1200, 800, 1300, 615, 1400, 500, 1);
    } else if (key <= 33) {
      if (n == 1) Field(f, 1, 900, 710, 1200, 710, 600, 400, 1);
      if (n == 2) Field(f, 2, 810, 800, 810, 1200, 200, 900, 1);
    } else {
      if (n == 1) Field(f, 1, 800, 300, 1300, 300, 800, 50, 1);
      if (n == 2) Field(f, 2, 710, 400, 710, 1300, 150, 900, 1);
    }
  };
  if (key == 28) WindowMode = 0;
  for (int n = 1; n <= 3; ++n) {
    if (prompts[n - 1].empty() || !Missing(Cell(n, key))) continue;
    AskValue(Cell(n, key), prompts[n - 1], title);
    if (key != 34 || n == 1) field(n);
  }
  if (key == 28) WindowMode = 2;
  for (int n = 1; n <= 3; ++n) field(n);

  if (key == 28) {
    f.Check10.Move(1500, 1000, f.Check10.Width(), f.Check10.Height());
    f.Check10.SetCaption("> 45°");
    f.Check10.SetVisible(true);
  }
  if (key == 34) f.SetCaption(UiText[296]);
  if (key <= 29) f.xtoolnr24(301);
  FocusCommandPicture(f);
}

// ---- highlight markers ----
bool HighlightMarker(int key, int n, Marker& m) {
  auto dim = [&](float x1, float y1, float x2, float y2) {
    m = {2, x1, y1, x2, y2};
    return true;
  };
  auto level = [&](float x, float y) {
    m = {4, x, y, 0, 0};
    return true;
  };
  const bool absolute = AbsoluteHeightFlag != 0;
  if (key == 100) {
    static constexpr float wall[11][4] = {
        {750, 610, 750, 1010},   {650, 1010, 650, 1060},   {830, 1060, 830, 1110},   {1030, 1120, 1030, 1160},
        {650, 610, 650, 560},    {830, 560, 830, 510},     {1030, 510, 1030, 460},   {1230, 460, 1230, 410},
        {1430, 410, 1430, 360},  {1230, 1160, 1230, 1210}, {1430, 1210, 1430, 1260},
    };
    if (n < 1 || n > 11) return false;
    const float* w = wall[n - 1];
    return dim(w[0], w[1], w[2], w[3]);
  }
  if (key == 38 || key == 39 || key == 42) {
    if (n == 1) return absolute ? level(1000, 700) : dim(810, 700, 810, 1200);
    if (n == 2) return absolute ? level(1000, 1050) : dim(1200, 1050, 1200, 1200);
    return false;
  }
  if (key == 43) return absolute ? level(1000, 900) : dim(810, 900, 810, 1200);
  if (key == 1 || (key >= 27 && key <= 33)) {
    if (n == 1) return dim(900, 710, 1200, 710);
    if (n == 2) return dim(810, 800, 810, 1200);
    if (n == 3) return dim(1200, 800, 1300, 615);
    return false;
  }
  if (key == 2) {
    if (n == 1) return dim(900, 710, 1100, 710);
    if (n == 2) return dim(810, 800, 810, 1200);
    if (n == 3) return dim(1190, 800, 1190, 950);
    return false;
  }
  if (key >= 4 && key <= 9) {
    if (n == 1) return dim(900, 710, 1100, 710);
    if (n == 2) return dim(810, 800, 810, 1200);
    if (n == 3) return level(1100, 800);
    return false;
  }
  if (key == 12 || key == 13) {
    if (n == 1) return dim(300, 710, 1100, 710);
    if (n == 2) return dim(200, 800, 200, 950);
    if (n == 3) return level(1100, 800);
    return false;
  }
  if (key == 10 || key == 11 || key == 14) {
    if (n == 1) return dim(900, 740, 1100, 740);
    if (n == 2) return dim(810, 800, 810, 1200);
    if (n == 3) return dim(1180, 1080, 1180, 1200);
    if (n == 6) return MemberProfileTable(7, 10) == 1 ? dim(850, 850, 900, 850) : dim(1100, 850, 1180, 850);
    return false;
  }
  if (key == 20 || key == 21 || key == 22 || key == 23 || key == 35 || key == 36) return dim(1300, 850, 1216, 682);
  if (key == 24 || key == 25) return dim(1300, 800, 1300, 1000);
  if (key == 26) return dim(900, 740, 1100, 740);
  if (key == 34) {
    if (n == 1) return dim(800, 300, 1300, 300);
    if (n == 2) return dim(710, 400, 710, 1300);
  }
  return false;
}

}  // namespace element_panel
}  // namespace vovida
