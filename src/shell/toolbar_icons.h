// The pictures of the tool-bar buttons that are not drawn by code: standard actions from a free
// icon theme, the timber tools from the program's own set; both are compiled into the program as
// SVG and rendered by the platform onto the button's background.
#pragma once
#include <cstdint>
#include <string_view>

namespace vovida {
namespace forms {
class MDIForm1;
}

// The icon of a tool-bar button (its SVG text), empty for the buttons drawn by code (0, 3, 6 to
// 10, 12), the storey buttons (13 to 15) and the text button 16.
std::string_view ToolbarIconSvg(int16_t button);
// Gives every button with an icon its picture on the button's back colour; a platform that cannot
// render SVG leaves the pictures empty.
void LoadToolbarPictures(forms::MDIForm1& f);

}  // namespace vovida
