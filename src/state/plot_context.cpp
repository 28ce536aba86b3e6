#include "state/plot_context.h"

namespace vovida {

void ResetPlotContextState() { PrintScaleDivisor = 0.0f; }

}  // namespace vovida
