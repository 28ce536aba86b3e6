#include "machines/writers/machine_file_dispatch.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/btl_part_writer.h"
#include "machines/writers/btl_planks.h"
#include "machines/writers/btl_processings.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/output_files.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/machine_transfer_options.h"
#include "state/master_data.h"

namespace vovida {

namespace machine_file_dispatch_detail {

// A whole number with a mask of `width` zeros ("00", "000"); negative values keep their sign.
std::string Zeros(int64_t v, int width) {
  char buffer[32];
  if (v < 0) std::snprintf(buffer, sizeof buffer, "-%0*lld", width, static_cast<long long>(-v));
  else std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(v));
  return buffer;
}

bool EndsWithEither(const std::string& name, const std::string& a, const std::string& b) {
  auto ends = [&](const std::string& e) {
    return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
  };
  return ends(a) || ends(b);
}

// The file name without folder and without its ending of `endingLength` characters; empty when
// the base is longer than 29 characters (the caller then keeps the previous GridText).
bool BaseName(const std::string& path, std::size_t endingLength, std::string& base) {
  const auto cut = path.find_last_of("\\/");
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (name.size() >= endingLength) name.erase(name.size() - endingLength);
  if (TextLen(name) > 29) return false;
  base = name;
  return true;
}

void ShowFileError(int error) {
  const int text = platform::FileErrorUiText(error);
  if (text > 0) platform::MsgBox(UiText[text], platform::MbOk | platform::MbWarning, UiText[3118]);
  else platform::MsgBox(UiText[827], platform::MbOk | platform::MbWarning, UiText[1522]);
}

struct Choice {
  std::string DefaultName, DefaultExt, Filter;
  std::string EndingA, EndingB;  // accepted endings; both empty: no check
  int MessageText = 0;           // the warning on a wrong ending (0: the literal below)
  std::string Message, Title;
  int TitleText = 0;
};

}  // namespace machine_file_dispatch_detail

int32_t LetterNumber(const std::string& text) {
  if (text.empty()) return 27;
  const char c = text[0];
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return 27;
}

int32_t LetterDigit(const std::string& text) {
  const int32_t n = LetterNumber(text);
  return n == 27 ? 0 : n % 10;
}

std::string DefaultMachineFileName(int32_t machineType, const std::string& clientText, int32_t helpContext) {
  using machine_file_dispatch_detail::Zeros;
  switch (machineType) {
    case 1:
    case 8: {
      std::string name = Zeros(LetterNumber(clientText), 2) +
                         Zeros(CurrentCuttingClass + (helpContext == 117 ? 400 : 200), 3);
      if (machineType == 8 && !MachineJobText.empty()) {
        std::string job = MachineJobText;
        for (char& c : job)
          if (c == ' ') c = '_';
        name += "_" + job;
      }
      return name;
    }
    case 2:
    case 3:
      return Zeros(LetterDigit(clientText), 1) + Zeros(CurrentCuttingClass + 80, 2);
    case 4:
    case 6:
    case 7:
      return UiText[1611] + Zeros(CurrentCuttingClass, 2);
    default:
      return {};
  }
}

