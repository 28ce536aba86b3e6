// The element joint tool "  Stoss" (CurrentTool 118) and the separation of marked elements at
// crossing elements ("Trennen"): JointInput(x, y, x3, y3, event), event by reference.
//    1  set-up on the first marked element, 4 place the joint (cut the marked elements), 7 the
//       joint follows the picked row x, 10 the free point (x, y): its foot on the element's centre
//       line comes back in (x3, y3), 11 the joint across the element again, 5 "Trennen", 2 and 3 the
//       element thickness change.
// Not built yet: every call is recorded in JointInputCalls; event 10 hands the point back
// unchanged. The member input commands replace this with the tool.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

void JointInput(float& x, float& y, float& x3, float& y3, int32_t& event);

struct JointInputCall {
  int32_t Event = 0;
  float X = 0, Y = 0;
};
inline std::vector<JointInputCall> JointInputCalls;
inline void ResetJointInputState() { JointInputCalls.clear(); }

}  // namespace vovida
