// Run while the program is built: renders picture files (the tool-bar's SVG icons) with Qt's image
// readers, exactly as the program would read them at run time, and writes a C++ source that holds
// each file's bytes beside its rendered pixels. The Qt backend finds a picture there by its bytes,
// so the program's start parses no SVG and loads no image reader.
//
// A file named with a leading colon is one of Qt's own resources (the style's PNG icons of the first
// window). Its pixels are kept with 32 bits, as ARGB when it has transparent colours and as RGB when
// not: the forms Qt turns such an image into when it makes a pixmap of it.
//
//   render_pictures <output.cpp> <picture file or :resource>...
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

void WriteBytes(std::FILE* out, const unsigned char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) std::fprintf(out, "%s0x%02x,", i % 24 == 0 ? "\n" : "", data[i]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_pictures <output.cpp> <picture file>...\n");
    return 2;
  }
  // No display is needed to read a picture. The widgets' application, so that the resources of
  // Qt's widgets are there to read.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QApplication app(appArgc, argv);
  const std::string output = argv[1];
  const std::string temporary = output + ".part";
  std::FILE* out = std::fopen(temporary.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "render_pictures: cannot write %s\n", temporary.c_str());
    return 1;
  }
  std::fprintf(out,
               "// Written by render_pictures while the program was built; do not edit.\n"
               "#include \"platform/qt/prerendered_pictures.h\"\n\n"
               "namespace vovida::platform::qt {\nnamespace {\n");
  const int count = argc - 2;
  for (int i = 0; i < count; ++i) {
    QFile file(QString::fromLocal8Bit(argv[i + 2]));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "render_pictures: cannot read %s\n", argv[i + 2]);
      std::fclose(out);
      return 1;
    }
    const QByteArray bytes = file.readAll();
    // The same call as the backend's decoding of a picture's bytes.
    QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<int>(bytes.size()));
    if (argv[i + 2][0] == ':' && !img.isNull() && img.depth() != 32)
      img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull() || img.depth() != 32) {
      std::fprintf(stderr, "render_pictures: %s is no picture of 32 bits per pixel\n", argv[i + 2]);
      std::fclose(out);
      return 1;
    }
    std::fprintf(out, "// %s\nconst unsigned char kSource%d[] = {", qPrintable(QFileInfo(file).fileName()), i);
    WriteBytes(out, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    std::fprintf(out, "\n0x00};\nconst std::uint32_t kPixels%d[] = {", i);
    for (int y = 0; y < img.height(); ++y) {
      const auto* line = reinterpret_cast<const quint32*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x)
        std::fprintf(out, "%s0x%08x,", (y * img.width() + x) % 8 == 0 ? "\n" : "", static_cast<unsigned>(line[x]));
    }
    std::fprintf(out, "\n};\n");
    std::fprintf(out, "const PrerenderedPicture kPicture%d{kSource%d, %lld, %d, %d, %d, kPixels%d};\n\n",
                 i, i, static_cast<long long>(bytes.size()), img.width(), img.height(), static_cast<int>(img.format()), i);
  }
  std::fprintf(out, "}  // namespace\n\nconst PrerenderedPicture* const kPrerenderedPictures[] = {");
  for (int i = 0; i < count; ++i) std::fprintf(out, "&kPicture%d, ", i);
  std::fprintf(out, "nullptr};\n\n}  // namespace vovida::platform::qt\n");
  if (std::fclose(out) != 0 || std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "render_pictures: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
