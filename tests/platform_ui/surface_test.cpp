#include <cmath>
#include <limits>
#include <numbers>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/raster.h"
#include "platform/headless/recorder_surface.h"
#include "platform/image.h"
#include "platform/printer.h"
#include "platform_test_support.h"

namespace vovida {
namespace {

namespace headless = platform::headless;
using platform::Color;
using platform::DrawMode;
using platform::Image;
using platform::QBColor;
using platform::Rgb;
using Op = headless::DrawRecord::Op;

const Color White = Rgb(255, 255, 255);

class DrawForm : public platform::Form {
 public:
  platform::PictureBox pic{this, "pic"};
  DrawForm() : Form("DrawForm") {
    pic.Move(0, 0, 100 * 15 + 30, 80 * 15 + 30);  // 100 × 80 pixels inside a one-pixel border
    pic.SetBackColor(White);
    pic.SetScaleMode(platform::ScalePixels);
  }
};

class SurfaceTest : public test::PlatformTest {
 protected:
  DrawForm f;
  headless::RecorderSurface& Rec() { return static_cast<headless::RecorderSurface&>(f.pic.GetSurface()); }
  const Image& Shown() { return Rec().Shown(); }
  const Image& Kept() { return Rec().Persistent(); }
  int CountColor(const Image& img, Color c) {
    int n = 0;
    for (Color p : img.Pixels) n += p == c;
    return n;
  }
  void SetUp() override {
    PlatformTest::SetUp();
    f.Load();
  }
};

TEST_F(SurfaceTest, ThePictureBoxMeasuresInTwipsOrPixels) {
  EXPECT_EQ(f.pic.PixelWidth(), 100);
  EXPECT_EQ(f.pic.PixelHeight(), 80);
  EXPECT_FLOAT_EQ(f.pic.ScaleWidth(), 100);
  f.pic.SetScaleMode(platform::ScaleTwips);
  EXPECT_FLOAT_EQ(f.pic.ScaleWidth(), 1500);
  f.pic.PSet(150, 300, QBColor(12));  // twips: pixel (10, 20)
  EXPECT_EQ(Shown().At(10, 20), Rgb(255, 0, 0));
  EXPECT_EQ(f.pic.Point(150, 300), Rgb(255, 0, 0));
  EXPECT_EQ(f.pic.Point(-15, 0), -1);
  // A user scale with y pointing up.
  f.pic.Scale(0, 8, 10, 0);
  f.pic.PSet(1, 1, QBColor(9));
  EXPECT_EQ(Shown().At(10, 70), Rgb(0, 0, 255));
}

TEST_F(SurfaceTest, WhatAutoRedrawDrewStaysAndTheRestGoesWithAClear) {
  f.pic.SetAutoRedraw(true);
  f.pic.Line(10, 10, 50, 10, QBColor(0));  // the sketch
  f.pic.SetAutoRedraw(false);
  f.pic.Line(10, 30, 50, 30, QBColor(12));  // a highlight
  EXPECT_EQ(Shown().At(20, 10), QBColor(0));
  EXPECT_EQ(Shown().At(20, 30), QBColor(12));
  EXPECT_EQ(Kept().At(20, 30), White) << "temporary drawing never reaches the persistent layer";
  f.pic.Cls();
  EXPECT_EQ(Shown().At(20, 10), QBColor(0)) << "the sketch stays";
  EXPECT_EQ(Shown().At(20, 30), White) << "the highlight is gone";

  f.pic.Line(10, 30, 50, 30, QBColor(12));
  f.pic.ForgetTemporary();  // a repaint forgets it as well
  EXPECT_EQ(Shown().At(20, 30), White);

  f.pic.SetAutoRedraw(true);
  f.pic.Cls();
  EXPECT_EQ(CountColor(Shown(), White), 100 * 80) << "with AutoRedraw on, Cls clears everything";
}

TEST_F(SurfaceTest, DrawingTwiceInInvertModeRestoresThePictureExactly) {
  f.pic.SetAutoRedraw(true);
  f.pic.Line(0, 0, 99, 79, QBColor(2));
  f.pic.SetFillStyle(platform::FillStyle::Solid);
  f.pic.SetFillColor(QBColor(14));
  f.pic.Circle(60, 40, 15, QBColor(4));
  f.pic.SetFillStyle(platform::FillStyle::Transparent);
  f.pic.SetAutoRedraw(false);
  const Image before = Shown();

  auto rubberBand = [&] {
    f.pic.Line(5, 5, 90, 70, QBColor(4), platform::LineBox::Box);
    f.pic.Circle(50, 40, 30, QBColor(4));
    const std::vector<platform::GdiPoint> band{{10, 60}, {40, 20}, {70, 60}, {10, 60}, {40, 75}};
    f.pic.GdiPolyline(band.data(), static_cast<int>(band.size()));
    f.pic.SetDrawWidth(3);
    f.pic.Line(20, 70, 80, 10);
    f.pic.SetDrawWidth(1);
  };
  f.pic.SetDrawMode(DrawMode::Invert);
  rubberBand();
  const Image shown = Shown();
  EXPECT_NE(shown, before);
  // Inverting is exact: a white pixel under the band turns black, a green one magenta.
  EXPECT_EQ(shown.At(5, 30), Rgb(0, 0, 0));
  rubberBand();
  f.pic.SetDrawMode(DrawMode::CopyPen);
  EXPECT_EQ(Shown(), before);
}

TEST_F(SurfaceTest, LinesLeaveOutTheirLastPixelAndBoxesIncludeBothCorners) {
  f.pic.Line(10, 10, 20, 10, QBColor(0));
  EXPECT_EQ(Shown().At(10, 10), QBColor(0));
  EXPECT_EQ(Shown().At(19, 10), QBColor(0));
  EXPECT_EQ(Shown().At(20, 10), White);
  EXPECT_EQ(f.pic.CurrentX(), 20);

  f.pic.Line(30, 30, 39, 39, QBColor(1), platform::LineBox::BoxFilled);
  EXPECT_EQ(CountColor(Shown(), QBColor(1)), 100);
  f.pic.Line(50, 30, 54, 34, QBColor(5), platform::LineBox::Box);
  EXPECT_EQ(CountColor(Shown(), QBColor(5)), 16) << "the outline of a 5 × 5 box";
  EXPECT_EQ(Shown().At(52, 32), White) << "no fill with the transparent fill style";
}

TEST_F(SurfaceTest, PenWidthAndDashStyle) {
  f.pic.SetDrawStyle(platform::DashStyle::Dash);
  f.pic.Line(0, 5, 48, 5, QBColor(0));
  // 18 on, 6 off, 18 on, 6 off.
  EXPECT_EQ(Shown().At(17, 5), QBColor(0));
  EXPECT_EQ(Shown().At(18, 5), White);
  EXPECT_EQ(Shown().At(23, 5), White);
  EXPECT_EQ(Shown().At(24, 5), QBColor(0));
  f.pic.SetDrawStyle(platform::DashStyle::Solid);
  f.pic.SetDrawWidth(5);
  f.pic.Line(10, 40, 60, 40, QBColor(12));
  for (int y = 38; y <= 42; ++y) EXPECT_EQ(Shown().At(30, y), QBColor(12)) << y;
  EXPECT_EQ(Shown().At(30, 37), White);
  EXPECT_EQ(Shown().At(30, 43), White);
  EXPECT_EQ(Rec().Records().back().state.pen.width, 5);
}

TEST_F(SurfaceTest, PolygonRegionsFillByWindingOrAlternate) {
  // Two overlapping squares drawn the same way round: the overlap is inside by winding only.
  const std::vector<platform::GdiPoint> pts{{10, 10}, {50, 10}, {50, 50}, {10, 50}, {30, 30}, {70, 30}, {70, 70}, {30, 70}};
  const int counts[] = {4, 4};
  f.pic.GdiFillPolyPolygonRegion(pts.data(), counts, 2, platform::FillRule::Winding, QBColor(10));
  EXPECT_EQ(Shown().At(40, 40), QBColor(10));
  EXPECT_EQ(Shown().At(20, 20), QBColor(10));
  f.pic.Cls();
  f.pic.GdiFillPolyPolygonRegion(pts.data(), counts, 2, platform::FillRule::Alternate, QBColor(10));
  EXPECT_EQ(Shown().At(40, 40), White);
  EXPECT_EQ(Shown().At(20, 20), QBColor(10));
  EXPECT_EQ(Shown().At(60, 60), QBColor(10));
  // A region leaves out its right and bottom edge.
  EXPECT_EQ(Shown().At(69, 69), QBColor(10));
  EXPECT_EQ(Shown().At(70, 69), White);
  EXPECT_EQ(Shown().At(69, 70), White);
}

TEST_F(SurfaceTest, GdiPenAndBrushShareTheDrawModeAndFallBackToTheVbPen) {
  f.pic.SetForeColor(QBColor(4));
  const std::vector<platform::GdiPoint> tri{{10, 10}, {60, 10}, {35, 50}};
  f.pic.GdiPolygon(tri.data(), 3);
  EXPECT_EQ(Shown().At(35, 10), QBColor(4)) << "the VB pen: fore colour";
  EXPECT_EQ(Shown().At(35, 25), White) << "the VB brush: transparent";
  f.pic.SelectPen(platform::PenSpec{QBColor(9), 1, platform::DashStyle::Solid});
  f.pic.SelectBrush(platform::BrushSpec{platform::FillStyle::Solid, QBColor(14)});
  f.pic.GdiPolygon(tri.data(), 3);
  EXPECT_EQ(Shown().At(35, 10), QBColor(9));
  EXPECT_EQ(Shown().At(35, 25), QBColor(14));
  f.pic.SetDrawMode(DrawMode::XorPen);
  f.pic.GdiPolygon(tri.data(), 3);
  EXPECT_EQ(Shown().At(35, 25), Rgb(0, 0, 0)) << "xor with itself";
}

TEST_F(SurfaceTest, ArcsPiesAndTheCircleMethodsAngles) {
  f.pic.SetFillStyle(platform::FillStyle::Solid);
  f.pic.SetFillColor(QBColor(10));
  // A quarter pie from 0 to 90 degrees (negative angles draw the radii): the upper right.
  f.pic.Circle(50, 40, 30, QBColor(0), -0.0001, -std::numbers::pi / 2);
  EXPECT_EQ(Shown().At(60, 30), QBColor(10));
  EXPECT_EQ(Shown().At(40, 30), White);
  EXPECT_EQ(Shown().At(60, 50), White);
  const auto& rec = Rec().Records().back();
  EXPECT_EQ(rec.op, Op::Arc);
  EXPECT_EQ(rec.arc, platform::ArcKind::Pie);
  // An arc has no fill.
  f.pic.Cls();
  f.pic.Circle(50, 40, 30, QBColor(0), std::numbers::pi, 3 * std::numbers::pi / 2);
  EXPECT_EQ(Shown().At(20, 40), QBColor(0));
  EXPECT_EQ(CountColor(Shown(), QBColor(10)), 0);
  EXPECT_EQ(Shown().At(80, 40), White);
}

TEST_F(SurfaceTest, TextIsRecordedWithFontEscapementAndAlignment) {
  f.pic.SetFontName("Arial");
  f.pic.SetFontSize(12);
  f.pic.SetFontEscapement(900);
  const int old = f.pic.SetTextAlign(platform::AlignCenter | platform::AlignBaseline);
  EXPECT_EQ(old, 0);
  f.pic.GdiTextOut(40, 50, "Sparren");
  const auto& rec = Rec().Records().back();
  ASSERT_EQ(rec.op, Op::Text);
  EXPECT_EQ(rec.text, "Sparren");
  EXPECT_EQ(rec.textSpec.font.Name, "Arial");
  EXPECT_EQ(rec.textSpec.escapement, 900);
  EXPECT_EQ(rec.textSpec.align, platform::AlignCenter | platform::AlignBaseline);
  // Print moves the current position one line down; widths count characters, not bytes.
  f.pic.SetCurrentX(3);
  f.pic.SetCurrentY(4);
  f.pic.Print("Grat");
  EXPECT_EQ(f.pic.CurrentX(), 0);
  EXPECT_EQ(f.pic.CurrentY(), 4 + f.pic.TextHeight("Grat"));
  EXPECT_EQ(f.pic.TextWidth("Kehlü"), f.pic.TextWidth("Kehle"));
  EXPECT_GT(f.pic.TextWidth("Kehle"), f.pic.TextWidth("Keh"));
}

TEST_F(SurfaceTest, SavedRectanglesAndPicturesComeBackPixelForPixel) {
  f.pic.Line(0, 0, 99, 79, QBColor(3));
  const Image saved = f.pic.SaveRect(10, 10, 20, 20);
  f.pic.Line(10, 10, 29, 29, QBColor(12), platform::LineBox::BoxFilled);
  f.pic.RestoreRect(saved, 10, 10);
  EXPECT_EQ(f.pic.SaveRect(10, 10, 20, 20), saved);

  Image logo(4, 2, QBColor(9));
  logo.At(0, 0) = QBColor(12);
  f.pic.PaintPicture(logo, 60, 60, 8.0f, 4.0f);  // stretched twice
  EXPECT_EQ(Shown().At(61, 61), QBColor(12));
  EXPECT_EQ(Shown().At(62, 61), QBColor(9));
  EXPECT_EQ(Shown().At(67, 63), QBColor(9));
  EXPECT_EQ(Shown().At(68, 63), White);
}

TEST_F(SurfaceTest, FarOffAndBrokenCoordinatesDrawOnlyWhatLiesOnThePicture) {
  // A line to a point far beyond the picture draws its part on the picture.
  f.pic.Line(10, 40, 1e12f, 40, QBColor(0));
  for (int x = 10; x < 100; ++x) ASSERT_EQ(Shown().At(x, 40), QBColor(0)) << x;
  EXPECT_EQ(Shown().At(9, 40), White);
  f.pic.SetDrawStyle(1);  // dashed: the dash walk is cut back the same way
  f.pic.Line(-1e12f, 60, 1e12f, 60, QBColor(0));
  f.pic.SetDrawStyle(0);
  EXPECT_GT(CountColor(Shown(), QBColor(0)), 90);

  // Coordinates that are not numbers or endless draw nothing.
  const Image before = Shown();
  f.pic.Line(std::nanf(""), 10, 50, 10, QBColor(12));
  f.pic.Line(10, 10, 50, std::numeric_limits<float>::infinity(), QBColor(12));
  f.pic.PSet(std::nanf(""), 5, QBColor(12));
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(f.pic.Point(1e12f, 0), -1);

  // A filled box reaching far out on every side covers the whole picture.
  f.pic.Line(-1e12f, -1e12f, 1e12f, 1e12f, QBColor(9), platform::LineBox::BoxFilled);
  EXPECT_EQ(CountColor(Shown(), QBColor(9)), 100 * 80);
}

// The surface keeps its coverage masks from figure to figure and gathers a persistent figure once
// for both layers. A long mixed sequence must leave every pixel of both layers as each figure
// drawn alone, with fresh masks, layer by layer. The picture is large enough that the figures
// covering most of it are held by their box rather than a list of pixels.
TEST_F(SurfaceTest, KeptMasksLeaveEveryPixelAsFiguresDrawnAlone) {
  using platform::PointD;
  constexpr int W = 320, H = 240;
  headless::RecorderSurface surface(W, H, White);
  Image refKept(W, H, White), refShown(W, H, White);
  std::uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  auto point = [&] { return PointD{next(W + 40) - 20.0 + next(4) * 0.25, next(H + 40) - 20.0 + next(4) * 0.25}; };
  const DrawMode modes[] = {DrawMode::CopyPen, DrawMode::Invert, DrawMode::XorPen, DrawMode::MaskPen, DrawMode::Nop};
  for (int i = 0; i < 400; ++i) {
    platform::DrawState s;
    s.pen = {QBColor(next(16)), next(4) == 0 ? 1 + next(5) : 1, static_cast<platform::DashStyle>(next(7))};
    s.brush = {static_cast<platform::FillStyle>(next(8)), QBColor(next(16))};
    s.mode = modes[next(5)];
    s.persistent = next(3) != 0;
    const bool whole = i % 40 == 0;  // a figure over the whole picture
    const PointD a = whole ? PointD{-5, -5} : point(), b = whole ? PointD{W + 5.0, H + 5.0} : point(), c = point(), d = point();
    const int kind = whole ? 3 : next(7), rx = 3 + next(30), ry = 3 + next(30);
    const double start = next(7) * 0.9, end = next(7) * 0.9;
    const auto arc = static_cast<platform::ArcKind>(next(3));
    const auto rule = next(2) ? platform::FillRule::Winding : platform::FillRule::Alternate;
    const Color colour = QBColor(next(16));
    auto draw = [&](auto& target) {
      switch (kind) {
        case 0: target.Line(s, a, b); break;
        case 1: target.Polyline(s, {a, b, c}); break;
        case 2: target.Polygon(s, {a, b, c, d}, rule); break;
        case 3: target.Rectangle(s, a, b); break;
        case 4: target.Arc(s, a, rx, ry, start, end, arc); break;
        case 5: target.FillRegion(s, {{a, b, c}, {b, c, d}}, rule, colour); break;
        default: target.SetPixel(s, static_cast<int>(a.X), static_cast<int>(a.Y), colour); break;
      }
    };
    draw(surface);
    for (Image* img : {&refKept, &refShown}) {
      if (img == &refKept && !s.persistent) continue;
      headless::Rasterizer alone(*img);
      draw(alone);
    }
    ASSERT_EQ(surface.Shown(), refShown) << "figure " << i << " of kind " << kind;
  }
  EXPECT_EQ(surface.Persistent(), refKept);
  EXPECT_GT(CountColor(surface.Shown(), White), 0);
  EXPECT_LT(CountColor(surface.Shown(), White), W * H);
}

TEST_F(SurfaceTest, BitmapFilesRoundTripAndDamagedOnesAreRefused) {
  Image img(5, 3, Rgb(10, 20, 30));
  img.At(4, 2) = Rgb(200, 100, 50);
  const std::string bytes = platform::EncodeBmp(img);
  auto back = platform::DecodeBmp(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, img);
  EXPECT_FALSE(platform::DecodeBmp(bytes.substr(0, bytes.size() - 10))) << "truncated pixel data";
  EXPECT_FALSE(platform::DecodeBmp("BM"));
  std::string huge = bytes;
  huge[18] = '\x7f';
  huge[19] = '\x7f';
  EXPECT_FALSE(platform::DecodeBmp(huge)) << "a width the file cannot hold";
}

// A compressed (RLE8) bitmap: its picture is bounded by what its data can hold, so a damaged
// header that declares a huge picture is refused instead of allocated.
TEST_F(SurfaceTest, CompressedBitmapsAreBoundedByTheirData) {
  auto put = [](std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto rle8 = [&](std::int32_t w, std::int32_t h, const std::string& data) {
    std::string s = "BM";
    put(s, static_cast<std::uint32_t>(14 + 40 + 4 + data.size()), 4);
    put(s, 0, 4);
    put(s, 14 + 40 + 4, 4);  // the pixel data after one palette entry
    put(s, 40, 4);
    put(s, static_cast<std::uint32_t>(w), 4);
    put(s, static_cast<std::uint32_t>(h), 4);
    put(s, 1, 2);
    put(s, 8, 2);
    put(s, 1, 4);  // RLE8
    put(s, static_cast<std::uint32_t>(data.size()), 4);
    put(s, 2835, 4);
    put(s, 2835, 4);
    put(s, 1, 4);  // one colour
    put(s, 0, 4);
    s += std::string("\x30\x20\x10\x00", 4);
    return s + data;
  };
  // Two rows of four pixels: a run of 4, end of line, a run of 4, end of picture.
  const std::string data("\x04\x00\x00\x00\x04\x00\x00\x01", 8);
  const auto small = platform::DecodeBmp(rle8(4, 2, data));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->Width, 4);
  EXPECT_EQ(small->At(3, 1), Rgb(0x10, 0x20, 0x30));
  for (const auto& [w, h] : {std::pair{4000, 4000}, std::pair{30000, 30000}, std::pair{30000, 2}})
    EXPECT_FALSE(platform::DecodeBmp(rle8(w, h, data))) << w << " x " << h;
}

TEST_F(SurfaceTest, DrawModesFollowTheirTruthTables) {
  const Color p = Rgb(0xF0, 0x0F, 0xAA), d = Rgb(0xCC, 0x33, 0x55);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::CopyPen, p, d), p);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::Invert, p, d), ~d & 0xFFFFFF);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::XorPen, p, d), p ^ d);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::NotXorPen, p, d), ~(p ^ d) & 0xFFFFFF);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::MaskPen, p, d), p & d);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::MergePen, p, d), p | d);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::Nop, p, d), d);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::Blackness, p, d), 0u);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::Whiteness, p, d), 0xFFFFFFu);
  EXPECT_EQ(platform::ApplyDrawMode(DrawMode::MaskNotPen, p, d), ~p & d & 0xFFFFFF);
}

