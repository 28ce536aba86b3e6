#include "program_state.h"

#include "component/korvovida_bridge.h"
#include "drawing/dimension_ops.h"
#include "drawing/drawing_window.h"
#include "drawing/drawing_window_state.h"
#include "drawing/plot_context.h"
#include "drawing/number_width.h"
#include "drawing/picture_registers.h"
#include "drawing/redraw.h"
#include "drawing/segment_buffers.h"
#include "drawing/view_definitions.h"
#include "editing/beam_input_registers.h"
#include "editing/line_tool.h"
#include "geometry/geometry_state.h"
#include "geometry/member_frame.h"
#include "machines/machine_processing_list.h"
#include "machines/machines_state.h"
#include "machines/polyline_editor.h"
#include "model/model_state.h"
#include "platform/platform_state.h"
#include "print/hatch_settings.h"
#include "print/print_state.h"
#include "roof/dormer_state.h"
#include "roof/roof_tool_presets.h"
#include "shell/command_state.h"
#include "shell/element_input_registers.h"
#include "shell/main_window_state.h"
#include "shell/master_data.h"
#include "shell/project_commands.h"
#include "shell/selection.h"
#include "shell/tool_values.h"
#include "shell/work_overlay.h"
#include "shell/user_data_folder.h"
#include "walls/wall_tool_presets.h"
#include "walls/wall_tool_state.h"

namespace vovida {

void ResetProgramState() {
  ResetModelState();
  ResetGeometryState();
  ResetMemberGeometryState();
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
  ResetSegmentBuffersState();
  ResetPictureRegisters();
  ResetKorVovidaBridgeState();
  ResetMachineProcessingList();
  ResetPolylineEditorState();
  ResetViewDefinitions();
  ResetDormerState();
  ResetRoofToolPresets();
  ResetWallToolPresets();
  ResetSelectionState();
  ResetProjectCommandsState();
  ResetHatchSettings();
  ResetToolValues();
  ResetWorkOverlayState();
  ResetElementInputRegisters();
  ResetWallToolState();
  ResetBeamInputRegisters();
  ResetMainWindowState();
  ResetUserDataFolderState();
  ResetDrawingWindowsState();
  ResetLineToolState();
}

}  // namespace vovida
