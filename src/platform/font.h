// A font description as controls and drawing surfaces carry it.
#pragma once
#include <string>

namespace vovida::platform {

struct Font {
  std::string Name = "MS Sans Serif";
  float Size = 8.25f;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  bool operator==(const Font&) const = default;
};

}  // namespace vovida::platform
