// The list window `Form13`: one list at a time in the grid `Grid1`, named by the window caption
// (the list title). Opening it: end the running command, put the title into PathBuffer (for the
// timber list also OpCode = the requested cutting class and WorkLong1 = WorkLong2 = 1), touch the
// window (it loads and arms a build), show it; its first activation runs the list dispatcher
// `Holzauf7`, which builds the list of the title, numbers it and sums it with live formulas.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace vovida {
namespace forms {

class Form13 : public platform::Form {
 public:
  Form13();

  // ---- the grids ----
  platform::Grid Grid1{this, "Grid1"};
  platform::Grid fpSpread1{this, "fpSpread1"};
  platform::Grid fpSpread3{this, "fpSpread3"};

  // ---- header editor line and labels ----
  platform::TextBox Text1{this, "Text1"};
  platform::Label Bezeichnung1{this, "Bezeichnung1"};
  platform::Label Bezeichnung2{this, "Bezeichnung2"};

  // ---- list options and buttons ----
  platform::Frame Frame1{this, "Frame1"};
  platform::CheckBox Check1{&Frame1, "Check1"};
  platform::ComboBox Combo1{&Frame1, "Combo1"};
  platform::ComboBox Combo4{&Frame1, "Combo4"};
  platform::ComboBox Combo5{&Frame1, "Combo5"};
  platform::CheckBox ckkLaengeHoehe{&Frame1, "ckkLaengeHoehe"};
  platform::CheckBox Check6{&Frame1, "Check6"};
  platform::CheckBox Check8{&Frame1, "Check8"};
  platform::CommandButton cmdPos{&Frame1, "cmdPos"};
  platform::CommandButton cmdZusam{&Frame1, "cmdZusam"};
  platform::CommandButton cmdSort{&Frame1, "cmdSort"};
  platform::CommandButton befehl2{&Frame1, "befehl2"};
  platform::CommandButton cmdP8{&Frame1, "cmdP8"};
  platform::CommandButton cmdSkizze{&Frame1, "cmdSkizze"};
  platform::CommandButton cmdZlöschen{&Frame1, "cmdZlöschen"};
  platform::CommandButton cmdZeinfügen{&Frame1, "cmdZeinfügen"};
  platform::CommandButton Command1{&Frame1, "Command1"};
  platform::CommandButton Command2{&Frame1, "Command2"};
  platform::CheckBox chkFläche{this, "chkFläche"};
  platform::CheckBox chkHobeln{this, "chkHobeln"};
  platform::ControlArray<platform::CheckBox> Check4{this, "Check4"};  // 0 wall rails, 1 take over position numbers
  platform::CheckBox chkBshBearbeiten{this, "chkBshBearbeiten"};
  platform::CommandButton cmbBshUebernehmen{this, "cmbBshUebernehmen"};  // "Übernehmen"

  // ---- "Auf ein Blatt drucken" ----
  platform::Frame Frame3{this, "Frame3"};
  platform::CommandButton Command16{&Frame3, "Command16"};
  platform::CommandButton Command17{&Frame3, "Command17"};
  platform::CommandButton Command18{&Frame3, "Command18"};
  platform::CommandButton Command19{&Frame3, "Command19"};
  platform::Label Label10{&Frame3, "Label10"};
  platform::Label Label11{&Frame3, "Label11"};
  platform::ControlArray<platform::CommandButton> Command20{&Frame3, "Command20"};

  // ---- roof layer list options ----
  platform::Frame Frame4{this, "Frame4"};
  platform::ControlArray<platform::CheckBox> Check5{this, "Check5"};  // 0..11 in Frame4, 12 and 13 in Frame5
  platform::Frame Frame5{this, "Frame5"};
  platform::ControlArray<platform::OptionButton> Option2{&Frame5, "Option2"};

