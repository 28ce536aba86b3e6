#include "platform/headless/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vovida::platform::headless {

namespace raster_detail {

int Round(double v) { return PixelInt(std::floor(v + 0.5)); }

// How far beyond the picture a one-pixel line is walked pixel by pixel; a line reaching further
// out is first cut back to this box, so a far-off end (or a huge coordinate) cannot make the walk
// endless. Lines inside the box are drawn exactly as given.
constexpr double LineWalkMargin = 65536.0;

// Cuts the segment a-b back to the box [x0, x1] x [y0, y1]; false when none of it lies inside or
// a coordinate is not finite. `skipped` gets the pixel steps cut off before a (dash position).
bool ClipSegment(PointD& a, PointD& b, double x0, double y0, double x1, double y1, int& skipped) {
  skipped = 0;
  if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y)) return false;
  const auto in = [&](const PointD& p) { return p.X >= x0 && p.X <= x1 && p.Y >= y0 && p.Y <= y1; };
  if (in(a) && in(b)) return true;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - x0, x1 - a.X, a.Y - y0, y1 - a.Y};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  if (t0 > t1) return false;
  const PointD start{a.X + t0 * dx, a.Y + t0 * dy}, end{a.X + t1 * dx, a.Y + t1 * dy};
  skipped = PixelInt(std::max(std::abs(start.X - a.X), std::abs(start.Y - a.Y)));
  a = start;
  b = end;
  return true;
}

// Dash patterns of one-pixel pens: lengths of on and off runs.
const std::vector<int>& Pattern(DashStyle s) {
  static const std::vector<int> solid{};
  static const std::vector<int> dash{18, 6};
  static const std::vector<int> dot{3, 3};
  static const std::vector<int> dashDot{9, 6, 3, 6};
  static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
  switch (s) {
    case DashStyle::Dash: return dash;
    case DashStyle::Dot: return dot;
    case DashStyle::DashDot: return dashDot;
    case DashStyle::DashDotDot: return dashDotDot;
    default: return solid;
  }
}

bool PatternOn(const std::vector<int>& p, int pos) {
  if (p.empty()) return true;
  int total = 0;
  for (int v : p) total += v;
  pos %= total;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (pos < p[i]) return i % 2 == 0;
    pos -= p[i];
  }
  return true;
}

bool HatchOn(FillStyle s, int x, int y) {
  auto mod8 = [](int v) { return ((v % 8) + 8) % 8; };
  switch (s) {
    case FillStyle::HorizontalLine: return mod8(y) == 0;
    case FillStyle::VerticalLine: return mod8(x) == 0;
    case FillStyle::UpwardDiagonal: return mod8(x + y) == 0;
    case FillStyle::DownwardDiagonal: return mod8(x - y) == 0;
    case FillStyle::Cross: return mod8(x) == 0 || mod8(y) == 0;
    case FillStyle::DiagonalCross: return mod8(x + y) == 0 || mod8(x - y) == 0;
    default: return true;
  }
}

double Normalize(double a) {
  const double two = 2 * std::numbers::pi;
  a = std::fmod(a, two);
  return a < 0 ? a + two : a;
}

// Whether angle t lies on the counter-clockwise sweep from start to end (equal: full turn).
bool InSweep(double t, double start, double end) {
  start = Normalize(start);
  double sweep = Normalize(end - start);
  if (sweep == 0) return true;
  return Normalize(t - start) <= sweep;
}

}  // namespace raster_detail

// ---- mask ----
void Rasterizer::Mask::Reset(int width, int height) {
  if (w_ != width || h_ != height) {
    w_ = width;
    h_ = height;
    bits_.assign(static_cast<std::size_t>(std::max(w_, 0)) * static_cast<std::size_t>(std::max(h_, 0)), 0);
  } else if (listed_) {
    for (const std::size_t i : covered_) bits_[i] = 0;
  } else {
    for (int y = y0_; y <= y1_; ++y)
      std::fill_n(bits_.begin() + static_cast<std::ptrdiff_t>(y) * w_ + x0_, x1_ - x0_ + 1, std::uint8_t{0});
  }
  covered_.clear();
  listed_ = true;
  x0_ = w_;
  y0_ = h_;
  x1_ = -1;
  y1_ = -1;
}
void Rasterizer::Mask::Set(int x, int y) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
  if (bits_[i]) return;
  bits_[i] = 1;
  x0_ = std::min(x0_, x);
  y0_ = std::min(y0_, y);
  x1_ = std::max(x1_, x);
  y1_ = std::max(y1_, y);
  if (!listed_) return;
  if (covered_.size() < ListLimit) {
    covered_.push_back(i);
  } else {
    listed_ = false;
    covered_.clear();
  }
}
bool Rasterizer::Mask::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
  return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] != 0;
}

