#include "drawing/circle_tool.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/drawing_window.h"
#include "drawing/plot_output.h"
#include "drawing/upcalls.h"
#include "drawing/view_commands.h"
#include "drawing/view_redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"

namespace vovida {

namespace circle_tool_detail {

// The first value that fails for the shape: its prompt code from OpCode 1 (from 2 or 4 the code
// less 10), 0 when all pass.
int16_t FailingPrompt() {
  const int k = CircleToolKind;
  if (k == 1 || k < 1 || k > 5) return 0;
  if (EntryRadius < 0.001f) return 15;
  if (k == 3 || k == 5) {
    if (EntryValue1 < -0.0001f) return 16;
    if (EntryValue1 > 360.0001f) return 17;
    if (EntryValue2 < -0.0001f) return 18;
    if (EntryValue2 > 360.0001f) return 19;
  }
  if (k == 4 && EntryValue3 < 3) return 21;
  if (k == 5 && EntryValue3 < 1) return 20;
  return 0;
}

void Ask(int16_t code) {
  if (code >= 5 && code <= 11) {
    static const int texts[] = {3545, 3546, 3547, 3548, 3549, 3551, 3550};
    up::ShowHint(UiText[texts[code - 5]], "", "", 0);
  }
  OpCode = 1;
  CircleInputPrompt = code;
  CircleArcInputOps(1);
}

int32_t Style() { return CircleToolColour + 1000 * CircleToolLineType; }

// The sides of the polygon (whole steps of 360 / n, or of the segment's sweep / n).
template <class F>
void Sides(F&& side) {
  const double R = EntryRadius, n = EntryValue3;
  if (n <= 0) return;
  double start = 0, sweep = 360;
  if (CircleToolKind == 5) {
    start = EntryValue1;
    sweep = EntryValue2 - EntryValue1;
    if (sweep < 0.0001) sweep += 360;
  }
  const double step = sweep / n;
  double px = SnapX + R * CosDeg(start), py = SnapY - R * SinDeg(start);
  for (int i = 1; i <= n && i <= 100000; ++i) {
    const double a = start + i * step;
    const double x = SnapX + R * CosDeg(a), y = SnapY - R * SinDeg(a);
    side(px, py, x, y);
    px = x;
    py = y;
  }
}

void Create(int code) {
  const int16_t fail = FailingPrompt();
  if (fail) {
    Ask(static_cast<int16_t>(fail - 10));
    return;
  }
  const int k = CircleToolKind;
  if (CircleAsPolyline != 0 && k >= 2) {
    up::CreateBoardObjectFromSettings();
  } else if (k == 1 || k == 2 || k == 3) {
    OpArg1 = k == 1 ? 0 : EntryRadius;
    const double x2 = k == 3 ? EntryValue1 : 0, y2 = k == 3 ? EntryValue2 : 0;
    EditStepOps(SnapX, SnapY, x2, y2, k == 1 ? CircleToolColour : Style(), 116, 0, 1);
  } else if (k == 4 || k == 5) {
    Sides([](double x1, double y1, double x2, double y2) { EditStepOps(x1, y1, x2, y2, Style(), 1, 0, 0); });
    float x1, y1, x2, y2;
    up::VisibleModelArea(x1, y1, x2, y2);
    up::Redraw(x1, y1, x2, y2, CurrentOverlay);
  }
  if (code == 4) {
    up::RestoreLengthEntry();
    DragStartX = ScreenRefX - (ViewOriginX - SnapX) * ViewScale;
    DragStartY = ScreenRefY - (ViewOriginY - SnapY) * ViewScale;
    HighlightCount = 0;
    RedrawView(1);
    OpCode = 0;
  }
}

void Preview(float x, float y) {
  platform::Canvas* w = PlotWindowTarget();
  for (int pass = 0; pass < 2 && w; ++pass) {
    w->SetDrawWidth(pass == 0 ? 3 : 1);
    const platform::Color c = StandardColour(pass == 0 ? 8 : 1);
    switch (CircleToolKind) {
      case 1: {
        const float d = pass == 0 ? 70.0f : 60.0f;
        w->Line(x - d, y - d, x + d, y + d, c);
        w->Line(x - d, y + d, x + d, y - d, c);
        break;
      }
      case 2: w->Circle(x, y, 150, c); break;
      case 3: w->Circle(x, y, 150, c, 1.0, 4.0); break;
      default: {
        const int from = CircleToolKind == 4 ? 0 : 60, to = CircleToolKind == 4 ? 360 : 240;
        for (int a = from; a < to; a += 60)
          w->Line(x + 180 * static_cast<float>(CosDeg(a)), y - 180 * static_cast<float>(SinDeg(a)),
                  x + 180 * static_cast<float>(CosDeg(a + 60)), y - 180 * static_cast<float>(SinDeg(a + 60)), c);
        break;
      }
    }
  }
  if (w) w->SetDrawWidth(1);
  const int16_t fail = FailingPrompt();
  switch (CircleToolKind) {
    case 1:
      HighlightCount = 0;
      break;
    case 2:
    case 3:
      if (EntryRadius > 0.001f && (CircleToolKind == 2 || fail == 0)) {
        HighlightOn = 0;
        AddHighlightSegment(1, SnapX, SnapY, CircleToolKind == 3 ? EntryValue1 : 0, CircleToolKind == 3 ? EntryValue2 : 0, 1, 16009);
        if (!HighlightBuffer.Angle.empty()) HighlightBuffer.Angle[1] = EntryRadius;
      }
      break;
    default:
      if (EntryRadius > 0.001f && fail == 0 && EntryValue3 > (CircleToolKind == 4 ? 2 : 1)) {
        int32_t n = 0;
        Sides([&](double x1, double y1, double x2, double y2) {
          ++n;
          AddHighlightSegment(n, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                              static_cast<float>(y2), n, 9);
        });
      }
      break;
  }
}

}  // namespace circle_tool_detail

void CircleToolOps() {
  using namespace circle_tool_detail;
  const int code = static_cast<int>(OpCode);
  if (code == 1) {
    for (int k = 1; k <= 5; ++k)
      if (up::CircleLabelWhite(k)) CircleToolKind = static_cast<int16_t>(k);
    up::UnloadInputWindow();
    const int16_t fail = FailingPrompt();
    if (fail) {
      Ask(fail);
      return;
    }
    RedrawView(1);
  } else if (code == 2 || code == 4) {
    Create(code);
  } else if (code == 301) {
    Preview(OpArg1, OpArg2);
  }
}

void ResetCircleToolState() {
  CircleToolKind = 0;
  EntryRadius = EntryValue1 = EntryValue2 = EntryValue3 = 0;
  CircleInputPrompt = 0;
  CircleToolColour = 0;
  CircleToolLineType = 1;
  CircleAsPolyline = 0;
}

}  // namespace vovida