  // ---- material list switches ----
  platform::Frame Frame6{this, "Frame6"};
  platform::ControlArray<platform::CheckBox> chkMatAlle{&Frame6, "chkMatAlle"};
  platform::ControlArray<platform::CheckBox> chkMatAlleType{&Frame6, "chkMatAlleType"};
  platform::CheckBox chkMatKosten{&Frame6, "chkMatKosten"};
  platform::CheckBox chkZugabe{&Frame6, "chkZugabe"};
  platform::ControlArray<platform::OptionButton> optMatAlle{&Frame6, "optMatAlle"};
  platform::TextBox Text5{&Frame6, "Text5"};

  // ---- glulam lay-up rows: "Zeile einfügen" ----
  platform::Frame Frame7{this, "Frame7"};
  platform::ComboBox Combo6{&Frame7, "Combo6"};
  platform::ComboBox Combo7{&Frame7, "Combo7"};
  platform::TextBox Text7{&Frame7, "Text7"};
  platform::TextBox Text8{&Frame7, "Text8"};
  platform::Label lblPlus{&Frame7, "lblPlus"};
  platform::CommandButton Command27{&Frame7, "Command27"};

  // ---- panels ----
  platform::PictureBox Picture1{this, "Picture1"};  // "  Beläge auswählen"
  platform::Grid fpSpread2{&Picture1, "fpSpread2"};
  platform::PictureBox Picture2{this, "Picture2"};  // " In andere Schnittklasse"
  platform::ComboBox Combo3{&Picture2, "Combo3"};
  platform::CommandButton Command10{&Picture2, "Command10"};
  platform::CommandButton Command11{&Picture2, "Command11"};
  platform::CommandButton Command23{&Picture2, "Command23"};
  platform::Label Label8{&Picture2, "Label8"};
  platform::PictureBox Picture3{this, "Picture3"};  // "  3d Skizze"
  platform::PictureBox Picture4{this, "Picture4"};  // allowances
  platform::Label Label12{&Picture4, "Label12"};
  platform::ControlArray<platform::TextBox> Text3{&Picture4, "Text3"};
  platform::Label Label13{&Picture4, "Label13"};
  platform::CommandButton Command14{&Picture4, "Command14"};
  platform::CommandButton Command15{&Picture4, "Command15"};
  platform::PictureBox Picture5{this, "Picture5"};  // "Nur m2 anzeigen"
  platform::TextBox Text2{&Picture5, "Text2"};
  platform::Label Label7{&Picture5, "Label7"};
  platform::ControlArray<platform::CheckBox> Check2{&Picture5, "Check2"};

  // ---- cutting-class selector ----
  platform::Frame fraSchnittklasse{this, "fraSchnittklasse"};
  platform::ControlArray<platform::Label> optSchnittklasse{&fraSchnittklasse, "optSchnittklasse"};
  platform::ComboBox cmbPaket{&fraSchnittklasse, "cmbPaket"};

  // ---- further captions of the window ----
  platform::CommandButton Command5{this, "Command5"};
  platform::CommandButton Command6{this, "Command6"};
  platform::CommandButton Command7{this, "Command7"};
  platform::CommandButton Command8{this, "Command8"};
  platform::CommandButton Command9{this, "Command9"};
  platform::Frame Frame2{this, "Frame2"};
  platform::ControlArray<platform::ComboBox> Combo2{this, "Combo2"};
  platform::ControlArray<platform::Label> Label1{this, "Label1"};
  platform::Label Label2{this, "Label2"};
  platform::Label Label3{this, "Label3"};
  platform::Label Label4{this, "Label4"};
  platform::Label Label5{this, "Label5"};
  platform::Label Label6{this, "Label6"};

