#include "lists/list_window.h"

#include <algorithm>
#include <cmath>

#include "drawing/upcalls.h"
#include "lists/cutting_classes.h"
#include "lists/lists_state.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "base/number_text.h"
#include "lists/list_grid.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida {

namespace list_window {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// Places a control at (top, left) in twips.
void Place(platform::Control& c, float top, float left) {
  c.SetTop(top);
  c.SetLeft(left);
}

}  // namespace list_window

using list_window::Place;
using list_window::T;

void ShowListWindow(const std::string& title, float openerLeft, int32_t requestedClass, bool topAt1000) {
  PathBuffer = title;
  if (requestedClass != NoRequestedClass) {
    OpCode = static_cast<float>(requestedClass);
    WorkLong1 = WorkLong2 = 1;
  }
  forms::Form13& f = *Form13;  // the first touch loads the window
  f.SetLeft(openerLeft + 2000);
  if (topAt1000) f.SetTop(1000);
  f.Show();
}

namespace forms {

Form13::Form13() : Form("Form13") {
  Move(0, 0, 8608, 7820);
  for (int16_t i = 0; i <= 1; ++i) Check4.Add(i);
  for (int16_t i = 0; i <= 13; ++i) Check5.Add(i).SetContainer(i <= 11 ? static_cast<Control*>(&Frame4) : &Frame5);
  for (int16_t i = 0; i <= 1; ++i) Option2.Add(i);
  for (int16_t i = 0; i <= 10; ++i) chkMatAlle.Add(i);
  for (int16_t i = 0; i <= 1; ++i) chkMatAlleType.Add(i), optMatAlle.Add(i), Text3.Add(i), Command20.Add(i);
  for (int16_t i = 0; i <= 3; ++i) Check2.Add(i), Combo2.Add(i);
  for (int16_t i = 0; i <= 2; ++i) Label1.Add(i);
  // The class selector: a row of small labels beside the view tabs that the window paints, and the
  // package box at its end.
  for (int16_t i = 0; i <= 16; ++i) {
    platform::Label& l = optSchnittklasse.Add(i);
    l.Move(5 + 225 * i, 30, 220, 270);
    l.SetBorderStyle(1);
    l.SetAlignment(2);
    l.SetFontSize(6);
  }
  fraSchnittklasse.Move(2600, 520, 5800, 330);
  fraSchnittklasse.SetBorderStyle(0);
  cmbPaket.Move(3900, 20, 1850, 300);
  cmbPaket.SetStyle(2);
  Frame1.Move(60, -100, 8465, 600);
  Text1.Move(140, 1480, 5845, 300);
  Bezeichnung1.Move(6100, 1480, 1100, 270);
  Bezeichnung2.Move(7250, 1480, 1100, 270);
  Bezeichnung1.SetAlignment(1);
  Bezeichnung2.SetAlignment(1);
  Grid1.Move(140, 2180, 8300, 5750);
  Frame3.Move(60, 8100, 8300, 700);
  Picture2.Move(1020, 1950, 3300, 1100);
  Picture2.SetVisible(false);
  Combo3.Move(100, 350, 2000, 300);
  Combo3.SetStyle(2);
  Command11.Move(2200, 350, 500, 300);
  Command11.SetCaption("Ok");
  Command10.Move(2750, 350, 400, 300);
  Command10.SetCaption("X");
  Command23.Move(100, 700, 3000, 300);
  Label8.Move(100, 60, 3000, 270);
  Picture4.Move(840, 2190, 3300, 1400);
  Picture4.SetVisible(false);
  Label12.Move(100, 60, 3000, 270);
  Text3[0].Move(2000, 380, 900, 300);
  Text3[1].Move(2000, 730, 900, 300);
  Command14.Move(2000, 1050, 500, 300);
  Command14.SetCaption("Ok");
  Command15.Move(2550, 1050, 400, 300);
  Command15.SetCaption("X");
  Picture1.SetVisible(false);
  Picture3.SetVisible(false);
  Picture5.SetVisible(false);
  fpSpread1.SetVisible(false);
  fpSpread3.SetVisible(false);
  Frame4.SetVisible(false);
  Frame5.SetVisible(false);
  Frame6.SetVisible(false);
  Frame7.SetVisible(false);
  chkFläche.Move(5220, 1860, 1700, 270);
  chkHobeln.Move(6960, 1860, 1500, 270);

  // Events.
  Grid1.OnCellChange = [this](int32_t c, int32_t r) { Grid1_Change(c, r); };
  Grid1.OnCellClick = [this](int32_t c, int32_t r) { Grid1_Click(c, r); };
  Grid1.OnLeaveCell = [this](int32_t c, int32_t r, int32_t nc, int32_t nr, bool& cancel) {
    Grid1_LeaveCell(c, r, nc, nr, cancel);
  };
  Grid1.OnBlockSelected = [this](int32_t c1, int32_t r1, int32_t c2, int32_t r2) { Grid1_BlockSelected(c1, r1, c2, r2); };
  Grid1.OnKeyDown = [this](int16_t& k, int16_t s) { Grid1_KeyDown(k, s); };
  Grid1.OnMouseDown = [this](int16_t b, int16_t s, float x, float y) { Grid1_MouseDown(b, s, x, y); };
  Grid1.OnMouseUp = [this](int16_t b, int16_t s, float x, float y) { Grid1_MouseUp(b, s, x, y); };
  Grid1.OnValueChanged = [this](int32_t c, int32_t r) { Grid1_ValueChanged(c, r); };
  chkFläche.OnClick = [this] { chkFläche_Click(); };
  chkHobeln.OnClick = [this] { chkHobeln_Click(); };
  Check4.Bind([this](platform::CheckBox& b, int16_t i) { b.OnClick = [this, i] { Check4_Click(i); }; });
  Check1.OnClick = [this] { Check1_Click(); };
  Check8.OnClick = [this] { Check8_Click(); };
  Check6.OnClick = [this] { Check6_Click(); };
  ckkLaengeHoehe.OnClick = [this] { ckkLaengeHoehe_Click(); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  Combo3.OnClick = [this] { Combo3_Click(); };
  Combo4.OnClick = [this] { Combo4_Click(); };
  Combo5.OnClick = [this] { Combo5_Click(); };
  cmbPaket.OnClick = [this] { cmbPaket_Click(); };
  Command1.OnClick = [this] { Command1_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  cmdPos.OnClick = [this] { cmdPos_Click(); };
  chkBshBearbeiten.OnClick = [this] { chkBshBearbeiten_Click(); };
  cmbBshUebernehmen.OnClick = [this] { cmbBshUebernehmen_Click(); };
  Combo6.OnClick = [this] { Combo6_Click(); };
  Combo7.OnClick = [this] { Combo7_Click(); };
  Text7.OnChange = [this] { Text7_Change(); };
  Text8.OnChange = [this] { Text8_Change(); };
  Command27.OnClick = [this] { Command27_Click(); };
  Command10.OnClick = [this] { Command10_Click(); };
  Command11.OnClick = [this] { Command11_Click(); };
  Command14.OnClick = [this] { Command14_Click(); };
  Command15.OnClick = [this] { Command15_Click(); };
  Text1.OnChange = [this] { Text1_Change(); };
  Text1.OnGotFocus = [this] { Text1_GotFocus(); };
  Text1.OnLostFocus = [this] { Text1_LostFocus(); };
  Text1.OnKeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
  Text2.OnChange = [this] { Text2_Change(); };
  Text3.Bind([this](platform::TextBox& b, int16_t i) {
    b.OnGotFocus = [this, i] { Text3_GotFocus(i); };
    b.OnKeyPress = [this, i](int16_t& k) { Text3_KeyPress(i, k); };
    b.OnChange = [this, i] { Text3_Change(i); };
  });
  optSchnittklasse.Bind([this](platform::Label& l, int16_t i) { l.OnClick = [this, i] { optSchnittklasse_Click(i); }; });
  cmdZeinfügen.OnClick = [this] { cmdZeinfügen_Click(); };
  cmdZlöschen.OnClick = [this] { cmdZlöschen_Click(); };
  cmdSort.OnClick = [this] { cmdSort_Click(); };
  cmdSkizze.OnClick = [this] { cmdSkizze_Click(); };
  // "P8": the machine transfer of the list's cutting class.
  cmdP8.OnClick = [] { up::OpenMachineTransferForList(); };
  Command23.OnClick = [this] { Command23_Click(); };
  munZurück.OnClick = [this] { munZurück_Click(); };
  munZurück.SetShortcut("Ctrl+Z");
  mnuZwischenSumme.OnClick = [this] { mnuZwischenSumme_Click(); };
  mnuKopieren.OnClick = [this] { mnuKopieren_Click(); };
  mnuKopieren.SetShortcut("Ctrl+C");
  mnuAusschneiden.OnClick = [this] { mnuAusschneiden_Click(); };
  mnuAusschneiden.SetShortcut("Ctrl+X");
  mnuEinfügen.OnClick = [this] { mnuEinfügen_Click(); };
  mnuEinfügen.SetShortcut("Ctrl+V");
  mnuAuf.OnClick = [this] { mnuAuf_Click(); };
  mnuAb.OnClick = [this] { mnuAb_Click(); };
  mnuZugb_h.OnClick = [this] { mnuZugb_h_Click(); };
  mnuZug_b.OnClick = [this] { mnuZug_b_Click(); };
  mnuZug_h.OnClick = [this] { mnuZug_h_Click(); };
}

// ---- load, activation, deactivation ------------------------------------------------------------

void Form13::Form_Load() {
  BaseGridWidth = 0;
  ColumnScale = 1;
  // Panels.
  Place(Picture1, 550, 10);
  Place(Picture5, 1380, 2310);
  Place(Picture3, 2190, 2310);
  Place(Picture4, 840, 2190);
  Place(Frame4, 540, 60);
  Place(Frame6, 540, 60);
  Place(Picture2, 1020, 1950);
  Place(Frame5, 1710, 90);
  Place(chkFläche, 1860, 5220);
  Place(chkHobeln, 1860, 6960);
  Place(Grid1, 1230, 90);
  Place(fpSpread1, 900, 30);
  Place(fpSpread3, 1050, 0);
  Frame7.SetVisible(false);
  Frame7.SetCaption("Zeile einfügen");
  lblPlus.SetCaption("+");
  Command27.SetCaption("Einfügen");
  chkBshBearbeiten.SetCaption("Bearbeiten");
  cmbBshUebernehmen.SetCaption("Übernehmen");
  cmbBshUebernehmen.SetVisible(false);
  chkBshBearbeiten.SetVisible(false);

  // Captions.
  SetCaption(T(680));
  Command9.SetCaption(T(681));
  Check2[3].SetCaption(T(682));
  Check2[2].SetCaption(T(683));
  Check2[1].SetCaption(T(687));
  Check2[0].SetCaption(T(688));
  Command8.SetCaption(T(684));
  Command7.SetCaption(T(685));
  Command6.SetCaption(T(686));
  Frame2.SetCaption(T(689));
  Combo2[3].SetText(T(690));
  Combo2[2].SetText(T(691));
  Combo2[1].SetText(T(693));
  Combo2[0].SetText(T(694));
  Command5.SetCaption(T(692));
  Label6.SetCaption(T(695));
  Label4.SetCaption(T(696));
  Label3.SetCaption(T(697));
  Label2.SetCaption(T(698));
  Label1[2].SetCaption(T(700));
  Label1[1].SetCaption(T(701));
  Label1[0].SetCaption(T(702));
  chkFläche.SetCaption(T(703));
  chkHobeln.SetCaption(T(704));
  Command2.SetCaption(T(705));
  Check1.SetCaption(T(706));
  cmdPos.SetCaption(T(707));
  cmdZusam.SetCaption(T(708));
  cmdSort.SetCaption(T(709));
  befehl2.SetCaption(T(710));
  cmdP8.SetCaption(T(711));
  cmdSkizze.SetCaption(T(712));
  cmdZlöschen.SetCaption(T(713));
  cmdZeinfügen.SetCaption(T(714));
  Command1.SetCaption(T(715));
  mnuDatei.SetCaption(T(716));
  mnuÖffnen.SetCaption(T(717));
  munSpeichern.SetCaption(T(718));
  munExcel.SetCaption(T(719));
  mnuHtml.SetCaption(T(720));
  mnuHWS.SetCaption(T(721));
  mnuVorschau.SetCaption(T(722));
  mnuDrucken.SetCaption(T(723));
  mnuBearbeiten.SetCaption(T(724));
  mnuKopieren.SetCaption(T(725));
  mnuEinfügen.SetCaption(T(726));
  mnuAusschneiden.SetCaption(T(727));
  munZurück.SetCaption(T(728));
  mnuAb.SetCaption(T(729));
  mnuAuf.SetCaption(T(730));
  mnuZug.SetCaption(T(731));
  mnuZugb_h.SetCaption(T(732));
  mnuZug_b.SetCaption(T(733));
  mnuZug_h.SetCaption(T(734));
  mnuHapak.SetCaption(T(4786));
  mnuCSV.SetCaption(T(4787));
  mnuOp.SetCaption(T(4789));
  mnuOpti.SetCaption(T(4790));
  mnuZwischenSumme.SetCaption(T(4911));
  mnuBTL.SetCaption("BTL Datei speichern");
  Label5.SetCaption(T(2399));
  Label8.SetCaption(T(3458));
  Label7.SetCaption(T(3636));
  Command23.SetCaption(T(4788));
  Check4[0].SetCaption(T(4791));
  Check4[1].SetCaption(T(4792));
  Frame3.SetCaption(T(4793));
  Command16.SetCaption(T(4794));
  Command17.SetCaption(T(4795));
  Command18.SetCaption(T(4796));
  Command19.SetCaption(T(4798));
  Label10.SetCaption(T(4799));
  Label11.SetCaption(T(4800));
  Label13.SetCaption(T(4801));
  Command20[0].SetCaption(T(4802));
  Command20[1].SetCaption(T(4803));
  const int check5[] = {3706, 3707, 3941, 4031, 3945, 3949, 3944, 4804, 3955, 3956, 3951, 3950, 4808, 4809};
  for (int16_t k = 0; k <= 13; ++k) Check5[k].SetCaption(T(check5[k]));
  Frame5.SetCaption(T(4805));
  Option2[0].SetCaption(T(4806));
  Option2[1].SetCaption(T(4807));
  optSchnittklasse[16].SetCaption(T(5197));

  // The three marking labels.
  Label1[1].SetForeColor(platform::QBColor(0));
  Label1[1].SetBackColor(platform::QBColor(7));
  Label1[0].SetForeColor(platform::QBColor(15));
  Label1[0].SetBackColor(platform::QBColor(3));
  Label1[2].SetForeColor(platform::QBColor(0));
  Label1[2].SetBackColor(platform::QBColor(7));

  Text2.SetText(NumberText(WallListDeductionLimit));

  // Layout by the title.
  if (PathBuffer != T(795)) {
    cmdSkizze.SetVisible(false);
    cmdP8.SetVisible(false);
    SetWidth(8658);
    SetHeight(7270);
    Bezeichnung1.SetVisible(true);
    Bezeichnung2.SetVisible(true);
    Frame1.SetWidth(8265);
    cmdSort.SetVisible(false);
    Grid1.Move(60, 930, Grid1.Width(), 5535);
    Text1.Move(60, 570, 8205, Text1.Height());
  } else {
    cmdSkizze.SetVisible(true);
    const int32_t machine = static_cast<int32_t>(SettingsMatrix(5, 26));
    if (machine > 0) {
      static const char* const names[] = {"K1", "P8", "P10", "Schm.", nullptr, "Auer", "Btl", "Camb."};
      if (machine >= 1 && machine <= 8) cmdP8.SetCaption(machine == 5 ? T(3459) : names[machine - 1]);
      cmdP8.SetVisible(true);
    } else {
      cmdP8.SetVisible(false);
    }
    SetWidth(8608);
    SetHeight(7820);
    Frame1.SetWidth(8465);
    Bezeichnung1.SetTop(1480);
    Bezeichnung2.SetTop(1480);
    Bezeichnung1.SetVisible(true);
    Bezeichnung2.SetVisible(true);
    Grid1.Move(140, 2180, Grid1.Width(), 5750);
    cmdSort.SetVisible(true);
    Text1.Move(140, 1480, 5845, Text1.Height());
  }
  befehl2.SetVisible(false);
  WorkLong4 = 0;
  SetKeyPreview(true);
  StandardGridStyle(Grid1);
  SetCaption(PathBuffer);

  // Target classes of the move of list positions.
  Combo3.Clear();
  for (int n : ClassNameTexts) Combo3.AddItem(T(n));
  Combo3.SetText(T(1705));

  // The measuring face of the wall list.
  Combo5.SetEnabled(false);
  Combo5.Clear();
  for (const char* s : {" 5", " 4", " 3", " 2", " 1"}) Combo5.AddItem(T(690) + s);
  Combo5.AddItem(T(657));
  for (const char* s : {" 1", " 2", " 3", " 4", " 5"}) Combo5.AddItem(T(797) + s);
  Combo5.AddItem(T(5211));
  Combo5.SetListIndex(WallListFaceChoice + 5);
  Combo5.SetEnabled(true);

  Check6.SetCaption(T(4986));
  Check6.SetEnabled(false);
  Check6.SetValue(WallListCurrentDefinitionOnly != 0 ? 1 : 0);
  Check6.SetEnabled(true);
  Check8.SetCaption(T(1119));
  Check8.SetEnabled(false);
  Check8.SetValue(WallListLayerOnly != 0 ? 1 : 0);
  Check8.SetEnabled(true);

  MoveTargetClass = 0;
  Picture2.SetVisible(false);
  WorkLong15 = 4713;
  OptimisationSheetIndex = -1;
}

void Form13::Form_Activate() {
  Holzauf7();
  BaseGridWidth = Grid1.Width();
  GridMargin = Width() - Grid1.Width();
  RememberColumnWidths();
}

void Form13::Form_Deactivate() { WorkLong15 = 0; }

void Form13::Form_Unload(int16_t& Cancel) {
  // Without a work folder (before the main window's load) nothing is written into the current folder.
  if (!WorkFolder.empty()) Grid1.SaveToFile(WorkFolder + "\\liste_z.ss");
  ListGridSaved = 1;
}

void Form13::Form_Paint() {
  if (Caption() == T(795) || Caption() == T(1840)) sta_draw(WorkLong1, 2, WorkLong2, 16);
}

// ---- the dispatcher ---------------------------------------------------------------------------

void Form13::Holzauf7() {
  if (WorkLong15 != 4713) return;
  WorkLong15 = 0;
  const std::string title = Caption();
  // Common reset.
  cmdPos.SetVisible(false);
  cmdZusam.SetVisible(false);
  Picture1.SetVisible(false);
  Command1.SetVisible(false);
  chkFläche.SetVisible(false);
  chkHobeln.SetVisible(false);
  Command2.SetVisible(false);
  mnuBTL.SetVisible(false);
  mnuZwischenSumme.SetVisible(false);
  Frame1.SetTop(-100);
  Frame1.SetHeight(600);
  Combo5.SetVisible(false);
  Text1.SetTop(1480);
  GridEdited = 0;

  // Window layout by title, first stage.
  if (title == "LamellenAuszug") {
    SetHeight(9900);
    Grid1.SetHeight(Height() - 3360);
    OpCode = 7;
    Holzauf13();
  } else if (title == "Lamellen") {
    SetHeight(9900);
    Grid1.SetHeight(Height() - 3360);
    cmbBshUebernehmen.SetTop(Height() - 1350);
    OpCode = 1;
    Holzauf13();
  } else if (title == "Materialtexte Alle") {
    LayoutMaterialTexts();
    OpCode = 1;
    Holzauf9();
  } else if (title == T(3647)) {
    LayoutRoofLayers();
  } else {
    SetHeight(7620);
    mnuZug.SetVisible(true);
    mnuOp.SetVisible(true);
    Frame6.SetVisible(false);
    Frame4.SetVisible(false);
    Frame5.SetVisible(false);
    if (title == T(795)) {
      Frame3.SetVisible(true);
      SetHeight(8970);
    } else {
      Frame3.SetVisible(false);
    }
  }
  Check1.SetCaption(T(706));

  // Builder by title, second stage.
  bool tail = false;
  if (title == T(3647)) {
    Holzauf6();
  } else if (title == T(762)) {
    Bezeichnung1.SetVisible(false);
    Bezeichnung2.SetVisible(false);
    Command1.SetVisible(false);
    chkFläche.SetVisible(false);
    chkHobeln.SetVisible(false);
    Command2.SetCaption(T(705));
    Command2.SetVisible(true);
    Holzauf3();
  } else if (title == "Varnonenliste") {
    Check1.SetVisible(true);
    Combo1.SetVisible(true);
    Combo1.Clear();
    for (const char* s : {"Alle Stärken", "Nur 10 cm", "Nur 12 cm", "Nur 14 cm", "Nur 16 cm", "Nur 18 cm", "Nur 20 cm"})
      Combo1.AddItem(s);
    Combo1.SetText("Alle Stärken");
    Text1.SetText(T(2427));
    WorkLong15 = 4711;
    Check1.SetValue(1);
    WorkLong15 = 0;
    Command1.SetVisible(false);
    chkFläche.SetVisible(false);
    chkHobeln.SetVisible(false);
    Holzauf6();
  } else if (title == T(3646) || title == "Solarliste" || title == T(4953) || title == "Raumfläche") {
    const int h = title == "Raumfläche" ? 5 : 4;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Command1, &chkFläche, &chkHobeln, &Command2, &cmdP8, &befehl2})
      c->SetVisible(false);
    Bezeichnung1.SetCaption("");
    Bezeichnung2.SetCaption("");
    OpCode = static_cast<float>(h);
    Holzauf8();
  } else if (title == T(796)) {
    LayoutWallList();
    Holzauf5();
  } else if (title == T(3456)) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Command1, &chkFläche, &chkHobeln, &Command2, &cmdP8, &befehl2})
      c->SetVisible(false);
    Bezeichnung1.SetCaption("");
    Bezeichnung2.SetCaption("");
    Holzauf5();
  } else if (title == T(735) || title == T(794)) {
    if (title == T(735)) {
      Check1.SetVisible(true);
      Combo1.SetLeft(3150);
      Combo1.SetVisible(true);
      Combo1.Clear();
      for (int n : {759, 735, 2427, 2426, 4064, 4063, 4984, 4998, 4059, 4060, 4061, 4062}) Combo1.AddItem(T(n));
      if (SettingsMatrix(6, 26) == 1) {
        Combo1.AddItem("Gesamt kg");
        Combo1.AddItem("Raumzelle kg");
      }
      Combo1.SetText(T(2427));
      Text1.SetText(T(2427));
      WorkLong15 = 4711;
      Check1.SetValue(1);
      WorkLong15 = 0;
    }
    Command1.SetVisible(false);
    chkFläche.SetVisible(false);
    chkHobeln.SetVisible(false);
    Holzauf();
  } else if (title == T(795)) {
    LayoutTimberListPreparation();
    Holzauf();
  } else if (title == T(388)) {
    BuildTileList();
    tail = true;
  } else if (title == T(680)) {
    cmdPos.SetVisible(true);
    cmdZusam.SetVisible(true);
    Text1.SetVisible(true);
    Text1.SetTop(550);
    Bezeichnung1.SetVisible(false);
    Bezeichnung2.SetVisible(false);
    Holzauf14();
    tail = true;
  } else if (title == T(387) || title == T(4075)) {
    Holzauf4();
    tail = true;
  } else {
    tail = true;
  }
  if (!tail) return;

  // Common tail.
  const int32_t kept = PointBuffer.Count;
  nummern();
  if (title == T(680)) PointBuffer.Count = kept;
  Grid1.SetEditEnterAction(platform::GridEnterNextCell);
  if (title == T(680)) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  SaveUndoCopy();
}

