// Where the figures over the plan go. Every figure of the redraw, the buffers, the markers and the
// aids is computed in twips of the window; a target takes twips and draws them in its own units:
// the plain drawing window and the tool panel's picture count in twips, the OpenGL drawing window
// in pixels except while its display redraws the transient graphics (its scale is then twips).
#pragma once
#include <cstdint>
#include <optional>

#include "platform/color.h"

namespace vovida {
namespace platform {
class Canvas;
}

struct PlanTarget {
  platform::Canvas* canvas = nullptr;
  double unit = 1.0;        // target units per twip
  bool gl = false;          // the OpenGL drawing window
  double width = 0;         // outer width and height of the window, twips
  double height = 0;
  explicit operator bool() const { return canvas != nullptr; }

  // Lines and circles given in twips, in a colour, with the target's pen.
  // Without a colour the target's fore colour draws.
  void Line(double x1, double y1, double x2, double y2, std::optional<platform::Color> c) const;
  void Circle(double x, double y, double r, std::optional<platform::Color> c) const;
  // A closed polyline through the points, in twips.
  void Polygon(const double* xy, int count, platform::Color c) const;
  void SetWidth(int w) const;
  void SetStyle(int s) const;
};

// The OpenGL drawing window while the drawing windows give none of their own.
inline platform::Canvas* GlDrawingCanvas = nullptr;

// The active plain drawing window (loaded on first use).
PlanTarget PlainWindowTarget();
// The plain drawing window of slot 1 to 6 (loaded on first use).
PlanTarget WindowTarget(int32_t slot);
// The OpenGL drawing window; empty when there is none.
PlanTarget GlWindowTarget();
// The OpenGL window while UseGlDrawing is set, else the plain window.
PlanTarget OverlayTarget();
// The tool panel's picture; empty when the panel or its picture is not shown.
PlanTarget PanelPictureTarget();

// Screen position of a view point (model units, y down the screen) in twips.
double ScreenX(double x);
double ScreenY(double y);
// Screen position of a drawing row's point (plan y, which points up).
double ScreenYPlan(double y);

// The screen's twips per pixel.
double TwipsPerPixelX();
double TwipsPerPixelY();

}  // namespace vovida
