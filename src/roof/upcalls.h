// Calls of the roof tools up into the shell, as function pointers with empty defaults;
// InstallUpcalls() in program_state.cpp points them at the real functions.
#pragma once
#include <cstdint>

namespace vovida {
namespace platform {
class Form;
class PictureBox;
class ComboBox;
class Label;
}  // namespace platform

// The controls of the tool panel's roof-profile page that the profile tools draw on and show.
// Every pointer may be null (no panel).
struct ProfilePanelControls {
  platform::Form* Window = nullptr;          // the tool panel Form1
  platform::PictureBox* Bild8 = nullptr;     // the profile page and its sketch
  platform::ComboBox* cmbWechsel = nullptr;  // rafter shape, trimmer variant, layer type
  platform::ComboBox* Combo2 = nullptr;      // the profile combo
  platform::Label* Bezeichnung10 = nullptr;  // " Schräger First"
  platform::Label* Bezeichnung14 = nullptr;  // " First(2 Seiten)"
  platform::Label* Bezeichnung35 = nullptr;  // " Senkrechter First"
};

namespace up {
// The tool panel's profile page (loading the panel when needed).
inline ProfilePanelControls (*ProfilePanel)() = [] { return ProfilePanelControls{}; };
// A key typed into the panel's entry box: the key (0 swallows it), the value in metres and the result
// (0 nothing taken, 1 Enter on an empty entry, 2 a value taken), with the soft and hard limits.
inline void (*LengthEntryKey)(int16_t& key, float& value, int32_t& result, float soft, float hard) =
    [](int16_t&, float&, int32_t& result, float, float) { result = 0; };
// Deletes the records of RecordList entries 1 to RecordList.Count (the plan editing's command).
inline void (*DeleteMarkedElements)() = [] {};
}  // namespace up

}  // namespace vovida