void WriteMemberMachineFile(int32_t operation) {
  using namespace machine_file_dispatch_detail;
  const int32_t type = VbRoundInt32(SettingsMatrix(5, 26));
  const bool cutmaster = type == 6 && SettingStrings[59] == "1";
  if (operation == 2) {
    if (CancelFlag != 0) return;
    if (type == 7) {
      OpCode = 2;
      WriteBtlPart();
    } else if (type == 6) {
      OpCode = 2;
      WriteBtlHeaderAndLists();
    }
    return;
  }
  if (operation != 1) return;

  // 1. The client text of the project data.
  ReadProjectClientText(false);
  const std::string client = PathBuffer;
  // 2.
  MachineFilePath.clear();
  OpText2.clear();
  MachineFileName.clear();
  if (CancelFlag > 0) return;

  // 3. The file: a fixed name, or the save dialog.
  Choice choice;
  std::string gridText = GridText;
  bool checkGridFromPath = false;
  std::size_t endingLength = 4;
  switch (type) {
    case 1:
      choice = {DefaultMachineFileName(1, client, HelpContext), "bvn", UiText[1981], ".BVN", ".bvn", 2109, "", "", 3387};
      checkGridFromPath = true;
      break;
    case 8:
      choice = {DefaultMachineFileName(8, client, HelpContext), "bvx", UiText[4999], ".BVX", ".bvx", 5000, "", "", 3387};
      checkGridFromPath = true;
      break;
    case 2:
    case 3:
      choice = {DefaultMachineFileName(type, client, HelpContext), "BN", UiText[2110], ".BV", ".bv", 2111, "", "", 3388};
      break;
    case 4:
    case 7:
      choice = {DefaultMachineFileName(type, client, HelpContext), "btl", UiText[2112], ".BTL", ".btl", 2113, "", "", 3389};
      gridText = choice.DefaultName;
      break;
    case 6:
      if (cutmaster) {
        choice = {"000.ccc", "ccc", UiText[4890], "", "", 0, "", "", 0};
      } else {
        choice = {DefaultMachineFileName(6, client, HelpContext), "btl", UiText[2112], ".BTL", ".btl", 2113, "", "", 3389};
        gridText = choice.DefaultName;
      }
      break;
    case 5:
      if (SettingStrings[42] == "1") {
        choice = {TextLeft(client, 6) + " " + Zeros(CurrentCuttingClass + 80, 2), "bur", "Alle Dateien (*,bur)|*.bur|",
                  ".BUR", ".bur", 0, "Endung sollte *.bur  sein", "Burmek", 0};
      } else {
        choice = {"BUR" + Zeros(CurrentCuttingClass + 80, 3), "SPL", "Alle Dateien (*,spl)|*.SPL|", ".SPL", ".spl", 0,
                  "Endung muss *.SPL  sein", "Burmek", 0};
      }
      checkGridFromPath = true;
      break;
    default:
      return;
  }

  std::string path;
  const bool fixedNames = MachineTransferOptions[23] == 0;
  if (fixedNames && type == 1 && !SettingStrings[22].empty()) {
    path = platform::JoinPath(DataFolder, "00001.bvn");
    gridText = "00001";
    checkGridFromPath = false;
  } else if (fixedNames && type == 8 && !SettingStrings[83].empty()) {
    path = platform::JoinPath(DataFolder, "00001.bvx");
    gridText = "00001";
    checkGridFromPath = false;
  } else if (fixedNames && type == 7 && !SettingStrings[98].empty()) {
    path = platform::JoinPath(DataFolder, "List1.btl");
    gridText.clear();
  } else {
    platform::FileDialogRequest request;
    request.Save = true;
    request.FileName = choice.DefaultName;
    request.DefaultExt = choice.DefaultExt;
    request.Filter = choice.Filter;
    request.FilterIndex = 2;
    request.Flags = platform::FdOverwritePrompt;
    if (!platform::ShowFileDialog(request)) return;  // Cancel: silently nothing
    path = request.FileName;
    if (path.empty()) {
      if (type == 2 || type == 3 || type == 5) CancelFlag = 1;
      return;
    }
    if (!choice.EndingA.empty() && !EndsWithEither(path, choice.EndingA, choice.EndingB)) {
      const std::string message = choice.MessageText ? UiText[choice.MessageText] : choice.Message;
      const std::string title = choice.TitleText ? UiText[choice.TitleText] : choice.Title;
      platform::MsgBox(message, platform::MbOk | platform::MbWarning, title);
      return;
    }
    if (type == 2 || type == 3) {
      endingLength = 3;
      const auto cut = path.find_last_of("\\/");
      const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
      if (name.size() >= 6) gridText = name.substr(name.size() - 6, 3);
    }
  }
  if (checkGridFromPath) {
    std::string base;
    if (BaseName(path, endingLength, base)) gridText = base;
  }
  if (type == 6 && cutmaster) gridText = GridText;

  // 4. Record and open.
  if (type == 1 || type == 8) MachineFileName = path;
  if (type == 1 || type == 4 || (type == 6 && !cutmaster) || type == 7 || type == 8) MachineFilePath = path;
  GridText = gridText;
  if (CancelFlag == 0 && type != 8 && !cutmaster) {
    MachineFileNumber = platform::FreeOutputFileNumber();
    const int error = platform::OpenOutputFile(MachineFileNumber, path);
    if (error != platform::FileOk) {
      ShowFileError(error);
      MachineFileNumber = 0;
      return;
    }
    if (type == 6 || type == 7) {
      OpCode = 3;
      OpArg1 = static_cast<float>(MachineFileNumber);
      WriteBtlPart();
    }
  }

  // 5. The caption of the transfer window.
  std::string machine;
  switch (type) {
    case 1: machine = "K1  ("; break;
    case 2:
    case 3: machine = "P8  ("; break;
    case 4: machine = UiText[1576]; break;
    case 5: machine = "Burmek ("; break;
    case 6: machine = cutmaster ? "Cutmaster (" : "Auer ("; break;
    case 7: machine = "Btl ("; break;
    case 8: machine = "Cambium ("; break;
    default: break;
  }
  MachineTypeCaption = machine + GridText + ")";

  // 6. Results.
  OpText = (type == 5 && SettingStrings[42] != "1") || cutmaster ? client : std::string();
  OpText2 = path;
}

void ResetMachineFileWriters() {
  PartReferenceEnd = 0;
  ResetBtlProcessingsState();
}

}  // namespace vovida
