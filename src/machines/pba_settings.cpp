#include "machines/pba_settings.h"

namespace vovida {

void ResetPbaSettings() {
  PbaOptions.fill(0);
  PbaSettings.fill(0);
}

}  // namespace vovida
