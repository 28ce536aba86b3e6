#include "roof/roof_tools.h"

namespace vovida {

void xtoolgrnr5() {}

}  // namespace vovida
