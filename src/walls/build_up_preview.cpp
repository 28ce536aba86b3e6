#include "walls/build_up_preview.h"

#include <algorithm>
#include <cmath>

#include "platform/color.h"
#include "platform/grid.h"
#include "platform/image.h"
#include "platform/message_box.h"
#include "walls/build_up_apply.h"
#include "walls/build_up_catalogue.h"

namespace vovida {
namespace build_up_preview {

constexpr float kCoreHeight = 0.08f;
constexpr float kLength = 0.3f;
constexpr float kBox = 0.06f;
constexpr float kIndent = 0.05f;
constexpr int kWidth = 68, kHeight = 48, kMargin = 4;

// Thickness (cm) and colour of a layer row; thickness 0 for a row without a colour slot.
void LayerOf(const platform::Grid& g, const platform::Grid& colours, int32_t row, float& cm, int32_t& colour) {
  const int32_t code = LayerColourCode(colours, g.Text(1, row));
  cm = code == -1000 ? 0.0f : LayerGridNumber(g, 2, row);
  colour = code < 0 || code > 15 ? 0 : code;
}

void DrawLine(platform::Image& img, int x0, int y0, int x1, int y1, platform::Color c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (int guard = 0; guard < 4 * (kWidth + kHeight); ++guard) {
    if (img.Contains(x0, y0)) img.At(x0, y0) = c;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

platform::Image Render(const std::vector<PreviewLine>& lines, platform::Color ground, float minX, float maxX, float minY,
                       float maxY) {
  platform::Image img(kWidth, kHeight, ground);
  const float sx = (kWidth - 1 - 2 * kMargin) / (maxX - minX), sy = (kHeight - 1 - 2 * kMargin) / (maxY - minY);
  const float s = std::min(sx, sy);
  auto px = [&](float x) { return kMargin + static_cast<int>(std::lround((x - minX) * s)); };
  auto py = [&](float y) { return kMargin + static_cast<int>(std::lround((maxY - y) * s)); };  // picture direction
  for (const PreviewLine& l : lines) DrawLine(img, px(l.x1), py(l.y1), px(l.x2), py(l.y2), platform::QBColor(l.colour));
  return img;
}

}  // namespace build_up_preview

using namespace build_up_preview;

std::vector<PreviewLine> BuildUpPreviewLines(const platform::Grid& g, const platform::Grid& colours) {
  std::vector<PreviewLine> lines = {
      {0, 0, kLength, 0, 7},          {0, 0, 0, -kCoreHeight, 7}, {0, -kCoreHeight, kLength, -kCoreHeight, 7},
      {kBox, 0, kBox, -kCoreHeight, 7}, {0, 0, kBox, -kCoreHeight, 7}, {kBox, 0, 0, -kCoreHeight, 7},
  };
  auto side = [&](const int (&rows)[5], float y, float sign) {
    int k = 0;
    for (int row : rows) {
      ++k;
      float cm = 0;
      int32_t colour = 0;
      LayerOf(g, colours, row, cm, colour);
      if (!(cm > 0.1f)) continue;
      const float x = kIndent * static_cast<float>(k), d = sign * cm / 100;
      lines.push_back({x, y, kLength, y, colour});
      lines.push_back({x, y, x, y + d, colour});
      lines.push_back({x, y + d, kLength, y + d, colour});
      y += d;
    }
  };
  side({7, 8, 9, 10, 11}, 0, 1);
  side({5, 4, 3, 2, 1}, -kCoreHeight, -1);
  return lines;
}

bool WriteBuildUpPreviews(const platform::Grid& g, const platform::Grid& colours, const std::string& entryPath) {
  const std::vector<PreviewLine> lines = BuildUpPreviewLines(g, colours);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const PreviewLine& l : lines) {
    minX = std::min({minX, l.x1, l.x2}), maxX = std::max({maxX, l.x1, l.x2});
    minY = std::min({minY, l.y1, l.y2}), maxY = std::max({maxY, l.y1, l.y2});
  }
  if (maxX - minX < 0.01f || maxY - minY < 0.01f || entryPath.size() < 3) return false;
  const std::string base = entryPath.substr(0, entryPath.size() - 3);
  const int plain = platform::SavePicture(Render(lines, platform::Rgb(255, 255, 255), minX, maxX, minY, maxY), base + ".bmp");
  const int current =
      platform::SavePicture(Render(lines, platform::Rgb(200, 240, 255), minX, maxX, minY, maxY), base + "_.bmp");
  return plain == 0 && current == 0;
}

bool SaveBuildUpEntry(const platform::Grid& g, const platform::Grid& colours, const std::string& entryPath) {
  WriteBuildUpPreviews(g, colours, entryPath);
  if (g.SaveToFile(entryPath)) return true;
  platform::MsgBox("Die Datei konnte nicht gespeichert werden:\n" + entryPath, platform::MbOk | platform::MbWarning);
  return false;
}

}  // namespace vovida
