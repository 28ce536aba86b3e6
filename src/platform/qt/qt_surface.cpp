#include "platform/qt/qt_surface.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace vovida::platform::qt {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Color FromQRgb(QRgb rgb) { return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QImage ToQImage(const Image& img) {
  QImage q(img.Width, img.Height, QImage::Format_RGB32);
  for (int y = 0; y < img.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(q.scanLine(y));
    for (int x = 0; x < img.Width; ++x) {
      const Color c = img.At(x, y);
      line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return q;
}

Image FromQImage(const QImage& src) {
  const QImage q = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
  Image img(q.width(), q.height());
  for (int y = 0; y < q.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(q.constScanLine(y));
    for (int x = 0; x < q.width(); ++x) img.At(x, y) = FromQRgb(line[x]);
  }
  return img;
}

QFont ToQFont(const Font& f, double dpi, bool antialias) {
  QString family = QString::fromStdString(f.Name);
  const QString lower = family.toLower();
  if (lower == "arial" || lower == "ms sans serif" || lower == "microsoft sans serif" || lower == "tahoma" ||
      lower == "helvetica" || lower == "segoe ui")
    family = "Liberation Sans";
  else if (lower == "times new roman" || lower == "times")
    family = "Liberation Serif";
  else if (lower == "courier new" || lower == "courier")
    family = "Liberation Mono";
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Size * dpi / 72.0))));
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStrikeOut(f.Strikethrough);
  if (!antialias) font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QFont WidgetFont(const Font& f) {
  QFont font = ToQFont(f, 96, true);
  font.setPointSizeF(f.Size > 0 ? f.Size : 8.25);
  return font;
}

