#include "drawing/view_side_pick.h"

#include <cstdio>

namespace vovida {

void PickViewSideByClick(float x, float y, int32_t mode, float startX, float startY) {
  char text[120];
  std::snprintf(text, sizeof text, "PickViewSideByClick %g %g %d %g %g", static_cast<double>(x), static_cast<double>(y),
                static_cast<int>(mode), static_cast<double>(startX), static_cast<double>(startY));
  ViewSidePickRequests.emplace_back(text);
}

}  // namespace vovida
