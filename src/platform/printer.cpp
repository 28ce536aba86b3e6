#include "platform/printer.h"

namespace vovida::platform {

// The page surface seen through the printer object: the document starts with the first drawing.
class PrinterObject::PageSurface : public Surface {
 public:
  explicit PageSurface(PrinterObject& p) : p_(p) {}
  Surface& S() const { return p_.Device().Page(); }
  int Width() const override { return S().Width(); }
  int Height() const override { return S().Height(); }
  void Resize(int, int, Color) override {}
  void Line(const DrawState& s, PointD a, PointD b) override { S().Line(s, a, b); }
  void Polyline(const DrawState& s, const std::vector<PointD>& pts) override { S().Polyline(s, pts); }
  void Polygon(const DrawState& s, const std::vector<PointD>& pts, FillRule r) override { S().Polygon(s, pts, r); }
  void FillRegion(const DrawState& s, const std::vector<std::vector<PointD>>& rings, FillRule r, Color c) override {
    S().FillRegion(s, rings, r, c);
  }
  void Rectangle(const DrawState& s, PointD a, PointD b) override { S().Rectangle(s, a, b); }
  void Ellipse(const DrawState& s, PointD c, double rx, double ry) override { S().Ellipse(s, c, rx, ry); }
  void Arc(const DrawState& s, PointD c, double rx, double ry, double a, double e, ArcKind k) override {
    S().Arc(s, c, rx, ry, a, e, k);
  }
  void SetPixel(const DrawState& s, int x, int y, Color c) override { S().SetPixel(s, x, y, c); }
  std::int64_t GetPixel(int x, int y) const override { return S().GetPixel(x, y); }
  void Text(const DrawState& s, const TextSpec& t, PointD at, std::string_view text) override { S().Text(s, t, at, text); }
  TextExtent MeasureText(const TextSpec& t, std::string_view text) override { return S().MeasureText(t, text); }
  void DrawImage(const DrawState& s, const Image& img, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                 PictureOp op) override {
    S().DrawImage(s, img, dx, dy, dw, dh, sx, sy, sw, sh, op);
  }
  Image Capture(int x, int y, int w, int h) const override { return S().Capture(x, y, w, h); }
  void Clear(Color back, const Image* bg, bool all) override {
    if (p_.InDocument()) S().Clear(back, bg, all);
  }
  void ForgetTemporary() override {}
  Image PersistentImage() const override { return S().PersistentImage(); }

 private:
  PrinterObject& p_;
};

PrinterObject::PrinterObject() = default;
PrinterObject::~PrinterObject() = default;

std::string PrinterObject::DeviceName() const {
  auto list = CurrentBackend().Printers();
  if (!printerName_.empty()) return printerName_;
  return list.empty() ? std::string() : list.front().DeviceName;
}
std::string PrinterObject::DriverName() const {
  for (const auto& p : CurrentBackend().Printers())
    if (p.DeviceName == DeviceName()) return p.DriverName;
  return {};
}
std::string PrinterObject::Port() const {
  for (const auto& p : CurrentBackend().Printers())
    if (p.DeviceName == DeviceName()) return p.Port;
  return {};
}
bool PrinterObject::SelectPrinter(const std::string& deviceName) {
  for (const auto& p : CurrentBackend().Printers())
    if (p.DeviceName == deviceName) {
      printerName_ = deviceName;
      return true;
    }
  return false;
}

PrinterDevice& PrinterObject::Device() {
  if (!device_) {
    PrintTarget t;
    t.PrinterName = printerName_;
    t.PdfPath = pdfPath_;
    t.DocumentName = docName_;
    t.Orientation = orientation_;
    t.PaperSize = paperSize_;
    t.Copies = copies_;
    device_ = CurrentBackend().OpenPrinter(t);
    page_ = 1;
  }
  return *device_;
}

namespace printer_detail {
// A4 at 96 dots per inch, for sizes asked before a document is open.
constexpr int kA4W = 794, kA4H = 1123;
}  // namespace printer_detail

int PrinterObject::CanvasPixelWidth() const {
  if (device_) return device_->PageWidthPx();
  return orientation_ == 2 ? printer_detail::kA4H : printer_detail::kA4W;
}
int PrinterObject::CanvasPixelHeight() const {
  if (device_) return device_->PageHeightPx();
  return orientation_ == 2 ? printer_detail::kA4W : printer_detail::kA4H;
}
double PrinterObject::CanvasTwipsPerPixelX() const { return 1440.0 / (device_ ? device_->DpiX() : 96.0); }
double PrinterObject::CanvasTwipsPerPixelY() const { return 1440.0 / (device_ ? device_->DpiY() : 96.0); }
std::unique_ptr<Surface> PrinterObject::CreateCanvasSurface() { return std::make_unique<PageSurface>(*this); }

float PrinterObject::Width() { return static_cast<float>(CanvasPixelWidth() * CanvasTwipsPerPixelX()); }
float PrinterObject::Height() { return static_cast<float>(CanvasPixelHeight() * CanvasTwipsPerPixelY()); }
float PrinterObject::TwipsPerPixelX() { return static_cast<float>(CanvasTwipsPerPixelX()); }
float PrinterObject::TwipsPerPixelY() { return static_cast<float>(CanvasTwipsPerPixelY()); }

void PrinterObject::NewPage() {
  Device().NewPage();
  ++page_;
  SetCurrentX(0);
  SetCurrentY(0);
}

void PrinterObject::EndDoc() {
  if (device_) device_->EndDoc();
  Close();
}

void PrinterObject::KillDoc() {
  if (device_) device_->Abort();
  Close();
}

void PrinterObject::Close() {
  device_.reset();
  page_ = 1;
  pdfPath_.clear();
}

void PrinterObject::ResetState() {
  device_.reset();
  printerName_.clear();
  pdfPath_.clear();
  docName_.clear();
  orientation_ = 1;
  paperSize_ = 9;
  copies_ = 1;
  page_ = 1;
  fore_ = 0;
  font_ = platform::Font{"Arial", 10};
  SetScaleMode(ScaleTwips);
  SetCurrentX(0);
  SetCurrentY(0);
  SetDrawMode(DrawMode::CopyPen);
  SetDrawWidth(1);
  SetDrawStyle(DashStyle::Solid);
  SetFillStyle(platform::FillStyle::Transparent);
  SetFillColor(0);
  SelectPen(std::nullopt);
  SelectBrush(std::nullopt);
}

PrinterObject& Printer() {
  static PrinterObject printer;
  return printer;
}

std::vector<PrinterInfo> Printers() { return CurrentBackend().Printers(); }

}  // namespace vovida::platform
