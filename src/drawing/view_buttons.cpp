#include "drawing/view_buttons.h"

#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/text.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/single_member_view.h"
#include "drawing/upcalls.h"
#include "drawing/view_commands.h"
#include "drawing/window_slots.h"
#include "drawing/work_view_open.h"
#include "geometry/upcalls.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/picture_registers.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/work_view_state.h"

namespace vovida {
namespace view_buttons {

constexpr int32_t WorkWindow = 6;
// Twips of the steel-part window docked above a drawing window.
constexpr int32_t SteelPanelHeight = 3380;

bool InUserWindow() { return ActiveWindowIndex >= 1 && ActiveWindowIndex <= 5; }

std::string NameOrNumber(int32_t k) {
  const ViewDefinition& v = ViewTable[k];
  return v.Name.empty() ? std::to_string(k) : v.Name;
}

// A saturating 16-bit copy of a scale: the table keeps the scale as a short integer.
int16_t ShortScale(double s) {
  const double r = VbRound(s);
  if (r > 32767) return 32767;
  if (r < 1) return 1;
  return static_cast<int16_t>(r);
}

// Twips of the pictures: the single ones are 180 wide inside their frame, the double ones 300.
constexpr float PictureHeight = 300;
float PictureWidth(bool twice) { return (twice ? 300.0f : 180.0f) + 40; }

void Frame(platform::PictureBox& p, bool sunken) {
  const float w = p.ScaleWidth(), h = p.ScaleHeight();
  const platform::Color white = platform::QBColor(15), grey = platform::QBColor(8);
  if (sunken) {
    p.Line(0, 15, w, 15, grey);
    p.Line(0, 30, w, 30, grey);
    p.Line(5, 0, 5, h, grey);
    p.Line(20, 0, 20, h, grey);
    return;
  }
  p.Line(0, 5, w, 5, white);
  p.Line(0, 20, w, 20, white);
  p.Line(5, 0, 5, h, white);
  p.Line(20, 0, 20, h, white);
  p.Line(0, h - 15, w, h - 15, grey);
  p.Line(w - 15, 0, w - 15, h, grey);
}

// An arc of radius 70 twips about the picture's centre from angle a to angle b (radians as on
// paper; b below a turns clockwise) with an arrow head at b.
void ArcArrow(platform::PictureBox& p, double a, double b) {
  const double cx = p.ScaleWidth() / 2, cy = p.ScaleHeight() / 2 + 10, r = 70;
  const int n = 16;
  double px = cx + r * std::cos(a), py = cy - r * std::sin(a), qx = px, qy = py;
  for (int i = 1; i <= n; ++i) {
    const double t = a + (b - a) * i / n;
    const double x = cx + r * std::cos(t), y = cy - r * std::sin(t);
    p.Line(static_cast<float>(px), static_cast<float>(py), static_cast<float>(x), static_cast<float>(y), 0);
    qx = px, qy = py;
    px = x, py = y;
  }
  // Two strokes back from the end, 30 degrees either side of the last piece.
  const double len = std::hypot(px - qx, py - qy);
  if (len <= 0) return;
  const double ux = (qx - px) / len, uy = (qy - py) / len;
  for (double s : {-0.5, 0.5}) {
    const double hx = ux * std::cos(s) - uy * std::sin(s), hy = ux * std::sin(s) + uy * std::cos(s);
    p.Line(static_cast<float>(px), static_cast<float>(py), static_cast<float>(px + 35 * hx),
           static_cast<float>(py + 35 * hy), 0);
  }
}

// Two blue bars and a black arrow: down onto the upper bar (left pictures) or up from the lower one.
void SectionIcon(platform::PictureBox& p, bool down, bool twice) {
  const float cx = p.ScaleWidth() / 2, half = twice ? 100.0f : 50.0f;
  const platform::Color blue = platform::QBColor(9);
  for (float y : {140.0f, 230.0f}) {
    p.Line(cx - half, y, cx + half, y, blue);
    p.Line(cx - half, y + 10, cx + half, y + 10, blue);
  }
  const float from = down ? 50 : 230, to = down ? 135 : 145;
  p.Line(cx, from, cx, to, 0);
  const float head = down ? -25 : 25;
  p.Line(cx, to, cx - 20, to + head, 0);
  p.Line(cx, to, cx + 20, to + head, 0);
}

// A member's cross-section (cyan) with the seen side in red: left, right, top or bottom.
void ProjectionIcon(platform::PictureBox& p, int side) {
  const float cx = p.ScaleWidth() / 2, cy = p.ScaleHeight() / 2 + 10;
  const float x1 = cx - 50, x2 = cx + 50, y1 = cy - 70, y2 = cy + 70;
  const platform::Color cyan = platform::QBColor(3), red = platform::QBColor(12);
  p.Line(x1, y1, x2, y1, cyan);
  p.Line(x2, y1, x2, y2, cyan);
  p.Line(x2, y2, x1, y2, cyan);
  p.Line(x1, y2, x1, y1, cyan);
  switch (side) {
    case 0:  // left end
      p.Line(x1 - 15, y1, x1 - 15, y2, red), p.Line(x1 - 30, y1, x1 - 30, y2, red);
      break;
    case 1:  // right end
      p.Line(x2 + 15, y1, x2 + 15, y2, red), p.Line(x2 + 30, y1, x2 + 30, y2, red);
      break;
    case 2:  // top
      p.Line(x1, y1 - 15, x2, y1 - 15, red), p.Line(x1, y1 - 30, x2, y1 - 30, red);
      break;
    default:  // bottom
      p.Line(x1, y2 + 15, x2, y2 + 15, red), p.Line(x1, y2 + 30, x2, y2 + 30, red);
      break;
  }
}

int16_t Wrap(int32_t a, bool up) {
  if (up && a >= 360) a -= 360;
  if (!up && a < -359) a += 360;
  return static_cast<int16_t>(a);
}

}  // namespace view_buttons

using namespace view_buttons;

void LayOutViewButtons() {
  for (int32_t slot = 1; slot <= 5; ++slot) {
    forms::Zeichnung1* w = DrawingWindows[slot].IfLoaded();
    if (!w) continue;
    platform::CommandButton& view = w->cmdM[0];
    view.SetCaption(UiText[1831]);
    view.Move(0, view.Top(), 800, view.Height());
    view.SetVisible(true);
    float x = 800;
    bool newShown = false;
    for (int32_t k = 1; k <= 7; ++k) {
      platform::CommandButton& b = w->cmdM[static_cast<int16_t>(k)];
      if (ViewTable[k].InUse != 0) {
        const std::string name = NameOrNumber(k);
        const float width = 100.0f * static_cast<float>(TextLen(name)) + 150;
        b.SetCaption(name);
        b.Move(x, b.Top(), width, b.Height());
        b.SetVisible(true);
        x += width;
      } else if (!newShown) {
        newShown = true;
        b.SetCaption(UiText[684]);
        b.Move(x, b.Top(), 400, b.Height());
        b.SetVisible(true);
        x += 400;
      } else {
        b.SetVisible(false);
      }
    }
    platform::CommandButton& last = w->cmdM[8];
    if (ViewTable[8].InUse != 0) {
      last.Move(x, last.Top(), last.Width(), last.Height());
      last.SetVisible(true);
    } else {
      last.SetVisible(false);
    }
  }
}

void FillSavedViewNames() {
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (!w) return;
  for (int16_t r = 0; r <= 6; ++r) w->Text1[r].SetText(ViewTable[r + 1].Name);
}

void StoreViewInto(int32_t n) {
  if (n < 1 || n > ViewTableSize) return;
  ViewDefinition& v = ViewTable[n];
  const int32_t s = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
  v.InUse = 1;
  v.ViewKind = static_cast<int16_t>(PlanMode);
  v.Scale = ShortScale(ViewScale);
  v.SourceRow = DrawingWindowSlots[s].WindowViewRef;
  v.X[1] = ViewOriginX;
  v.Y[1] = ViewOriginY;
  v.Storey = static_cast<int16_t>(CurrentStorey);
  v.Z[1] = View3DX;
  v.Z[2] = View3DY;
  v.Z[3] = View3DZ;
  v.Layers.fill(0);
}

void RecallView(int32_t n) {
  if (n < 1 || n > ViewTableSize || ViewTable[n].InUse == 0) return;
  const ViewDefinition& v = ViewTable[n];
  const int32_t s = ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1;
  DrawingWindowSlotRecord& slot = DrawingWindowSlots[s];
  slot.WindowViewKind = v.ViewKind;
  slot.WindowViewRef = v.SourceRow;
  slot.WindowStorey = v.Storey;
  slot.WindowViewPointX = v.Z[1];
  slot.WindowViewPointY = v.Z[2];
  slot.WindowViewPointZ = v.Z[3];
  if (OpArg2 == 0 && v.Scale > 0) {
    slot.WindowScale = v.Scale;
    slot.WindowViewOriginX = v.X[1];
    slot.WindowViewOriginY = v.Y[1];
    RestoreSlotScale(s);
  }
  up::SwitchToActiveWindow();
}

void WorkWindowStoreyButton(int32_t i) {
  if (i >= 0 && i <= 5) {
    CurrentStorey = i == 5 ? UpperStoreyCount : i + 1;
    up::ShowStoreyRecords(1);
  } else if (i == 6) {
    ShowPlan3DView(1);
  } else if (i == 7) {
    up::ReturnToFloorPlan(0);
  }
}

void ViewButtonClick(forms::Zeichnung1& w, int16_t i) {
  if (i == 10 || i == 11) {
    OpCode = 8;
    OpArg1 = i;
    up::CommandUtilityOps();
    return;
  }
  if (i == 12) {
    OpenWorkView3D(w);
    return;
  }
  if (ActiveWindowIndex >= WorkWindow) {
    if (i == 9) {
      up::StoreVarioSymbol();
      DormerRecord4 = 4711;
      return;
    }
    OpArg2 = 0;
    DrawingWindowCommandOps(6, 0, PickPriority, i, 0);
    return;
  }
  if (i == 7 && w.cmdM[7].Caption() == UiText[1933]) {
    // The steel-part window docks above the window, which gives it its height.
    SteelPanelOffset = SteelPanelHeight;
    up::ShowSteelPartWindow(w.Left(), 0, 12230, SteelPanelHeight);
    w.Move(w.Left(), w.Top() + SteelPanelHeight, w.Width(), w.Height() - SteelPanelHeight);
    OpArg15 = 0;
    SwitchView();
    w.cmdM[7].SetVisible(false);
    return;
  }
  if (i == 0) {
    w.Picture1.SetVisible(true);
    OpArg2 = 0;
    DrawingWindowCommandOps(13, 0, PickPriority);
    return;
  }
  w.Picture1.SetVisible(false);
  if (i < 1 || i > 8) return;
  OpArg2 = 0;
  if (w.cmdM[i].Caption() == UiText[684]) {
    ViewTable[i].InUse = 1;
    ViewTable[i].Name = std::to_string(i);
    DrawingWindowCommandOps(12, 0, PickPriority);
    OpArg2 = 0;
    DrawingWindowCommandOps(14, i, PickPriority);
  } else {
    DrawingWindowCommandOps(15, i, PickPriority);
  }
}

void SavedViewStoreClick(forms::Zeichnung1& w, int16_t r) {
  if (r < 0 || r > 6) return;
  ViewDefinition& v = ViewTable[r + 1];
  OpArg2 = 0;
  if (v.InUse == 0) {
    v.InUse = 1;
    v.Name = std::to_string(r + 1);
    DrawingWindowCommandOps(13, 0, PickPriority);
    DrawingWindowCommandOps(12, 0, PickPriority);
  } else if (v.Name.empty()) {
    v.Name = std::to_string(r + 1);
    DrawingWindowCommandOps(13, 0, PickPriority);
  }
  OpArg2 = 0;
  DrawingWindowCommandOps(14, r + 1, PickPriority);
  w.Picture1.SetVisible(false);
}

void SavedViewDeleteClick(forms::Zeichnung1& w, int16_t r) {
  if (r < 0 || r > 6) return;
  ViewDefinition& v = ViewTable[r + 1];
  v.InUse = 0;
  v.Name = UiText[684];
  OpArg2 = 0;
  DrawingWindowCommandOps(13, 0, PickPriority);
  DrawingWindowCommandOps(12, 0, PickPriority);
  w.Picture1.SetVisible(false);
}

void SavedViewNameChange(forms::Zeichnung1& w, int16_t r) {
  if (r < 0 || r > 6) return;
  ViewDefinition& v = ViewTable[r + 1];
  const std::string text = w.Text1[r].Text();
  v.Name = text.empty() ? std::to_string(r + 1) : text;
  OpArg2 = 0;
  if (text != UiText[684]) {
    if (v.InUse == 0) DrawingWindowCommandOps(14, r + 1, PickPriority);
    v.InUse = 1;
  }
  DrawingWindowCommandOps(12, 0, PickPriority);
}

void RotationPictureClick(int32_t step) {
  const bool right = step > 0, large = std::abs(step) == 2;
  if (InsertMode == 11) {
    int32_t a = SingleMemberViewAngle;
    if (large) a = VbRoundInt32((a + (right ? 90.0 : -90.0)) / 90.0) * 90;
    else a += right ? 15 : -15;
    SingleMemberViewAngle = Wrap(a, right);
    DrawSingleMemberView();
    return;
  }
  if (InsertMode == 12) {
    ProjectionAngle = static_cast<int16_t>(right ? (large ? 180 : 270) : (large ? 0 : 90));
    OpArg15 = 1;
    SwitchView();
    return;
  }
  if (PlanMode == 2 || ActiveWindowIndex == WorkWindow) {
    const auto& o = OverlayTable;
    const double cx = (o.ViewX1[2] + o.ViewX2[2]) / 2, cy = (o.ViewY1[2] + o.ViewY2[2]) / 2;
    const double r = PointDistance(cx, cy, static_cast<double>(View3DX), static_cast<double>(View3DY));
    const double by = (large ? 90.0 : 15.0) * (right ? -1 : 1);
    const double a = SegmentAngle(cx, cy, static_cast<double>(View3DX), static_cast<double>(View3DY)) + by;
    View3DX = static_cast<float>(cx + r * CosDeg(a));
    View3DY = static_cast<float>(cy - r * SinDeg(a));
  } else {
    OpArg10 = 1;
    SectionDepth += static_cast<float>((large ? 1.0 : 0.25) * (right ? 1 : -1));
    if (SectionDepth < 0.001f) SectionDepth = 0.0001f;
  }
  ShowPlan3DView(2);
}

void DrawRotationPictures(forms::Zeichnung1& w) {
  platform::PictureBox* pics[4] = {&w.pic_3d_ll, &w.pic_3d_l, &w.pic_3d_rr, &w.pic_3d_r};
  // The picture of the current projection side: 0 degrees ll, 90 l, 180 rr, 270 r.
  int current = -1;
  if (InsertMode == 12) current = ProjectionAngle == 0 ? 0 : ProjectionAngle == 90 ? 1 : ProjectionAngle == 180 ? 2 : 3;
  for (int k = 0; k < 4; ++k) {
    platform::PictureBox& p = *pics[k];
    p.Cls();
    p.SetBackColor(k == current ? platform::Rgb(220, 220, 200) : platform::QBColor(7));
    const bool twice = k == 0 || k == 2, left = k < 2;
    switch (InsertMode) {
      case 10: SectionIcon(p, left, twice); break;
      case 11:
      case 14: {
        static constexpr double arcs[4][2] = {{2.5, 5.9}, {2.5, 4.3}, {3.9, 1.2}, {5.2, 1.2}};
        ArcArrow(p, arcs[k][0], arcs[k][1]);
        break;
      }
      case 12: {
        // ll and rr look at the top and bottom; l and r at the end the projection side gives.
        int side = k == 0 ? 2 : k == 2 ? 3 : 0;
        if (k == 1) side = ProjectionSide == 1 ? 0 : 1;
        if (k == 3) side = ProjectionSide == 1 ? 1 : 0;
        ProjectionIcon(p, side);
        break;
      }
      default: break;
    }
    Frame(p, k == current);
  }
}

}  // namespace vovida