// ---- strokes ----
void Rasterizer::ThinSegment(Mask& m, PointD a, PointD b, const PenSpec& pen, int& dashPos, bool last) {
  const auto& pattern = raster_detail::Pattern(pen.style);
  {
    const double margin = raster_detail::LineWalkMargin;
    int skipped = 0;
    if (!raster_detail::ClipSegment(a, b, -margin, -margin, m.Width() + margin, m.Height() + margin, skipped)) return;
    if (!pattern.empty()) dashPos = static_cast<int>((static_cast<long long>(dashPos) + skipped) % 0x40000000);
  }
  int x0 = raster_detail::Round(a.X), y0 = raster_detail::Round(a.Y);
  const int x1 = raster_detail::Round(b.X), y1 = raster_detail::Round(b.Y);
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (x0 == x1 && y0 == y1) break;
    if (raster_detail::PatternOn(pattern, dashPos)) m.Set(x0, y0);
    ++dashPos;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  (void)last;
}

void Rasterizer::WideSegment(Mask& m, PointD a, PointD b, double hw) {
  const int minX = PixelInt(std::floor(std::min(a.X, b.X) - hw)), maxX = PixelInt(std::ceil(std::max(a.X, b.X) + hw));
  const int minY = PixelInt(std::floor(std::min(a.Y, b.Y) - hw)), maxY = PixelInt(std::ceil(std::max(a.Y, b.Y) + hw));
  const double vx = b.X - a.X, vy = b.Y - a.Y, len2 = vx * vx + vy * vy;
  for (int y = std::max(minY, 0); y <= std::min(maxY, m.Height() - 1); ++y)
    for (int x = std::max(minX, 0); x <= std::min(maxX, m.Width() - 1); ++x) {
      double t = len2 > 0 ? ((x - a.X) * vx + (y - a.Y) * vy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double px = a.X + t * vx - x, py = a.Y + t * vy - y;
      if (px * px + py * py <= hw * hw + 1e-9) m.Set(x, y);
    }
}

void Rasterizer::StrokePath(Mask& m, const std::vector<PointD>& pts, bool closed, const PenSpec& pen) {
  if (pen.style == DashStyle::Transparent || pts.empty()) return;
  const std::size_t n = pts.size();
  const std::size_t segs = closed ? n : n - 1;
  if (pen.width <= 1) {
    int dashPos = 0;
    for (std::size_t i = 0; i < segs; ++i) ThinSegment(m, pts[i], pts[(i + 1) % n], pen, dashPos, i + 1 == segs);
  } else {
    for (std::size_t i = 0; i < segs; ++i) WideSegment(m, pts[i], pts[(i + 1) % n], pen.width / 2.0);
    if (segs == 0) WideSegment(m, pts[0], pts[0], pen.width / 2.0);
  }
}

void Rasterizer::FillRings(Mask& m, const std::vector<std::vector<PointD>>& rings, FillRule rule) {
  double minY = 1e300, maxY = -1e300;
  for (const auto& r : rings)
    for (const auto& p : r) {
      minY = std::min(minY, p.Y);
      maxY = std::max(maxY, p.Y);
    }
  if (minY > maxY) return;
  struct Cross {
    double x;
    int dir;
  };
  std::vector<Cross> xs;
  const int y0 = std::max(0, PixelInt(std::floor(minY - 0.5))), y1 = std::min(m.Height() - 1, PixelInt(std::ceil(maxY)));
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (const auto& r : rings) {
      const std::size_t n = r.size();
      if (n < 2) continue;
      for (std::size_t i = 0; i < n; ++i) {
        const PointD& p = r[i];
        const PointD& q = r[(i + 1) % n];
        if (p.Y == q.Y) continue;
        const double lo = std::min(p.Y, q.Y), hi = std::max(p.Y, q.Y);
        if (sy < lo || sy >= hi) continue;
        const double x = p.X + (sy - p.Y) * (q.X - p.X) / (q.Y - p.Y);
        if (!std::isfinite(x)) continue;  // a broken point must not upset the sort
        xs.push_back({x, q.Y > p.Y ? 1 : -1});
      }
    }
    std::sort(xs.begin(), xs.end(), [](const Cross& a, const Cross& b) { return a.x < b.x; });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      winding += xs[i].dir;
      const bool inside = rule == FillRule::Winding ? winding != 0 : (i % 2 == 0);
      if (!inside) continue;
      const int xa = PixelInt(std::ceil(xs[i].x - 0.5)), xb = PixelInt(std::ceil(xs[i + 1].x - 0.5));
      for (int x = std::max(xa, 0); x < std::min(xb, m.Width()); ++x) m.Set(x, y);
    }
  }
}