  // ---- menus ----
  platform::Menu mnuDatei{this, "mnuDatei"};
  platform::Menu mnuÖffnen{&mnuDatei, "mnuÖffnen"};
  platform::Menu munSpeichern{&mnuDatei, "munSpeichern"};
  platform::Menu munExcel{&mnuDatei, "munExcel"};
  platform::Menu mnuCSV{&mnuDatei, "mnuCSV"};
  platform::Menu mnuHtml{&mnuDatei, "mnuHtml"};
  platform::Menu mnuHWS{&mnuDatei, "mnuHWS"};
  platform::Menu mnuHapak{&mnuDatei, "mnuHapak"};
  platform::Menu mnuBTL{&mnuDatei, "mnuBTL"};
  platform::Menu mnuVorschau{&mnuDatei, "mnuVorschau"};
  platform::Menu mnuDrucken{&mnuDatei, "mnuDrucken"};
  platform::Menu mnuBearbeiten{this, "mnuBearbeiten"};
  platform::Menu mnuKopieren{&mnuBearbeiten, "mnuKopieren"};
  platform::Menu mnuAusschneiden{&mnuBearbeiten, "mnuAusschneiden"};
  platform::Menu mnuEinfügen{&mnuBearbeiten, "mnuEinfügen"};
  platform::Menu munZurück{&mnuBearbeiten, "munZurück"};
  platform::Menu mnuAuf{&mnuBearbeiten, "mnuAuf"};
  platform::Menu mnuAb{&mnuBearbeiten, "mnuAb"};
  platform::Menu mnuZwischenSumme{&mnuBearbeiten, "mnuZwischenSumme"};
  platform::Menu mnuZug{this, "mnuZug"};
  platform::Menu mnuZugb_h{&mnuZug, "mnuZugb_h"};
  platform::Menu mnuZug_b{&mnuZug, "mnuZug_b"};
  platform::Menu mnuZug_h{&mnuZug, "mnuZug_h"};
  platform::Menu mnuOp{this, "mnuOp"};
  platform::Menu mnuOpti{&mnuOp, "mnuOpti"};

  // ---- window state ----
  float BaseGridWidth = 0;   // twips; 0 until the first activation
  float GridMargin = 0;      // window width minus grid width at the last activation
  double ColumnScale = 1;
  std::array<double, 21> BaseColumnWidths{};
  int16_t GridEdited = 0;    // -1 once the user changed the grid

  // ---- window events ----
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Resize() override;
  void Form_Paint() override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;

  // ---- the dispatcher and the builders ----
  void Holzauf7();
  void Holzauf();     // the timber list
  void Holzauf2();    // the member and special lists
  void Holzauf3();    // the board list
  void Holzauf4();    // the roof-area lists
  void Holzauf5();    // the wall list, the roof-window list, the timber list's layout
  void Holzauf6();    // the roof-layer and Varnonen lists
  void Holzauf8();    // the material-list builder, by OpCode
  void Holzauf9();    // the article and material-text list
  void Holzauf13();   // the glulam lay-up plan and lamella extract, by OpCode
  void Holzauf14();   // the window list
  void BuildTileList();
  void Holzauf11();   // the header lines of the timber list
  void Header_laden();
  void Header_change();
  void wnd_kalk();

  // ---- numbering, sums and row editing ----
  void nummern();
  void Z_Einf(int32_t z);
  void Z_Lösch();
  void tabsort(int32_t c, int32_t o);
  void Zugabe();
  void RecomputeListLengths();
  void AddPaketname();

  // ---- the class selector and views of the timber list ----
  void sta_draw(int32_t viewTab, int32_t viewTabs, int32_t classTab, int32_t classTabs);
  void DrawSchnittklasse();
  void Schittklassen_Klick();

  // ---- layout ----
  void FitGridToWindow(platform::Grid& grid, int32_t last, float top);
  void ScaleGridColumns(platform::Grid& grid, int32_t last);
  void FitGridHeight(platform::Grid& grid, float top, float referenceHeight, int32_t referenceRows);
  void RememberColumnWidths();
  void FitListFrameWidth(float w);
  void FitClassFrameWidth(float w);
  void PlacePrintFrame(float h);
  // Column widths 0 to the smaller of the grid's last column and 20: base width times ColumnScale.
  void ApplyColumnWidths();
  // The list grid's standard look (grid lines, colours, typing replaces).
  void StandardGridStyle(platform::Grid& grid);
  // Empties the whole grid (the grid's clear action on every row and column).
  void ClearGrid();