void Form13::LayoutTimberListPreparation() {
  mnuZwischenSumme.SetVisible(true);
  Command1.SetVisible(false);
  chkFläche.SetVisible(false);
  chkHobeln.SetVisible(false);
  Check4[0].SetVisible(true);
  Check4[0].SetEnabled(false);
  Check4[0].SetValue(WallRailsInTimberList == 1 ? 1 : 0);
  Check4[0].SetEnabled(true);
  Check4[1].SetVisible(true);
  Check4[1].SetEnabled(false);
  Check4[1].SetValue(TakePositionNumbers == 1 ? 1 : 0);
  Check4[1].SetEnabled(true);

  // Classes in use.
  PackageInUse.fill(0);
  CurrentCuttingClass = 1;
  const auto& t = ElementTable;
  int32_t h = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; h > 0 && steps <= t.Capacity; ++steps) {
    if (t.IsRef(h) && t.IsRef(static_cast<int64_t>(h) + 1) && IsLiveState(t.State[static_cast<size_t>(h)]) &&
        t.Kind[static_cast<size_t>(h) + 1] == -1) {
      const int32_t k = t.Kind[static_cast<size_t>(h)];
      const bool kindCounts = (k >= 10 && k <= 100 && k % 10 == 0) || (k >= 150 && k <= 153) ||
                              ((k == 170 || k == 171) && WallRailsInTimberList == 1);
      if (kindCounts) {
        if (const int32_t w = ElementEntryRow(h)) {
          const double c = std::nearbyint(t.Z1[static_cast<size_t>(w) + 3]);
          if (c >= 0 && c <= 16) PackageInUse[static_cast<size_t>(c)] = 1;
        } else {
          const int32_t c = t.Owner[static_cast<size_t>(h) + 2];
          if (c >= 0 && c < 16) PackageInUse[static_cast<size_t>(c)] = 1;
        }
      }
    }
    if (h == tail || !t.IsRef(h)) break;
    h = t.Link[static_cast<size_t>(h)];
  }
  if (PackageInUse[0] == 1) PackageInUse[16] = 1;
  const int32_t requested = static_cast<int32_t>(std::trunc(OpCode));
  if (requested > -1 && requested <= 16 && PackageInUse[static_cast<size_t>(requested)] == 1) {
    CurrentCuttingClass = WorkLong2 = requested;
  } else {
    for (int32_t n = 1; n <= 16; ++n)
      if (PackageInUse[static_cast<size_t>(n)] == 1) {
        CurrentCuttingClass = WorkLong2 = n;
        break;
      }
  }
  if (CurrentCuttingClass == 16) CurrentCuttingClass = 0;

  // Package selector.
  cmbPaket.SetEnabled(false);
  cmbPaket.Clear();
  for (int n = 5221; n <= 5236; ++n) cmbPaket.AddItem(T(n));
  cmbPaket.AddItem(T(5209));
  cmbPaket.SetText(T(5209));
  CurrentPackageFilter = -1;
  cmbPaket.SetEnabled(true);
}

