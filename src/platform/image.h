// A plain RGB picture in memory: the program's bitmaps (logos, previews, saved rectangles,
// textures). Pixels are colours in the program's layout 0x00BBGGRR, row by row from the top.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace vovida::platform {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<Color> Pixels;

  Image() = default;
  Image(int w, int h, Color fill = 0);
  bool Empty() const { return Width <= 0 || Height <= 0; }
  Color At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  Color& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  // A copy of a rectangle; parts outside the picture come out black.
  Image Crop(int x, int y, int w, int h) const;
  bool operator==(const Image& o) const = default;
};

// Windows bitmap files: reads uncompressed 1, 4, 8, 24 and 32 bits per pixel and 8-bit RLE;
// checks every size against the file before use. Writes 24 bits per pixel.
std::optional<Image> DecodeBmp(std::string_view bytes);
std::string EncodeBmp(const Image& image);

// A picture from a file (bitmaps here; the backend may read further formats). Nothing when
// the file is missing or not a picture. The path may be written with backslashes.
std::optional<Image> LoadPicture(std::string_view path);
// A picture from the bytes of a file (bitmaps here; the backend may read further formats, SVG among
// them), its transparent parts laid on the background colour. Nothing when it is not a picture.
std::optional<Image> DecodePicture(std::string_view bytes, Color background);
// Writes a bitmap file; returns a file error number (0 on success).
int SavePicture(const Image& image, std::string_view path);

}  // namespace vovida::platform
