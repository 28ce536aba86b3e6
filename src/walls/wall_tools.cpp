#include "walls/wall_tools.h"

namespace vovida {

void arwtools1(int32_t event, int32_t record, int32_t& priority, float x, float y, int32_t input) {
  (void)event, (void)record, (void)priority, (void)x, (void)y, (void)input;
}
void xtoolrwnr0(int32_t mode) { (void)mode; }
void xtoolrwnr4(int32_t event, float x, float y) { (void)event, (void)x, (void)y; }

}  // namespace vovida
