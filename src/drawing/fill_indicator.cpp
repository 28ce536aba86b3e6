#include "drawing/fill_indicator.h"

#include "base/param_block.h"
#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/view_commands.h"
#include "model/element_table.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace fill_indicator {

int32_t Slot() { return ActiveWindowIndex >= 1 && ActiveWindowIndex <= 6 ? ActiveWindowIndex : 1; }

void Toggle(int32_t context) {
  int16_t& s = WindowFillSwitch[Slot()][context];
  s = s == 1 ? 0 : 1;
}

}  // namespace fill_indicator

using namespace fill_indicator;

int32_t FillContext() {
  if (WorkLong20 != 0) return 1;
  return CurrentOverlay == 2 ? 2 : 3;
}

int32_t GlFillContext() { return CurrentOverlay == 2 ? 2 : 3; }

bool FillSwitchOn(int32_t context) {
  return context >= 1 && context <= 3 && WindowFillSwitch[Slot()][context] == 1;
}

void DrawFillIndicator(platform::PictureBox& pic, bool on, bool turn) {
  using platform::QBColor;
  pic.Scale(0, 0, 300, 250);
  pic.Cls();
  const platform::FillStyle style = pic.GetFillStyle();
  const platform::Color fill = pic.FillColor();
  if (turn) {
    pic.Line(30, 125, 250, 165, QBColor(0), platform::LineBox::Box);
    pic.Circle(130, 210, 150, QBColor(0), 1.0, 2.1);
    pic.Line(80, 90, 50, 90, QBColor(12));
    pic.LineTo(70, 50, QBColor(12));
    pic.Line(220, 90, 250, 90, QBColor(12));
    pic.LineTo(230, 50, QBColor(12));
  } else {
    pic.Line(130, 0, 130, 240, QBColor(3));
    pic.Line(180, 0, 180, 240, QBColor(3));
    const platform::Color grey = platform::Rgb(160, 160, 160);
    if (!on) {
      pic.Line(150, 0, 150, 240, grey);
      pic.Line(170, 0, 170, 240, grey);
      pic.SetFillColor(grey);
      pic.SetFillStyle(platform::FillStyle::Solid);
    } else {
      pic.SetFillStyle(platform::FillStyle::Transparent);
    }
    pic.Line(30, 95, 270, 165, QBColor(3), platform::LineBox::Box);
  }
  pic.SetFillStyle(style);
  pic.SetFillColor(fill);
  // The frame: light upper and left edges, dark lower and right ones.
  pic.Line(5, 5, 300, 5, QBColor(15));
  pic.Line(5, 20, 300, 20, QBColor(15));
  pic.Line(5, 5, 5, 240, QBColor(15));
  pic.Line(20, 5, 20, 240, QBColor(15));
  pic.Line(0, 240, 300, 240, QBColor(8));
  pic.Line(20, 220, 300, 220, QBColor(8));
  pic.Line(300, 0, 300, 250, QBColor(8));
  pic.Line(280, 25, 280, 240, QBColor(8));
}

void DrawPlainFillIndicator() {
  forms::Zeichnung1* w = ActiveDrawingWindow();
  if (!w) return;
  DrawFillIndicator(w->picFüll, FillSwitchOn(FillContext()), InsertMode == 12);
}

void DrawGlFillIndicator() {
  forms::glZeichnung* g = GlDrawingWindow();
  if (!g) return;
  DrawFillIndicator(g->picFüll, FillSwitchOn(GlFillContext()), false);
}

void PlainFillIndicatorClick() {
  if (InsertMode == 12) {
    ProjectionSide = ProjectionSide == 1 ? -1 : 1;
    OpArg15 = 0;
    SwitchView();
  }
  Toggle(FillContext());
  if (forms::Zeichnung1* w = ActiveDrawingWindow())
    DrawFillIndicator(w->picFüll, FillSwitchOn(FillContext()), false);
  RedrawCurrentView();
}

void GlFillIndicatorClick() {
  Toggle(FillContext());
  DrawGlFillIndicator();
  DrawnCount = 0;
  if (CurrentOverlay == 2) TextScale = 0;
  RedrawCurrentView();
}

}  // namespace vovida
