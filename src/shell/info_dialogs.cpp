#include "shell/info_dialogs.h"

#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/version.h"
#include "component/korvovida_bridge.h"
#include "drawing/view_commands.h"
#include "model/ui_text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "shell/project_commands.h"
#include "shell/tool_panel.h"
#include "shell/user_data_folder.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"

namespace vovida {
namespace info_dialogs {

// The lines of a text file without their line ends; false when it cannot be read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  const auto bytes = platform::ReadFileBytes(path);
  if (!bytes) return false;
  std::string line;
  for (char c : *bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return true;
}

// The colour scheme of the windows, except while a window is only loaded to be measured.
bool ColourLoad(platform::Form& f) {
  if (DialogOpenFlag != 0) return false;
  ApplyColourScheme(f);
  return true;
}

}  // namespace info_dialogs

using namespace info_dialogs;

namespace forms {

info2::info2() : Form("info2") {
  SetBorderStyle(3);
  SetCaption("Info");
  Move(0, 0, 6000, 4300);
  for (int16_t i = 0; i <= 11; ++i) Label1.Add(i);
  Label1[0].Move(240, 240, 5400, 300);
  Label1[0].SetFontBold(true);
  Label1[1].Move(240, 600, 5400, 255);
  Label1[9].Move(240, 960, 5400, 495);
  Label1[8].Move(240, 1500, 5400, 495);
  Label1[11].Move(240, 2160, 1500, 255);
  Label1[10].Move(240, 2940, 1500, 255);
  for (int16_t i = 0; i <= 2; ++i) Text1.Add(i).Move(1800, 2100 + 390.0f * i, 3840, 315);
  Command1.Move(4200, 3360, 1440, 375);
  Command1.OnClick = [this] { Command1_Click(); };
}

void info2::Form_Load() {
  if (!ColourLoad(*this)) return;
  // The component in this program reports no runtime version of its own: never major version 4.
  if (EnsureKorVovida()) Label1[1].SetCaption("Framework 3.5");
  SetCaption(UiText[1775]);
  Command1.SetCaption(UiText[1776]);
  Label1[9].SetCaption(UiText[1777]);
  Label1[8].SetCaption(UiText[1778]);
  Label1[11].SetCaption(UiText[1779]);
  Label1[10].SetCaption(UiText[1780]);
  SetKeyPreview(true);
  Label1[0].SetCaption(ProgramTitle + " " + std::to_string(ProgramVersionMajor) + "." +
                       std::to_string(ProgramVersionMinor));
  Text1[0].SetText(FirmName);
  Text1[1].SetText(UserFirmTown);
  Text1[2].SetText(FirmText2);
}

void info2::Command1_Click() {
  FirmName = Text1[0].Text();
  UserFirmTown = Text1[1].Text();
  FirmText2 = Text1[2].Text();
  // The four recent projects keep their lines; a list that cannot be read is written all the same,
  // with empty recent-file lines.
  const std::string path = platform::JoinPath(DataFolder, "Datoffen.txt");
  std::vector<std::string> lines;
  ReadLines(path, lines);
  std::string out = "0\r\n";
  for (size_t i = 1; i <= 4; ++i) out += (i < lines.size() ? lines[i] : std::string()) + "\r\n";
  for (const std::string* s : {&FirmName, &UserFirmTown, &FirmText2, &DefaultProjectFolder}) out += *s + "\r\n";
  out += "\r\n";
  platform::WriteFileReplacing(path, out);
  Unload();
}

frmNeues::frmNeues() : Form("frmNeues") {
  SetBorderStyle(3);
  SetCaption("Neuigkeiten");
  Move(0, 0, 9000, 7000);
  Label4.Move(240, 120, 6600, 255);
  Label2.Move(240, 420, 6600, 255);
  Command1.Move(7000, 120, 1500, 375);
  Command1.SetCaption("...");
  Text1.SetMultiLine(true);
  Text1.Move(240, 780, 8400, 5600);
  Command1.OnClick = [this] { Command1_Click(); };
}

void frmNeues::Form_Load() {
  if (!ColourLoad(*this)) return;
  // The per-user data of the desktop, where the program's own data folder lies.
  Label4.SetCaption(platform::SpecialFolderHostPath(platform::SpecialFolder::UserData));
  Label2.SetCaption(DataFolder);
  SetCaption(UiText[1650]);
  std::vector<std::string> lines;
  if (!ReadLines(platform::JoinPath(ProgramFolder, NewsFileName), lines)) {
    platform::MsgBox(UiText[1651], platform::MbWarning, UiText[1650]);
    return;
  }
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  if (!text.empty()) Text1.SetText(text);
}

void frmNeues::Command1_Click() {
  const std::string opener = platform::FindProgram("xdg-open");
  const int id = opener.empty() ? 0 : platform::StartProgram(opener, {Label4.Caption()});
  ShelledProcessId = id;
  if (id == 0) platform::MsgBox(UiText[1651], platform::MbWarning, UiText[1650]);
}

frmInput::frmInput() : Form("frmInput") {
  SetBorderStyle(3);
  SetCaption("Eingabe");
  Move(0, 0, 3600, 1500);
  Text1.Move(120, 120, 3240, 315);
  Command1.Add(0).Move(120, 600, 1500, 375);
  Command1[0].SetCaption("OK");
  Command1.Add(1).Move(1860, 600, 1500, 375);
  Command1.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Command1_Click(i); }; });
  Text1.OnKeyUp = [this](int16_t& k, int16_t shift) { Text1_KeyUp(k, shift); };
}

void frmInput::Form_Load() {
  if (!ColourLoad(*this)) return;
  SetCaption(UiText[4785]);
  Command1[1].SetCaption(UiText[79]);
  HelpContextID = HelpContext;
}

namespace {
// The typed value goes to the circle and arc input after the window has closed.
void TakeValue(forms::frmInput& f, bool ok) {
  OpArg3 = static_cast<float>(ReadLeadingNumber(NormalizeNumberText(std::string_view(f.Text1.Text()))));
  f.Unload();
  if (ok) InputDialogOpen = 0;
  CircleArcInputOps(2);
}
}  // namespace

void frmInput::Command1_Click(int16_t Index) {
  if (Index == 0) TakeValue(*this, true);
  else if (Index == 1) Unload();
}

void frmInput::Text1_KeyUp(int16_t& KeyCode, int16_t) {
  if (KeyCode == 13) TakeValue(*this, false);
}

void frmInput::Form_Unload(int16_t&) {
  CircleArcInputOps(3);
  InputDialogOpen = 0;
}

}  // namespace forms
}  // namespace vovida
