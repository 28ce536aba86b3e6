// The Start commands of the machine transfer window: Command2 (opened from the main menu: all
// packages, one package, or walls, ceilings and roof elements) and Command1 (opened from the list
// window or the quick menu: the current cutting class, or the element of the wall view shown).
// After the transfer they title the drawing, refresh the position labels, close the window and
// start the machine's own program.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/base_lines.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "machines/element_transfer.h"
#include "machines/machine_transfer_state.h"
#include "machines/member_transfer.h"
#include "machines/transfer_window.h"
#include "model/element_table.h"
#include "model/dimension_ops.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_transfer_options.h"
#include "state/project_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace transfer_start_detail {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

int32_t MachineType() { return static_cast<int32_t>(SettingsMatrix(5, 26)); }

// The model counts as changed while a transfer runs: the next backup and the question on closing
// follow.
void CommonStart() {
  RoofChangedFlag = 1;
  AutoBackupLastCount = AutoBackupSeenCount = SavedCount = ElementTable.Count - 1;
}

// The title prefix of the list and package routes.
std::string ListTitlePrefix(int32_t type) {
  switch (type) {
    case 1: return "K1  (";
    case 2:
    case 3: return "P8  (";
    case 4: return T(1576);
    case 5: return "Burmek (";
    case 7: return "BTL (";
    case 8: return "Cambium (";
    default: return std::string();
  }
}

// The title prefix of an element view transferred without a sketch.
std::string ElementTitlePrefix(int32_t type) {
  switch (type) {
    case 1:
    case 8: return T(1569);
    case 2: return T(1570);
    case 3: return T(1571);
    case 4: return SettingsMatrix(1, 26) > -1 ? T(1572) : std::string();
    case 5: return "Burmek (";
    default: return std::string();
  }
}

void Title(const std::string& prefix) {
  if (!prefix.empty()) up::SetDrawingTitle(prefix + GridText + ")");
}

bool MemberHead(int32_t r) {
  const auto& t = ElementTable;
  return t.IsRef(r) && t.IsRow(r + 1) && t.Kind[r + 1] == -1;
}

// The element block of member m when it belongs to a wall, ceiling or roof element (0 otherwise).
int32_t ElementBlock(int32_t m) {
  const auto& t = ElementTable;
  if (!t.IsRow(m + 2)) return 0;
  const int32_t e = t.Owner[m + 2];
  return t.IsRef(e) && t.IsRow(e + 3) && t.Owner[e + 1] == m ? e : 0;
}

// The package of member m from its list record, -1 when it has none.
int32_t Package(int32_t m) {
  const auto& t = ElementTable;
  if (m - 5 < 1 || t.Kind[m - 5] != 272) return -1;
  return t.SubCode[m - 5] > 0 ? 0 : -t.SubCode[m - 5];
}

// The cutting class of member m: its element's class, else the class its edge row holds.
int32_t CuttingClass(int32_t m) {
  const auto& t = ElementTable;
  const int32_t e = ElementBlock(m);
  if (e > 0) return static_cast<int32_t>(std::floor(t.Z1[e + 3]));
  return t.IsRow(m + 2) ? t.Owner[m + 2] : -1;
}

