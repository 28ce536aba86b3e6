// Ini files: "[section]" lines open sections, "key=value" lines hold the keys, lines starting with
// ';' are comments. Section and key names compare without regard to case; names and values lose
// surrounding blanks and tabs, and a value loses one pair of enclosing quotes (" or '). Files are
// read as UTF-8, else Windows-1252, with CR LF or LF lines.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vovida::platform {

// The value of the key, or nothing when the file, the section or the key is missing. A key line
// without '=' has no value and counts as missing. Sections of the same name are searched in
// file order, the first key found counts.
std::optional<std::string> IniReadValue(std::string_view path, std::string_view section,
                                        std::string_view key);

// An ini file read once for many keys (the settings at the start): the same answers as
// IniReadValue for the file as it was when read.
class IniFileText {
 public:
  // A missing or unreadable file answers nothing for every key.
  explicit IniFileText(std::string_view path);
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  std::vector<std::string> lines_;  // without their line ends
  bool read_ = false;
};

// Writes the key: the line of an existing key is replaced, a missing key goes after the last line
// of its section, a missing section at the end of the file; a missing file is created (its
// folder is not). Every other line stays as it was, byte for byte. The file keeps its encoding
// (UTF-8 when it was UTF-8 with non-ASCII text, else Windows-1252, unless the text holds characters
// Windows-1252 lacks: then the whole file becomes UTF-8) and its line ends (CR LF for a
// new file); line breaks inside section, key or value become blanks, so a value cannot add
// lines. The file is replaced only when the new one is complete. Returns a file error number.
int IniWriteValue(std::string_view path, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace vovida::platform
