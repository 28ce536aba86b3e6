// The drawing methods of forms, picture boxes and the printer: a scale (twips by default) over
// the device pixels, the pen and fill state (draw mode, width, style, fill style and colour),
// automatic redraw (what is drawn with it persists; the rest is temporary and goes with a
// clear), the current position and text output, and the device calls (pens, polygons, regions,
// arcs, text alignment, saving and restoring a rectangle) in pixels on the same pen state.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace vovida::platform {

class GlContext;

// A point of the device calls, x and y in pixels.
struct GdiPoint {
  std::int32_t X = 0, Y = 0;
};

enum ScaleModes : int16_t {
  ScaleUser = 0, ScaleTwips = 1, ScalePoints = 2, ScalePixels = 3, ScaleInches = 5,
  ScaleMillimeters = 6, ScaleCentimeters = 7,
};

enum class LineBox : std::uint8_t { None, Box, BoxFilled };

class Canvas {
 public:
  Canvas() = default;
  virtual ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // ---- scale ----
  int16_t ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int16_t mode);
  float ScaleLeft() const { return scaleLeft_; }
  float ScaleTop() const { return scaleTop_; }
  float ScaleWidth() const;
  float ScaleHeight() const;
  void SetScaleLeft(float v);
  void SetScaleTop(float v);
  void SetScaleWidth(float v);
  void SetScaleHeight(float v);
  // A user scale with (x1, y1) at the top left and (x2, y2) at the bottom right.
  void Scale(float x1, float y1, float x2, float y2);
  // Back to twips.
  void ScaleReset() { SetScaleMode(ScaleTwips); }
  // Scale units to pixels and back.
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;

  // ---- pen and fill state ----
  DrawMode GetDrawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode m) { drawMode_ = m; }
  void SetDrawMode(int16_t m);
  int16_t DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int16_t w) { drawWidth_ = w < 1 ? 1 : w; }
  DashStyle DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(DashStyle s) { drawStyle_ = s; }
  void SetDrawStyle(int16_t s) { drawStyle_ = static_cast<DashStyle>(s); }
  platform::FillStyle GetFillStyle() const { return fillStyle_; }
  void SetFillStyle(platform::FillStyle s) { fillStyle_ = s; }
  void SetFillStyle(int16_t s) { fillStyle_ = static_cast<platform::FillStyle>(s); }
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool b) { fontTransparent_ = b; }
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool b) { autoRedraw_ = b; }
  float CurrentX() const { return currentX_; }
  float CurrentY() const { return currentY_; }
  void SetCurrentX(float x) { currentX_ = x; }
  void SetCurrentY(float y) { currentY_ = y; }

  // ---- drawing methods, in scale units ----
  // A line, or a box (outline filled by the fill style, or filled with the line colour).
  // The current position moves to (x2, y2). Without a colour the fore colour draws.
  void Line(float x1, float y1, float x2, float y2, std::optional<Color> color = {},
            LineBox box = LineBox::None);
  // A line from the current position.
  void LineTo(float x2, float y2, std::optional<Color> color = {}, LineBox box = LineBox::None);
  // A circle, ellipse or arc: angles in radians counter-clockwise, a negative angle also draws
  // the radius to it; the aspect is height by width (the radius is the longer axis).
  void Circle(float x, float y, float radius, std::optional<Color> color = {},
              std::optional<double> start = {}, std::optional<double> end = {},
              std::optional<double> aspect = {});
  void PSet(float x, float y, std::optional<Color> color = {});
  // The colour at a point, -1 outside the picture.
  std::int64_t Point(float x, float y);
  // Text at the current position; then the current position moves to the next line (or after
  // the text when newline is false).
  void Print(std::string_view text, bool newline = true);
  float TextWidth(std::string_view text);
  float TextHeight(std::string_view text);
  // Clears: with automatic redraw on everything, else the temporary drawings only.
  void Cls();
  // A picture, stretched to (w, h) when given, from a part of it when (sx, sy, sw, sh) given.
  void PaintPicture(const Image& img, float x, float y, std::optional<float> w = {},
                    std::optional<float> h = {}, std::optional<float> sx = {},
                    std::optional<float> sy = {}, std::optional<float> sw = {},
                    std::optional<float> sh = {}, PictureOp op = SrcCopy);

  // ---- the background picture ----
  const Image* Picture() const { return picture_ ? &*picture_ : nullptr; }
  void SetPicture(std::optional<Image> img);
  // What persists (the picture box's Image).
  Image PersistentImage();

  // ---- device calls, in pixels, on the same pen and draw mode ----
  // Selects a pen or brush of its own; none selects the pen made of fore colour, draw width and
  // draw style (the brush of fill style and fill colour). Returns the previous selection.
  std::optional<PenSpec> SelectPen(std::optional<PenSpec> pen);
  std::optional<BrushSpec> SelectBrush(std::optional<BrushSpec> brush);
  int TextAlign() const { return textAlign_; }
  // Alignment of text at its reference point; returns the previous alignment.
  int SetTextAlign(int align);
  // A font and a text colour of their own for the device text calls (the GDI font selected into
  // the device context); none: the canvas's font and fore colour. Return the previous selection.
  std::optional<platform::Font> SelectGdiFont(std::optional<platform::Font> f);
  std::optional<Color> SetGdiTextColor(std::optional<Color> c);
  // Dots per inch of the drawable (vertical), for fonts given in device pixels.
  double DeviceDpiY() const { return 1440.0 / CanvasTwipsPerPixelY(); }
  int FontEscapement() const { return escapement_; }
  void SetFontEscapement(int tenthsOfDegree) { escapement_ = tenthsOfDegree; }
  void GdiMoveTo(int x, int y);
  void GdiLineTo(int x, int y);
  void GdiPolyline(const GdiPoint* pts, int count);
  void GdiPolygon(const GdiPoint* pts, int count);
  // A polygon region filled with a solid brush (fill rule 1 alternate, 2 winding).
  void GdiFillPolygonRegion(const GdiPoint* pts, int count, FillRule rule, Color color);
  void GdiFillPolyPolygonRegion(const GdiPoint* pts, const int* counts, int rings, FillRule rule,
                                Color color);
  void GdiRectangle(int left, int top, int right, int bottom);
  void GdiEllipse(int left, int top, int right, int bottom);
  // The arc of the ellipse in the box, counter-clockwise from the ray to (xs, ys) to the ray to
  // (xe, ye).
  void GdiArc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
  void GdiTextOut(int x, int y, std::string_view text);
  TextExtent GdiTextExtent(std::string_view text);
  // A rectangle of what the screen shows, and putting it back.
  Image SaveRect(int x, int y, int w, int h);
  void RestoreRect(const Image& img, int x, int y);
  void GdiDrawImage(const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                    int sh, PictureOp op = SrcCopy);

  // ---- OpenGL ----
  // A GL context on this drawable; nothing when the backend has none.
  std::unique_ptr<GlContext> CreateGlContext();
  // A finished GL frame (top row first) becomes the picture.
  void ShowGlFrame(const Image& frame);

  // Size of the drawable in pixels.
  int PixelWidth() const { return CanvasPixelWidth(); }
  int PixelHeight() const { return CanvasPixelHeight(); }
  // The surface, created on first use.
  Surface& GetSurface();
  bool HasSurface() const { return surface_ != nullptr; }
  // A repaint that forgets the temporary drawings (backends call it before the paint event).
  void ForgetTemporary();

 protected:
  virtual Color CanvasForeColor() const = 0;
  virtual Color CanvasBackColor() const = 0;
  virtual const platform::Font& CanvasFont() const = 0;
  virtual int CanvasPixelWidth() const = 0;
  virtual int CanvasPixelHeight() const = 0;
  virtual double CanvasTwipsPerPixelX() const;
  virtual double CanvasTwipsPerPixelY() const;
  // The picture changed: the view shows it again.
  virtual void CanvasChanged() {}
  virtual std::unique_ptr<Surface> CreateCanvasSurface();
  // The owner's size changed.
  void CanvasResized();
  // The back colour changed: an empty picture takes it.
  void CanvasBackChanged();

 private:
  DrawState State(Color penColor) const;
  DrawState FillState(Color color) const;
  TextSpec Text() const;
  double UnitX() const;
  double UnitY() const;

  std::unique_ptr<Surface> surface_;
  bool drawnOn_ = false;
  int16_t scaleMode_ = ScaleTwips;
  float scaleLeft_ = 0, scaleTop_ = 0;
  float userWidth_ = 0, userHeight_ = 0;
  DrawMode drawMode_ = DrawMode::CopyPen;
  int16_t drawWidth_ = 1;
  DashStyle drawStyle_ = DashStyle::Solid;
  platform::FillStyle fillStyle_ = platform::FillStyle::Transparent;
  Color fillColor_ = 0;
  bool fontTransparent_ = true;
  bool autoRedraw_ = false;
  float currentX_ = 0, currentY_ = 0;
  std::optional<Image> picture_;
  std::optional<PenSpec> pen_;
  std::optional<BrushSpec> brush_;
  int textAlign_ = AlignLeft | AlignTop;
  std::optional<platform::Font> gdiFont_;
  std::optional<Color> gdiTextColor_;
  int escapement_ = 0;
  int gdiX_ = 0, gdiY_ = 0;
};

}  // namespace vovida::platform