// The position label of member m of an element placed at the end of the member its axis points
// away from, clear of the other labels of overlay `overlay`, with the member's position number.
// r: the row that gives the direction and colour (m in the floor plan, the member's block row in an
// element view); e: the block whose rows give the outline and name the label rows; w: the element
// row (a wall, kind 246, or a ceiling or roof element, 283 followed by 232). In the floor plan only
// the kinds allowed are placed (walls only with wallsOnly). Returns true when the label's number
// changed.
bool PlaceElementLabel(int32_t m, int32_t r, int32_t e, int32_t w, int32_t overlay, bool floorPlan, bool wallsOnly) {
  auto& t = ElementTable;
  if (e <= 0 || !t.IsRef(static_cast<int64_t>(e) + 3)) return false;
  const int32_t L = static_cast<int32_t>(t.Z2[e + 3]);
  if (!(t.Z2[e + 3] > 1) || !t.IsRef(static_cast<int64_t>(L) + 2) || t.Kind[L] != 255 || t.Kind[L + 1] != 248 ||
      t.Kind[L + 2] != 247)
    return false;
  if (!t.IsRef(static_cast<int64_t>(w) + 1)) return false;
  const bool wall = t.Kind[w] == 246, ceiling = t.Kind[w] == 283 && t.Kind[w + 1] == 232;
  if (floorPlan && !wall && !(ceiling && !wallsOnly)) return false;
  MemberFrameArgs frame;
  frame.Row = m;
  GetMemberFrame(frame);
  ElementBaseLines b;
  if (!base_lines_detail::ReadElementBaseLines(e, b)) return false;
  // Face line A from A to B, face line B from C back to D.
  const double a1x = b.Ax, a1y = b.Ay, a2x = b.Bx, a2y = b.By, b1x = b.Cx, b1y = b.Cy, b2x = b.Dx, b2y = b.Dy;
  const double d = SegmentAngle(a1x, a1y, a2x, a2y);
  const auto& f = MemberFrame;
  const double ex = SinDeg(t.Angle[w + 1] - 90.0) * -CosDeg(d), ey = -CosDeg(t.Angle[w] - 90.0) * CosDeg(d), ez = SinDeg(d);
  const bool forward = std::fabs(f.WX - ex) < 0.001 && std::fabs(f.WY - ey) < 0.001 && std::fabs(f.WZ - ez) < 0.001;
  double x = 0, y = 0;
  if (forward) {
    x = ((a1x + 0.1 * (a2x - a1x)) + (b2x + 0.1 * (b1x - b2x))) / 2;
    y = ((a1y + 0.1 * (a2y - a1y)) + (b2y + 0.1 * (b1y - b2y))) / 2;
  } else {
    x = ((a2x + 0.1 * (a1x - a2x)) + (b1x + 0.1 * (b2x - b1x))) / 2;
    y = ((a2y + 0.1 * (a1y - a2y)) + (b1y + 0.1 * (b2y - b1y))) / 2;
  }
  t.Z2[L] = forward || ceiling ? 0.0f : 1122.0f;
  int32_t colour = t.SubCode[r];
  const auto o = static_cast<size_t>(overlay);
  for (int pass = 0; pass < 5 && o < OverlayTable.LineChainLast.size(); ++pass) {
    bool moved = false;
    auto near = [&](int32_t k) {
      if (k == L || t.Kind[k] != 255 || t.State[k] <= 0) return true;
      if (std::hypot(t.X1[k] - x, -t.Y1[k] - y) >= 0.1) return true;
      x += 0.18 * CosDeg(t.Angle[r]), y -= 0.18 * SinDeg(t.Angle[r]);
      colour = 12;
      moved = true;
      return false;
    };
    WalkChain(OverlayTable.LineChainLast[o], OverlayTable.LineChainFirst[o], near);
    if (!moved && t.UpperZoneEnd2 != 0) WalkChain(t.UpperZoneEnd2, 0, near);
    if (!moved) break;
  }
  const float number = static_cast<float>(std::nearbyint(t.Z1[m - 4]));
  const bool changed = t.Z1[L] != number;
  t.State[L] = 1;
  t.SubCode[L] = colour;
  t.Z1[L] = number;
  t.X1[L] = static_cast<float>(x), t.Y1[L] = static_cast<float>(-y);
  return changed;
}

// The labels of the element members in the view of listed element w (number `number`, its overlay
// the Z1 of its row): every live
// block of kind 145 of a rail, member, post or beam (Param 170, 70, 60, 90) whose member has label
// rows. Returns true when a label's number changed.
bool RefreshElementViewLabels(int32_t w, int32_t number) {
  auto& t = ElementTable;
  const int32_t o = static_cast<int32_t>(t.Z1[w]);
  if (!OverlayTableColumns::IsOverlay(o) || o < 3) return false;
  bool changed = false;
  WorkLong11 = number;
  WalkChain(OverlayTable.MemberChainHead[static_cast<size_t>(o)], OverlayTable.MemberChainTail[static_cast<size_t>(o)],
            [&](int32_t r) {
              if (t.Kind[r] != 145 || t.State[r] < -2 || !t.IsRef(static_cast<int64_t>(r) + 3)) return true;
              const int32_t p = t.Param[r];
              if (p != 170 && p != 70 && p != 60 && p != 90) return true;
              const int32_t m = t.Owner[r + 1];
              if (m <= 4 || !t.IsRow(static_cast<int64_t>(m) + 1) || t.Kind[m + 1] != -1) return true;
              if (PlaceElementLabel(m, r, r, w, o, false, false)) changed = true;
              return true;
            });
  return changed;
}