void Form13::LayoutMaterialTexts() {
  mnuZug.SetVisible(false);
  mnuOp.SetVisible(false);
  Frame6.SetLeft(60);
  Frame6.SetVisible(true);
  Frame1.SetWidth(8180);
  Grid1.SetTop(2550);
  Frame4.SetVisible(false);
  Frame5.SetVisible(false);
  Frame3.SetVisible(false);
  SetHeight(8970);
  Text1.SetTop(2200);
  Text1.SetWidth(8180);
  const auto show = [](platform::CheckBox& b, int16_t v) {
    b.SetEnabled(false);
    b.SetValue(v != 0 ? 1 : 0);
    b.SetEnabled(true);
  };
  show(chkMatAlle[0], MaterialListSwitches[0]);
  show(chkMatAlle[1], MaterialListSwitches[1]);
  show(chkMatAlle[2], MaterialListSwitches[2]);
  show(chkMatAlleType[0], MaterialListSwitches[3]);
  show(chkMatAlleType[1], MaterialListSwitches[4]);
  show(chkMatKosten, MaterialListSwitches[6]);
  show(chkMatAlle[3], MaterialListSwitches[7]);
  show(chkMatAlle[4], MaterialListSwitches[8]);
  show(chkMatAlle[5], MaterialListSwitches[9]);
  show(chkMatAlle[6], MaterialListSwitches[10]);
  show(chkZugabe, MaterialListSwitches[11]);
  show(chkMatAlle[7], MaterialListSwitches[12]);
  show(chkMatAlle[9], MaterialListSwitches[13]);
  show(chkMatAlle[10], MaterialListSwitches[14]);
  optMatAlle[0].SetEnabled(false);
  optMatAlle[1].SetEnabled(false);
  if (MaterialListSwitches[5] != 0) optMatAlle[0].SetValue(true);
  else optMatAlle[1].SetValue(true);
  optMatAlle[0].SetEnabled(true);
  optMatAlle[1].SetEnabled(true);
  Text5.SetText(NumberText(MaterialListNumberFilter));
  optMatAlle[0].SetCaption(SettingStrings[122].empty() ? "Materialtexte" : "Verwendung");
}

