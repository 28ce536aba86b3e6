// Turning an elevation view by a click: the side of the storey extents nearest to the click becomes
// the side the view looks at.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// A click (x, y in twips) in an elevation view picks the nearest side of the storey extents and
// turns the view direction in 90-degree steps, then redraws; mode is the line input mode of the
// asking tool, (startX, startY) the screen position of its start point. Until the elevation views
// turn, each request is kept as "PickViewSideByClick x y mode startX startY".
void PickViewSideByClick(float x, float y, int32_t mode, float startX, float startY);
inline std::vector<std::string> ViewSidePickRequests;
inline void ResetViewSidePickState() { ViewSidePickRequests.clear(); }

}  // namespace vovida
