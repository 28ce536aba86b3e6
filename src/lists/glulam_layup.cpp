#include "lists/glulam_layup.h"

#include "base/param_block.h"

namespace vovida {

void GlulamLayupOps() {}

void LamellenErzeugen() {
  GlulamLamellaRequests.push_back({1, static_cast<int32_t>(OpArg1)});
}

void LamellenEinfuegen() { GlulamLamellaRequests.push_back({2, 0}); }

}  // namespace vovida
