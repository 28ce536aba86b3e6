// The picture surface of the Qt backend keeps one painter open over many primitives and draws the
// screen layer only once it differs from the persistent layer. Its pictures must be those of the
// plain way: a painter of its own for every primitive, on both layers.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_surface.h"
#include "support/fixture.h"
#include "support/qt_application.h"

namespace vovida {
namespace {

using namespace platform;
using platform::qt::PainterTarget;

// Both layers drawn the plain way: a fresh painter for every primitive.
class PlainLayers {
 public:
  PlainLayers(int w, int h, Color back) : persistent(w, h, QImage::Format_RGB32) {
    persistent.fill(qt::ToQColor(back));
    shown = persistent.copy();
  }
  void Line(const DrawState& s, PointD a, PointD b) { Draw(s, [&](PainterTarget& t) { t.Line(s, a, b); }); }
  void Polyline(const DrawState& s, const std::vector<PointD>& p) { Draw(s, [&](PainterTarget& t) { t.Polyline(s, p); }); }
  void Polygon(const DrawState& s, const std::vector<PointD>& p, FillRule r) {
    Draw(s, [&](PainterTarget& t) { t.Polygon(s, p, r); });
  }
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule r, Color c) {
    Draw(s, [&](PainterTarget& t) { t.FillRegion(s, rings, r, c); });
  }
  void Rectangle(const DrawState& s, PointD a, PointD b) { Draw(s, [&](PainterTarget& t) { t.Rectangle(s, a, b); }); }
  void Ellipse(const DrawState& s, PointD c, double rx, double ry) {
    Draw(s, [&](PainterTarget& t) { t.Ellipse(s, c, rx, ry); });
  }
  void Arc(const DrawState& s, PointD c, double rx, double ry, double a, double e, ArcKind k) {
    Draw(s, [&](PainterTarget& t) { t.Arc(s, c, rx, ry, a, e, k); });
  }
  void SetPixel(const DrawState& s, int x, int y, Color c) { Draw(s, [&](PainterTarget& t) { t.SetPixel(s, x, y, c); }); }
  void Text(const DrawState& s, const TextSpec& spec, PointD at, std::string_view text) {
    Draw(s, [&](PainterTarget& t) { t.Text(s, spec, at, text); });
  }
  void DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                 PictureOp op) {
    Draw(s, [&](PainterTarget& t) { t.DrawImage(img, dx, dy, dw, dh, sx, sy, sw, sh, op); });
  }
  std::int64_t GetPixel(int x, int y) const { return qt::FromQRgb(shown.pixel(x, y)); }
  void ForgetTemporary() { shown = persistent.copy(); }

  QImage persistent, shown;

 private:
  template <class F>
  void Draw(const DrawState& s, F&& f) {
    if (s.persistent) {
      PainterTarget t(persistent, 96, true);
      f(t);
    }
    PainterTarget t(shown, 96, true);
    f(t);
  }
};

// The i-th primitive of a mixed sequence.
template <class Target>
void Primitive(Target& t, int i, const DrawState& s, const Image& picture) {
  const double d = i % 7;
  switch (i % 10) {
    case 0: t.Line(s, {3 + d, 5.5}, {150, 90.25 + d}); break;
    case 1: t.Polyline(s, {{10, 10}, {60 + d, 20}, {30, 80}, {12, 70}}); break;
    case 2: t.Polygon(s, {{20, 20}, {90, 25 + d}, {50, 100}}, i % 2 ? FillRule::Winding : FillRule::Alternate); break;
    case 3: t.Rectangle(s, {5 + d, 7}, {70, 60.4}); break;
    case 4: t.Ellipse(s, {80, 60}, 30 + d, 20); break;
    case 5: t.Arc(s, {100, 70}, 40, 25, 0.3 * d, 2.5, static_cast<ArcKind>(i % 3)); break;
    case 6: {
      TextSpec spec;
      spec.font = Font{i % 3 ? "Arial" : "Courier New", 8.25f + static_cast<float>(i % 3), i % 2 == 1};
      spec.escapement = (i % 4) * 150;
      spec.align = i % 3 == 0 ? (AlignCenter | AlignBaseline) : i % 3 == 1 ? (AlignRight | AlignBottom) : AlignLeft;
      spec.color = Rgb(20 * (i % 12), 0, 90);
      spec.transparent = i % 4 != 2;
      spec.back = Rgb(250, 240, 200);
      t.Text(s, spec, {120, 80 + d}, "Wände 12,50 m²");
      break;
    }
    case 7: t.SetPixel(s, 7 + i % 50, 9, Rgb(200, 10, 10)); break;
    case 8: t.FillRegion(s, {{{0, 0}, {40 + d, 0}, {40, 40}}, {{10, 5}, {30, 5}, {30, 25}}}, FillRule::Alternate, Rgb(0, 120, 0)); break;
    default: {
      static constexpr PictureOp ops[] = {SrcCopy, SrcInvert, SrcAnd, SrcPaint, DstInvert};
      t.DrawImage(s, picture, 30 + i % 40, 40, 12, 10, 0, 0, 12, 10, ops[i % 5]);
      break;
    }
  }
}

