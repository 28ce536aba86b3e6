// A plain C++ rasteriser for the recording surface: draws the surface primitives onto an image
// the way the system's graphics does it, closely enough that tests can look at pixels. Each
// primitive is first gathered into a coverage mask, so a figure touches every pixel once and
// drawing it twice in invert mode restores the picture exactly. Lines leave out their last
// pixel; fills sample pixel centres, so a rectangle leaves out its right and bottom edge.
// Text is recorded but not rasterised.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "platform/surface.h"

namespace vovida::platform::headless {

class Rasterizer {
 public:
  // The pixels one figure covers, each once. Clearing it clears only the pixels the figure set, so
  // a mask kept from one figure to the next costs what the figures touch, not the picture's size.
  // A figure covering many pixels (a large fill) is held by its bounding box instead of a list.
  class Mask {
   public:
    void Reset(int width, int height);
    void Set(int x, int y);
    bool Get(int x, int y) const;
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Calls f(x, y) for every covered pixel once.
    template <class F>
    void ForEach(F&& f) const {
      if (listed_) {
        const std::size_t w = static_cast<std::size_t>(w_);
        for (const std::size_t i : covered_) f(static_cast<int>(i % w), static_cast<int>(i / w));
        return;
      }
      for (int y = y0_; y <= y1_; ++y)
        for (int x = x0_; x <= x1_; ++x)
          if (bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)]) f(x, y);
    }

   private:
    // The longest list of covered pixels; a figure covering more is held by its box.
    static constexpr std::size_t ListLimit = std::size_t{1} << 16;
    int w_ = 0, h_ = 0;
    std::vector<std::uint8_t> bits_;
    std::vector<std::size_t> covered_;
    bool listed_ = true;
    int x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
  };
  // The masks a rasterizer gathers its figures in; a surface keeps one pair for all its drawing.
  struct Masks {
    Mask fill, outline;
  };

  // Draws onto `target`, and onto `second` as well when given (a picture of the same size), each
  // figure gathered once for both. Without `masks` the rasterizer uses masks of its own.
  explicit Rasterizer(Image& target, Image* second = nullptr, Masks* masks = nullptr)
      : img_(target), second_(second), fill_(masks ? masks->fill : own_.fill), outline_(masks ? masks->outline : own_.outline) {}

  void Line(const DrawState& s, PointD a, PointD b);
  void Polyline(const DrawState& s, const std::vector<PointD>& pts);
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule rule);
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule rule, Color color);
  void Rectangle(const DrawState& s, PointD a, PointD b);
  void Ellipse(const DrawState& s, PointD c, double rx, double ry);
  void Arc(const DrawState& s, PointD c, double rx, double ry, double start, double end, ArcKind kind);
  void SetPixel(const DrawState& s, int x, int y, Color c);
  void DrawImage(const Image& src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, PictureOp op);

 private:
  void StrokePath(Mask& m, const std::vector<PointD>& pts, bool closed, const PenSpec& pen);
  void ThinSegment(Mask& m, PointD a, PointD b, const PenSpec& pen, int& dashPos, bool last);
  void WideSegment(Mask& m, PointD a, PointD b, double halfWidth);
  void FillRings(Mask& m, const std::vector<std::vector<PointD>>& rings, FillRule rule);
  // Brush over the fill mask (minus the outline), then the pen over the outline.
  void Paint(const DrawState& s, const Mask* fill, const Mask* outline);
  void ApplyPen(Image& img, const Mask& m, Color color, DrawMode mode);
  void ApplyBrush(Image& img, const Mask& m, const Mask* exclude, const BrushSpec& brush, DrawMode mode);
  void CopyImage(Image& img, const Image& src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, PictureOp op);

  Image& img_;
  Image* second_;
  Masks own_;
  Mask &fill_, &outline_;
};

}  // namespace vovida::platform::headless
