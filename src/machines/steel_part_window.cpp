#include "machines/steel_part_window.h"

namespace vovida {

void ShowSteelPartWindow(float left, float top, float width, float height) {
  SteelPartWindowRequests.push_back({left, top, width, height});
}

void ResetSteelPartWindowState() { SteelPartWindowRequests.clear(); }

}  // namespace vovida
