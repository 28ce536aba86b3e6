#include "platform/headless/recorder_surface.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/headless/raster.h"

namespace vovida::platform::headless {

TextExtent HeadlessTextExtent(const Font& f, std::string_view text, double dpi) {
  const double em = f.Size * dpi / 72.0;
  const double perChar = em * 0.55 * (f.Bold ? 1.1 : 1.0);
  TextExtent e;
  e.width = std::floor(static_cast<double>(TextLen(text)) * perChar + 0.5);
  e.height = std::floor(em * 1.2 + 0.5);
  e.ascent = std::floor(em + 0.5);
  return e;
}

RecorderSurface::RecorderSurface(int w, int h, Color back) : persistent_(w, h, back), shown_(w, h, back) {}

std::size_t RecorderSurface::Count(DrawRecord::Op op) const {
  return static_cast<std::size_t>(std::count_if(log_.begin(), log_.end(), [op](const DrawRecord& r) { return r.op == op; }));
}

template <class F>
void RecorderSurface::Draw(const DrawState& s, F&& f) {
  const bool bothAlike = persistent_.Width == shown_.Width && persistent_.Height == shown_.Height;
  if (s.persistent && bothAlike) {
    Rasterizer both(persistent_, &shown_, &masks_);
    f(both);
    return;
  }
  if (s.persistent) {
    Rasterizer p(persistent_, nullptr, &masks_);
    f(p);
  }
  Rasterizer r(shown_, nullptr, &masks_);
  f(r);
}

void RecorderSurface::Resize(int w, int h, Color back) {
  if (w == shown_.Width && h == shown_.Height) return;
  auto grow = [&](const Image& old) {
    Image img(w, h, back);
    for (int y = 0; y < std::min(h, old.Height); ++y)
      for (int x = 0; x < std::min(w, old.Width); ++x) img.At(x, y) = old.At(x, y);
    return img;
  };
  persistent_ = grow(persistent_);
  shown_ = grow(shown_);
}

void RecorderSurface::Line(const DrawState& s, PointD a, PointD b) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Line;
    r.state = s;
    r.points = {a, b};
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.Line(s, a, b); });
}

void RecorderSurface::Polyline(const DrawState& s, const std::vector<PointD>& pts) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Polyline;
    r.state = s;
    r.points = pts;
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.Polyline(s, pts); });
}

void RecorderSurface::Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Polygon;
    r.state = s;
    r.points = pts;
    r.rule = rule;
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.Polygon(s, pts, rule); });
}

void RecorderSurface::FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule,
                                 Color color) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::FillRegion;
    r.state = s;
    r.rings = rings;
    r.rule = rule;
    r.color = color;
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.FillRegion(s, rings, rule, color); });
}

void RecorderSurface::Rectangle(const DrawState& s, PointD a, PointD b) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Rectangle;
    r.state = s;
    r.points = {a, b};
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.Rectangle(s, a, b); });
}

void RecorderSurface::Ellipse(const DrawState& s, PointD c, double rx, double ry) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Ellipse;
    r.state = s;
    r.points = {c};
    r.rx = rx;
    r.ry = ry;
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.Ellipse(s, c, rx, ry); });
}

void RecorderSurface::Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Arc;
    r.state = s;
    r.points = {c};
    r.rx = rx;
    r.ry = ry;
    r.start = start;
    r.end = end;
    r.arc = kind;
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.Arc(s, c, rx, ry, start, end, kind); });
}

void RecorderSurface::SetPixel(const DrawState& s, int x, int y, Color c) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::SetPixel;
    r.state = s;
    r.points = {PointD{double(x), double(y)}};
    r.color = c;
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.SetPixel(s, x, y, c); });
}

std::int64_t RecorderSurface::GetPixel(int x, int y) const {
  if (!shown_.Contains(x, y)) return -1;
  return shown_.At(x, y);
}

void RecorderSurface::Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Text;
    r.state = s;
    r.points = {at};
    r.text = std::string(text);
    r.textSpec = t;
    log_.push_back(std::move(r));
  }
}

TextExtent RecorderSurface::MeasureText(const TextSpec& t, std::string_view text) {
  return HeadlessTextExtent(t.font, text);
}

void RecorderSurface::DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy,
                                int sw, int sh, PictureOp op) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Image;
    r.state = s;
    r.points = {PointD{double(dx), double(dy)}, PointD{double(dw), double(dh)}};
    log_.push_back(std::move(r));
  }
  Draw(s, [&](Rasterizer& r) { r.DrawImage(img, dx, dy, dw, dh, sx, sy, sw, sh, op); });
}

Image RecorderSurface::Capture(int x, int y, int w, int h) const { return shown_.Crop(x, y, w, h); }

void RecorderSurface::Clear(Color back, const Image* background, bool persistentToo) {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Clear;
    r.color = back;
    r.persistentToo = persistentToo;
    log_.push_back(std::move(r));
  }
  if (persistentToo) {
    std::fill(persistent_.Pixels.begin(), persistent_.Pixels.end(), back & 0xFFFFFFu);
    if (background) {
      Rasterizer r(persistent_);
      r.DrawImage(*background, 0, 0, background->Width, background->Height, 0, 0, background->Width,
                  background->Height, SrcCopy);
    }
  }
  shown_ = persistent_;
}

void RecorderSurface::ForgetTemporary() {
  {
    DrawRecord r;
    r.op = DrawRecord::Op::Repaint;
    log_.push_back(std::move(r));
  }
  shown_ = persistent_;
}

}  // namespace vovida::platform::headless
