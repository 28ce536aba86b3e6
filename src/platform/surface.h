// A drawing surface in device pixels: the one abstract target behind windows, pictures in
// memory, printers and PDF files. A window surface has two layers: what is drawn with
// `persistent` set lands in the persistent picture and on the screen; the rest lands on the
// screen only and is forgotten by a clear or a repaint. Raster operations (the draw modes)
// combine the pen with what is there, so drawing a figure twice in invert mode erases it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/image.h"

namespace vovida::platform {

struct PointD {
  double X = 0, Y = 0;
  bool operator==(const PointD&) const = default;
};

// A pixel coordinate as a whole number, with the fraction cut off: NaN gives 0 and values beyond
// ±2^28 pixels stop there, so a far-off or broken coordinate cannot overflow the conversion and
// two such numbers still add up without overflow.
inline int PixelInt(double v) {
  constexpr double limit = 268435456.0;
  if (!(v == v)) return 0;
  return static_cast<int>(v < -limit ? -limit : v > limit ? limit : v);
}

// Draw modes: the sixteen binary raster operations of the pen with the destination.
enum class DrawMode : int16_t {
  Blackness = 1, NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, MaskPenNot = 5, Invert = 6,
  XorPen = 7, NotMaskPen = 8, MaskPen = 9, NotXorPen = 10, Nop = 11, MergeNotPen = 12,
  CopyPen = 13, MergePenNot = 14, MergePen = 15, Whiteness = 16,
};
// The result of a draw mode for pen colour p on destination colour d.
Color ApplyDrawMode(DrawMode mode, Color pen, Color dest);

// Pen styles (the draw style); dashes apply to one-pixel pens.
enum class DashStyle : int16_t {
  Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6,
};
// Fill styles of figures: solid, none, or a hatch in the fill colour.
enum class FillStyle : int16_t {
  Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3, UpwardDiagonal = 4,
  DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7,
};
// Polygon fill rules (the numbers of the polygon fill modes).
enum class FillRule : int16_t { Alternate = 1, Winding = 2 };
enum class ArcKind : int16_t { Arc, Pie, Chord };

// Text alignment flags of the text reference point, combined horizontally and vertically.
enum TextAlignFlags : int {
  AlignLeft = 0, AlignRight = 2, AlignCenter = 6,
  AlignTop = 0, AlignBottom = 8, AlignBaseline = 24,
};

// Raster operations of picture copies: source copy, source invert (XOR), source and, source
// paint (OR) and destination invert, with their usual numbers.
enum PictureOp : std::uint32_t {
  SrcCopy = 0x00CC0020, SrcInvert = 0x00660046, SrcAnd = 0x008800C6, SrcPaint = 0x00EE0086,
  DstInvert = 0x00550009,
};

struct PenSpec {
  Color color = 0;
  int width = 1;
  DashStyle style = DashStyle::Solid;
  bool operator==(const PenSpec&) const = default;
};
struct BrushSpec {
  FillStyle style = FillStyle::Transparent;
  Color color = 0;
  bool operator==(const BrushSpec&) const = default;
};

// Everything one primitive is drawn with.
struct DrawState {
  PenSpec pen;
  BrushSpec brush;
  DrawMode mode = DrawMode::CopyPen;
  bool persistent = false;
};

struct TextSpec {
  Font font;
  int escapement = 0;  // tenths of a degree, counter-clockwise
  int align = AlignLeft | AlignTop;
  Color color = 0;
  bool transparent = true;
  Color back = Rgb(255, 255, 255);
};

struct TextExtent {
  double width = 0, height = 0, ascent = 0;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // New size; both layers keep what fits and the rest shows the background colour.
  virtual void Resize(int w, int h, Color back) = 0;

  // A line excludes its last pixel, as the system's lines do.
  virtual void Line(const DrawState& s, PointD a, PointD b) = 0;
  virtual void Polyline(const DrawState& s, const std::vector<PointD>& pts) = 0;
  // Filled with the brush, then outlined with the pen.
  virtual void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) = 0;
  // Fills a region of one or more rings with a solid colour, no outline.
  virtual void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings,
                          FillRule rule, Color color) = 0;
  // The rectangle from a to b, right and bottom edge excluded, filled with the brush.
  virtual void Rectangle(const DrawState& s, PointD a, PointD b) = 0;
  virtual void Ellipse(const DrawState& s, PointD centre, double rx, double ry) = 0;
  // Angles in radians, counter-clockwise on the screen from the positive x axis.
  virtual void Arc(const DrawState& s, PointD centre, double rx, double ry, double start,
                   double end, ArcKind kind) = 0;
  virtual void SetPixel(const DrawState& s, int x, int y, Color c) = 0;
  // What the screen shows at a pixel; -1 outside.
  virtual std::int64_t GetPixel(int x, int y) const = 0;
  virtual void Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) = 0;
  virtual TextExtent MeasureText(const TextSpec& t, std::string_view text) = 0;
  // Copies a rectangle of the picture, stretched, onto a rectangle of the surface.
  virtual void DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh,
                         int sx, int sy, int sw, int sh, PictureOp op) = 0;
  // A rectangle of what the screen shows.
  virtual Image Capture(int x, int y, int w, int h) const = 0;

  // Clear: the persistent layer too (back colour, then the background picture when given),
  // or only the temporary drawings (the screen shows the persistent layer again).
  virtual void Clear(Color back, const Image* background, bool persistentToo) = 0;
  // A repaint: the screen shows the persistent layer again.
  virtual void ForgetTemporary() = 0;
  // The persistent layer as a picture (the Image property of a picture box).
  virtual Image PersistentImage() const = 0;
};

}  // namespace vovida::platform
