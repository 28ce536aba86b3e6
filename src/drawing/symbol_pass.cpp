#include "drawing/symbol_pass.h"

namespace vovida {

void DrawSymbolRecords() {}

}  // namespace vovida
