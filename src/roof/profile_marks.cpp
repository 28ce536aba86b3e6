#include "roof/profile_marks.h"

namespace vovida {

void UpdateProfileMarks(int32_t, int32_t, int32_t) {}

}  // namespace vovida