void Form13::LayoutRoofLayers() {
  mnuZug.SetVisible(false);
  mnuOp.SetVisible(false);
  Frame1.SetWidth(8180);
  Grid1.SetTop(2650);
  Frame6.SetVisible(false);
  Frame4.SetVisible(true);
  Frame5.SetVisible(true);
  SetHeight(9270);
  Text1.SetTop(2300);
  Text1.SetWidth(8180);
  Frame3.SetVisible(false);
  int32_t v = RoofLayerListOptions;
  Option2[0].SetEnabled(false);
  Option2[1].SetEnabled(false);
  if (v < 100000) {
    Option2[1].SetValue(true);
  } else {
    Option2[0].SetValue(true);
    v -= 100000;
  }
  Option2[0].SetEnabled(true);
  Option2[1].SetEnabled(true);
  for (int16_t k = 13; k >= 0; --k) {
    platform::CheckBox& b = Check5[k];
    b.SetEnabled(false);
    if (v >= (1 << k)) {
      b.SetValue(1);
      v -= 1 << k;
    } else {
      b.SetValue(0);
    }
    b.SetEnabled(true);
  }
}

void Form13::LayoutWallList() {
  cmdP8.SetVisible(false);
  if (SettingStrings[3] == "1") {
    Check1.SetCaption("Mit Skizzen");
    Check1.SetVisible(true);
    SetHeight(9900);
  }
  const std::string btl = SettingStrings[62];
  if (btl == "1" || btl == "2") mnuBTL.SetVisible(true);
  Bezeichnung1.SetCaption("");
  Bezeichnung2.SetCaption("");
  Combo1.SetLeft(3150);
  Combo1.SetVisible(true);
  Combo1.Clear();
  for (int n : {1580, 3881, 3882, 3883, 3884, 3885, 3878, 5258, 5259}) Combo1.AddItem(T(n));
  Combo1.SetText(T(1580));
  Combo4.SetVisible(true);
  Combo4.Clear();
  for (int n : {1580, 797, 690}) {
    Combo4.AddItem(T(n));
    Combo4.AddItem(T(n) + "(Akt.G)");
  }
  Combo4.SetText(T(1580));
  ckkLaengeHoehe.SetVisible(true);
  Check1.SetLeft(6400);
  Frame1.SetHeight(1005);
  Frame1.SetWidth(8150);
  Combo5.SetLeft(3150);
  Combo5.SetVisible(true);
  Text1.SetTop(1000);
  Grid1.SetTop(1300);
  Grid1.SetHeight(Height() - 2100);
}

