#include "drawing/print_sheet_frames.h"

namespace vovida {

void DrawPrintSheetFrames() {}

}  // namespace vovida
