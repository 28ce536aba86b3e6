// The current UI texts written into the windows that stay loaded while the program runs: the main
// window's menus and tool bar, every drawing window, the drawing-information window and the menu
// window. Every other window takes its texts from UiText itself when it loads.
#pragma once

namespace vovida {

// Writes the texts (code 3 of the text table operations) and redraws the tool bar buttons whose
// look carries text. Drawing-window slots 1 to 6 without a window get one, loaded and hidden.
void ApplyTextsToWindows();

}  // namespace vovida