// ---- resize and layout procedures -------------------------------------------------------------

void Form13::Form_Resize() {
  const float w = std::max(Width(), 8558.0f);
  const std::string title = Caption();
  if (title == "LamellenAuszug") {
    FitListFrameWidth(w);
    FitGridToWindow(Grid1, 9, 1900);
  } else if (title == "Lamellen") {
    FitListFrameWidth(w);
    FitGridToWindow(Grid1, 9, 3380);
  } else if (title == T(795)) {
    FitGridToWindow(Grid1, 9, 4500);
    FitClassFrameWidth(w);
    FitListFrameWidth(w);
    PlacePrintFrame(Height());
  } else if (title == "Gesamt kg" || title == "Raumzelle kg") {
    FitGridToWindow(Grid1, 9, 2250);
  } else if (title == T(762)) {
    FitGridToWindow(Grid1, 13, 2250);
  } else if (title == T(680)) {
    FitGridToWindow(Grid1, 15, 2250);
  } else {
    for (int n : {796, 735, 2427, 2426, 4059, 4060, 759, 4061, 4062, 4064, 4063, 4984, 4998})
      if (title == T(n)) {
        FitGridToWindow(Grid1, 9, 2250);
        break;
      }
  }
}

void Form13::FitGridToWindow(platform::Grid& grid, int32_t last, float top) {
  ScaleGridColumns(grid, last);
  FitGridHeight(grid, top, 7755, 30);
}

