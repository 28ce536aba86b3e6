// The storey strip of the main tool bar (button 14): one button per storey of the project, one for
// all storeys together and, with a basement, one for the basement, the current storey marked; and
// the title of the storey shown in the drawing-information window.
#pragma once
#include <cstdint>

namespace vovida {

// Paints the strip for the storey `shown` (callers pass CurrentStorey; 0 for an empty model or a
// view other than the floor plan; 2 at the main window's first activation) and, in the floor plan,
// puts that storey's name into RecordText and the drawing title. While ExtraStoreyMark holds a
// storey (a Ctrl+click) it only prints that storey's label over the strip until the next repaint.
void DrawStoreyButtons(int32_t shown);

// The storey under x (twips inside the strip): 0 for all storeys, 9 for the basement.
int32_t StoreyAtStripX(float x);

}  // namespace vovida
