#include "platform/input_box.h"

#include "base/text.h"
#include "platform/backend.h"
#include "platform/keys.h"

namespace vovida {

namespace forms {

frmInput2::frmInput2() : Form("frmInput2") {
  SetCaption("Title");
  SetBorderStyle(3);
  SetMinButton(false);
  SetMaxButton(false);
  SetKeyPreview(true);
  SetClientSizeTwips(6000, 1560);
  lbl.SetCaption("Prompt");
  lbl.Move(120, 120, 4455, 780);
  lbl.SetWordWrap(true);
  txt.Move(120, 1080, 5760, 315);
  cmdOK.SetCaption("OK");
  cmdOK.Move(4680, 120, 1200, 345);
  cmdOK.SetDefault(true);
  cmdCancel.SetCaption("Abbrechen");
  cmdCancel.Move(4680, 540, 1200, 345);
  cmdCancel.SetCancel(true);
  cmdHelp.SetCaption("Hilfe");
  cmdHelp.Move(3360, 540, 1200, 345);
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  cmdHelp.OnClick = [this] { cmdHelp_Click(); };
}

std::string frmInput2::ShowDlg(const std::string& prompt, const std::string& title, const std::string& defaultText,
                               const InputBoxOptions& o) {
  cancelled_ = false;
  cdg.HelpFile = o.HelpFile;
  cdg.HelpContext = o.Context.value_or(0);
  cmdHelp.SetVisible(!TextTrim(o.HelpFile).empty());
  lbl.SetCaption(prompt);
  txt.SetPasswordChar(o.PasswordChar);
  txt.SetText(defaultText);
  if (o.MaxLength && *o.MaxLength > 0) {
    txt.SetText(TextLeft(txt.Text(), static_cast<std::size_t>(*o.MaxLength)));
    txt.SetMaxLength(*o.MaxLength);
  }
  txt.SetSelStart(0);
  txt.SetSelLength(static_cast<int32_t>(TextLen(txt.Text())));
  if (!o.CaptionCancel.empty()) cmdCancel.SetCaption(o.CaptionCancel);
  if (!o.CaptionHelp.empty()) cmdHelp.SetCaption(o.CaptionHelp);
  if (!o.CaptionOK.empty()) cmdOK.SetCaption(o.CaptionOK);
  SetCaption(title);
  if (o.XPos)
    SetLeft(*o.XPos);
  else
    SetLeft(xHeld_ ? xPos_ : (platform::ScreenWidthTwips() - Width()) / 2);
  if (o.YPos)
    SetTop(*o.YPos);
  else
    SetTop(yHeld_ ? yPos_ : (platform::ScreenHeightTwips() - Height()) / 2);
  Show(1, o.OwnerForm);
  std::string result = cancelled_ ? std::string() : txt.Text();
  if (!o.XPos) {
    xPos_ = Left();
    xHeld_ = true;
  }
  if (!o.YPos) {
    yPos_ = Top();
    yHeld_ = true;
  }
  Unload();
  return result;
}

void frmInput2::cmdOK_Click() { Hide(); }

void frmInput2::cmdCancel_Click() {
  cancelled_ = true;
  Hide();
}

void frmInput2::cmdHelp_Click() { cdg.ShowHelp(); }

void frmInput2::Form_KeyDown(int16_t& KeyCode, int16_t) {
  if (KeyCode != platform::KeyF1) return;
  if (cmdHelp.Visible()) cdg.ShowHelp();
  KeyCode = 0;
}

void frmInput2::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (UnloadMode != platform::UnloadByUser) return;
  cancelled_ = true;
  Hide();
  Cancel = 1;
}

}  // namespace forms

std::string InputBoxEx(const std::string& prompt, const std::string& title, const std::string& defaultText,
                       const InputBoxOptions& options) {
  platform::FormRef<forms::frmInput2> box;
  return box->ShowDlg(prompt, title, defaultText, options);
}

}  // namespace vovida
