// The recording surface of the headless backend: keeps a log of every primitive (what, where,
// with which pen, fill, draw mode and layer) and rasterises it onto the persistent picture and
// the screen picture, so tests can check both the calls and the pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/raster.h"
#include "platform/surface.h"

namespace vovida::platform::headless {

struct DrawRecord {
  enum class Op { Line, Polyline, Polygon, FillRegion, Rectangle, Ellipse, Arc, SetPixel, Text, Image, Clear, Repaint };
  Op op;
  DrawState state;
  std::vector<PointD> points;                // ends, vertices, corners, centre, text position
  std::vector<std::vector<PointD>> rings;    // FillRegion
  double rx = 0, ry = 0, start = 0, end = 0;  // Ellipse, Arc
  ArcKind arc = ArcKind::Arc;
  FillRule rule = FillRule::Alternate;
  Color color = 0;                           // SetPixel, FillRegion, Clear
  std::string text;                          // Text
  TextSpec textSpec;                         // Text
  bool persistentToo = false;                // Clear
};

class RecorderSurface : public Surface {
 public:
  RecorderSurface(int w, int h, Color back);

  const std::vector<DrawRecord>& Records() const { return log_; }
  void ClearRecords() { log_.clear(); }
  std::size_t Count(DrawRecord::Op op) const;
  // What the screen shows, and the persistent layer.
  const Image& Shown() const { return shown_; }
  const Image& Persistent() const { return persistent_; }

  int Width() const override { return shown_.Width; }
  int Height() const override { return shown_.Height; }
  void Resize(int w, int h, Color back) override;
  void Line(const DrawState& s, PointD a, PointD b) override;
  void Polyline(const DrawState& s, const std::vector<PointD>& pts) override;
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) override;
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule, Color color) override;
  void Rectangle(const DrawState& s, PointD a, PointD b) override;
  void Ellipse(const DrawState& s, PointD centre, double rx, double ry) override;
  void Arc(const DrawState& s, PointD centre, double rx, double ry, double start, double end, ArcKind kind) override;
  void SetPixel(const DrawState& s, int x, int y, Color c) override;
  std::int64_t GetPixel(int x, int y) const override;
  void Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) override;
  TextExtent MeasureText(const TextSpec& t, std::string_view text) override;
  void DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                 PictureOp op) override;
  Image Capture(int x, int y, int w, int h) const override;
  void Clear(Color back, const Image* background, bool persistentToo) override;
  void ForgetTemporary() override;
  Image PersistentImage() const override { return persistent_; }

 private:
  // Runs the drawing on the screen and, for persistent drawing, on the persistent layer too.
  template <class F>
  void Draw(const DrawState& s, F&& f);

  Image persistent_, shown_;
  std::vector<DrawRecord> log_;
  // The rasteriser's coverage masks, kept from figure to figure.
  Rasterizer::Masks masks_;
};

// Text metrics of the headless backend: a fixed, font-independent model (em = points × 96 / 72;
// height 1.2 em; width 0.55 em per character, 10 % more in bold).
TextExtent HeadlessTextExtent(const Font& f, std::string_view text, double dpi = 96.0);

}  // namespace vovida::platform::headless