enum class LabelPass { List, Package };

// The label pass without sketch: the position numbers of the transferred members shown again, the
// members of walls with their labels placed anew. Returns false when the floor plan has no member
// row.
bool RefreshPositionLabels(LabelPass pass) {
  auto& t = ElementTable;
  if (OverlayTable.MemberChainHead[2] == 0) return false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t m) {
    if (!MemberHead(m) || t.State[m] < -2) return true;
    const int32_t kind = t.Kind[m];
    if (kind == 145 || kind == 185 || kind == 187) return true;
    if (pass == LabelPass::Package && m <= 6) return true;
    if (m <= 4) return true;
    if ((kind == 170 || kind == 171) && WallRailsInTimberList != 1) return true;
    const bool inElement = ElementBlock(m) > 0;
    if (pass == LabelPass::List) {
      if (inElement && WallRailsInTimberList != 1) return true;
      if (CurrentCuttingClass != -1 && CuttingClass(m) != CurrentCuttingClass) return true;
    } else {
      const int32_t p = Package(m);
      if (p < 0 || (CurrentCuttingClass != -1 && p != CurrentCuttingClass)) return true;
    }
    if (inElement) {
      t.State[m - 4] = -3;
      PlaceElementLabel(m, m, ElementBlock(m), t.Owner[m], CurrentOverlay, true, true);
      return true;
    }
    if (t.Z1[m - 4] > 0 && t.State[m - 4] >= 0) t.State[m - 4] = 1;
    return true;
  });
  return true;
}

// Redraw of the floor plan on the view the active drawing window shows.
void RedrawShownView() {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  up::VisibleModelArea(x1, y1, x2, y2);
  up::Redraw(x1, y1, x2, y2, CurrentOverlay);
}

// The members of the current cutting class that belong to an element (the wall-rail question of
// the list route asks only when there is one).
bool ClassHasElementMember() {
  const auto& t = ElementTable;
  bool found = false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t m) {
    if (m <= 3 || !MemberHead(m) || t.State[m] < -2) return true;
    const int32_t k = t.Kind[m];
    const bool kind = (k >= 10 && k <= 70 && k % 10 == 0) || k == 90 || (k >= 150 && k <= 153) || k == 170 || k == 171;
    if (!kind || (k == 60 && (t.SubCode[m] == 8 || t.SubCode[m] == 1))) return true;
    const int32_t e = ElementBlock(m);
    if (e > 0 && static_cast<int32_t>(std::floor(t.Z1[e + 3])) == CurrentCuttingClass) found = true;
    return !found;
  });
  return found;
}

bool AskWallRails() {
  return platform::MsgBox(T(4580), platform::MbOkCancel | platform::MbQuestion, T(3167)) != platform::MbResultCancel;
}

// The element list of the main-menu Start: the walls (with the storey and kind filters), the
// ceilings or the roof elements of overlay 1, sorted by element number into PointBuffer.X 18001
// onward with their changed flags cleared. Returns the count.
struct ListedElement {
  int32_t row;
  int32_t number;
};
std::vector<ListedElement> CollectElements(int32_t selection) {
  const auto& t = ElementTable;
  const auto& o = MachineTransferOptions;
  std::vector<ListedElement> list;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] <= 200 || t.State[r] < -2 || !t.IsRow(r + 1)) return true;
    if (selection == 3 || selection == 4) {
      if (t.Kind[r] != 246 || t.Kind[r + 1] != 232) return true;
      const int32_t ov = static_cast<int32_t>(t.Z1[r]);
      if (ov < 0 || ov >= static_cast<int32_t>(OverlayTable.MemberChainTail.size())) return true;
      const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
      if (!t.IsRef(tail + 11)) return true;
      int32_t storey = static_cast<int32_t>(t.Z2[tail + 11]);
      if (storey == 0) storey = 1;
      if (selection == 4 && CurrentStorey != 0 && storey != CurrentStorey) return true;
      const bool outer = t.Z1[tail + 10] == 1, log = t.X2[tail + 10] == 1;
      if ((o[16] == 1 && outer) || (o[17] == 1 && !outer) || (o[21] == 1 && !log) || (o[22] == 1 && log)) return true;
      list.push_back({r, static_cast<int32_t>(std::floor(t.Z1[tail + 11]))});
    } else {
      if (t.Kind[r] != 283 || t.Kind[r + 1] != 232) return true;
      const bool ceiling = t.Angle[r + 1] == 1;
      if (ceiling != (selection == 5)) return true;
      list.push_back({r, static_cast<int32_t>(std::floor(t.Z1[r + 1]))});
    }
    return true;
  });
  std::stable_sort(list.begin(), list.end(), [](const ListedElement& a, const ListedElement& b) { return a.number < b.number; });
  return list;
}

}  // namespace transfer_start_detail

