#include "roof/roof_window_input.h"

namespace vovida {

void BuildRoofWindowTrimmer(float&, float&, float&, float&, int32_t mode) {
  RoofWindowInputRequests.push_back("BuildRoofWindowTrimmer " + std::to_string(mode));
}
void InputDormer(float&, float&, float&, float&, int32_t mode) {
  RoofWindowInputRequests.push_back("InputDormer " + std::to_string(mode));
}

}  // namespace vovida
