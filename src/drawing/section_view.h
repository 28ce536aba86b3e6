// The vertical section of the model as the plan tools reach it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// Four values and a mode: mode 4 computes and draws the vertical section from the view point
// (ViewTargetPlanX, ViewTargetPlanY) along the section direction with the depth SectionDepth;
// mode 11 recomputes the member view of an inserted section with InsertMode 10, mode 31 with
// InsertMode 19. Until the section views are built, each call is kept as "SectionViewOps <mode>"
// and the values come back unchanged.
void SectionViewOps(float& a, float& b, float& c, float& d, int32_t mode);
inline std::vector<std::string> SectionViewRequests;
inline void ResetSectionViewState() { SectionViewRequests.clear(); }

}  // namespace vovida