TEST_F(SurfaceTest, TheFormsOwnSurfaceFollowsItsClientSize) {
  f.SetBorderStyle(0);
  f.Move(0, 0, 3000, 1500);
  EXPECT_EQ(f.PixelWidth(), 200);
  EXPECT_EQ(f.PixelHeight(), 100);
  f.SetAutoRedraw(true);
  f.PSet(100, 100, QBColor(12));  // twips
  f.Move(0, 0, 4500, 3000);
  EXPECT_EQ(f.GetSurface().Width(), 300);
  EXPECT_EQ(f.Point(100, 100), QBColor(12)) << "a larger window keeps the picture";
}

TEST_F(SurfaceTest, ThePrinterRecordsItsPagesInPrinterTwips) {
  auto& prn = platform::Printer();
  prn.SetDocumentName("Plan");
  prn.Line(1440, 1440, 2880, 1440);  // one inch
  prn.NewPage();
  prn.SetCurrentX(0);
  prn.Print("Seite 2");
  prn.EndDoc();
  ASSERT_EQ(headless::PrintedDocuments().size(), 1u);
  const auto& doc = headless::PrintedDocuments()[0];
  EXPECT_EQ(doc.Target.DocumentName, "Plan");
  ASSERT_EQ(doc.Pages.size(), 2u);
  ASSERT_EQ(doc.Pages[0].size(), 1u);
  EXPECT_EQ(doc.Pages[0][0].points[0].X, 96);
  EXPECT_EQ(doc.Pages[0][0].points[1].X, 192);
  EXPECT_EQ(doc.Pages[1].back().text, "Seite 2");
  EXPECT_FALSE(prn.InDocument());
}

}  // namespace
}  // namespace vovida