// ---- painting ----
void Rasterizer::ApplyPen(Image& img, const Mask& m, Color color, DrawMode mode) {
  if (mode == DrawMode::Nop) return;
  m.ForEach([&](int x, int y) {
    Color& d = img.At(x, y);
    d = ApplyDrawMode(mode, color, d);
  });
}

void Rasterizer::ApplyBrush(Image& img, const Mask& m, const Mask* exclude, const BrushSpec& brush, DrawMode mode) {
  if (brush.style == FillStyle::Transparent || mode == DrawMode::Nop) return;
  m.ForEach([&](int x, int y) {
    if (exclude && exclude->Get(x, y)) return;
    if (!raster_detail::HatchOn(brush.style, x, y)) return;
    Color& d = img.At(x, y);
    d = ApplyDrawMode(mode, brush.color, d);
  });
}

// Each pixel is covered once and painted from its own value alone, so the order of the pixels does
// not matter and both pictures get the same figure from one mask.
void Rasterizer::Paint(const DrawState& s, const Mask* fill, const Mask* outline) {
  for (Image* img : {&img_, second_}) {
    if (img == nullptr) continue;
    if (fill) ApplyBrush(*img, *fill, outline, s.brush, s.mode);
    if (outline) ApplyPen(*img, *outline, s.pen.color, s.mode);
  }
}

void Rasterizer::Line(const DrawState& s, PointD a, PointD b) { Polyline(s, {a, b}); }

void Rasterizer::Polyline(const DrawState& s, const std::vector<PointD>& pts) {
  outline_.Reset(img_.Width, img_.Height);
  StrokePath(outline_, pts, false, s.pen);
  Paint(s, nullptr, &outline_);
}

void Rasterizer::Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) {
  fill_.Reset(img_.Width, img_.Height);
  outline_.Reset(img_.Width, img_.Height);
  if (s.brush.style != FillStyle::Transparent) FillRings(fill_, {pts}, rule);
  StrokePath(outline_, pts, true, s.pen);
  Paint(s, &fill_, &outline_);
}

void Rasterizer::FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule, Color color) {
  fill_.Reset(img_.Width, img_.Height);
  FillRings(fill_, rings, rule);
  DrawState st = s;
  st.brush = {FillStyle::Solid, color};
  Paint(st, &fill_, nullptr);
}

void Rasterizer::Rectangle(const DrawState& s, PointD a, PointD b) {
  int l = raster_detail::Round(std::min(a.X, b.X)), r = raster_detail::Round(std::max(a.X, b.X));
  int t = raster_detail::Round(std::min(a.Y, b.Y)), bo = raster_detail::Round(std::max(a.Y, b.Y));
  if (r <= l || bo <= t) return;
  fill_.Reset(img_.Width, img_.Height);
  outline_.Reset(img_.Width, img_.Height);
  // Only the part on the picture is walked; the edges keep their true places.
  const int fl = std::max(l, -1), fr = std::min(r, img_.Width + 1);
  const int ft = std::max(t, -1), fb = std::min(bo, img_.Height + 1);
  for (int y = ft; y < fb; ++y)
    for (int x = fl; x < fr; ++x) fill_.Set(x, y);
  if (s.pen.style != DashStyle::Transparent) {
    const std::vector<PointD> ring{{double(l), double(t)}, {double(r - 1), double(t)}, {double(r - 1), double(bo - 1)}, {double(l), double(bo - 1)}};
    if (s.pen.width <= 1 && s.pen.style != DashStyle::Solid && s.pen.style != DashStyle::InsideSolid) {
      StrokePath(outline_, ring, true, s.pen);
    } else if (s.pen.width <= 1) {
      for (int x = fl; x < fr; ++x) {
        outline_.Set(x, t);
        outline_.Set(x, bo - 1);
      }
      for (int y = ft; y < fb; ++y) {
        outline_.Set(l, y);
        outline_.Set(r - 1, y);
      }
    } else {
      StrokePath(outline_, ring, true, s.pen);
    }
  }
  Paint(s, &fill_, &outline_);
}

void Rasterizer::Ellipse(const DrawState& s, PointD c, double rx, double ry) {
  Arc(s, c, rx, ry, 0, 0, ArcKind::Chord);
}

