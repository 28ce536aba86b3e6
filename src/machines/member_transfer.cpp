#include "machines/member_transfer.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_list_order.h"
#include "geometry/member_processing_ops.h"
#include "component/machine_job.h"
#include "machines/birdsmouth.h"
#include "machines/board_line_plan.h"
#include "machines/linked_processings.h"
#include "machines/member_converter.h"
#include "machines/member_extras.h"
#include "machines/machine_transfer_state.h"
#include "machines/part_cleanup.h"
#include "machines/part_pre_conversion.h"
#include "machines/rail_pairs.h"
#include "machines/transfer_window.h"
#include "machines/writers/machine_file_dispatch.h"
#include "machines/writers/operation_codes.h"
#include "machines/writers/processing_list_ops.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/output_files.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/master_data.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/project_state.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_transfer_detail {

// The package of member h as its list record gives it (0 the rest package), or -1 when the member
// has none.
int32_t MemberPackage(int32_t h);
// True when member h is a rail of a wall element.
bool IsWallRail(int32_t h);
// The cutting class of member h (a wall rail: its wall's class).
int32_t TransferClass(int32_t h);

constexpr int32_t TransferKinds[] = {10, 20, 30, 40, 50, 60, 70, 90, 150, 151, 152, 153, 170, 171};

bool TransferKind(int32_t kind) { return std::find(std::begin(TransferKinds), std::end(TransferKinds), kind) != std::end(TransferKinds); }

bool MemberHead(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.IsRow(r + 1) && t.Kind[r + 1] == -1;
}

// The kind and post rules shared by every member walk.
bool Transferable(int32_t r) {
  const auto& t = ElementTable;
  if (r <= 3 || !MemberHead(r) || t.State[r] < -2 || !TransferKind(t.Kind[r])) return false;
  return !(t.Kind[r] == 60 && (t.SubCode[r] == 8 || t.SubCode[r] == 1));
}

struct Run {
  int32_t context = 0;
  int32_t type = 0;
  int32_t counter = 0;
  int32_t highestKept = 0;
  std::vector<std::pair<int32_t, bool>> kept;  // stored number, still free
  bool full = false;
  std::vector<RailCandidate> rails;  // the package's rail candidates
  std::vector<int32_t> railsDone;     // rails converted in this package (their pairs are done)
};

// The members of the current package into ElementTable.Mark 1..n; returns n.
int32_t CollectMembers(const Run& run) {
  auto& t = ElementTable;
  int32_t n = 0;
  auto add = [&](int32_t r) {
    if (n + 1 > t.Capacity) return false;
    t.Mark[++n] = r;
    return true;
  };
  if (run.context == 135) {
    for (int32_t i = 1; i <= RecordList.Count && i < static_cast<int32_t>(RecordList.C.size()); ++i) {
      const int32_t r = RecordList.C[i];
      if (r <= 3 || !t.IsRow(r + 1)) continue;
      AutoBackupLastCount = AutoBackupSeenCount = SavedCount = t.Count - 1;
      if (t.Kind[r] == 145 && t.Kind[r + 1] == 146) {
        const int32_t m = t.Owner[r + 1];
        if (m > 0 && m < t.Capacity && t.Kind[m + 1] == -1 && !add(m)) break;
      } else if (t.Kind[r + 1] == -1 && !add(r)) {
        break;
      }
    }
    return n;
  }
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (!Transferable(r)) return true;
    const bool rail = IsWallRail(r);
    if (run.context == 117) {
      if (rail && WallRailsInTimberList == 0) return true;
      const int32_t package = MemberPackage(r);
      if (package < 0) return true;
      if (CurrentCuttingClass != -1 && package != CurrentCuttingClass) return true;
    } else if (rail) {
      if (WallRailsInTimberList != 1 || CurrentCuttingClass == -1 || TransferClass(r) != CurrentCuttingClass)
        return true;
    } else if (CurrentCuttingClass != -1 && TransferClass(r) != CurrentCuttingClass) {
      return true;
    }
    return add(r);
  });
  return n;
}

// The stored position numbers of the package's members (option "Positionsnr. beibehalten").
void BuildKeptNumbers(Run& run, int32_t n) {
  const auto& t = ElementTable;
  run.kept.clear();
  run.highestKept = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t h = t.Mark2[i];
    if (!Transferable(h) || !t.IsRef(h - 9) || t.Kind[h - 9] != 252 || t.Code[h - 9] < 1) continue;
    const int32_t code = t.Code[h - 9];
    if (std::none_of(run.kept.begin(), run.kept.end(), [&](const auto& k) { return k.first == code; }))
      run.kept.emplace_back(code, true);
    run.highestKept = std::max(run.highestKept, code);
  }
}

