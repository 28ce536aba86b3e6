#include "shell/length_entry.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "model/length_text.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/master_data.h"

namespace vovida {
namespace length_entry {

enum class Unit { Metres, Centimetres, Millimetres, FeetInches };

Unit DisplayUnit() {
  const float u = SettingsMatrix(9, 1);
  if (u == 0.5f) return Unit::FeetInches;
  if (u == 2) return Unit::Centimetres;
  if (u == 3) return Unit::Millimetres;
  return Unit::Metres;
}

// The limit as the message shows it: the number in the display unit and the unit's text.
std::string LimitText(double limit) {
  if (PlainNumberEntry == 1) return NumberText(limit) + UiText[2993];
  switch (DisplayUnit()) {
    case Unit::Centimetres: return NumberText(limit * 100) + UiText[3367];
    case Unit::Millimetres: return NumberText(limit * 1000) + UiText[3366];
    case Unit::FeetInches: return FormatFeetInch(limit);
    default: return NumberText(limit) + UiText[2993];
  }
}

double UnitScale() {
  switch (DisplayUnit()) {
    case Unit::Centimetres: return 0.01;
    case Unit::Millimetres: return 0.001;
    default: return 1.0;
  }
}

}  // namespace length_entry

using namespace length_entry;

void HandleLengthEntryKey(int32_t unused, int16_t& key, float& value, int32_t& result, float softLimit, float hardLimit) {
  (void)unused;
  forms::Form1& panel = Form1.Get();
  const int16_t index = static_cast<int16_t>(ActiveInputIndex >= 0 && ActiveInputIndex <= 5 ? ActiveInputIndex : 0);
  platform::TextBox& box = panel.Text1[index];
  if (NumericEntryState == 3) {
    box.SetText("");
    NumericEntryState = 0;
  }
  const bool feetInches = DisplayUnit() == Unit::FeetInches && PlainNumberEntry != 1;
  // Backspace edits the entry in every unit.
  if (key == 8) return;
  const std::string before = box.Text();
  if (key == 13 || (key == '+' && WindowMode == 2)) {
    if (NumericEntryState == 0) {
      key = 0;
      result = 1;
      return;
    }
    if (NumericEntryState == 1) {
      double v = 0;
      if (feetInches) {
        std::string text = box.Text();
        int error = 0;
        v = ParseUserNumber(text, error);
        if (error != 0) return;
      } else {
        box.SetSelStart(0);
        box.SetSelLength(8);
        const std::string first = TextLeft(box.Text(), 8);
        const double typed = ReadLeadingNumber(NormalizeNumberText(std::string_view(first)));
        v = PlainNumberEntry == 1 ? typed : typed * UnitScale();
      }
      if (std::fabs(v) < hardLimit) v = VbRound(v * 100000.0) / 100000.0;
      auto refuse = [&] {
        box.SetText("");
        NumericEntryState = 0;
        key = 0;
        result = 0;
      };
      const std::string title = UiText[1915];
      if (v > hardLimit) {
        platform::MsgBox(UiText[484] + LimitText(hardLimit), platform::MbWarning, title);
        refuse();
        return;
      }
      if (v < -hardLimit) {
        platform::MsgBox(UiText[2060] + LimitText(hardLimit), platform::MbWarning, title);
        refuse();
        return;
      }
      if (v > softLimit &&
          platform::MsgBox(UiText[484] + LimitText(softLimit), platform::MbOkCancel | platform::MbQuestion, title) ==
              platform::MbResultCancel) {
        refuse();
        return;
      }
      if (v < -softLimit &&
          platform::MsgBox(UiText[2060] + LimitText(softLimit), platform::MbOkCancel | platform::MbQuestion, title) ==
              platform::MbResultCancel) {
        refuse();
        return;
      }
      value = static_cast<float>(v);
      // The box shows the value as the user entered it: in the display unit, a plain number as
      // typed, feet and inches as such.
      if (feetInches) box.SetText(FormatFeetInch(v));
      else if (PlainNumberEntry == 1) box.SetText(NumberText(v));
      else box.SetText(NumberText(VbRound(v / UnitScale() * 100000.0) / 100000.0));
      NumericEntryState = 0;
      key = 0;
      result = 2;
      return;
    }
  }
  if (!(key >= '0' && key <= '9')) {
    if (key == ',' || key == '.') key = 46;
    else if (key != '-') key = 0;
  }
  if (key != 0 && box.SelStart() >= (feetInches ? 11 : 8)) key = 0;
  if (key != 0) NumericEntryState = 1;
  const bool empty = before.empty();
  switch (ActiveInputIndex) {
    case 1:
      panel.beftool[0].SetVisible(empty);
      panel.Bezeichnung7.SetVisible(empty);
      break;
    case 2:
      panel.Befehl20.SetVisible(empty);
      panel.Bezeichnung3.SetVisible(empty);
      break;
    case 4:
      panel.Befehl47.SetVisible(empty);
      panel.Bezeichnung48.SetVisible(empty);
      break;
    default: break;
  }
}

}  // namespace vovida
