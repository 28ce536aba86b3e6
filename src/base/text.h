// Text helpers. Text inside the program is UTF-8; where the program counts characters (fixed
// widths, Left, Mid, Right, Len), it counts code points with these helpers, never bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vovida {

// Number of characters (code points) of a UTF-8 text.
std::size_t TextLen(std::string_view s);
// The first n characters.
std::string TextLeft(std::string_view s, std::size_t n);
// The last n characters.
std::string TextRight(std::string_view s, std::size_t n);
// n characters from the 1-based character position start (all the rest when n is npos).
std::string TextMid(std::string_view s, std::size_t start, std::size_t n = std::string::npos);
// The code points of a text and back.
std::u32string TextToCodePoints(std::string_view s);
std::string CodePointsToText(std::u32string_view cps);
void AppendCodePoint(std::string& out, char32_t cp);
// Leading and trailing blanks removed (spaces only, as the program's Trim does).
std::string TextTrim(std::string_view s);
std::string TextLTrim(std::string_view s);
std::string TextRTrim(std::string_view s);
// Upper and lower case of ASCII and Latin letters (the umlauts included).
std::string TextUpper(std::string_view s);
std::string TextLower(std::string_view s);
// Case-insensitive comparison as above.
bool TextEqualNoCase(std::string_view a, std::string_view b);

bool IsValidUtf8(std::string_view s);
// True when every byte is below 0x80 (such text reads the same in UTF-8 and every 8-bit code page).
bool IsAscii(std::string_view s);

// 8-bit code pages of old files and outside programs.
enum class CodePage { Windows1252, Windows1250 };
std::string DecodeCodePage(std::string_view bytes, CodePage cp);
// Characters the code page does not have become '?'.
std::string EncodeCodePage(std::string_view text, CodePage cp);
// Reading an 8-bit text file: UTF-8 as it is, anything else as the given code page.
std::string DecodeTextFile(std::string_view bytes, CodePage fallback = CodePage::Windows1252);

}  // namespace vovida