// The position number of member h; newNumber tells whether it was raised above the kept ones.
int32_t PositionNumber(Run& run, int32_t h, bool& newNumber) {
  newNumber = false;
  if (MachineTransferOptions[19] == 1 && !run.kept.empty()) {
    const auto& t = ElementTable;
    const int32_t code = t.IsRef(h - 9) ? t.Code[h - 9] : 0;
    for (auto& k : run.kept) {
      if (k.first == code && k.second) {
        k.second = false;
        return code;
      }
    }
    newNumber = true;
    return ++run.highestKept;
  }
  return ++run.counter;
}

// The part head row of member h with position number p; false when the list is full. angle: the
// member's direction in plan; top and bottom: the heights the rail pair test compares.
bool WritePartHead(int32_t h, int32_t p, double& angle, double& top, double& bottom) {
  MemberFrameArgs m;
  m.Row = h;
  GetMemberFrame(m);
  const auto& f = MemberFrame;
  const double plan = std::hypot(m.A1X - m.A0X, m.A1Y - m.A0Y);
  double inclination = 90;
  const auto& t = ElementTable;
  if (plan < 0.001) {
    angle = SegmentAngle(m.A0X, m.A0Y, m.A0X - f.UX * m.Height, m.A0Y - f.UY * m.Height);
    top = std::max(m.A0Z, m.A1Z), bottom = std::min(m.A0Z, m.A1Z);
    for (int32_t r : {h + 2, h + 4, h + 6}) {
      top = std::max({top, static_cast<double>(t.Z1[r]), static_cast<double>(t.Z2[r])});
      bottom = std::min({bottom, static_cast<double>(t.Z1[r]), static_cast<double>(t.Z2[r])});
    }
  } else {
    angle = SegmentAngle(m.A0X, m.A0Y, m.A1X, m.A1Y);
    inclination = std::fabs(SegmentAngle(0.0, -m.A0Z, plan, -m.A1Z));
    top = m.A1Z, bottom = m.A0Z - m.Height;
  }
  if (!NextMachineListRow()) return false;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.Kind[r] = -801;
  L.Flag[r] = h;
  L.P1[r] = static_cast<float>(p);
  L.P2[r] = 1;
  L.P3[r] = m.Height;
  L.P4[r] = 0;
  L.P5[r] = m.Width;
  L.P6[r] = static_cast<float>(inclination / 1000);
  L.P7[r] = 0, L.Side[r] = 0, L.P8[r] = 0, L.P9[r] = 0;
  L.P10[r] = t.IsRef(h - 4) ? static_cast<float>(t.Param[h - 4] / 10000.0) : 0.0f;
  L.P11[r] = t.IsRef(h - 3) ? t.Z1[h - 3] : 0.0f;
  WorkLong25 = r;
  return true;
}

// The progress panel of the transfer window, when the window is open.
void ShowProgress() {
  forms::frmMasch* w = frmMasch.IfLoaded();
  if (!w) return;
  w->Label9.SetCaption(MachineTransferProgress);
  w->Picture1.SetVisible(true);
  w->Refresh();
}

void ListFull() {
  platform::MsgBox("Die Bearbeitungsliste der Maschinenübergabe ist voll (20000 Zeilen); die Übergabe endet hier.",
                   platform::MbOk | platform::MbWarning, UiText[3167]);
}

// Machine type 3 makes a part only as it lies: a part with a ridge cut that lies inside the
// section, or a lap cut from below, is turned end for end; one that has such rows but needs no
// turn is mirrored by the processing editor.
void TurnOrMirrorForTypeThree(int32_t head) {
  const auto& L = MachineProcessingList;
  bool turn = false, mirror = false;
  for (int32_t r = head + 1; r <= MachineProcessingCount && !turn; ++r) {
    if (L.State[r] < -2) continue;
    const int32_t p1 = VbRoundInt32(L.P1[r]), p2 = VbRoundInt32(L.P2[r]);
    if (p1 == 1 && p2 >= 10 && p2 <= 13) {
      if (std::fabs(L.P6[r]) > 0.001 && std::fabs(L.P6[r] - L.P5[head]) > 0.001) turn = true;
      else mirror = true;
    } else if (p1 == 2 && (p2 == 1 || p2 == 3)) {
      if (L.Flag[r] < 10) turn = true;
      else mirror = true;
    }
  }
  if (turn) {
    MachinePartStart = head;
    OpCode = 2;
    MachineProcessingListOps();
  } else if (mirror) {
    OpCode = 29;
    MemberProcessingOps();
  }
}

