#include "state/dormer_state.h"

namespace vovida {

void ResetDormerState() {
  DormerMode = 0;
  SelectedDormerRecord = 0;
  DormerProfileRecord = 0;
}

}  // namespace vovida
