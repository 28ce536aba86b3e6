#include "shell/project_data_dialog.h"

#include <string>

#include "base/number_text.h"
#include "model/element_table.h"
#include "roof/roof_tools.h"
#include "shell/main_window.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/member_cut_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"

namespace vovida {

void ShowProjectDataDialog() {
  if (ProjectDataDialogState == 0 || (WindowMode == 5 && ProfileTool == 1 && MemberCutState < 6))
    ProjectDataDialogState = 3;
  else
    ProjectDataDialogState = 2;
  const forms::MDIForm1* main = MDIForm1.IfLoaded();
  MenuWindowRequests.push_back("frmBaust " + NumberText((main ? main->Left() : 0.0f) + 2000));
}

void ProjectDataDialogClosed() {
  const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[CurrentOverlay] : 0;
  const bool profile = tail > 2 && ElementTable.IsRef(tail - 2) && ElementTable.Kind[tail - 2] == ElementKind::ProfileMark;
  if (!profile || WindowMode != 5) return;
  int32_t none = 0;
  if (ProjectDataDialogState == 2) atools1(0, 0, none, 0, 0, 0);
  else if (ProjectDataDialogState == 3) atools1(15, 0, none, 0, 0, 0);
}

}  // namespace vovida
