#include "program_state.h"

#include "component/korvovida_bridge.h"
#include "drawing/dimension_ops.h"
#include "drawing/drawing_window_state.h"
#include "drawing/plot_context.h"
#include "drawing/number_width.h"
#include "drawing/redraw.h"
#include "machines/machines_state.h"
#include "model/model_state.h"
#include "platform/platform_state.h"
#include "print/print_state.h"
#include "shell/command_state.h"
#include "shell/master_data.h"

namespace vovida {

void ResetProgramState() {
  ResetModelState();
  ResetMasterDataState();
  platform::ResetPlatformState();
  ResetMachinesState();
  ResetPrintState();
  ResetDrawingWindowState();
  ResetPlotContextState();
  ResetCommandState();
  ResetRedrawState();
  ResetNumberWidthState();
  ResetDimensionOpsState();
  ResetKorVovidaBridgeState();
}

}  // namespace vovida
