// Builders and handlers of the list window that are not built yet: each leaves the grid as it is.
#include "lists/list_window.h"

namespace vovida::forms {

void Form13::Holzauf3() {}
void Form13::Holzauf4() {}
void Form13::Holzauf6() {}
void Form13::Holzauf8() {}
void Form13::Holzauf9() {}
void Form13::Holzauf14() {}
void Form13::RoofWindowList() {}

}  // namespace vovida::forms
