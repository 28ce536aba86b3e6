// A plain C++ rasteriser for the recording surface: draws the surface primitives onto an image
// the way the system's graphics does it, closely enough that tests can look at pixels. Each
// primitive is first gathered into a coverage mask, so a figure touches every pixel once and
// drawing it twice in invert mode restores the picture exactly. Lines leave out their last
// pixel; fills sample pixel centres, so a rectangle leaves out its right and bottom edge.
// Text is recorded but not rasterised.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "platform/surface.h"

namespace vovida::platform::headless {

class Rasterizer {
 public:
  explicit Rasterizer(Image& target) : img_(target) {}

  void Line(const DrawState& s, PointD a, PointD b);
  void Polyline(const DrawState& s, const std::vector<PointD>& pts);
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule);
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule, Color color);
  void Rectangle(const DrawState& s, PointD a, PointD b);
  void Ellipse(const DrawState& s, PointD c, double rx, double ry);
  void Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind);
  void SetPixel(const DrawState& s, int x, int y, Color c);
  void DrawImage(const Image& src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, PictureOp op);

 private:
  struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> bits;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    void Reset(int width, int height);
    void Set(int x, int y);
    bool Get(int x, int y) const;
  };
  void StrokePath(Mask& m, const std::vector<PointD>& pts, bool closed, const PenSpec& pen);
  void ThinSegment(Mask& m, PointD a, PointD b, const PenSpec& pen, int& dashPos, bool last);
  void WideSegment(Mask& m, PointD a, PointD b, double halfWidth);
  void FillRings(Mask& m, const std::vector<std::vector<PointD>>& rings, FillRule rule);
  // Brush over the fill mask (minus the outline), then the pen over the outline.
  void Paint(const DrawState& s, const Mask* fill, const Mask* outline);
  void ApplyPen(const Mask& m, Color color, DrawMode mode);
  void ApplyBrush(const Mask& m, const Mask* exclude, const BrushSpec& brush, DrawMode mode);

  Image& img_;
  Mask fill_, outline_;
};

}  // namespace vovida::platform::headless
