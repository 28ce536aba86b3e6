#include "program_state.h"

#include "model/model_state.h"
#include "shell/master_data.h"

namespace vovida {

void ResetProgramState() {
  ResetModelState();
  ResetMasterDataState();
}

}  // namespace vovida
