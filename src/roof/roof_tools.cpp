#include "roof/roof_tools.h"

namespace vovida {

void agrtools1(int32_t event, int32_t record, int32_t& priority, float x, float y) {
  (void)event, (void)record, (void)priority, (void)x, (void)y;
}
void xtoolgrnr0(int32_t mode) { (void)mode; }
void xtoolgrnr5() {}
void schnitt1(int32_t mode) { (void)mode; }

}  // namespace vovida