void Rasterizer::Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  const bool full = raster_detail::Normalize(end - start) == 0;
  fill_.Reset(img_.Width, img_.Height);
  outline_.Reset(img_.Width, img_.Height);
  const double hw = s.pen.style == DashStyle::Transparent ? 0.0 : std::max(1, s.pen.width) / 2.0;
  auto inside = [&](double x, double y, double d) {
    const double ax = rx + d, ay = ry + d;
    if (ax <= 0 || ay <= 0) return false;
    const double u = (x - c.X) / ax, v = (y - c.Y) / ay;
    return u * u + v * v <= 1.0;
  };
  const int x0 = std::max(0, PixelInt(std::floor(c.X - rx - hw - 1))), x1 = std::min(img_.Width - 1, PixelInt(std::ceil(c.X + rx + hw + 1)));
  const int y0 = std::max(0, PixelInt(std::floor(c.Y - ry - hw - 1))), y1 = std::min(img_.Height - 1, PixelInt(std::ceil(c.Y + ry + hw + 1)));
  const PointD ps{c.X + rx * std::cos(start), c.Y - ry * std::sin(start)};
  const PointD pe{c.X + rx * std::cos(end), c.Y - ry * std::sin(end)};
  // The chord's side: the side of the arc's middle.
  const double mid = start + raster_detail::Normalize(end - start) / 2;
  const PointD pm{c.X + rx * std::cos(mid), c.Y - ry * std::sin(mid)};
  auto side = [&](double x, double y) { return (pe.X - ps.X) * (y - ps.Y) - (pe.Y - ps.Y) * (x - ps.X); };
  const double midSide = side(pm.X, pm.Y);
  const bool fills = kind != ArcKind::Arc && s.brush.style != FillStyle::Transparent;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double t = std::atan2(-(y - c.Y), x - c.X);
      const bool onSweep = full || raster_detail::InSweep(t, start, end);
      if (hw > 0 && inside(x, y, hw) && !inside(x, y, -hw) && onSweep) outline_.Set(x, y);
      if (!fills || !inside(x + 0.5, y + 0.5, 0)) continue;
      if (full) {
        fill_.Set(x, y);
      } else if (kind == ArcKind::Pie) {
        if (raster_detail::InSweep(std::atan2(-(y + 0.5 - c.Y), x + 0.5 - c.X), start, end)) fill_.Set(x, y);
      } else if (side(x + 0.5, y + 0.5) * midSide >= 0) {
        fill_.Set(x, y);
      }
    }
  if (!full && kind != ArcKind::Arc && hw > 0) {
    if (kind == ArcKind::Pie)
      StrokePath(outline_, {ps, c, pe}, false, s.pen);
    else
      StrokePath(outline_, {pe, ps}, false, s.pen);
  }
  Paint(s, fills ? &fill_ : nullptr, &outline_);
}

void Rasterizer::SetPixel(const DrawState& s, int x, int y, Color c) {
  for (Image* img : {&img_, second_}) {
    if (img == nullptr || !img->Contains(x, y)) continue;
    img->At(x, y) = ApplyDrawMode(s.mode, c, img->At(x, y));
  }
}

void Rasterizer::DrawImage(const Image& src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, PictureOp op) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.Empty()) return;
  for (Image* img : {&img_, second_})
    if (img != nullptr) CopyImage(*img, src, dx, dy, dw, dh, sx, sy, sw, sh, op);
}

void Rasterizer::CopyImage(Image& img, const Image& src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                           PictureOp op) {
  // Only the rows and columns that land on the picture are walked.
  const long long j0 = std::max(0LL, -static_cast<long long>(dy)), j1 = std::min<long long>(dh, static_cast<long long>(img.Height) - dy);
  const long long i0 = std::max(0LL, -static_cast<long long>(dx)), i1 = std::min<long long>(dw, static_cast<long long>(img.Width) - dx);
  for (long long j = j0; j < j1; ++j) {
    const int y = static_cast<int>(dy + j);
    const long long syy = sy + j * sh / dh;
    for (long long i = i0; i < i1; ++i) {
      const int x = static_cast<int>(dx + i);
      const long long sxx = sx + i * sw / dw;
      Color& d = img.At(x, y);
      const bool inside = sxx >= 0 && syy >= 0 && sxx < src.Width && syy < src.Height;
      const Color sc = inside ? src.At(static_cast<int>(sxx), static_cast<int>(syy)) : 0;
      switch (op) {
        case SrcInvert: d = (d ^ sc) & 0xFFFFFF; break;
        case SrcAnd: d = d & sc; break;
        case SrcPaint: d = (d | sc) & 0xFFFFFF; break;
        case DstInvert: d = ~d & 0xFFFFFF; break;
        default: d = sc & 0xFFFFFF; break;
      }
    }
  }
}

}  // namespace vovida::platform::headless
