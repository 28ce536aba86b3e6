#include "model/model_state.h"

#include "model/param_block.h"
#include "model/settings_matrix.h"

namespace vovida {

void ResetModelState() {
  ResetParamBlock();
  SettingsMatrix = SettingsMatrixTable{};
}

}  // namespace vovida