  // ---- control handlers ----
  void chkFläche_Click();
  void Check4_Click(int16_t Index);
  void chkHobeln_Click();
  void Check1_Click();
  void Check8_Click();
  void Combo1_Click();
  void Command1_Click();
  void Text1_Change();
  void Text1_GotFocus();
  void Text1_LostFocus();
  void Text1_KeyPress(int16_t& KeyAscii);
  void Grid1_Change(int32_t Col, int32_t Row);
  void Grid1_Click(int32_t Col, int32_t Row);
  void Grid1_LeaveCell(int32_t Col, int32_t Row, int32_t NewCol, int32_t NewRow, bool& Cancel);
  void Grid1_BlockSelected(int32_t BlockCol, int32_t BlockRow, int32_t BlockCol2, int32_t BlockRow2);
  void Grid1_KeyDown(int16_t& KeyCode, int16_t Shift);
  void Grid1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  void Grid1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
  void Grid1_ValueChanged(int32_t Col, int32_t Row);
  void cmdZeinfügen_Click();
  void cmdZlöschen_Click();
  void cmdSort_Click();
  void munZurück_Click();
  void mnuZwischenSumme_Click();
  void mnuKopieren_Click();
  void mnuAusschneiden_Click();
  void mnuEinfügen_Click();
  void mnuAuf_Click();
  void mnuAb_Click();
  void mnuZugb_h_Click();
  void mnuZug_b_Click();
  void mnuZug_h_Click();
  void Text3_GotFocus(int16_t Index);
  void Text3_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Text3_Change(int16_t Index);
  void Command14_Click();
  void Command15_Click();
  void optSchnittklasse_Click(int16_t Index);
  void cmbPaket_Click();
  void Combo3_Click();
  void Command10_Click();
  void Command11_Click();
  void Combo4_Click();
  void Combo5_Click();
  void Check6_Click();
  void ckkLaengeHoehe_Click();
  void Text2_Change();
  void cmdSkizze_Click();
  void Command23_Click();
  void cmdPos_Click();
  void Command2_Click();
  // The glulam lay-up plan.
  void chkBshBearbeiten_Click();
  void cmbBshUebernehmen_Click();
  void Combo6_Click();
  void Combo7_Click();
  void Text7_Change();
  void Text8_Change();
  void Command27_Click();

 private:
  void ShowCoveringSelection();
  void ThreeDSketch();
  // Holzauf13 by OpCode: 1 lay-up plan, 2 insert controls, 3 columns by mode, 4 row heights, 5 take
  // the grid over, 6 fill the plan; 7 lamella extract, 8 its columns, 9 its fill.
  void GlulamPlanLayout();
  void GlulamInsertControls();
  void GlulamColumnsByMode();
  void GlulamRowHeights();
  void GlulamTakeOver();
  void GlulamPlanFill();
  void GlulamExtractLayout();
  void GlulamExtractColumns();
  void GlulamExtractFill();
  void HideForGlulamLists();
  void LayoutTimberListPreparation();
  void LayoutMaterialTexts();
  void LayoutRoofLayers();
  void LayoutWallList();
  void TimberListLayout();
  void WallList();
  void RoofWindowList();
  void OpenAllowancePanel(int mode);
  void SaveUndoCopy();
  void PlaceConfiguredColumns();
  void ShiftOpeningListRows(int32_t z);
  void ShieldBoards(double& totalLength, double& totalVolume);
  bool RailLists(const std::string& title, double Q, double& totalLength, double& totalVolume);
  void ElementRailTakeOff();
};

}  // namespace forms

inline platform::FormRef<forms::Form13> Form13;

// The text of a stored header cell part of the timber list (class, header row, column, part 0 for
// characters 1 to 17 and 1 for 18 to 34); empty when none is stored.
std::string StoredHeaderText(int32_t cls, int32_t row, int32_t col, int32_t part);

// Opening the list window, after the opener ended the running command: the title goes into
// PathBuffer (for the timber list also OpCode = the requested class, -1 the first in use, and
// WorkLong1 = WorkLong2 = 1), the window is placed 2000 twips right of the opener (and at top 1000
// twips unless told otherwise) and shown; its first activation builds the list.
inline constexpr int32_t NoRequestedClass = -99;
void ShowListWindow(const std::string& title, float openerLeft, int32_t requestedClass = NoRequestedClass,
                    bool topAt1000 = true);

}  // namespace vovida
