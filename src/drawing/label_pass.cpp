#include "drawing/label_pass.h"

namespace vovida {

void DrawLabelRecords() {}

}  // namespace vovida