namespace forms {

using namespace transfer_start_detail;

void frmMasch::Command2_Click() {
  CommonStart();
  const int32_t selection = MachineTransferOptions[12];
  const int32_t type = MachineType();
  if (selection == 1 || selection == 2) {
    if (WallRailsInTimberList == 1 && !AskWallRails()) {
      RoofChangedFlag = 0;
      Unload();
      return;
    }
    if (selection == 1) {
      CurrentCuttingClass = -1;
      GridText = T(4573);
    } else {
      // The package of the chosen list entry; two packages may carry the same name, so the name
      // decides only when no entry is chosen.
      GridText = Combo1.Text();
      CurrentCuttingClass = 0;
      if (Combo1.ListIndex() >= 0) {
        const int32_t n = Combo1.ItemData(Combo1.ListIndex());
        CurrentCuttingClass = n >= 1 && n <= 15 ? n : 0;
      } else {
        for (int n = 1; n <= 15; ++n) {
          if (T(5220 + n) == GridText) {
            CurrentCuttingClass = n;
            break;
          }
        }
      }
    }
    const int32_t remembered = CurrentCuttingClass;
    MachineJobText = Text1[0].Text();
    TransferMembersToMachine();
    if (CancelFlag == -1) {
      CancelFlag = 0;
      RoofChangedFlag = 0;
      return;
    }
    if (type != 7) Title(ListTitlePrefix(type));
    CurrentCuttingClass = remembered;
    // The member sketch ("Skizze") is not drawn; the labels are refreshed either way.
    if (!RefreshPositionLabels(LabelPass::Package)) {
      RoofChangedFlag = 0;
      return;
    }
    if (CurrentOverlay == 2) RedrawShownView();
  } else if (selection >= 3 && selection <= 6) {
    const auto list = CollectElements(selection);
    if (list.empty()) {
      platform::MsgBox(T(1532), platform::MbWarning, T(1522));
      RoofChangedFlag = 0;
      return;
    }
    if (MachineTransferOptions[34] != 1) {
      for (const ListedElement& e : list) {
        const auto& t = ElementTable;
        const int32_t ov = static_cast<int32_t>(t.Z1[e.row]);
        if (t.Kind[e.row] != 246) continue;
        const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
        if (t.X2[tail + 10] != 1) continue;
        bool dimensioned = false;
        WalkChain(OverlayTable.LineChainLast[static_cast<size_t>(ov)], OverlayTable.LineChainFirst[static_cast<size_t>(ov)],
                  [&](int32_t r) {
                    const int32_t k = t.Kind[r];
                    if (t.State[r] >= -2 && (k == 226 || k == 227 || k == 228) && t.Ref[r] == tail) dimensioned = true;
                    return !dimensioned;
                  });
        if (!dimensioned)
          platform::MsgBox(T(4582) + std::to_string(e.number) + T(4583), platform::MbWarning, T(3167));
      }
    }
    PointBuffer.Count = static_cast<int32_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      PointBuffer.X[18001 + i] = static_cast<float>(list[i].row);
      EdgeList.State[18001 + i] = 0;
    }
    GridText = " " + T(selection == 5 ? 5279 : selection == 6 ? 5280 : 4575);
    MachineJobText = Text1[0].Text();
    TransferElementsToMachine();
    if (CancelFlag == -145) {
      CancelFlag = 0;
      RoofChangedFlag = 0;
      return;
    }
    size_t changed = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (RefreshElementViewLabels(list[i].row, list[i].number)) {
        EdgeList.State[18001 + i] = 1;
        ++changed;
      }
    }
    if (PlanMode == 20) RedrawShownView();
    if (changed > 0 && changed < list.size()) {
      // "Geänderte Wände": the elements whose position numbers changed.
      std::string text;
      for (size_t i = 0; i < list.size(); ++i)
        if (EdgeList.State[18001 + i] == 1) text += " " + std::to_string(list[i].number) + ", ";
      RichTextBox1.SetText(text);
      Picture4.SetVisible(true);
    }
  } else {
    RoofChangedFlag = 0;
    return;
  }
  RoofChangedFlag = 0;
  if (Picture4.Visible()) {
    Picture1.SetVisible(false);
  } else {
    Unload();
  }
  if (PlanMode == 101) return;
  StartMachineProgram(1);
}

