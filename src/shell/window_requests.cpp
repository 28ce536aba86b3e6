#include "shell/window_requests.h"

#include "base/param_block.h"
#include "drawing/element_pick.h"
#include "drawing/upcalls.h"
#include "editing/dimension_tool.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/angle_dialog.h"
#include "shell/command_ui.h"
#include "shell/copy_dialog.h"
#include "shell/menu_window.h"
#include "shell/pick_dialog.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {
namespace window_requests {

using platform::QBColor;

bool OnCyan(const platform::Label& l) { return l.BackColor() == QBColor(3); }
bool WhiteText(const platform::Label& l) { return l.ForeColor() == QBColor(15); }

}  // namespace window_requests

using namespace window_requests;

bool TakeFreePointBox() {
  forms::Form1* p = Form1.IfLoaded();
  if (!p || p->chkFrei.Value() != 1) return false;
  p->chkFrei.SetValue(0);
  if (ToolStep == 2 && CurrentTool == 229) {
    if (forms::frmKopieren* k = frmKopieren.IfLoaded()) k->chkFrei.SetValue(0);
  }
  return true;
}

void CloseAngleDialog() {
  if (forms::Form3* f = Form3.IfLoaded()) f->Unload();
}

void PlaceZeroPoint(float x, float y) {
  OpCode = 1;
  DimensionToolOps(x, y);
  PickPointPurpose = 0;
}

bool DimensioningChosen() {
  forms::Form1* p = Form1.IfLoaded();
  return p && OnCyan(p->lblMenu2);
}

bool MeasureMenuItemChosen(int32_t item) {
  forms::Form1* p = Form1.IfLoaded();
  if (!p) return false;
  switch (item) {
    case 2: return OnCyan(p->lblMenu2);
    case 3: return OnCyan(p->lblMenu3);
    case 4: return WhiteText(p->lblMenu4);
    case 6: return WhiteText(p->lblMenu6);
    default: return false;
  }
}

bool ProfilePanelShown() {
  forms::Form1* p = Form1.IfLoaded();
  return p && p->Bild8.Visible();
}

void RepaintProfileMenu(int32_t mode) { frmMenü->xtools(mode); }

bool WallCutoutActive() {
  forms::Form1* p = Form1.IfLoaded();
  return p && p->Bezeichnung55.Caption() == UiText[2264] && OnCyan(p->Bezeichnung55);
}

void DoubleClickElement(int32_t row, int32_t head, int32_t priority, float px, float py) {
  // In the element views a double-click on a row without a member head opens the wall tool of the
  // clicked element; its tools come with the wall element work, so the element mode starts.
  if ((PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && head == 0) WallLoopIndex = 0;
  ReturnToFloorPlan(0);
  ElementPickKind = 0;
  HelpContext = 135;
  WindowMode = 21;
  ClickLock = ToolStep = CurrentTool = 0;
  ResetCommand();
  RecordList.Count = 0;
  WorkLong8 = 0;
  CtrlKeyDown = 0;
  WorkFlag1 = 0;
  RecordHandOver("HandleElementTool", 21, -1, head > 0 ? head : row, priority);
  RecordHandOver("MemberPickOps", 21, 2, head > 0 ? head : row, priority);
  (void)px;
  (void)py;
}

void ShowLibraryWindow() { RecordHandOver("Form14", WindowMode, 0); }

}  // namespace vovida