// One member of the package's list.
void ConvertMember(Run& run, int32_t h, int32_t& equalCount) {
  const auto& t = ElementTable;
  if (!Transferable(h) || t.Kind[h] == 145) return;
  if (run.context != 135 && CurrentCuttingClass != -1) {
    const int32_t c = run.context == 117 ? MemberPackage(h) : TransferClass(h);
    if (c != CurrentCuttingClass) return;
  }
  if (!t.IsRef(h - 9) || t.Angle[h - 9] != 0) return;
  bool newNumber = false;
  int32_t p = PositionNumber(run, h, newNumber);
  double a = 0, top = 0, bottom = 0;
  if (!WritePartHead(h, p, a, top, bottom)) {
    run.full = true;
    return;
  }
  const int32_t head = WorkLong25;
  OpCode = 1, OpArg1 = static_cast<float>(h), OpArg2 = static_cast<float>(p), OpArg3 = static_cast<float>(head);
  OpArg4 = static_cast<float>(CosDeg(-a)), OpArg5 = static_cast<float>(SinDeg(-a));
  ConvertPartForMachine();
  OpCode = 1, OpArg1 = static_cast<float>(h), OpArg2 = static_cast<float>(p), OpArg3 = static_cast<float>(head);
  ConvertMemberToMachinePart();
  if (IsWallRail(h)) {
    // Each pair of touching rails once, from the rail met first in the package.
    const RailCandidate k = RailCandidateOf(h);
    for (const RailCandidate& l : run.rails) {
      if (std::find(run.railsDone.begin(), run.railsDone.end(), l.Row) != run.railsDone.end()) continue;
      if (RailsTouch(k, top, bottom, l)) ConvertLinkedProcessings(h, l.Row, p, 0);
    }
    run.railsDone.push_back(h);
  } else {
    OpCode = static_cast<float>(h), OpArg9 = static_cast<float>(p), OpArg1 = 0;
    ConvertBirdsmouths();
  }
  if (run.type == 3) TurnOrMirrorForTypeThree(head);
  if (run.type == 5 && SettingStrings[55] == "1") {
    OpCode = 1;
    ConvertMemberExtras();
  }
  if (run.type == 2 || run.type == 3 || run.type == 5) {
    WorkLong25 = head;
    for (int32_t k = head + 1; k <= MachineProcessingCount; ++k) {
      OpCode = 1, OpArg4 = static_cast<float>(p), OpArg5 = static_cast<float>(k);
      AssignMachineOperationCodes();
    }
  }
  if (MachineProcessingCount >= MachineProcessingRows) run.full = true;
  PartCleanUpArgs c;
  c.Member = h, c.Number = p, c.Head = head, c.NewNumber = newNumber, c.Type = run.type;
  CleanUpMachinePart(c, equalCount);
  if (c.Folded) {
    if (MachineTransferOptions[19] == 1 && !run.kept.empty()) {
      if (newNumber) --run.highestKept;
    } else {
      --run.counter;
    }
  }
}

int32_t MemberPackage(int32_t h) {
  const auto& t = ElementTable;
  if (!t.IsRef(h - 5) || t.Kind[h - 5] != 272) return -1;
  return t.SubCode[h - 5] > 0 ? 0 : -t.SubCode[h - 5];
}

bool IsWallRail(int32_t h) {
  const auto& t = ElementTable;
  if (!t.IsRow(h + 2)) return false;
  const int32_t w = t.Owner[h + 2];
  return t.IsRef(w) && t.IsRow(w + 3) && t.Owner[w + 1] == h;
}

int32_t TransferClass(int32_t h) {
  const auto& t = ElementTable;
  if (!t.IsRow(h + 2)) return -1;
  if (IsWallRail(h)) return static_cast<int32_t>(std::floor(t.Z1[t.Owner[h + 2] + 3]));
  return t.Owner[h + 2];
}

// The machine file of machine type 8 handed to the modelling component, which writes the machine's
// own file from it; nothing while no file was chosen.
void HandOverMachineFile() {
  if (MachineFileName.empty()) return;
  korvovida::MachineJobSwitches s;
  s.TearOutFree = MachineTransferOptions[8] == 1 ? -1 : 0;
  s.Switch2 = SettingsMatrix(3, 26) > 0 ? -1 : 0;
  s.Switch3 = SettingsMatrix(7, 26) > 0 ? -1 : 0;
  s.Value = SettingsMatrix(3, 30) > 0.001 ? static_cast<float>(SettingsMatrix(3, 30) / 1000) : 0.0f;
  HandOverMachineFileToComponent(MachineFileName, platform::JoinPath(platform::ExecutableFolder(), "MaschinenAnsteuerung.ini"),
                                 s, FirmText2);
}

}  // namespace member_transfer_detail

