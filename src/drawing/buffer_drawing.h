// Drawing the segment buffers over the plan, and single lines clipped to the view: the highlight
// buffer in its style codes (lines and arcs), the temporary buffer's bevelled edge marks and dotted
// guides, a line or a row clipped to the visible rectangle, and another overlay's members dotted.
#pragma once
#include <cstdint>

namespace vovida {

struct PlanTarget;

// The visible rectangle of a window in view coordinates (from its outer size in twips).
struct ViewRect {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
// Mapping of view points to window twips: x = refX - (ViewOriginX - x) * ViewScale, likewise y.
struct ScreenMap {
  double refX = 0, refY = 0;
  double X(double x) const;
  double Y(double y) const;
};
// The plain window's mapping (ScreenRefX, ScreenRefY) and the OpenGL window's highlight mapping
// (W / 2, H / 2 - 190 of that window).
ScreenMap PlainScreenMap();
ScreenMap GlHighlightMap(const PlanTarget& t);
ViewRect VisibleViewRect(double widthTwips, double heightTwips);

// Clips the segment (x1 <= x2 expected) whose direction is `angle` degrees to the rectangle:
// false when nothing of it is inside. A slope of 0 is never cut in y.
bool ClipSegmentToRect(double& x1, double& y1, double& x2, double& y2, double angle, const ViewRect& r);

// Draws the highlight buffer (slots 1 to HighlightCount) on the plain or the OpenGL drawing window.
void DrawHighlightSegments();

// Draws a region of the temporary buffer: 0 the lower region, 1 the upper region.
void DrawTempSegments(int32_t region);

// A line in view coordinates clipped to the view, in a QB colour and a dash style (100 and more:
// the OpenGL window's form; the dash is then dash - 100).
void DrawClippedLine(float x1, float y1, float x2, float y2, int32_t colour, int32_t dash);

// One member row clipped to the view with a style code 1000 w + 100 d + c (width only when
// zoomed in beyond 5); rows of kind above 200 or of state below 1 draw nothing.
void DrawRecordLineStyled(int32_t row, int32_t code);

// The member rows of the overlay CurrentHeightCode, dotted in grey.
void DrawOverlayMembersDotted();

// A highlight arc (centre, radius, start and end angle in degrees) cut to the view, drawn with a
// solid pen of the width in the QB colour on the target (shared with the zoomed fill).
void DrawClippedArc(const PlanTarget& t, const ViewRect& r, const ScreenMap& m, double cx, double cy,
                    double radius, double start, double end, int width, uint32_t colour);

}  // namespace vovida
