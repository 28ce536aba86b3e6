// Surfaces of the Qt backend: a window or memory picture as two QImages (persistent layer and
// screen) drawn with QPainter, and a page of a printer or PDF file drawn straight onto the
// device. The primitives share one painter routine, so every target draws alike.
#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <memory>
#include <optional>
#include <utility>

#include "platform/surface.h"

class QPaintDevice;

namespace vovida::platform::qt {

QColor ToQColor(Color c);
Color FromQRgb(QRgb rgb);
QImage ToQImage(const Image& img);
Image FromQImage(const QImage& img);
// The font as Qt draws it at the given resolution ("Arial" and "MS Sans Serif" become the
// metric-compatible Liberation fonts).
QFont ToQFont(const Font& f, double dpi, bool antialias);
// The font of a widget, sized in points.
QFont WidgetFont(const Font& f);

// Draws the primitives onto any paint device.
class PainterTarget {
 public:
  // A painter of its own for every primitive.
  PainterTarget(QPaintDevice& device, double dpi, bool rasterOps) : device_(&device), dpi_(dpi), rasterOps_(rasterOps) {}
  // On a painter that stays open for the whole document (printers); its state is kept.
  PainterTarget(QPainter& open, double dpi) : shared_(&open), dpi_(dpi), rasterOps_(false) {}
  // On a picture in memory, with one painter kept open while primitives follow each other (until
  // Finish). Every primitive starts from the state a painter of its own would begin with.
  explicit PainterTarget(QImage& image) : image_(&image), dpi_(96), rasterOps_(true) {}
  PainterTarget(const PainterTarget&) = delete;
  PainterTarget& operator=(const PainterTarget&) = delete;
  // Ends the kept painter; call before the picture is read, copied, changed otherwise or replaced.
  void Finish() {
    if (kept_.isActive()) kept_.end();
  }

  void Line(const DrawState& s, PointD a, PointD b);
  void Polyline(const DrawState& s, const std::vector<PointD>& pts);
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule);
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule, Color color);
  void Rectangle(const DrawState& s, PointD a, PointD b);
  void Ellipse(const DrawState& s, PointD c, double rx, double ry);
  void Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind);
  void SetPixel(const DrawState& s, int x, int y, Color c);
  void Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text);
  TextExtent MeasureText(const TextSpec& t, std::string_view text) const;
  void DrawImage(const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, PictureOp op);

 private:
  // The painter of one primitive: its own on the device, the open one with its state saved, or
  // the kept one set back to a beginning painter's state.
  class Scope {
   public:
    explicit Scope(PainterTarget& t) : t_(t) {
      if (t.shared_) {
        t.shared_->save();
        painter_ = t.shared_;
      } else if (t.image_) {
        t.OpenKept();
        painter_ = &t.kept_;
      } else {
        painter_ = &local_.emplace(t.device_);
      }
    }
    ~Scope() {
      if (t_.shared_) t_.shared_->restore();
    }
    QPainter& operator*() { return *painter_; }
    QPainter* operator->() { return painter_; }

   private:
    PainterTarget& t_;
    QPainter* painter_;
    std::optional<QPainter> local_;
  };
  // A painter set up for the state; false when the draw mode draws nothing.
  bool Begin(QPainter& p, const DrawState& s, bool withPen, bool withBrush);
  void OpenKept();
  // The Qt pen, brush and font of the last primitive, kept while the next ones use the same.
  const QPen& PenOf(const PenSpec& spec);
  const QBrush& BrushOf(const BrushSpec& spec);
  const QFont& FontOf(const Font& font) const;

  QPaintDevice* device_ = nullptr;
  QPainter* shared_ = nullptr;
  QImage* image_ = nullptr;
  QPainter kept_;
  QPainter::RenderHints beginHints_;  // those of the kept painter when it began
  // Set when a primitive changed the kept painter beyond its pen and brush (transform, raster
  // operation, render hints): the next one sets it back first.
  bool keptChanged_ = false;
  double dpi_;
  bool rasterOps_;
  std::optional<std::pair<PenSpec, QPen>> pen_;
  std::optional<std::pair<BrushSpec, QBrush>> brush_;
  mutable std::optional<Font> fontSpec_;
  mutable QFont font_;
  mutable std::optional<QFontMetricsF> metrics_;
};

