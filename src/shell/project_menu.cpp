// The File menu's project items of the main window, the plan lists of its tool bar and its two
// timers, connected to the project commands.
#include "base/param_block.h"
#include "drawing/redraw.h"
#include "model/chain_check.h"
#include "model/element_table.h"
#include "platform/backend.h"
#include "platform/keys.h"
#include "shell/backup_timer.h"
#include "shell/build_up_layer_ops.h"
#include "shell/main_window.h"
#include "shell/project_commands.h"
#include "shell/storey_filter.h"
#include "shell/undo_commands.h"
#include "state/command_state.h"
#include "state/main_window_state.h"

namespace vovida::forms {

void MDIForm1::mnuNeu_Click() { NewProjectCommand(); }

void MDIForm1::mnuÖffnen_Click() {
  OpFlag1 = 0;
  dat_öff("", 0);
}

void MDIForm1::mnuSicherung_Click() {
  OpFlag1 = -1;
  dat_öff("", 0);
}

void MDIForm1::mnuAkt_dat_Click(int32_t entry) {
  platform::Menu* items[] = {&mnuAkt_dat, &mnuAkt_dat1, &mnuAkt_dat2, &mnuAkt_dat3};
  if (entry < 0 || entry > 3) return;
  OpFlag1 = 0;
  dat_öff(items[entry]->Caption(), 1);
}

void MDIForm1::mnuSpeichern_Click() { SaveCommand(); }
void MDIForm1::mnuSpeichernunter_Click() { SaveAsCommand(); }

void MDIForm1::mnuRep_Click() {
  platform::SetScreenMousePointer(platform::PointerHourglass);
  RepairRecordChains();
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  VisibleModelArea(x1, y1, x2, y2);
  Redraw(x1, y1, x2, y2, CurrentOverlay);
  platform::SetScreenMousePointer(platform::PointerDefault);
}

void MDIForm1::mnuZurück_Click() { UndoCommand(false); }
void MDIForm1::mnuVor_Click() { UndoCommand(true); }

void MDIForm1::Timer1_Timer() { FastTimerTick(); }
void MDIForm1::Timer2_Timer() { BackupTimerTick(); }

void MDIForm1::Combo1_Click() { OpenPlanFromList(Combo1.ListIndex()); }
void MDIForm1::cmbBelag_Click() { SelectCovering(cmbBelag.ListIndex()); }

void MDIForm1::WireProjectCommands() {
  mnuNeu.OnClick = [this] { mnuNeu_Click(); };
  mnuÖffnen.OnClick = [this] { mnuÖffnen_Click(); };
  mnuSpeichern.OnClick = [this] { mnuSpeichern_Click(); };
  mnuSpeichernunter.OnClick = [this] { mnuSpeichernunter_Click(); };
  mnuSicherung.OnClick = [this] { mnuSicherung_Click(); };
  mnuRep.OnClick = [this] { mnuRep_Click(); };
  mnuAkt_dat.OnClick = [this] { mnuAkt_dat_Click(0); };
  mnuAkt_dat1.OnClick = [this] { mnuAkt_dat_Click(1); };
  mnuAkt_dat2.OnClick = [this] { mnuAkt_dat_Click(2); };
  mnuAkt_dat3.OnClick = [this] { mnuAkt_dat_Click(3); };
  mnuZurück.OnClick = [this] { mnuZurück_Click(); };
  mnuVor.OnClick = [this] { mnuVor_Click(); };
  Timer1.OnTimer = [this] { Timer1_Timer(); };
  Timer1.SetEnabled(true);
  Timer2.OnTimer = [this] { Timer2_Timer(); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  cmbBelag.OnClick = [this] { cmbBelag_Click(); };
  WireMenuCommands();
}

}  // namespace vovida::forms
