// The build-up definition dialogs: `Form15` ("Wände definieren") for walls and `frmDeckdef` for
// ceilings (opened while RoofPlanTool is 26) and roofs. Both show the layer grid (one row per
// layer), the layer colour table (layer kinds tied to colours and line styles) with its one-row
// slot editor, and the buttons that apply the grid as the active build-up ("Ok"), switch it off
// ("Keine Wand"), save the current catalogue entry and save the colour table, and the catalogue
// frame: two folder lists (a folder of the family's catalogue root and one of its sub-folders, each
// with a folder menu: new, rename, delete) and the catalogue list of the chosen folder with its
// entry commands (new, save under a new name, rename, delete).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "state/build_up_state.h"

namespace vovida {
namespace forms {

class BuildUpDialog : public platform::Form {
 public:
  platform::Grid fpSpread2{this, "fpSpread2"};  // the layer grid
  platform::Grid fpSpread1{this, "fpSpread1"};  // the layer colour table
  platform::Grid fpSpread3{this, "fpSpread3"};  // the slot editor
  platform::PictureBox Picture3{this, "Picture3"};  // the line sample of the selected slot
  platform::CommandButton Command6{this, "Command6"};    // "Ok"
  platform::CommandButton Command11{this, "Command11"};  // "Keine Wand"
  platform::CommandButton Command4{this, "Command4"};    // save the colour table
  platform::CommandButton Command5{this, "Command5"};    // save the current entry
  platform::CheckBox chkExtern{this, "chkExtern"};
  platform::Label Label1{this, "Label1"};
  platform::Label Label3{this, "Label3"};
  platform::Label Label4{this, "Label4"};
  platform::Label Label5{this, "Label5"};  // the current entry's name
  // The catalogue list: one row per entry of the entry folder, its name and its preview picture.
  platform::Grid fpSpread4{this, "fpSpread4"};
  platform::CommandButton cmdSp{this, "cmdSp"};        // save the current entry
  platform::CommandButton cmdNeu{this, "cmdNeu"};      // new entry
  platform::CommandButton cmdSp_un{this, "cmdSp_un"};  // save under a new name
  platform::CommandButton Command7{this, "Command7"};  // save under a new name
  platform::CommandButton cmdUm{this, "cmdUm"};        // rename the current entry
  platform::CommandButton cmdlösch{this, "cmdlösch"};  // delete the current entry
  // The folder lists: item 0 "- - -" stands for the folder above, then the folders found.
  platform::ComboBox cmbDir{this, "cmbDir"}, cmbDir2{this, "cmbDir2"};
  platform::CommandButton cmdOrdner{this, "cmdOrdner"}, cmdOrdner2{this, "cmdOrdner2"};  // "..."

  // The family the dialog works on (Form15 walls; frmDeckdef ceilings or roofs by RoofPlanTool).
  BuildUpFamily Family() const;
  // The family's root, the folder chosen in the first list (or the root) and the folder of the
  // entries (the one chosen in the second list, or the first-level one), and the current entry.
  std::string CatalogueRoot, FirstLevelFolder, EntryFolder, CurrentName;
  // Set while the program fills a folder list or sets its selection: the lists' clicks then wait.
  bool FillingLists = false;
  // The entries of the entry folder in the order found (names without ".ss").
  std::vector<std::string> ItemNameList;

  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

  void ColourTable_Click(int32_t col, int32_t row);  // select a slot
  void LayerGrid_Click(int32_t col, int32_t row);    // select a layer cell
  void LayerGrid_Change(int32_t col, int32_t row);
  void SlotEditor_Change();
  void ClearSlot_Click();   // "Löschen"
  void ClearLayer_Click();  // "Belag löschen"
  void Check_Staerke();     // the thickness check of column 2
  void Command6_Click();    // Ok
  void Command11_Click();   // Keine Wand
  void Command4_Click();    // save the colour table
  void cmdSp_Click();       // save the current entry
  // The catalogue list refilled by OpCode (1 after opening, 2 and 3 select the entry OpText, 4
  // after a deletion): the current entry chosen, marked and its name shown.
  void File1_Refresh();
  // Makes catalogue row OpCode the current entry (asking to save the changes of the one left) and
  // loads it.
  void Enter_Row();
  void CatalogueGrid_LeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow);
  void CatalogueGrid_Click(int32_t col, int32_t row);
  void cmdNeu_Click();
  void cmdSp_un_Click();
  void cmdUm_Click();
  void cmdlösch_Click();
  // The folder lists refilled by OpCode as File1_Refresh is (OpText the folder to select).
  void Dir1_Refresh();
  void Dir2_Refresh();
  void cmbDir_Click();
  void cmbDir2_Click();
  // The folder menu of the first / second list (CatalogMenuContext tells which) and its items.
  void cmdOrdner_Click();
  void cmdOrdner2_Click();
  void mnuNew_Click();
  void munUmbennen_Click();
  void munLoeschen_Click();

 protected:
  BuildUpDialog(std::string name, platform::CommandButton& clearLayer, platform::CommandButton& clearSlot,
                platform::Label& hint);
  platform::CommandButton& clearLayer_;
  platform::CommandButton& clearSlot_;
  platform::Label& hint_;
  bool walls_;

 private:
  void RestoreNameColours();
  void PlainRow(int32_t row);
  void MarkRow(int32_t row);
  int32_t& EntryIndex() const;
  int32_t& FolderIndex(int list) const;
  void FillFolderList(platform::ComboBox& list, const std::string& folder, int32_t& index);
  void FolderChosen(int list);
  int MenuList() const;
  bool UsableName(const std::string& name) const;
  bool Listed(const std::string& name) const;
  std::string AskName(const std::string& defaultText) const;
  void SetHint(bool layerSelected);
  std::string EntryPath() const;
  int TitleText() const;
};

class Form15 : public BuildUpDialog {
 public:
  Form15();
  platform::CommandButton Command12{this, "Command12"};  // "Belag löschen"
  platform::CommandButton Command13{this, "Command13"};  // "Löschen"
  platform::Label Label2{this, "Label2"};                // "(in Tabelle anklicken)"
};

class frmDeckdef : public BuildUpDialog {
 public:
  frmDeckdef();
  platform::CommandButton Command8{this, "Command8"};  // "Belag löschen"
  platform::CommandButton Command9{this, "Command9"};  // "Löschen"
};

}  // namespace forms

inline platform::FormRef<forms::Form15> Form15;
inline platform::FormRef<forms::frmDeckdef> frmDeckdef;

}  // namespace vovida
