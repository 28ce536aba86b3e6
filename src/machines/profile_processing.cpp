#include "machines/profile_processing.h"

#include <cstdio>

namespace vovida {

void ApplyProfileProcessing(float&, float&, float& a1, float& a2, float& a3, float& a4, int32_t event) {
  char text[120];
  std::snprintf(text, sizeof text, "ApplyProfileProcessing %d (%g,%g,%g,%g)", static_cast<int>(event),
                static_cast<double>(a1), static_cast<double>(a2), static_cast<double>(a3), static_cast<double>(a4));
  ProfileProcessingRequests.push_back(text);
}

}  // namespace vovida
