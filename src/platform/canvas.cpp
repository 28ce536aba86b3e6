#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/backend.h"
#include "platform/gl_context.h"

namespace vovida::platform {

namespace canvas_detail {
double Round(double v) { return std::floor(v + 0.5); }
PointD Px(const GdiPoint& p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }
std::vector<PointD> Points(const GdiPoint* pts, int count) {
  std::vector<PointD> out;
  if (pts == nullptr || count <= 0) return out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(Px(pts[i]));
  return out;
}
}  // namespace canvas_detail

Canvas::~Canvas() = default;

double Canvas::CanvasTwipsPerPixelX() const { return CurrentBackend().TwipsPerPixelX(); }
double Canvas::CanvasTwipsPerPixelY() const { return CurrentBackend().TwipsPerPixelY(); }

std::unique_ptr<Surface> Canvas::CreateCanvasSurface() {
  return CurrentBackend().CreateSurface(std::max(0, CanvasPixelWidth()), std::max(0, CanvasPixelHeight()),
                                        ResolveColor(CanvasBackColor()));
}

Surface& Canvas::GetSurface() {
  if (!surface_) {
    surface_ = CreateCanvasSurface();
    if (picture_) surface_->Clear(ResolveColor(CanvasBackColor()), &*picture_, true);
  }
  return *surface_;
}

void Canvas::CanvasResized() {
  if (!surface_) return;
  surface_->Resize(std::max(0, CanvasPixelWidth()), std::max(0, CanvasPixelHeight()),
                   ResolveColor(CanvasBackColor()));
  CanvasChanged();
}

void Canvas::CanvasBackChanged() {
  if (!surface_) return;
  surface_->Clear(ResolveColor(CanvasBackColor()), Picture(), true);
  CanvasChanged();
}

void Canvas::ForgetTemporary() {
  if (!surface_) return;
  surface_->ForgetTemporary();
  CanvasChanged();
}

// ---- scale ----
double Canvas::UnitX() const {
  const double tpp = CanvasTwipsPerPixelX();
  switch (scaleMode_) {
    case ScaleUser:
      return userWidth_ != 0 ? CanvasPixelWidth() / static_cast<double>(userWidth_) : 1.0 / tpp;
    case ScalePoints: return 20.0 / tpp;
    case ScalePixels: return 1.0;
    case ScaleInches: return 1440.0 / tpp;
    case ScaleMillimeters: return 1440.0 / 25.4 / tpp;
    case ScaleCentimeters: return 1440.0 / 2.54 / tpp;
    default: return 1.0 / tpp;
  }
}
double Canvas::UnitY() const {
  const double tpp = CanvasTwipsPerPixelY();
  switch (scaleMode_) {
    case ScaleUser:
      return userHeight_ != 0 ? CanvasPixelHeight() / static_cast<double>(userHeight_) : 1.0 / tpp;
    case ScalePoints: return 20.0 / tpp;
    case ScalePixels: return 1.0;
    case ScaleInches: return 1440.0 / tpp;
    case ScaleMillimeters: return 1440.0 / 25.4 / tpp;
    case ScaleCentimeters: return 1440.0 / 2.54 / tpp;
    default: return 1.0 / tpp;
  }
}
double Canvas::PixelsPerUnitX() const { return UnitX(); }
double Canvas::PixelsPerUnitY() const { return UnitY(); }

void Canvas::SetScaleMode(int16_t mode) {
  if (mode == ScaleUser) {
    if (scaleMode_ != ScaleUser) {
      userWidth_ = ScaleWidth();
      userHeight_ = ScaleHeight();
      scaleMode_ = ScaleUser;
    }
    return;
  }
  scaleMode_ = mode;
  scaleLeft_ = 0;
  scaleTop_ = 0;
}
float Canvas::ScaleWidth() const {
  if (scaleMode_ == ScaleUser) return userWidth_;
  return static_cast<float>(CanvasPixelWidth() / UnitX());
}
float Canvas::ScaleHeight() const {
  if (scaleMode_ == ScaleUser) return userHeight_;
  return static_cast<float>(CanvasPixelHeight() / UnitY());
}
void Canvas::SetScaleLeft(float v) {
  SetScaleMode(ScaleUser);
  scaleLeft_ = v;
}
void Canvas::SetScaleTop(float v) {
  SetScaleMode(ScaleUser);
  scaleTop_ = v;
}
void Canvas::SetScaleWidth(float v) {
  SetScaleMode(ScaleUser);
  if (v != 0) userWidth_ = v;
}
void Canvas::SetScaleHeight(float v) {
  SetScaleMode(ScaleUser);
  if (v != 0) userHeight_ = v;
}
void Canvas::Scale(float x1, float y1, float x2, float y2) {
  scaleMode_ = ScaleUser;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  if (x2 != x1) userWidth_ = x2 - x1;
  if (y2 != y1) userHeight_ = y2 - y1;
}
double Canvas::ToPixelX(double x) const { return (x - scaleLeft_) * UnitX(); }
double Canvas::ToPixelY(double y) const { return (y - scaleTop_) * UnitY(); }
double Canvas::FromPixelX(double px) const { return px / UnitX() + scaleLeft_; }
double Canvas::FromPixelY(double py) const { return py / UnitY() + scaleTop_; }

void Canvas::SetDrawMode(int16_t m) {
  if (m < 1 || m > 16) return;
  drawMode_ = static_cast<DrawMode>(m);
}

// ---- state ----
DrawState Canvas::State(Color penColor) const {
  DrawState s;
  s.pen = {ResolveColor(penColor), drawWidth_, drawStyle_};
  s.brush = {fillStyle_, ResolveColor(fillColor_)};
  s.mode = drawMode_;
  s.persistent = autoRedraw_;
  return s;
}
DrawState Canvas::FillState(Color color) const {
  DrawState s = State(color);
  s.brush = {platform::FillStyle::Solid, ResolveColor(color)};
  return s;
}
TextSpec Canvas::Text() const {
  TextSpec t;
  t.font = gdiFont_ ? *gdiFont_ : CanvasFont();
  t.escapement = escapement_;
  t.align = textAlign_;
  t.color = ResolveColor(gdiTextColor_ ? *gdiTextColor_ : CanvasForeColor());
  t.transparent = fontTransparent_;
  t.back = ResolveColor(CanvasBackColor());
  return t;
}

// ---- drawing methods ----
void Canvas::Line(float x1, float y1, float x2, float y2, std::optional<Color> color, LineBox box) {
  using canvas_detail::Round;
  const Color c = color ? *color : CanvasForeColor();
  Surface& s = GetSurface();
  // ToPixelX and ToPixelY with the scale taken once for both ends.
  const double ux = UnitX(), uy = UnitY();
  auto px = [&](double x) { return (x - scaleLeft_) * ux; };
  auto py = [&](double y) { return (y - scaleTop_) * uy; };
  const PointD a{px(x1), py(y1)}, b{px(x2), py(y2)};
  if (box == LineBox::None) {
    s.Line(State(c), a, b);
  } else {
    const PointD lo{Round(std::min(a.X, b.X)), Round(std::min(a.Y, b.Y))};
    const PointD hi{Round(std::max(a.X, b.X)) + 1, Round(std::max(a.Y, b.Y)) + 1};
    s.Rectangle(box == LineBox::BoxFilled ? FillState(c) : State(c), lo, hi);
  }
  currentX_ = x2;
  currentY_ = y2;
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::LineTo(float x2, float y2, std::optional<Color> color, LineBox box) {
  Line(currentX_, currentY_, x2, y2, color, box);
}

void Canvas::Circle(float x, float y, float radius, std::optional<Color> color, std::optional<double> start,
                    std::optional<double> end, std::optional<double> aspect) {
  const Color c = color ? *color : CanvasForeColor();
  const double a = aspect ? *aspect : 1.0;
  double rx = radius, ry = radius;
  if (a < 1.0)
    ry = radius * a;
  else if (a > 1.0)
    rx = radius / a;
  const double ux = std::abs(UnitX());
  const PointD centre{ToPixelX(x), ToPixelY(y)};
  const double rxp = rx * ux, ryp = ry * ux;
  Surface& s = GetSurface();
  const DrawState st = State(c);
  if (!start && !end) {
    s.Ellipse(st, centre, rxp, ryp);
  } else {
    const double s0 = start.value_or(0.0), e0 = end.value_or(2 * std::numbers::pi);
    const double sa = std::abs(s0), ea = std::abs(e0);
    if (s0 < 0 && e0 < 0) {
      s.Arc(st, centre, rxp, ryp, sa, ea, ArcKind::Pie);
    } else {
      s.Arc(st, centre, rxp, ryp, sa, ea, ArcKind::Arc);
      if (s0 < 0) s.Line(st, centre, {centre.X + rxp * std::cos(sa), centre.Y - ryp * std::sin(sa)});
      if (e0 < 0) s.Line(st, centre, {centre.X + rxp * std::cos(ea), centre.Y - ryp * std::sin(ea)});
    }
  }
  currentX_ = x;
  currentY_ = y;
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::PSet(float x, float y, std::optional<Color> color) {
  const Color c = color ? *color : CanvasForeColor();
  const PointD p{ToPixelX(x), ToPixelY(y)};
  Surface& s = GetSurface();
  if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
    // A point that is not a number lands nowhere.
  } else if (drawWidth_ <= 1) {
    s.SetPixel(State(c), PixelInt(std::floor(p.X)), PixelInt(std::floor(p.Y)), ResolveColor(c));
  } else {
    DrawState st = FillState(c);
    st.pen.width = 1;
    s.Ellipse(st, p, drawWidth_ / 2.0, drawWidth_ / 2.0);
  }
  currentX_ = x;
  currentY_ = y;
  drawnOn_ = true;
  CanvasChanged();
}

std::int64_t Canvas::Point(float x, float y) {
  const double px = ToPixelX(x), py = ToPixelY(y);
  if (!std::isfinite(px) || !std::isfinite(py)) return -1;
  return GetSurface().GetPixel(PixelInt(std::floor(px)), PixelInt(std::floor(py)));
}

void Canvas::Print(std::string_view text, bool newline) {
  Surface& s = GetSurface();
  s.Text(State(CanvasForeColor()), Text(), {ToPixelX(currentX_), ToPixelY(currentY_)}, text);
  if (newline) {
    currentY_ += TextHeight(text);
    currentX_ = scaleLeft_;
  } else {
    currentX_ += TextWidth(text);
  }
  drawnOn_ = true;
  CanvasChanged();
}

float Canvas::TextWidth(std::string_view text) {
  return static_cast<float>(GetSurface().MeasureText(Text(), text).width / std::abs(UnitX()));
}
float Canvas::TextHeight(std::string_view text) {
  return static_cast<float>(GetSurface().MeasureText(Text(), text).height / std::abs(UnitY()));
}

void Canvas::Cls() {
  if (surface_) surface_->Clear(ResolveColor(CanvasBackColor()), Picture(), autoRedraw_);
  currentX_ = 0;
  currentY_ = 0;
  CanvasChanged();
}

void Canvas::PaintPicture(const Image& img, float x, float y, std::optional<float> w, std::optional<float> h,
                          std::optional<float> sx, std::optional<float> sy, std::optional<float> sw,
                          std::optional<float> sh, PictureOp op) {
  using canvas_detail::Round;
  const double ux = UnitX(), uy = UnitY();
  const int dx = PixelInt(Round(ToPixelX(x))), dy = PixelInt(Round(ToPixelY(y)));
  const int dw = w ? PixelInt(Round(*w * ux)) : img.Width;
  const int dh = h ? PixelInt(Round(*h * uy)) : img.Height;
  const int isx = sx ? PixelInt(Round(*sx * ux)) : 0;
  const int isy = sy ? PixelInt(Round(*sy * uy)) : 0;
  const int isw = sw ? PixelInt(Round(*sw * ux)) : img.Width - isx;
  const int ish = sh ? PixelInt(Round(*sh * uy)) : img.Height - isy;
  GetSurface().DrawImage(State(CanvasForeColor()), img, dx, dy, dw, dh, isx, isy, isw, ish, op);
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::SetPicture(std::optional<Image> img) {
  picture_ = std::move(img);
  if (surface_) surface_->Clear(ResolveColor(CanvasBackColor()), Picture(), true);
  CanvasChanged();
}

Image Canvas::PersistentImage() { return GetSurface().PersistentImage(); }

// ---- device calls ----
std::optional<PenSpec> Canvas::SelectPen(std::optional<PenSpec> pen) {
  auto old = pen_;
  pen_ = pen;
  return old;
}
std::optional<BrushSpec> Canvas::SelectBrush(std::optional<BrushSpec> brush) {
  auto old = brush_;
  brush_ = brush;
  return old;
}
int Canvas::SetTextAlign(int align) {
  const int old = textAlign_;
  textAlign_ = align;
  return old;
}

void Canvas::GdiMoveTo(int x, int y) {
  gdiX_ = x;
  gdiY_ = y;
}

namespace canvas_detail {
DrawState Gdi(DrawState s, const std::optional<PenSpec>& pen, const std::optional<BrushSpec>& brush) {
  if (pen) s.pen = {ResolveColor(pen->color), pen->width, pen->style};
  if (brush) s.brush = {brush->style, ResolveColor(brush->color)};
  return s;
}
}  // namespace canvas_detail

void Canvas::GdiLineTo(int x, int y) {
  GetSurface().Line(canvas_detail::Gdi(State(CanvasForeColor()), pen_, brush_),
                    {static_cast<double>(gdiX_), static_cast<double>(gdiY_)},
                    {static_cast<double>(x), static_cast<double>(y)});
  gdiX_ = x;
  gdiY_ = y;
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiPolyline(const GdiPoint* pts, int count) {
  if (count < 2) return;
  GetSurface().Polyline(canvas_detail::Gdi(State(CanvasForeColor()), pen_, brush_), canvas_detail::Points(pts, count));
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiPolygon(const GdiPoint* pts, int count) {
  if (count < 2) return;
  GetSurface().Polygon(canvas_detail::Gdi(State(CanvasForeColor()), pen_, brush_), canvas_detail::Points(pts, count),
                       FillRule::Alternate);
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiFillPolygonRegion(const GdiPoint* pts, int count, FillRule rule, Color color) {
  if (count < 3) return;
  GetSurface().FillRegion(State(CanvasForeColor()), {canvas_detail::Points(pts, count)}, rule, ResolveColor(color));
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiFillPolyPolygonRegion(const GdiPoint* pts, const int* counts, int rings, FillRule rule, Color color) {
  std::vector<std::vector<PointD>> all;
  int at = 0;
  for (int r = 0; r < rings; ++r) {
    if (counts[r] <= 0) continue;
    all.push_back(canvas_detail::Points(pts + at, counts[r]));
    at += counts[r];
  }
  GetSurface().FillRegion(State(CanvasForeColor()), all, rule, ResolveColor(color));
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiRectangle(int left, int top, int right, int bottom) {
  GetSurface().Rectangle(canvas_detail::Gdi(State(CanvasForeColor()), pen_, brush_),
                         {static_cast<double>(left), static_cast<double>(top)},
                         {static_cast<double>(right), static_cast<double>(bottom)});
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiEllipse(int left, int top, int right, int bottom) {
  GetSurface().Ellipse(canvas_detail::Gdi(State(CanvasForeColor()), pen_, brush_),
                       {(left + right) / 2.0, (top + bottom) / 2.0}, (right - left) / 2.0, (bottom - top) / 2.0);
  drawnOn_ = true;
  CanvasChanged();
}

void Canvas::GdiArc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  double a0 = std::atan2(-(ys - cy), xs - cx), a1 = std::atan2(-(ye - cy), xe - cx);
  if (a0 < 0) a0 += 2 * std::numbers::pi;
  if (a1 < 0) a1 += 2 * std::numbers::pi;
  GetSurface().Arc(canvas_detail::Gdi(State(CanvasForeColor()), pen_, brush_), {cx, cy}, (right - left) / 2.0,
                   (bottom - top) / 2.0, a0, a1, ArcKind::Arc);
  drawnOn_ = true;
  CanvasChanged();
}

std::optional<platform::Font> Canvas::SelectGdiFont(std::optional<platform::Font> f) {
  std::optional<platform::Font> previous = gdiFont_;
  gdiFont_ = std::move(f);
  return previous;
}

std::optional<Color> Canvas::SetGdiTextColor(std::optional<Color> c) {
  std::optional<Color> previous = gdiTextColor_;
  gdiTextColor_ = c;
  return previous;
}

void Canvas::GdiTextOut(int x, int y, std::string_view text) {
  GetSurface().Text(State(CanvasForeColor()), Text(), {static_cast<double>(x), static_cast<double>(y)}, text);
  drawnOn_ = true;
  CanvasChanged();
}

TextExtent Canvas::GdiTextExtent(std::string_view text) { return GetSurface().MeasureText(Text(), text); }

Image Canvas::SaveRect(int x, int y, int w, int h) { return GetSurface().Capture(x, y, w, h); }

void Canvas::RestoreRect(const Image& img, int x, int y) {
  DrawState st = State(CanvasForeColor());
  st.mode = DrawMode::CopyPen;
  GetSurface().DrawImage(st, img, x, y, img.Width, img.Height, 0, 0, img.Width, img.Height, SrcCopy);
  CanvasChanged();
}

void Canvas::GdiDrawImage(const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                          PictureOp op) {
  GetSurface().DrawImage(State(CanvasForeColor()), img, dx, dy, dw, dh, sx, sy, sw, sh, op);
  drawnOn_ = true;
  CanvasChanged();
}

// ---- OpenGL ----
std::unique_ptr<GlContext> Canvas::CreateGlContext() { return CurrentBackend().CreateGlContext(*this); }

void Canvas::ShowGlFrame(const Image& frame) {
  Surface& s = GetSurface();
  s.Clear(ResolveColor(CanvasBackColor()), &frame, true);
  CanvasChanged();
}

}  // namespace vovida::platform
