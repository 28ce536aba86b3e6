// The storey strip of the main tool bar (button 14): the buttons of the project's storeys with the
// current one marked.
#pragma once
#include <cstdint>

namespace vovida {

// Paints the storey buttons for the current storey (mode 2 at the first activation). The strip's
// buttons are painted by the storey-strip commands; until they exist it shows the storey number.
void DrawStoreyButtons(int32_t mode);

}  // namespace vovida
