// The steel-part window frmEinzel docked above a drawing window in the single-member projection
// view. Not built yet: each request to show it is recorded with its place.
#pragma once
#include <vector>

namespace vovida {

struct SteelPartWindowRequest {
  float Left, Top, Width, Height;
};
inline std::vector<SteelPartWindowRequest> SteelPartWindowRequests;

// Shows the window at (left, top) with its width and height in twips.
void ShowSteelPartWindow(float left, float top, float width, float height);

void ResetSteelPartWindowState();

}  // namespace vovida
