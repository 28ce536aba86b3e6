#include "machines/machines_state.h"

#include "state/machine_transfer_options.h"
#include "machines/birdsmouth.h"
#include "machines/board_machining.h"
#include "machines/element_transfer.h"
#include "machines/face_outlines_component.h"
#include "machines/linked_processings.h"
#include "machines/member_converter.h"
#include "machines/member_pick.h"
#include "machines/part_orientation.h"
#include "machines/pba_settings.h"
#include "machines/pba_steps.h"
#include "machines/processing_editor.h"
#include "machines/profile_processing.h"
#include "state/joint_tool_state.h"

namespace vovida {

void ResetMachinesState() {
  ResetMachineTransferOptions();
  ResetPbaSettings();
  ResetElementTransferState();
  ResetPartOrientationState();
  ResetLinkedProcessingsState();
  ResetFaceOutlinesState();
  ResetMemberConverterState();
  ResetBirdsmouthState();
  ResetJointToolState();
  ResetBoardMachiningState();
  ResetPbaStepsState();
  ResetMemberPickState();
  ResetProfileProcessingState();
  ResetProcessingEditorState();
}

}  // namespace vovida