// The drawing state of the i-th primitive: pens of several widths and dashes, hatched and solid
// fills, raster operations, and now and then a temporary drawing on the screen only.
DrawState StateOf(int i) {
  static constexpr DrawMode modes[] = {DrawMode::CopyPen, DrawMode::XorPen,    DrawMode::CopyPen, DrawMode::NotXorPen,
                                       DrawMode::Invert,  DrawMode::Blackness, DrawMode::MergePen, DrawMode::Nop,
                                       DrawMode::CopyPen, DrawMode::Whiteness, DrawMode::MaskPen};
  static constexpr DashStyle dashes[] = {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot, DashStyle::DashDot,
                                         DashStyle::DashDotDot, DashStyle::Transparent};
  DrawState s;
  s.pen = {Rgb(37 * i % 256, 91 * i % 256, 53 * i % 256), i % 4 == 1 ? 3 : 1, dashes[i % 6]};
  s.brush = {static_cast<FillStyle>(i % 8), Rgb(255 - i % 200, 128, i % 250)};
  s.mode = modes[i % 11];
  s.persistent = i % 6 != 4;
  return s;
}

class QtSurfaceTest : public test::WithQtApplication<> {
 protected:
};

TEST_F(QtSurfaceTest, APainterKeptOpenDrawsWhatAPainterPerPrimitiveDraws) {
  const Color back = Rgb(255, 255, 255);
  qt::QtImageSurface surface(160, 120, back);
  PlainLayers plain(160, 120, back);
  Image picture(12, 10, Rgb(0, 0, 255));
  for (int y = 0; y < 10; ++y) picture.At(y, y) = Rgb(255, 255, 0);

  for (int i = 0; i < 220; ++i) {
    const DrawState s = StateOf(i);
    Primitive(surface, i, s, picture);
    Primitive(plain, i, s, picture);
    // Reading a pixel ends the kept painters; the next primitive opens them again.
    if (i % 13 == 0) {
      ASSERT_EQ(surface.GetPixel(40 + i % 60, 60), plain.GetPixel(40 + i % 60, 60)) << i;
    }
    if (i % 37 == 36) {
      surface.ForgetTemporary();
      plain.ForgetTemporary();
    }
    if (i % 29 == 28) {
      ASSERT_TRUE(surface.Shown() == plain.shown) << "after primitive " << i;
    }
  }
  EXPECT_TRUE(surface.Shown() == plain.shown);
  EXPECT_TRUE(surface.PersistentImage().Pixels == qt::FromQImage(plain.persistent).Pixels);

  // Clearing, then growing: the screen follows the persistent layer.
  surface.Clear(back, nullptr, true);
  surface.Resize(200, 150, Rgb(10, 20, 30));
  EXPECT_EQ(surface.Width(), 200);
  EXPECT_EQ(surface.Height(), 150);
  EXPECT_EQ(surface.GetPixel(199, 149), Rgb(10, 20, 30));
  EXPECT_EQ(surface.GetPixel(5, 5), back);
}

}  // namespace
}  // namespace vovida