void frmMasch::Command1_Click() {
  CommonStart();
  const int32_t type = MachineType();
  if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    const auto& t = ElementTable;
    const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(CurrentOverlay)];
    const int32_t wall = t.IsRef(tail + 11) ? static_cast<int32_t>(std::floor(t.Z1[tail + 11])) : 0;
    GridText = T(657) + " " + std::to_string(wall);
    MachineJobText = Text1[0].Text();
    TransferElementsToMachine();
    up::ResetCommand();
    // The wall sketch ("Skizze") is not drawn; the element's labels stay as they are.
    Title(ElementTitlePrefix(type));
    RedrawShownView();
    RoofChangedFlag = 0;
    Unload();
    StartMachineProgram(1);
    return;
  }
  const bool opensDirectly = ((type == 1 && !SettingStrings[22].empty()) || (type == 8 && !SettingStrings[83].empty()) ||
                              (type == 7 && !SettingStrings[98].empty())) &&
                             MachineTransferOptions[23] == 0;
  if (WallRailsInTimberList == 1 && !opensDirectly && ClassHasElementMember() && !AskWallRails()) {
    RoofChangedFlag = 0;
    Unload();
    return;
  }
  MachineJobText = Text1[0].Text();
  TransferMembersToMachine();
  if (CancelFlag == -1) {
    CancelFlag = 0;
    RoofChangedFlag = 0;
    return;
  }
  Title(ListTitlePrefix(type));
  // The member sketch ("Skizze") is not drawn; the labels are refreshed either way.
  if (!RefreshPositionLabels(LabelPass::List)) {
    RoofChangedFlag = 0;
    return;
  }
  RedrawShownView();
  // The program start of the list form: the command line is shown first for the machines that
  // have their own program.
  std::string folder;
  const char* program = nullptr;
  if (type == 1) folder = SettingStrings[22], program = "K2.exe ";
  else if (type == 8) folder = SettingStrings[83], program = "Cambium.exe ";
  else if (type == 7 && !SettingStrings[98].empty()) folder = SettingStrings[98], program = "BtlViewer.exe ";
  if (program) up::ShowHint(folder + "/" + program + MachineFilePath, "", "", 0);
  if (program && !folder.empty() && MachineTransferOptions[23] < 2) StartMachineProgram(1);
  RoofChangedFlag = 0;
  Unload();
}

// "Varnonen Positionsnummern": the walls of the project in the order of their numbers, listed in
// PointBuffer.X 18001 onward for the numbering of their Varnonen parts. The numbering itself belongs
// to the room-module automation and is not part of this program yet, so the window stays open.
void frmMasch::Command3_Click() {
  const auto list = CollectElements(3);
  if (list.empty()) {
    platform::MsgBox(T(1532), platform::MbWarning, T(1522));
    return;
  }
  PointBuffer.Count = static_cast<int32_t>(list.size());
  for (size_t i = 0; i < list.size(); ++i) PointBuffer.X[18001 + i] = static_cast<float>(list[i].row);
  HelpContext = 117;
}

}  // namespace forms

}  // namespace vovida
