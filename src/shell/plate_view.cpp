#include "shell/plate_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "geometry/base_lines.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/text_blocks.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "shell/work_overlay.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/picture_registers.h"

namespace vovida {
namespace plate_view {

bool BoardParam(int32_t p) { return p == 20 || p == 30; }

// A row of kind 118 or 117 that belongs to a board (outlined), and whether it is the board's
// labelled row.
struct BoardRow {
  bool belongs = false, labelled = false;
};

BoardRow ClassifyBoardRow(int32_t r) {
  const auto& t = ElementTable;
  BoardRow b;
  const int32_t o = t.Owner[r];
  if (o <= 0 || !t.IsRef(o)) return b;
  if (t.Kind[r] == 118) {
    auto boardHead = [&](int32_t x) { return x >= 3 && t.Kind[x - 1] == 272 && BoardParam(t.Param[x - 2]); };
    b.belongs = t.Kind[o] == 118 && boardHead(o);
    b.labelled = b.belongs && boardHead(r);
  } else if (t.Kind[r] == 117) {
    b.belongs = o > 3 && t.Kind[o] == 279 && t.Kind[o - 1] == 272 && BoardParam(t.Param[o - 1]);
    b.labelled = b.belongs && t.Param[o] == r;
  }
  return b;
}

bool BattenHead(int32_t r) {
  const auto& t = ElementTable;
  return t.Kind[r] == 145 && t.IsRef(r + 1) && t.Kind[r + 1] == 146 && t.Param[r] == 173;
}

int32_t LayerOf(int32_t r) { return ElementTable.Code[r] / 1000; }

struct Place {
  double x = 0, y = 0, dir = 1;
};

// The place of layer 2 to 12 in the sheet.
Place PlaceOf(int32_t layer, double w, double h) {
  if (layer >= 2 && layer <= 6) return {w + 2, -(6 - layer) * (h + 2), -1};
  if (layer >= 7 && layer <= 11) return {0, -(layer - 7) * (h + 2), 1};
  return {0, h + 2, 1};
}

int32_t CaptionText(int32_t layer) { return layer == 12 ? 3525 : 2853 + layer; }

void Warn(int32_t text) { platform::MsgBox(UiText[static_cast<size_t>(text)], platform::MbWarning, UiText[1836]); }

// The overlay's wall (246, 232) or ceiling (283, 232) pair in overlay 1's drawing chain, newest
// first; 0 when none.
int32_t ElementPair(int32_t overlay) {
  const auto& t = ElementTable;
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if ((t.Kind[r] == 246 || t.Kind[r] == 283) && t.IsRef(r + 1) && t.Kind[r + 1] == 232 &&
        std::lround(t.Z1[r]) == overlay) {
      found = r;
      return false;
    }
    return true;
  });
  return found;
}

template <class Fn>
void WalkElement(int32_t overlay, Fn&& fn) {
  const auto& t = ElementTable;
  WalkChain(OverlayTable.MemberChainHead[overlay], OverlayTable.MemberChainTail[overlay], [&](int32_t r) {
    if (IsLiveState(t.State[r])) fn(r);
    return true;
  });
}

struct Sheet {
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
  std::array<bool, 13> present{};
  bool boards = false;
  double W() const { return maxX - minX; }
  double H() const { return maxY - minY; }
  double cy() const { return (minY + maxY) / 2; }
  double hw() const { return (maxX - minX) / 2; }
  void Widen(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

void Survey(int32_t overlay, Sheet& s) {
  const auto& t = ElementTable;
  WalkElement(overlay, [&](int32_t r) {
    const int32_t layer = LayerOf(r);
    if (BattenHead(r)) {
      if (layer >= 2 && layer <= 11) s.present[static_cast<size_t>(layer)] = true;
      return;
    }
    const BoardRow b = ClassifyBoardRow(r);
    if (!b.belongs) return;
    if (t.Kind[r] == 117 || b.labelled) s.boards = true;
    s.Widen(t.X1[r], t.Y1[r]);
    s.Widen(t.X2[r], t.Y2[r]);
    if (layer >= 2 && layer <= (t.Kind[r] == 117 ? 12 : 11)) s.present[static_cast<size_t>(layer)] = true;
  });
}

void Label(double px, double py, float number, float size1, float size2) {
  auto& t = ElementTable;
  AppendRecord(number, 0, static_cast<float>(px), static_cast<float>(-(py - 0.13)), static_cast<float>(px),
               static_cast<float>(-(py - 0.13)), 0, 8, 255, 1);
  const int32_t n = t.Count;
  t.Z1[n] = number, t.Z2[n] = 100;
  if (number < -0.0001f) t.SubCode[n] = 12;
  AppendRecord(size1, size2, static_cast<float>(px - 0.2), static_cast<float>(-(py + 0.13)), static_cast<float>(px - 0.2),
               static_cast<float>(-(py + 0.13)), 0, 8, 247, 1);
  const int32_t m = t.Count;
  t.Z1[m] = size1, t.Z2[m] = size2;
  t.X2[m] = -600;
  t.Y2[m] = number > 999 ? -500 : -300;
}

}  // namespace plate_view

void ShowPlateView() {
  using namespace plate_view;
  auto& t = ElementTable;
  if (CurrentOverlay == 2 || CurrentOverlay == 170) return Warn(1886);
  ReturnToFloorPlan(0);
  HelpContext = 141;
  if (OverlayTable.LineChainLast[1] == 0) return;
  const int32_t element = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(element) || ElementPair(element) == 0) return Warn(1886);