void TransferMembersToMachine() {
  using namespace member_transfer_detail;
  up::ResetCommand();
  if (PlanMode != 101) WriteMemberMachineFile(1);
  if (OpText2.empty() && CancelFlag == 0) {
    CancelFlag = -1;
    return;
  }
  const std::string savedText = OpText;
  Run run;
  run.context = HelpContext;
  run.type = static_cast<int32_t>(SettingsMatrix(5, 26));
  bool byPackage = false;
  int32_t last = 1;
  if (run.context == 135) {
    CurrentCuttingClass = -1;
  } else if (run.context == 117 && MachineTransferOptions[12] == 1) {
    byPackage = true;
    last = MachineTransferOptions[20] == 1 ? 14 : 16;
  }
  const bool thousands = (run.type == 1 || run.type >= 6) && MachineTransferOptions[18] == 0;
  auto& t = ElementTable;
  if (run.type == 8) BeginComponentMachineJob();
  if (run.type == 7 || run.type == 8) PassMemberOverlayToComponent();
  BirdsmouthReach = MemberSectionReach();
  // The contact search clips the members around each member by its own body.
  MembersAroundReach = BirdsmouthReach;
  int32_t lastEqualCount = 0;
  for (int32_t p = 1; p <= last && !run.full; ++p) {
    if (byPackage && PackageInUse[static_cast<size_t>(p)] != 1) continue;
    if (run.context != 135) {
      if (!byPackage) {
        MachineTransferProgress = UiText[4619] + " " + MachineJobText;
        if (thousands) run.counter = 1000 * std::max(CurrentCuttingClass, 0);
      } else {
        if (p == 16) {
          MachineTransferProgress = UiText[4619] + UiText[4648];
          CurrentCuttingClass = 0;
        } else {
          MachineTransferProgress = UiText[4619] + " " + UiText[4578] + std::to_string(p);
          CurrentCuttingClass = p;
        }
        if (thousands) run.counter = 1000 * p;
        else if (MachineTransferOptions[15] == 0 && run.counter % 10 != 0) run.counter += 10 - run.counter % 10;
      }
      ShowProgress();
    }
    const int32_t n = CollectMembers(run);
    if (run.context != 135) OrderMemberHeadList(n);
    for (int32_t i = 1; i <= n; ++i) t.Mark2[i] = t.Mark[i];
    if (run.context != 135 && MachineTransferOptions[19] == 1) BuildKeptNumbers(run, n);
    else run.kept.clear();
    run.rails.clear();
    run.railsDone.clear();
    if (run.context != 135 && WallRailsInTimberList == 1) run.rails = CollectRailCandidates();
    MachineProcessingCount = 0;
    ClearEqualPartIndex();
    int32_t equalCount = 0;
    for (int32_t i = 1; i <= n && !run.full; ++i) ConvertMember(run, t.Mark2[i], equalCount);
    if (run.full) ListFull();
    int32_t parts = 0;
    for (int32_t r = 1; r <= MachineProcessingCount; ++r) parts += MachineProcessingList.Kind[r] == -801;
    MachinePackageWrites.push_back({byPackage ? p : CurrentCuttingClass, parts, equalCount});
    if (PlanMode != 101) {
      OpArg1 = static_cast<float>(equalCount);
      OpText = savedText;
      OpArg2 = static_cast<float>(MachineFileNumber);
      WriteMemberMachineFile(2);
    } else {
      OpCode = 2;
      FinishMachineTransfer();
    }
    lastEqualCount = equalCount;
  }
  BirdsmouthReach = -1;
  MembersAroundReach = -1;
  if (CancelFlag == 0 && PlanMode == 101) OpArg1 = static_cast<float>(lastEqualCount);
  if (CancelFlag == 0 && PlanMode != 101) {
    if (run.type != 8 && MachineFileNumber > 0) platform::CloseOutputFile(MachineFileNumber);
    if (run.type == 8) HandOverMachineFile();
  }
}

void ResetMemberTransferState() {
  MachineTransferProgress.clear();
  MachinePackageWrites.clear();
}

}  // namespace vovida
