#include "drawing/member_detail.h"

namespace vovida {

void DrawMemberDetail(int32_t r) { LastDetailViewRequest = r; }

}  // namespace vovida
