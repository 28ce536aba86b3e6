#include "geometry/member_processings.h"

namespace vovida {

void RefreshMemberProcessings() {}

}  // namespace vovida
