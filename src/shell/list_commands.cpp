// The main window's commands that open the list window.
#include "lists/list_window.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "shell/command_ui.h"
#include "shell/main_window.h"

namespace vovida::forms {

// "Holzliste": the timber list of the floor plan's members, showing the first cutting class in
// use; outside the floor plan the rail take-off of the element shown.
void MDIForm1::mnuHolzliste_Click() {
  ResetCommand();
  if (CurrentOverlay == 2) ShowListWindow(UiText[795], Left(), -1);
  else ShowListWindow(UiText[794], Left());
}

}  // namespace vovida::forms
