#include "model/model_state.h"

#include "model/base_lines.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_capture.h"
#include "model/library_files.h"
#include "model/member_profile.h"
#include "model/model_changes.h"
#include "model/face_list.h"
#include "model/param_block.h"
#include "model/record_chains.h"
#include "model/room_cell_frame.h"
#include "model/point_buffer.h"
#include "model/profile_outline.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/symbol_files.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/work_registers.h"
#include "model/zone_rows.h"

namespace vovida {

void ResetModelState() {
  ResetParamBlock();
  ResetElementTableState();
  ResetZoneRowsState();
  ResetEditStepsState();
  ResetRecordChainsState();
  ResetWorkRegisters();
  SettingsMatrix = SettingsMatrixTable{};
  ResetSettingsMatrixState();
  ResetSettingStrings();
  ResetUiText();
  ResetPointBuffer();
  ResetProfileOutlineState();
  ResetFaceList();
  ResetBaseLinesState();
  ResetTextRecordState();
  ResetProjectFileState();
  ResetLibraryFilesState();
  ResetSymbolFilesState();
  ResetLibraryCaptureState();
  ResetMemberProfileState();
  ResetRoomCellFrameState();
  ResetModelChanges();
}

}  // namespace vovida
