// Surfaces of the Qt backend: a window or memory picture as two QImages (persistent layer and
// screen) drawn with QPainter, and a page of a printer or PDF file drawn straight onto the
// device. The primitives share one painter routine, so every target draws alike.
#pragma once
#include <QImage>
#include <QPainter>
#include <memory>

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
  PainterTarget(QPaintDevice& device, double dpi, bool rasterOps) : device_(&device), dpi_(dpi), rasterOps_(rasterOps) {}
  // On a painter that stays open for the whole document (printers); its state is kept.
  PainterTarget(QPainter& open, double dpi) : shared_(&open), dpi_(dpi), rasterOps_(false) {}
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
  // The painter of one primitive: its own on the device, or the open one with its state saved.
  class Scope {
   public:
    explicit Scope(PainterTarget& t) : shared_(t.shared_) {
      if (shared_)
        shared_->save();
      else
        local_.begin(t.device_);
    }
    ~Scope() {
      if (shared_) shared_->restore();
    }
    QPainter& operator*() { return shared_ ? *shared_ : local_; }
    QPainter* operator->() { return &**this; }

   private:
    QPainter* shared_;
    QPainter local_;
  };
  // A painter set up for the state; false when the draw mode draws nothing.
  bool Begin(QPainter& p, const DrawState& s, bool withPen, bool withBrush);
  QPaintDevice* device_ = nullptr;
  QPainter* shared_ = nullptr;
  double dpi_;
  bool rasterOps_;
};

class QtImageSurface : public Surface {
 public:
  QtImageSurface(int w, int h, Color back);
  const QImage& Shown() const { return shown_; }

  int Width() const override { return shown_.width(); }
  int Height() const override { return shown_.height(); }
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
  Image PersistentImage() const override { return FromQImage(persistent_); }

 private:
  template <class F>
  void Draw(const DrawState& s, F&& f);
  QImage persistent_, shown_;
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
