#include "drawing/text_block_drawing.h"

namespace vovida {

void PlotTextBlock(int32_t row, float x, float y, int32_t mode) {
  (void)row;
  (void)x;
  (void)y;
  (void)mode;
}

}  // namespace vovida
