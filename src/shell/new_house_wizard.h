// The new-house wizard: the window `frmNeuesHaus` and its four operation dispatchers, each called
// with OpCode and the argument registers set (results come back in the registers):
//   NewHouseWizardOps        the step machine: page walks, field steps, previews, placement
//                            (2, 5, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 301)
//   SetupNewHouseWizardPage  page set-up (1), the tab strip (2, 3) and the roof parts (4)
//   NewHouseRoofOps          level fields (1, 2), roof lines (4, 5), the house generator (6), the
//                            rafter division (7, 9, 10), the second wing (8), profile marks (11, 12)
//   NewHouseStoreyOps        ceilings (5), walls (8), the roof over a point (9), hip rafters (10),
//                            the mark list of an outline (11), the hip tool's "Alle" (12 to 15)
// The wizard's state is state/new_house_state.h; the window holds none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

// A strip of tabs: the selected tab, the number of tabs, tabs per row and their captions. Setting
// another tab fires Click, as a user's click does.
class TabStrip : public platform::Frame {
 public:
  using platform::Frame::Frame;
  int16_t Tab() const { return tab_; }
  void SetTab(int16_t t);
  int16_t Tabs() const { return static_cast<int16_t>(captions_.size()); }
  void SetTabs(int16_t n);
  int16_t TabsPerRow() const { return perRow_; }
  void SetTabsPerRow(int16_t n) { perRow_ = n; }
  std::string TabCaption(int16_t t) const;
  void SetTabCaption(int16_t t, std::string c);

 private:
  int16_t tab_ = 0, perRow_ = 1;
  std::vector<std::string> captions_{std::string()};
};

class frmNeuesHaus : public platform::Form {
 public:
  frmNeuesHaus();

  platform::ControlArray<platform::CheckBox> Check2{this, "Check2"};
  platform::PictureBox Picture1{this, "Picture1"};  // the value-entry panel
  platform::CommandButton Command1{&Picture1, "Command1"};  // "Enter <--"
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};
  platform::Label Label1{&Picture1, "Label1"}, Label2{&Picture1, "Label2"};
  platform::CommandButton Command3{this, "Command3"};  // "Neu eingeben"
  platform::Frame Frame5{this, "Frame5"};                // "Vorschau"
  platform::PictureBox Picture2{&Frame5, "Picture2"};    // the preview of a finished page
  platform::CommandButton Command2{&Frame5, "Command2"};  // "Weiter" / "OK"
  platform::Label Label3{&Frame5, "Label3"}, Label4{&Frame5, "Label4"};
  platform::Frame Frame1{this, "Frame1"};  // the page's controls
  platform::ControlArray<platform::PictureBox> Picture3{this, "Picture3"};  // the page sketches
  platform::ControlArray<platform::TextBox> Text2{this, "Text2"};           // one value box per field
  platform::ControlArray<platform::CheckBox> Check1{this, "Check1"};
  platform::ControlArray<platform::OptionButton> Option2{&Frame1, "Option2"};
  platform::PictureBox Picture4{this, "Picture4"};  // holds the tie positions
  platform::ControlArray<platform::OptionButton> Option3{&Picture4, "Option3"};
  platform::ControlArray<platform::CommandButton> Command4{this, "Command4"};
  platform::ComboBox Combo1{this, "Combo1"};
  TabStrip SSTab1{this, "SSTab1"}, SSTab2{this, "SSTab2"}, SSTab3{this, "SSTab3"};

  void Form_Load() override;

  void SSTab1_Click();
  void SSTab2_Click();
  void SSTab3_Click();
  void Text2_Click(int16_t i);
  void Command1_Click();
  void Text1_Change(int16_t i);
  void Text1_KeyPress(int16_t i, int16_t& key);
  void Option2_Click(int16_t i);
  void Option3_Click(int16_t i);
  void Check1_Click(int16_t i);
  void Combo1_Click();
  void Check2_Click(int16_t i);
  void Command3_Click();
  void Command4_Click(int16_t i);
  void Command2_Click();

  // Sets a control's value with its click handler switched off (the control disabled meanwhile).
  void SetTickQuietly(platform::CheckBox& c, bool ticked);
  void SetOptionQuietly(platform::ControlArray<platform::OptionButton>& group, int16_t i);
  void SetTabQuietly(TabStrip& strip, int16_t t);
};

}  // namespace forms

inline platform::FormRef<forms::frmNeuesHaus> frmNeuesHaus;

void NewHouseWizardOps();
void SetupNewHouseWizardPage();
void NewHouseRoofOps();
void NewHouseStoreyOps();

// The menu window's "Neues Haus": the wizard reloaded and shown on its page.
void OpenNewHouseWizard();

// The input-page procedures (called by the step machine for the page shown).
void ShowWizardFootprintPage();
void ShowWizardLShapePage();
void ShowWizardGaragePage();
void ShowWizardRoofProfilePage();
void ShowWizardRafterPage();
void ShowWizardStoreyPage();
void ShowWizardWallPage();

// The ceiling kind or wall construction code of a list text; -1 for a text of neither list.
int32_t CeilingKindOfText(const std::string& text);
int32_t WallKindOfText(const std::string& text);

}  // namespace vovida