  Sheet s;
  Survey(element, s);
  if (!s.boards) return Warn(1901);

  ReturnToFloorPlan(0);
  WindowMode = 0;
  ResetCommand();
  if (forms::Form1* panel = Form1.IfLoaded()) {
    panel->Bild5.SetVisible(false);
    panel->Bild12.SetVisible(false);
    panel->Bild8.SetVisible(false);
    panel->Hide();
  }
  if (forms::frmMenü* menu = frmMenü.IfLoaded()) menu->Hide();
  EnterWorkOverlay(1);
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) {
    const char* captions[] = {"<---", "-->", "3D"};
    for (int16_t b : {10, 11, 12}) {
      if (!w->cmdM.Exists(b)) continue;
      w->cmdM[b].SetCaption(captions[b - 10]);
      w->cmdM[b].SetVisible(true);
    }
  }
  InsertMode = 22;

  const double W = s.W(), H = s.H(), cy = s.cy(), hw = s.hw();
  auto place = [&](int32_t layer, double x, double y, double& px, double& py) {
    const Place p = PlaceOf(layer, W, H);
    px = p.x + p.dir * (x - hw);
    py = p.y + (y - cy);
  };
  WalkElement(element, [&](int32_t r) {
    const bool batten = BattenHead(r);
    const BoardRow b = batten ? BoardRow{} : ClassifyBoardRow(r);
    if (!batten && !b.belongs) return;
    const int32_t layer = LayerOf(r);
    if (layer < 2 || layer > 12) return;
    // Labels first: the number and the sizes at the label point.
    double lx = 0, ly = 0;
    float number = 0, size1 = 0, size2 = 0;
    bool label = false;
    if (batten) {
      const int32_t T = t.Owner[r + 1];
      ElementBaseLines bl;
      if (T >= 4 && t.IsRef(T) && t.Kind[T] == 173 && base_lines_detail::ReadElementBaseLines(r, bl)) {
        lx = ((bl.Ax + bl.Bx) / 2 + (bl.Cx + bl.Dx) / 2) / 2;
        ly = ((bl.Ay + bl.By) / 2 + (bl.Cy + bl.Dy) / 2) / 2;
        number = t.Z1[T - 4];
        size1 = t.Z1[T - 3];
        size2 = std::max(t.Z1[T - 2], t.Z2[T - 2]);
        label = true;
      }
    } else if (b.labelled && t.Kind[r] == 118 && r > 3) {
      lx = t.X1[r - 3], ly = -t.Y1[r - 3];
      number = t.Z1[r - 3];
      size1 = t.Z1[r - 2], size2 = t.Z2[r - 2];
      label = true;
    } else if (b.labelled && t.Kind[r] == 117 && r > 2) {
      lx = t.X1[r - 1], ly = -t.Y1[r - 1];
      number = t.Z1[r - 1];
      size1 = t.X2[r - 2], size2 = t.Y2[r - 2];
      label = true;
    }
    if (label) {
      double px, py;
      place(layer, lx, ly, px, py);
      Label(px, py, number, size1, size2);
    }
    // The outline: a batten by its four edge rows, a board row by itself.
    const int32_t last = batten ? r + 3 : r;
    for (int32_t e = r; e <= last && t.IsRef(e); ++e) {
      double x1, y1, x2, y2;
      place(layer, t.X1[e], t.Y1[e], x1, y1);
      place(layer, t.X2[e], t.Y2[e], x2, y2);
      const int32_t ref = t.Ref[e];
      EditStepOps(x1, y1, x2, y2, t.SubCode[e], 1, 0, 0);
      t.Ref[t.Count] = ref;
    }
  });

  for (int32_t layer = 2; layer <= 12; ++layer) {
    if (!s.present[static_cast<size_t>(layer)]) continue;
    const Place p = PlaceOf(layer, W, H);
    TextLines.assign(std::max<size_t>(TextLines.size(), 8), std::string());
    TextLines[0] = UiText[static_cast<size_t>(CaptionText(layer))];
    float a1 = static_cast<float>(p.x - 1), a2 = static_cast<float>(p.y - H / 2 - 0.5), a3 = 0, a4 = 11, a5 = 0,
          a6 = 0, a7 = 1, a8 = 0;
    TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
  }
  const auto& o = OverlayTable;
  Redraw(o.ViewX1[CurrentOverlay], o.ViewY1[CurrentOverlay], o.ViewX2[CurrentOverlay], o.ViewY2[CurrentOverlay],
         CurrentOverlay);
}

}  // namespace vovida