// A window or memory picture: the persistent layer and the screen (the persistent layer with the
// temporary drawings over it). While nothing temporary is drawn the screen is the persistent layer
// itself and is not drawn twice; it becomes a picture of its own at the first temporary drawing.
class QtImageSurface : public Surface {
 public:
  QtImageSurface(int w, int h, Color back);
  // The screen, with every primitive drawn so far.
  const QImage& Shown() const;

  int Width() const override { return persistent_.width(); }
  int Height() const override { return persistent_.height(); }
  void Resize(int w, int h, Color back) override;
  void Line(const DrawState& s, PointD a, PointD b) override;
  void Polyline(const DrawState& s, const std::vector<PointD>& pts) override;
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) override;
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule, Color color) override;
  void Rectangle(const DrawState& s, PointD a, PointD b) override;
  void Ellipse(const DrawState& s, PointD c, double rx, double ry) override;
  void Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind) override;
  void SetPixel(const DrawState& s, int x, int y, Color c) override;
  std::int64_t GetPixel(int x, int y) const override;
  void Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) override;
  TextExtent MeasureText(const TextSpec& t, std::string_view text) override;
  void DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                 PictureOp op) override;
  Image Capture(int x, int y, int w, int h) const override;
  void Clear(Color back, const Image* background, bool persistentToo) override;
  void ForgetTemporary() override;
  Image PersistentImage() const override;

 private:
  template <class F>
  void Draw(const DrawState& s, F&& f);
  // Ends the painters kept open on the layers.
  void Finish() const;
  // The screen becomes the persistent layer again (the temporary drawings are gone).
  void ShowPersistentLayer();

  QImage persistent_;
  QImage shown_;                   // the screen when it has temporary drawings, else empty
  bool shownIsPersistent_ = true;  // the screen is the persistent layer
  mutable PainterTarget persistentTarget_{persistent_};
  mutable PainterTarget shownTarget_{shown_};
};

// A printer or PDF page: one layer, no reading back.
class QtDeviceSurface : public Surface {
 public:
  QtDeviceSurface(QPainter& open, double dpi, int w, int h) : target_(open, dpi), w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void Resize(int, int, Color) override {}
  void Line(const DrawState& s, PointD a, PointD b) override { target_.Line(s, a, b); }
  void Polyline(const DrawState& s, const std::vector<PointD>& pts) override { target_.Polyline(s, pts); }
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule r) override { target_.Polygon(s, pts, r); }
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule r, Color c) override {
    target_.FillRegion(s, rings, r, c);
  }
  void Rectangle(const DrawState& s, PointD a, PointD b) override { target_.Rectangle(s, a, b); }
  void Ellipse(const DrawState& s, PointD c, double rx, double ry) override { target_.Ellipse(s, c, rx, ry); }
  void Arc(const DrawState& s, PointD c, double rx, double ry, double a, double e, ArcKind k) override {
    target_.Arc(s, c, rx, ry, a, e, k);
  }
  void SetPixel(const DrawState& s, int x, int y, Color c) override { target_.SetPixel(s, x, y, c); }
  std::int64_t GetPixel(int, int) const override { return -1; }
  void Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) override { target_.Text(s, t, at, text); }
  TextExtent MeasureText(const TextSpec& t, std::string_view text) override { return target_.MeasureText(t, text); }
  void DrawImage(const DrawState&, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                 PictureOp op) override {
    target_.DrawImage(img, dx, dy, dw, dh, sx, sy, sw, sh, op);
  }
  Image Capture(int, int, int w, int h) const override { return Image(w, h, Rgb(255, 255, 255)); }
  void Clear(Color, const Image*, bool) override {}
  void ForgetTemporary() override {}
  Image PersistentImage() const override { return {}; }

 private:
  PainterTarget target_;
  int w_, h_;
};

}  // namespace vovida::platform::qt
