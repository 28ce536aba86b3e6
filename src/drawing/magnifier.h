// The magnifier: a detail of the current overlay's member rows around a point, drawn at a fixed
// magnification into the tool panel's picture, with a red circle on the point itself.
#pragma once

namespace vovida {

// (x, y): the point in view coordinates; scale: twips of the picture per model unit (6000).
void DrawMagnifier(float x, float y, float scale);

}  // namespace vovida
