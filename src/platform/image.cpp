#include "platform/image.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/files.h"

namespace vovida::platform {

Image::Image(int w, int h, Color fill)
    : Width(w < 0 ? 0 : w), Height(h < 0 ? 0 : h),
      Pixels(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), fill) {}

Image Image::Crop(int x, int y, int w, int h) const {
  Image out(w, h, 0);
  for (int j = 0; j < out.Height; ++j)
    for (int i = 0; i < out.Width; ++i)
      if (Contains(x + i, y + j)) out.At(i, j) = At(x + i, y + j);
  return out;
}

namespace image_detail {

std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

}  // namespace image_detail

std::optional<Image> DecodeBmp(std::string_view b) {
  using namespace image_detail;
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const std::uint32_t dataOffset = U32(b, 10);
  const std::uint32_t headerSize = U32(b, 14);
  if (headerSize < 12 || 14 + static_cast<std::size_t>(headerSize) > b.size()) return std::nullopt;
  std::int64_t w = 0, h = 0;
  int bpp = 0;
  std::uint32_t compression = 0, colorsUsed = 0;
  std::size_t paletteEntry = 4;
  if (headerSize == 12) {
    w = U16(b, 18);
    h = static_cast<std::int16_t>(U16(b, 20));
    bpp = U16(b, 24);
    paletteEntry = 3;
  } else {
    if (b.size() < 14 + 40) return std::nullopt;
    w = static_cast<std::int32_t>(U32(b, 18));
    h = static_cast<std::int32_t>(U32(b, 22));
    bpp = U16(b, 28);
    compression = U32(b, 30);
    colorsUsed = U32(b, 46);
  }
  const bool topDown = h < 0;
  if (topDown) h = -h;
  if (w <= 0 || h <= 0 || w > 30000 || h > 30000) return std::nullopt;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return std::nullopt;
  const bool rle8 = compression == 1 && bpp == 8;
  if (compression != 0 && !rle8 && !(compression == 3 && bpp == 32)) return std::nullopt;

  std::vector<Color> palette;
  if (bpp <= 8) {
    std::size_t n = colorsUsed ? colorsUsed : (1u << bpp);
    if (n > 256) return std::nullopt;
    const std::size_t at = 14 + headerSize;
    if (at + n * paletteEntry > b.size()) return std::nullopt;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t p = at + i * paletteEntry;
      palette.push_back(Rgb(static_cast<unsigned char>(b[p + 2]), static_cast<unsigned char>(b[p + 1]),
                            static_cast<unsigned char>(b[p])));
    }
  }
  if (dataOffset >= b.size()) return std::nullopt;
  // Uncompressed rows must all be in the file before the picture is made (a short file cannot
  // ask for a huge picture).
  const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
  if (!rle8 && dataOffset + stride * static_cast<std::size_t>(h) > b.size()) return std::nullopt;
  // Compressed rows are bounded by what their data can hold: a run of two bytes gives at most 255
  // pixels, so a damaged header cannot ask for a picture of gigabytes.
  if (rle8 && static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > 128u * (b.size() - dataOffset))
    return std::nullopt;
  Image img(static_cast<int>(w), static_cast<int>(h));
  auto rowY = [&](std::int64_t r) { return static_cast<int>(topDown ? r : h - 1 - r); };
  auto pal = [&](unsigned idx) { return idx < palette.size() ? palette[idx] : Color{0}; };

  if (rle8) {
    std::size_t p = dataOffset;
    std::int64_t x = 0, r = 0;
    while (p + 1 < b.size() && r < h) {
      const unsigned n = static_cast<unsigned char>(b[p]);
      const unsigned v = static_cast<unsigned char>(b[p + 1]);
      p += 2;
      if (n > 0) {
        for (unsigned i = 0; i < n && x < w; ++i) img.At(static_cast<int>(x++), rowY(r)) = pal(v);
      } else if (v == 0) {
        x = 0;
        ++r;
      } else if (v == 1) {
        break;
      } else if (v == 2) {
        if (p + 1 >= b.size()) break;
        x += static_cast<unsigned char>(b[p]);
        r += static_cast<unsigned char>(b[p + 1]);
        p += 2;
      } else {
        if (p + v > b.size()) break;
        for (unsigned i = 0; i < v && x < w; ++i)
          img.At(static_cast<int>(x++), rowY(r)) = pal(static_cast<unsigned char>(b[p + i]));
        p += v + (v & 1);
      }
    }
    return img;
  }

  for (std::int64_t r = 0; r < h; ++r) {
    const std::size_t row = dataOffset + stride * static_cast<std::size_t>(r);
    const int y = rowY(r);
    for (std::int64_t x = 0; x < w; ++x) {
      Color c = 0;
      switch (bpp) {
        case 1: c = pal((static_cast<unsigned char>(b[row + x / 8]) >> (7 - x % 8)) & 1); break;
        case 4: c = pal((static_cast<unsigned char>(b[row + x / 2]) >> (x % 2 ? 0 : 4)) & 0xF); break;
        case 8: c = pal(static_cast<unsigned char>(b[row + x])); break;
        default: {
          const std::size_t p = row + static_cast<std::size_t>(x) * (bpp / 8);
          c = Rgb(static_cast<unsigned char>(b[p + 2]), static_cast<unsigned char>(b[p + 1]),
                  static_cast<unsigned char>(b[p]));
        }
      }
      img.At(static_cast<int>(x), y) = c;
    }
  }
  return img;
}

std::string EncodeBmp(const Image& img) {
  using namespace image_detail;
  const std::size_t stride = ((static_cast<std::size_t>(img.Width) * 24 + 31) / 32) * 4;
  const std::size_t dataSize = stride * static_cast<std::size_t>(img.Height);
  std::string s;
  s.reserve(54 + dataSize);
  s += "BM";
  Put32(s, static_cast<std::uint32_t>(54 + dataSize));
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, static_cast<std::uint32_t>(img.Width));
  Put32(s, static_cast<std::uint32_t>(img.Height));
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, static_cast<std::uint32_t>(dataSize));
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, 0);
  Put32(s, 0);
  for (int y = img.Height - 1; y >= 0; --y) {
    std::size_t n = 0;
    for (int x = 0; x < img.Width; ++x, n += 3) {
      const Color c = img.At(x, y);
      s.push_back(static_cast<char>(BlueOf(c)));
      s.push_back(static_cast<char>(GreenOf(c)));
      s.push_back(static_cast<char>(RedOf(c)));
    }
    for (; n < stride; ++n) s.push_back('\0');
  }
  return s;
}

std::optional<Image> LoadPicture(std::string_view path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  if (auto img = DecodeBmp(*bytes)) return img;
  return CurrentBackend().DecodeImage(*bytes);
}

std::optional<Image> Backend::DecodeImageOver(std::string_view bytes, Color) { return DecodeImage(bytes); }

std::optional<Image> DecodePicture(std::string_view bytes, Color background) {
  if (auto img = DecodeBmp(bytes)) return img;
  return CurrentBackend().DecodeImageOver(bytes, ResolveColor(background));
}

int SavePicture(const Image& image, std::string_view path) {
  return WriteFileReplacing(path, EncodeBmp(image));
}

}  // namespace vovida::platform
