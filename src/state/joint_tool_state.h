// The registers of the joint tools (end joints, laps, birdsmouths applied to marked members): which
// end and face of the processed member and of its partner a joint lies on, and whether either
// passes through the other. The partner search of the machine processing service writes them; the
// end-joint generator reads JointFace.
#pragma once
#include <cstdint>

namespace vovida {

inline int32_t JointMemberEnd = 0;       // 0 the joint lies at the processed member's start, 1 at its far end
inline int32_t JointPartnerEnd = 0;      // the same for the partner
inline int32_t JointPartnerFace = 0;     // the partner's face met (1 to 4)
inline int32_t JointPartnerCrosses = 0;  // 1: the partner passes through the processed member
inline int32_t JointMemberCrosses = 0;   // 1: the processed member passes through the partner
inline int32_t JointOverlapSide = 0;     // which half of the partner the overlap lies in
inline int32_t JointFace = 0;            // the face of the processed member (1 to 4)

inline void ResetJointToolState() {
  JointMemberEnd = JointPartnerEnd = JointPartnerFace = JointPartnerCrosses = JointMemberCrosses = 0;
  JointOverlapSide = JointFace = 0;
}

}  // namespace vovida
