#include "roof/joint_input.h"

namespace vovida {

void JointInput(float& x, float& y, float& x3, float& y3, int32_t& event) {
  JointInputCalls.push_back({event, x, y});
  if (event == 10) x3 = x, y3 = y;
}

}  // namespace vovida
