#include "support/png_image.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace vovida::test {

namespace png_image_detail {

uint32_t Crc(const std::string& data, std::size_t from, std::size_t n) {
  static std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < from + n; ++i) c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}
uint32_t ReadBe32(const std::string& s, std::size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  const std::size_t start = out.size();
  out += type;
  out += data;
  Be32(out, Crc(out, start, out.size() - start));
}

}  // namespace png_image_detail

std::string EncodePng(const platform::Image& img) {
  using namespace png_image_detail;
  std::string raw;
  for (int y = 0; y < img.Height; ++y) {
    raw += '\0';
    for (int x = 0; x < img.Width; ++x) {
      const platform::Color c = img.At(x, y);
      raw += static_cast<char>(platform::RedOf(c));
      raw += static_cast<char>(platform::GreenOf(c));
      raw += static_cast<char>(platform::BlueOf(c));
    }
  }
  std::string z = "\x78\x01";
  for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n >= raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z += raw.substr(pos, n);
    pos += n;
    if (last) break;
  }
  uint32_t a = 1, b = 0;
  for (char ch : raw) {
    a = (a + static_cast<uint8_t>(ch)) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Be32(ihdr, static_cast<uint32_t>(img.Width));
  Be32(ihdr, static_cast<uint32_t>(img.Height));
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", "");
  return out;
}

std::optional<platform::Image> DecodePng(const std::string& s) {
  using namespace png_image_detail;
  if (s.size() < 8 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
  std::size_t at = 8;
  int w = 0, h = 0;
  std::string z;
  while (at + 12 <= s.size()) {
    const uint32_t n = ReadBe32(s, at);
    const std::string type = s.substr(at + 4, 4);
    if (at + 12 + n > s.size()) return std::nullopt;
    if (type == "IHDR" && n >= 13) {
      w = static_cast<int>(ReadBe32(s, at + 8));
      h = static_cast<int>(ReadBe32(s, at + 12));
      if (s[at + 16] != 8 || s[at + 17] != 2) return std::nullopt;
    } else if (type == "IDAT") {
      z += s.substr(at + 8, n);
    }
    at += 12 + n;
  }
  if (w <= 0 || h <= 0 || w > 10000 || h > 10000 || z.size() < 2) return std::nullopt;
  std::string raw;
  std::size_t p = 2;
  for (;;) {
    if (p + 5 > z.size() || (z[p] & 6) != 0) return std::nullopt;  // stored blocks only
    const bool last = z[p] & 1;
    const std::size_t n = static_cast<uint8_t>(z[p + 1]) | (static_cast<uint8_t>(z[p + 2]) << 8);
    if (p + 5 + n > z.size()) return std::nullopt;
    raw += z.substr(p + 5, n);
    p += 5 + n;
    if (last) break;
  }
  if (raw.size() != static_cast<std::size_t>(h) * (1 + 3 * static_cast<std::size_t>(w))) return std::nullopt;
  platform::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t q = static_cast<std::size_t>(y) * (1 + 3 * w) + 1 + 3 * x;
      img.At(x, y) = platform::Rgb(static_cast<uint8_t>(raw[q]), static_cast<uint8_t>(raw[q + 1]), static_cast<uint8_t>(raw[q + 2]));
    }
  return img;
}

bool MatchesGoldenPng(const platform::Image& img, const std::string& goldenPath, const std::string& tmpPath,
                      std::string* message) {
  std::ifstream in(goldenPath, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const auto golden = DecodePng(ss.str());
  if (golden && *golden == img) return true;
  std::ofstream(tmpPath, std::ios::binary) << EncodePng(img);
  if (message)
    *message = (golden ? "picture differs from " : "no golden picture at ") + goldenPath + "; this run's picture: " + tmpPath;
  return false;
}

}  // namespace vovida::test
