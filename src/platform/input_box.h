// The program's own modal input box `frmInput2` and the routine `InputBoxEx` that about 75
// places call for a name, a number or a value: a prompt, one text field, OK, Cancel and an
// optional Help button, with an optional password character, length limit, position, owner
// window and button captions. An empty result means Cancel, the close box, or an empty entry.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace vovida {

// The optional arguments of the input box; a missing text counts as empty.
struct InputBoxOptions {
  std::optional<float> XPos, YPos;  // twips
  std::string HelpFile;
  std::optional<int32_t> Context;
  std::optional<int32_t> MaxLength;
  std::string PasswordChar;
  platform::Form* OwnerForm = nullptr;
  std::string CaptionOK, CaptionCancel, CaptionHelp;
};

namespace forms {

class frmInput2 : public platform::Form {
 public:
  frmInput2();

  platform::Label lbl{this, "lbl"};
  platform::TextBox txt{this, "txt"};
  platform::CommandButton cmdOK{this, "cmdOK"};
  platform::CommandButton cmdCancel{this, "cmdCancel"};
  platform::CommandButton cmdHelp{this, "cmdHelp"};
  platform::CommonDialog cdg{this, "cdg"};

  // Plain properties held by the form.
  std::string Prompt() const { return lbl.Caption(); }
  void SetPrompt(std::string p) { lbl.SetCaption(std::move(p)); }
  std::string Title() const { return Caption(); }
  void SetTitle(std::string t) { SetCaption(std::move(t)); }
  std::string Value() const { return txt.Text(); }
  void SetValue(std::string v) { txt.SetText(std::move(v)); }
  float XPos() const { return xPos_; }
  void SetXPos(float x) { xPos_ = x; }
  float YPos() const { return yPos_; }
  void SetYPos(float y) { yPos_ = y; }
  // Takes the text's first character (empty: the text is shown).
  void SetPasswordChar(const std::string& c) { txt.SetPasswordChar(c); }

  // Shows the box modally and returns the entered text, empty when cancelled; unloads the form.
  std::string ShowDlg(const std::string& prompt, const std::string& title, const std::string& defaultText,
                      const InputBoxOptions& o);

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

  bool Cancelled() const { return cancelled_; }

 private:
  bool cancelled_ = false;
  bool xHeld_ = false, yHeld_ = false;
  float xPos_ = 0, yPos_ = 0;
};

}  // namespace forms

// Shows a new input box and returns what frmInput2.ShowDlg returns.
std::string InputBoxEx(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {},
                       const InputBoxOptions& options = {});

}  // namespace vovida
