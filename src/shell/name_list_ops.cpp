#include "shell/name_list_ops.h"
#include "shell/member_band_search.h"
#include "shell/element_member_display.h"

#include <cmath>
#include <cstdlib>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/color.h"
#include "shell/command_ui.h"
#include "shell/main_window.h"
#include "shell/user_data_folder.h"
#include "state/main_window_state.h"

namespace vovida {
namespace name_list_ops_detail {

enum class Act { Hide, Remove };

bool InTable(int64_t r) { return r >= 1 && r <= ElementTable.Capacity; }

void ActOn(int64_t row, Act act) {
  auto& t = ElementTable;
  if (!InTable(row) || t.State[row] < -2) return;
  if (act == Act::Hide) {
    t.State[row] = -std::abs(t.State[row]);
  } else {
    UndoSaveRecord(row);
    t.State[row] = 0;
  }
}

void ActOnRange(int64_t from, int64_t to, Act act) {
  for (int64_t r = from; r <= to; ++r) ActOn(r, act);
}

template <class Fn>
void WalkFloorPlanMembers(Fn&& fn) {
  const auto& t = ElementTable;
  int32_t row = OverlayTable.MemberChainHead[2];
  const int32_t tail = OverlayTable.MemberChainTail[2];
  for (int64_t steps = 0; steps < t.Capacity && InTable(row); ++steps) {
    fn(row);
    if (row == tail) return;
    row = t.Link[row];
  }
}

// Operation 7: marker rows of kinds 112 and 113 owned by the head are removed.
void RemoveOwnedMarkers(int32_t head) {
  auto& t = ElementTable;
  if (OverlayTable.MemberChainHead[2] == 0) return;
  WalkFloorPlanMembers([&](int32_t row) {
    if (t.State[row] >= -2 && t.Owner[row] == head && (t.Kind[row] == 112 || t.Kind[row] == 113)) {
      UndoSaveRecord(row);
      t.State[row] = 0;
    }
  });
}

// Operations 6 and 9: the rows that depend on element head h.
void DependentRows(int32_t h, Act act) {
  auto& t = ElementTable;
  const int64_t base = static_cast<int64_t>(h) - 2;
  if (base <= 0 || !InTable(h + 11)) return;
  if (act == Act::Remove && t.Z1[base] > 0 && t.Z1[base] <= OverlayTableColumns::Size)
    UndoSaveRecord(static_cast<int64_t>(t.Capacity) + static_cast<int64_t>(t.Z1[base]));
  auto headOf = [&](int64_t r) { return InTable(r) && t.Kind[r] == ElementKind::MemberHead && t.Owner[r] == base; };
  if (headOf(h - 29)) ActOnRange(headOf(h - 45) ? h - 45 : h - 29, h + 8, act);
  OpArg1 = static_cast<float>(h);
  RemoveOwnedMarkers(h);
  WalkFloorPlanMembers([&](int32_t ad) {
    if (!InTable(ad + 11)) return;
    const int32_t kind = t.Kind[ad];
    if (kind == 145 && t.Kind[ad + 1] == 146 && t.Param[ad] == 171 && t.Owner[ad] == h) {
      ActOnRange(ad, ad + 3, act);
      return;
    }
    const bool edge = t.Kind[ad + 1] == -1 && static_cast<int64_t>(t.Owner[ad]) + 2 == h;
    if (!edge) return;
    const bool board = kind == 185 || kind == 187 || kind == 188;
    const bool frame = kind == 171 || kind == 170 || kind == 70 || kind == 90 || kind == 60;
    if (!board && !frame) return;
    ActOnRange(static_cast<int64_t>(ad) - 4, ad + 7, act);
    if (board) {
      const int32_t text = t.Param[ad + 11];
      if (InTable(text) && t.Kind[text] == ElementKind::TextBlockHead) ActOn(text, act);
    }
    int64_t a = t.Owner[ad + 5];
    for (int n = 0; n < (board ? 50 : 8) && InTable(a) && a + t.Kind[a] == ad; ++n) {
      ActOn(a, act);
      a = t.Owner[a];
    }
    if (frame) {
      a = t.Owner[ad + 6];
      for (int n = 0; n < 50 && InTable(a) && t.Kind[a] >= 258; ++n) {
        ActOn(a, act);
        a = t.Ref[a];
        if (a == ad) break;
      }
    }
  });
}

// Operation 10: the tool bar's tool buttons repainted, one of them highlighted.
void RepaintToolbar() {
  forms::MDIForm1* main = MDIForm1.IfLoaded();
  const platform::Color frame = main ? main->Frame1.BackColor() : 0;
  auto outline = [](platform::PictureBox& b, platform::Color c) { b.Line(5, 5, 345, 360, c, platform::LineBox::Box); };
  if (main) {
    for (int16_t i = 0; i <= 12; ++i) {
      if (!main->bild3.Exists(i)) continue;
      main->bild3[i].SetBackColor(frame);
      DrawToolbarIcon(i);
      outline(main->bild3[i], frame);
    }
    for (int16_t i = 24; i <= 28; ++i) {
      if (!main->bild3.Exists(i)) continue;
      main->bild3[i].SetBackColor(frame);
      outline(main->bild3[i], frame);
    }
  }
  const double r = VbRound(OpArg1);
  ActiveToolButton = r >= -2147483648.0 && r <= 2147483647.0 ? static_cast<int32_t>(r) : -1;
  if (main && ActiveToolButton >= 1 && ActiveToolButton <= 28 && main->bild3.Exists(static_cast<int16_t>(ActiveToolButton))) {
    platform::PictureBox& b = main->bild3[static_cast<int16_t>(ActiveToolButton)];
    b.SetBackColor(HighlightBackColor);
    outline(b, platform::QBColor(9));
  }
}

}  // namespace name_list_ops_detail

// Operation 12: the drawing scale N (OpArg3) adapted to the extent E (OpArg2) of the view against
// the reference length R (OpArg1): N times the square root of E / R up to 1, times
// (r + square root of r) / 2 above it. N stays for an overlay above 1 whose member chain spans
// fewer than 25 rows, and when any of the three is 0.1 or less.
void AdaptDrawingScale() {
  const double r0 = OpArg1, e = OpArg2, n = OpArg3;
  if (r0 <= 0.1 || e <= 0.1 || n <= 0.1) return;
  const int32_t o = CurrentOverlay;
  if (o > 1 && OverlayTableColumns::IsOverlay(o) && static_cast<int64_t>(OverlayTable.MemberChainHead.size()) > o &&
      std::abs(OverlayTable.MemberChainHead[o] - OverlayTable.MemberChainTail[o]) < 25)
    return;
  const double r = e / r0;
  OpArg3 = static_cast<float>(r <= 1 ? n * std::sqrt(r) : n * (r + std::sqrt(r)) / 2);
}

void NameListOps() {
  using namespace name_list_ops_detail;
  const float code = OpCode;
  const double head = VbRound(OpArg1);
  const auto h = head >= 1 && head <= ElementTable.Capacity ? static_cast<int32_t>(head) : 0;
  if (code == 2) {
    FindMembersInBand();
  } else if (code == 3) {
    ReadUserNameLists();
  } else if (code == 6) {
    if (h > 0) DependentRows(h, Act::Remove);
  } else if (code == 7) {
    if (h > 0) RemoveOwnedMarkers(h);
  } else if (code == 9) {
    if (h > 0) DependentRows(h, Act::Hide);
  } else if (code == 10) {
    RepaintToolbar();
  } else if (code == 12) {
    AdaptDrawingScale();
  } else if (code == 18) {
    LoadCurrentElementBuildUp();
  } else if (code == 20) {
    ComputeLayerOffsetsAlt();
  } else if (code == 5) {
    ReadLegendLabels();
  } else if (code == 13) {
    ReserveMemberBoxRows();
  } else if (code == 14) {
    StoreMemberBoxParams();
  } else if (code == 15) {
    DrawMemberBox();
  } else if (code == 16 || code == 116) {
    RegenerateElementMemberDisplay(code == 16);
  }
}

}  // namespace vovida
