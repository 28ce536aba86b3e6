// The table of user-interface texts. Every message, caption, hint and heading is taken from
// UiText by number (1 to 5500), directly, with no lookup function and no fallback; an entry may
// be empty. The table is built from the German texts compiled into the program, then a language
// file may overwrite entries, then the alias entries are copied from their sources.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vovida {

// The highest text number; entry 0 is not used.
inline constexpr int UiTextCount = 5500;

inline std::array<std::string, UiTextCount + 1> UiText;

// The texts, by operation code in OpCode:
//   1  the German build of every entry (ends with UiTextLanguageOps code 1);
//   2, 3  handed on to UiTextLanguageOps; any other code does nothing.
void UiTextOps();
// The languages, by operation code in OpCode:
//   1  the German build of entries 2190 to 5500 (only reached from UiTextOps code 1);
//   2  the language file chosen by the language code SettingsMatrix(10,3) over the table;
//   3  the current texts into the main windows;
//   4  the alias copy: each alias entry takes the current text of its source;
//   any other code does nothing.
void UiTextLanguageOps();

// The language codes of SettingsMatrix(10,3); Flemish is compared exactly as this float.
inline constexpr float LanguageGerman = 0.0f;
inline constexpr float LanguageEnglish = 1.0f;
inline constexpr float LanguagePolish = 2.0f;
inline constexpr float LanguageFrench = 3.0f;
inline constexpr float LanguageFlemish = 3.1f;

// The file name (beginning with a backslash, to follow DataFolder directly) and the title of the
// "not found" warning for a language code; empty for codes without a language file.
std::string_view LanguageFileName(float code);
std::string_view LanguageWarningTitle(float code);

// The table as the main window's load leaves it: the German build and the alias copies; the
// numbers that the build does not assign are empty.
void ResetUiText();

}  // namespace vovida
