#include "lists/material_definitions.h"

#include "base/param_block.h"

namespace vovida {

void MaterialDefinitionOps() {
  if (OpCode != 2) return;
  MaterialTable.clear();
  MaterialTableCount = 0;
}

}  // namespace vovida
