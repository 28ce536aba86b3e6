// The icons of the drawing windows' title bars and of the menu bar: the application's style makes
// some of them itself (without the image-format plug-ins); they must be those Qt's own Fusion style
// makes, pixel for pixel, at every size and in every mode.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QResource>
#include <memory>
#include <string_view>

#include "platform/qt/prerendered_pictures.h"
#include "support/fixture.h"
#include "support/qt_application.h"

namespace vovida {
namespace {

class TitleBarIconsQtTest : public test::WithQtApplication<> {};

TEST_F(TitleBarIconsQtTest, TheStyleGivesTheFusionStylesIconsPixelForPixel) {
  if (!QIcon::themeName().isEmpty()) GTEST_SKIP() << "an icon theme is set; the style's own icons are used";
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
  ASSERT_NE(fusion, nullptr);
  const struct {
    QStyle::StandardPixmap icon;
    const char* name;
  } cases[] = {
      {QStyle::SP_TitleBarMenuButton, "menu"},   {QStyle::SP_TitleBarMaxButton, "maximise"},
      {QStyle::SP_TitleBarMinButton, "minimise"}, {QStyle::SP_TitleBarNormalButton, "restore"},
      {QStyle::SP_TitleBarCloseButton, "close"},  {QStyle::SP_ToolBarHorizontalExtensionButton, "menu bar extension"},
  };
  for (const auto& c : cases) {
    // Twice: the second answer comes from the style's store.
    for (int ask = 0; ask < 2; ++ask) {
      const QIcon ours = QApplication::style()->standardIcon(c.icon);
      const QIcon theirs = fusion->standardIcon(c.icon);
      ASSERT_FALSE(ours.isNull()) << c.name;
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        EXPECT_EQ(ours.availableSizes(mode), theirs.availableSizes(mode)) << c.name << " mode " << mode;
        for (const int size : {8, 11, 13, 16, 20, 24, 32, 40, 48, 64, 96})
          EXPECT_EQ(ours.pixmap(size, mode).toImage(), theirs.pixmap(size, mode).toImage())
              << c.name << " at " << size << " px, mode " << mode;
      }
    }
  }
}

// The PNG files behind those icons were rendered when the program was built: the start reads none.
TEST_F(TitleBarIconsQtTest, ThePngIconsOfQtsResourcesComeRenderedAtBuildTime) {
  const char* const files[] = {
      ":/qt-project.org/qmessagebox/images/qtlogo-64.png",
      ":/qt-project.org/styles/commonstyle/images/titlebar-max-16.png",
      ":/qt-project.org/styles/commonstyle/images/titlebar-max-32.png",
      ":/qt-project.org/styles/commonstyle/images/titlebar-max-48.png",
      ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png",
      ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png",
      ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png",
  };
  for (const char* file : files) {
    const QResource resource(QString::fromLatin1(file));
    ASSERT_TRUE(resource.isValid()) << file;
    const QByteArray bytes = resource.uncompressedData();
    EXPECT_NE(platform::qt::FindPrerenderedPicture(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
              nullptr)
        << file;
  }
}

}  // namespace
}  // namespace vovida
