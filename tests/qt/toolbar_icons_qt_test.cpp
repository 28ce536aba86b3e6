// The tool-bar icons rendered by the Qt backend: every button that shows a picture gets one, laid
// on its background, and no two of them look alike; the pictures rendered when the program was
// built are those Qt's image reader renders from the icons' bytes.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/qt/prerendered_pictures.h"
#include "platform/qt/qt_backend.h"
#include "shell/toolbar_icons.h"
#include "support/fixture.h"
#include "support/qt_application.h"

namespace vovida {
namespace {

class ToolbarIconsQtTest : public test::WithQtApplication<> {
 protected:
};

// The share of pixels whose colours differ clearly between two pictures of one size.
double Difference(const platform::Image& a, const platform::Image& b) {
  int differ = 0;
  for (int y = 0; y < a.Height; ++y)
    for (int x = 0; x < a.Width; ++x) {
      const platform::Color p = a.At(x, y), q = b.At(x, y);
      const int d = std::abs(platform::RedOf(p) - platform::RedOf(q)) + std::abs(platform::GreenOf(p) - platform::GreenOf(q)) +
                    std::abs(platform::BlueOf(p) - platform::BlueOf(q));
      if (d > 96) ++differ;
    }
  return static_cast<double>(differ) / (a.Width * a.Height);
}

TEST_F(ToolbarIconsQtTest, EveryPictureButtonHasItsOwnIconOnItsBackground) {
  const platform::Color face = platform::Rgb(212, 208, 200);
  std::vector<std::pair<int16_t, platform::Image>> icons;
  for (int16_t i = 0; i <= 28; ++i) {
    const bool drawn = i == 0 || i == 3 || (i >= 6 && i <= 10) || (i >= 12 && i <= 16);
    const std::string_view svg = ToolbarIconSvg(i);
    ASSERT_EQ(svg.empty(), drawn) << "button " << i;
    if (drawn) continue;
    std::optional<platform::Image> img = platform::DecodePicture(svg, face);
    ASSERT_TRUE(img) << "button " << i << " did not render";
    EXPECT_EQ(img->Width, 22);
    EXPECT_EQ(img->Height, 22);
    EXPECT_EQ(img->At(0, 0), face) << "button " << i << ": the corner shows the button's background";
    int ink = 0;
    for (platform::Color c : img->Pixels) ink += c != face ? 1 : 0;
    EXPECT_GT(ink, 22 * 22 / 10) << "button " << i << " is nearly empty";
    icons.emplace_back(i, std::move(*img));
  }
  for (std::size_t a = 0; a < icons.size(); ++a)
    for (std::size_t b = a + 1; b < icons.size(); ++b)
      // New and open of the standard theme differ only in their corner sign: about 7 %.
      EXPECT_GT(Difference(icons[a].second, icons[b].second), 0.04)
          << "buttons " << icons[a].first << " and " << icons[b].first << " look alike";
}

// The icon read by Qt's image reader now and laid on the background as the backend does it.
QImage FreshOver(std::string_view bytes, platform::Color background) {
  const QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
  QImage flat(img.size(), QImage::Format_RGB32);
  flat.fill(QColor(platform::RedOf(background), platform::GreenOf(background), platform::BlueOf(background)));
  QPainter p(&flat);
  p.drawImage(0, 0, img);
  p.end();
  return flat;
}

// The pixels that differ between the picture and the Qt image (all of them when the sizes differ).
int DifferingPixels(const platform::Image& a, const QImage& b) {
  if (a.Width != b.width() || a.Height != b.height()) return a.Width * a.Height + 1;
  int differ = 0;
  for (int y = 0; y < a.Height; ++y)
    for (int x = 0; x < a.Width; ++x) {
      const QRgb q = b.pixel(x, y);
      differ += a.At(x, y) != platform::Rgb(qRed(q), qGreen(q), qBlue(q)) ? 1 : 0;
    }
  return differ;
}

TEST_F(ToolbarIconsQtTest, IconsRenderedAtBuildTimeMatchTheReaderPixelForPixel) {
  int icons = 0;
  for (int16_t i = 0; i <= 28; ++i) {
    const std::string_view svg = ToolbarIconSvg(i);
    if (svg.empty()) continue;
    ++icons;
    // Found by its bytes, so the start reads no SVG.
    ASSERT_NE(platform::qt::FindPrerenderedPicture(svg), nullptr) << "button " << i;
    for (const platform::Color back : {platform::Rgb(212, 208, 200), platform::Rgb(0, 0, 0), platform::Rgb(255, 255, 255)}) {
      std::optional<platform::Image> img = platform::DecodePicture(svg, back);
      ASSERT_TRUE(img) << "button " << i;
      EXPECT_EQ(DifferingPixels(*img, FreshOver(svg, back)), 0) << "button " << i << " on " << back;
    }
  }
  EXPECT_EQ(icons, 17);
  // Bytes that differ from every compiled-in picture, if only in the last one, are read anew.
  std::string changed(ToolbarIconSvg(4));
  ASSERT_EQ(changed.back(), '\n');
  changed.back() = ' ';
  EXPECT_EQ(platform::qt::FindPrerenderedPicture(changed), nullptr);
  EXPECT_EQ(platform::qt::FindPrerenderedPicture(ToolbarIconSvg(4).substr(0, 40)), nullptr);
  EXPECT_EQ(platform::qt::FindPrerenderedPicture({}), nullptr);
  const platform::Color face = platform::Rgb(212, 208, 200);
  std::optional<platform::Image> img = platform::DecodePicture(changed, face);
  ASSERT_TRUE(img);
  EXPECT_EQ(DifferingPixels(*img, FreshOver(ToolbarIconSvg(4), face)), 0);
  EXPECT_FALSE(platform::DecodePicture("<svg", face));
}

}  // namespace
}  // namespace vovida
