// The line record of kind 274 along a wall member, which follows its member's end planes.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The members whose line record was asked to follow them (OpArg1 of each call, in order). The
// refitting itself comes with the wall members; until then the requests are kept here.
inline std::vector<int32_t> LineRecordRefits;

// OpArg1 = the member row whose row n - 8 names the kind-274 record (in its Y2); OpArg3 = 1.
void WallPlateHelper274();

void ResetMemberLineRecordState();

}  // namespace vovida