void Form13::ScaleGridColumns(platform::Grid& grid, int32_t last) {
  if (BaseGridWidth == 0) return;
  const float W = Width();
  const float A = W - GridMargin - 450;
  if (BaseGridWidth - 450 > 30 && A > 30) {
    ColumnScale = A / (BaseGridWidth - 450);
    for (int32_t i = 0; i <= std::min(last, 20); ++i) grid.SetColWidth(i, BaseColumnWidths[static_cast<size_t>(i)] * ColumnScale);
    grid.SetWidth(W - GridMargin);
  }
}

void Form13::FitGridHeight(platform::Grid& grid, float top, float referenceHeight, int32_t referenceRows) {
  if (Height() - top > 30) {
    grid.SetHeight(Height() - top);
    if (grid.Height() > referenceHeight + static_cast<float>(grid.MaxRows() - referenceRows) * 260)
      grid.SetMaxRows(grid.MaxRows() + 1);
  }
}

void Form13::RememberColumnWidths() {
  for (int32_t i = 0; i <= std::min(20, Grid1.MaxCols()); ++i) BaseColumnWidths[static_cast<size_t>(i)] = Grid1.ColWidth(i);
}

void Form13::FitListFrameWidth(float w) { Frame1.SetWidth(w - 320); }
void Form13::FitClassFrameWidth(float w) { fraSchnittklasse.SetWidth(w - 320); }
void Form13::PlacePrintFrame(float h) { Frame3.SetTop(h - 2000); }

void Form13::ApplyColumnWidths() {
  for (int32_t i = 0; i <= std::min(Grid1.MaxCols(), 20); ++i)
    Grid1.SetColWidth(i, BaseColumnWidths[static_cast<size_t>(i)] * ColumnScale);
}

void Form13::StandardGridStyle(platform::Grid& grid) {
  grid.SetGridLines(true, false);
  grid.SetGridLineColor(platform::Rgb(230, 230, 230));
  grid.SetEditModeReplace(true);
}

void Form13::ClearGrid() {
  Grid1.SetRow(-1);
  Grid1.SetCol(-1);
  Grid1.ClearAll();
}

void Form13::SaveUndoCopy() {
  if (!WorkFolder.empty()) Grid1.SaveToFile(WorkFolder + "spread_z.ss");
}

}  // namespace forms
}  // namespace vovida