namespace qt_surface_detail {

QPainter::CompositionMode Mode(DrawMode m) {
  switch (m) {
    case DrawMode::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case DrawMode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case DrawMode::NotCopyPen: return QPainter::RasterOp_NotSource;
    case DrawMode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case DrawMode::Invert: return QPainter::RasterOp_NotDestination;
    case DrawMode::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case DrawMode::MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case DrawMode::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case DrawMode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case DrawMode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case DrawMode::MergePen: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

QPen Pen(const PenSpec& p) {
  if (p.style == DashStyle::Transparent) return QPen(Qt::NoPen);
  QPen pen(ToQColor(p.color));
  if (p.width <= 1) {
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
  } else {
    pen.setWidth(p.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  if (p.width <= 1) {
    switch (p.style) {
      case DashStyle::Dash: pen.setDashPattern({18, 6}); break;
      case DashStyle::Dot: pen.setDashPattern({3, 3}); break;
      case DashStyle::DashDot: pen.setDashPattern({9, 6, 3, 6}); break;
      case DashStyle::DashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
      default: break;
    }
  }
  return pen;
}

QBrush Brush(const BrushSpec& b) {
  const QColor c = ToQColor(b.color);
  switch (b.style) {
    case FillStyle::Solid: return QBrush(c);
    case FillStyle::HorizontalLine: return QBrush(c, Qt::HorPattern);
    case FillStyle::VerticalLine: return QBrush(c, Qt::VerPattern);
    case FillStyle::UpwardDiagonal: return QBrush(c, Qt::BDiagPattern);
    case FillStyle::DownwardDiagonal: return QBrush(c, Qt::FDiagPattern);
    case FillStyle::Cross: return QBrush(c, Qt::CrossPattern);
    case FillStyle::DiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
  }
}

QPolygonF Poly(const std::vector<PointD>& pts) {
  QPolygonF poly;
  poly.reserve(static_cast<int>(pts.size()));
  for (const auto& p : pts) poly << QPointF(p.X, p.Y);
  return poly;
}

double Normalize(double a) {
  const double two = 2 * std::numbers::pi;
  a = std::fmod(a, two);
  return a < 0 ? a + two : a;
}

}  // namespace qt_surface_detail

void PainterTarget::OpenKept() {
  if (!kept_.isActive()) {
    kept_.begin(image_);
    beginHints_ = kept_.renderHints();
    keptChanged_ = false;
    return;
  }
  if (!keptChanged_) return;
  // Back to the state of a beginning painter where the previous primitives changed it. (Begin
  // sets the render hints it uses itself; DrawImage sets back those of a beginning painter.)
  if (!kept_.transform().isIdentity()) kept_.resetTransform();
  if (kept_.compositionMode() != QPainter::CompositionMode_SourceOver)
    kept_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  keptChanged_ = false;
}

const QPen& PainterTarget::PenOf(const PenSpec& spec) {
  if (!pen_ || !(pen_->first == spec)) pen_.emplace(spec, qt_surface_detail::Pen(spec));
  return pen_->second;
}

const QBrush& PainterTarget::BrushOf(const BrushSpec& spec) {
  if (!brush_ || !(brush_->first == spec)) brush_.emplace(spec, qt_surface_detail::Brush(spec));
  return brush_->second;
}

const QFont& PainterTarget::FontOf(const Font& font) const {
  if (!fontSpec_ || !(*fontSpec_ == font)) {
    font_ = ToQFont(font, dpi_, !rasterOps_);
    metrics_.emplace(font_);
    fontSpec_ = font;
  }
  return font_;
}

bool PainterTarget::Begin(QPainter& p, const DrawState& s, bool withPen, bool withBrush) {
  static const QPen noPen(Qt::NoPen);
  static const QBrush noBrush(Qt::NoBrush);
  if (s.mode == DrawMode::Nop) return false;
  constexpr QPainter::RenderHints plain = QPainter::Antialiasing | QPainter::TextAntialiasing;
  if (p.renderHints() & plain) p.setRenderHints(plain, false);
  DrawMode mode = s.mode;
  if (mode == DrawMode::Blackness || mode == DrawMode::Whiteness) {
    PenSpec pen = s.pen;
    BrushSpec brush = s.brush;
    pen.color = brush.color = mode == DrawMode::Blackness ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
    p.setPen(withPen ? PenOf(pen) : noPen);
    p.setBrush(withBrush ? BrushOf(brush) : noBrush);
    return true;
  }
  if (rasterOps_ && mode != DrawMode::CopyPen) {
    p.setCompositionMode(qt_surface_detail::Mode(mode));
    keptChanged_ = true;
  }
  p.setPen(withPen ? PenOf(s.pen) : noPen);
  p.setBrush(withBrush ? BrushOf(s.brush) : noBrush);
  return true;
}

void PainterTarget::Line(const DrawState& s, PointD a, PointD b) {
  Scope scope(*this);
  QPainter& p = *scope;
  if (!Begin(p, s, true, false)) return;
  const QPointF ends[2] = {QPointF(a.X, a.Y), QPointF(b.X, b.Y)};
  p.drawPolyline(ends, 2);
}

void PainterTarget::Polyline(const DrawState& s, const std::vector<PointD>& pts) {
  Scope scope(*this);
  QPainter& p = *scope;
  if (!Begin(p, s, true, false)) return;
  p.drawPolyline(qt_surface_detail::Poly(pts));
}

void PainterTarget::Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) {
  Scope scope(*this);
  QPainter& p = *scope;
  if (!Begin(p, s, true, true)) return;
  p.drawPolygon(qt_surface_detail::Poly(pts), rule == FillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void PainterTarget::FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule,
                               Color color) {
  Scope scope(*this);
  QPainter& p = *scope;
  DrawState st = s;
  st.brush = {FillStyle::Solid, color};
  if (!Begin(p, st, false, true)) return;
  QPainterPath path;
  path.setFillRule(rule == FillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  for (const auto& r : rings) path.addPolygon(qt_surface_detail::Poly(r)), path.closeSubpath();
  p.drawPath(path);
}

void PainterTarget::Rectangle(const DrawState& s, PointD a, PointD b) {
  const double l = std::round(std::min(a.X, b.X)), r = std::round(std::max(a.X, b.X));
  const double t = std::round(std::min(a.Y, b.Y)), bo = std::round(std::max(a.Y, b.Y));
  if (r <= l || bo <= t) return;
  Scope scope(*this);
  QPainter& p = *scope;
  if (!Begin(p, s, false, true)) return;
  p.drawRect(QRectF(l, t, r - l, bo - t));
  if (s.pen.style == DashStyle::Transparent) return;
  p.setPen(PenOf(s.pen));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(l, t, r - l - 1, bo - t - 1));
}

void PainterTarget::Ellipse(const DrawState& s, PointD c, double rx, double ry) {
  Scope scope(*this);
  QPainter& p = *scope;
  if (!Begin(p, s, true, true)) return;
  p.drawEllipse(QPointF(c.X, c.Y), rx, ry);
}

void PainterTarget::Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind) {
  Scope scope(*this);
  QPainter& p = *scope;
  if (!Begin(p, s, true, kind != ArcKind::Arc)) return;
  const QRectF box(c.X - rx, c.Y - ry, 2 * rx, 2 * ry);
  double span = qt_surface_detail::Normalize(end - start);
  if (span == 0) span = 2 * std::numbers::pi;
  const int a16 = static_cast<int>(std::lround(qt_surface_detail::Normalize(start) * 180 / std::numbers::pi * 16));
  const int s16 = static_cast<int>(std::lround(span * 180 / std::numbers::pi * 16));
  switch (kind) {
    case ArcKind::Arc: p.drawArc(box, a16, s16); break;
    case ArcKind::Pie: p.drawPie(box, a16, s16); break;
    case ArcKind::Chord: p.drawChord(box, a16, s16); break;
  }
}

void PainterTarget::SetPixel(const DrawState& s, int x, int y, Color c) {
  Scope scope(*this);
  QPainter& p = *scope;
  DrawState st = s;
  st.pen = {c, 1, DashStyle::Solid};
  if (!Begin(p, st, true, false)) return;
  p.drawPoint(x, y);
}

void PainterTarget::Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) {
  Scope scope(*this);
  QPainter& p = *scope;
  DrawState st = s;
  st.pen = {t.color, 1, DashStyle::Solid};
  if (!Begin(p, st, true, false)) return;
  p.setFont(FontOf(t.font));
  const QFontMetricsF& fm = *metrics_;
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const double w = fm.horizontalAdvance(q);
  double dx = 0, dy = fm.ascent();
  if ((t.align & AlignCenter) == AlignCenter)
    dx = -w / 2;
  else if (t.align & AlignRight)
    dx = -w;
  if ((t.align & AlignBaseline) == AlignBaseline)
    dy = 0;
  else if (t.align & AlignBottom)
    dy = -fm.descent();
  p.translate(at.X, at.Y);
  if (t.escapement != 0) p.rotate(-t.escapement / 10.0);
  keptChanged_ = true;
  if (!t.transparent) p.fillRect(QRectF(dx, dy - fm.ascent(), w, fm.height()), ToQColor(t.back));
  p.drawText(QPointF(dx, dy), q);
}

TextExtent PainterTarget::MeasureText(const TextSpec& t, std::string_view text) const {
  FontOf(t.font);
  const QFontMetricsF& fm = *metrics_;
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return {fm.horizontalAdvance(q), fm.height(), fm.ascent()};
}

void PainterTarget::DrawImage(const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                              PictureOp op) {
  if (dw == 0 || dh == 0) return;
  Scope scope(*this);
  QPainter& p = *scope;
  if (image_ && p.renderHints() != beginHints_) {
    // The kept painter: the render hints of a beginning painter, which a copy is drawn with.
    p.setRenderHints(p.renderHints() & ~beginHints_, false);
    p.setRenderHints(beginHints_, true);
  }
  if (rasterOps_) {
    keptChanged_ = true;
    switch (op) {
      case SrcInvert: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
      case SrcAnd: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
      case SrcPaint: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
      case DstInvert:
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.fillRect(QRect(dx, dy, dw, dh), Qt::white);
        return;
      default: p.setCompositionMode(QPainter::CompositionMode_Source); break;
    }
  }
  p.drawImage(QRect(dx, dy, dw, dh), ToQImage(img), QRect(sx, sy, sw, sh));
}

// ---- QtImageSurface ----
QtImageSurface::QtImageSurface(int w, int h, Color back) {
  if (w > 0 && h > 0) {
    persistent_ = QImage(w, h, QImage::Format_RGB32);
    persistent_.fill(ToQColor(back));
  }
}

void QtImageSurface::Finish() const {
  persistentTarget_.Finish();
  shownTarget_.Finish();
}

void QtImageSurface::ShowPersistentLayer() {
  Finish();
  shown_ = QImage();
  shownIsPersistent_ = true;
}

const QImage& QtImageSurface::Shown() const {
  Finish();
  return shownIsPersistent_ ? persistent_ : shown_;
}

template <class F>
void QtImageSurface::Draw(const DrawState& s, F&& f) {
  if (persistent_.isNull()) return;
  if (s.persistent) {
    f(persistentTarget_);
    if (!shownIsPersistent_) f(shownTarget_);
    return;
  }
  if (shownIsPersistent_) {
    // The first temporary drawing: the screen becomes a picture of its own.
    persistentTarget_.Finish();
    shown_ = persistent_.copy();
    shownIsPersistent_ = false;
  }
  f(shownTarget_);
}

void QtImageSurface::Resize(int w, int h, Color back) {
  if (w == Width() && h == Height()) return;
  Finish();
  auto grow = [&](const QImage& old) {
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(ToQColor(back));
    if (!old.isNull()) {
      QPainter p(&img);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, old);
    }
    return w > 0 && h > 0 ? img : QImage();
  };
  persistent_ = grow(persistent_);
  if (!shownIsPersistent_) shown_ = grow(shown_);
}

void QtImageSurface::Line(const DrawState& s, PointD a, PointD b) { Draw(s, [&](PainterTarget& t) { t.Line(s, a, b); }); }
void QtImageSurface::Polyline(const DrawState& s, const std::vector<PointD>& pts) {
  Draw(s, [&](PainterTarget& t) { t.Polyline(s, pts); });
}
void QtImageSurface::Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) {
  Draw(s, [&](PainterTarget& t) { t.Polygon(s, pts, rule); });
}
void QtImageSurface::FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule,
                                Color color) {
  Draw(s, [&](PainterTarget& t) { t.FillRegion(s, rings, rule, color); });
}
void QtImageSurface::Rectangle(const DrawState& s, PointD a, PointD b) {
  Draw(s, [&](PainterTarget& t) { t.Rectangle(s, a, b); });
}
void QtImageSurface::Ellipse(const DrawState& s, PointD c, double rx, double ry) {
  Draw(s, [&](PainterTarget& t) { t.Ellipse(s, c, rx, ry); });
}
void QtImageSurface::Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind) {
  Draw(s, [&](PainterTarget& t) { t.Arc(s, c, rx, ry, start, end, kind); });
}
void QtImageSurface::SetPixel(const DrawState& s, int x, int y, Color c) {
  Draw(s, [&](PainterTarget& t) { t.SetPixel(s, x, y, c); });
}
std::int64_t QtImageSurface::GetPixel(int x, int y) const {
  const QImage& shown = Shown();
  if (shown.isNull() || !shown.valid(x, y)) return -1;
  return FromQRgb(shown.pixel(x, y));
}
void QtImageSurface::Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) {
  Draw(s, [&](PainterTarget& p) { p.Text(s, t, at, text); });
}
TextExtent QtImageSurface::MeasureText(const TextSpec& t, std::string_view text) {
  // Metrics do not depend on the picture: those of the pictures' fonts.
  return persistentTarget_.MeasureText(t, text);
}
void QtImageSurface::DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy,
                               int sw, int sh, PictureOp op) {
  Draw(s, [&](PainterTarget& t) { t.DrawImage(img, dx, dy, dw, dh, sx, sy, sw, sh, op); });
}
Image QtImageSurface::Capture(int x, int y, int w, int h) const {
  const QImage& shown = Shown();
  Image out(w, h, 0);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (!shown.isNull() && shown.valid(x + i, y + j)) out.At(i, j) = FromQRgb(shown.pixel(x + i, y + j));
  return out;
}
void QtImageSurface::Clear(Color back, const Image* background, bool persistentToo) {
  Finish();
  if (persistentToo && !persistent_.isNull()) {
    persistent_.fill(ToQColor(back));
    if (background) {
      QPainter p(&persistent_);
      p.drawImage(0, 0, ToQImage(*background));
    }
  }
  ShowPersistentLayer();
}
void QtImageSurface::ForgetTemporary() { ShowPersistentLayer(); }
Image QtImageSurface::PersistentImage() const {
  Finish();
  return FromQImage(persistent_);
}

}  // namespace vovida::platform::qt
