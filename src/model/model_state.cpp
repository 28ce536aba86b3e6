#include "model/model_state.h"

#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/library_capture.h"
#include "model/library_files.h"
#include "model/member_index.h"
#include "model/model_changes.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/symbol_files.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "state/work_registers.h"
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
  ResetTextRecordState();
  ResetProjectFileState();
  ResetLibraryFilesState();
  ResetSymbolFilesState();
  ResetLibraryCaptureState();
  ResetModelChanges();
  ResetMemberIndexState();
  MemberNameText.clear();
}

}  // namespace vovida
