#include "drawing/section_view.h"

namespace vovida {

void SectionViewOps(float&, float&, float&, float&, int32_t mode) {
  SectionViewRequests.push_back("SectionViewOps " + std::to_string(mode));
}

}  // namespace vovida
