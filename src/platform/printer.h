// The printer object: page-wise drawing on a printer or into a PDF file with the drawing
// methods of every canvas. The document starts with the first drawing; NewPage ends a page,
// EndDoc sends the document, KillDoc drops it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"

namespace vovida::platform {

// A document in progress on a backend.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // The surface of the current page.
  virtual Surface& Page() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  virtual double DpiX() const = 0;
  virtual double DpiY() const = 0;
  virtual int PageWidthPx() const = 0;
  virtual int PageHeightPx() const = 0;
};

class PrinterObject : public Canvas {
 public:
  PrinterObject();
  ~PrinterObject() override;

  std::string DeviceName() const;
  std::string DriverName() const;
  std::string Port() const;
  // Chooses a printer by device name; false when there is none of that name.
  bool SelectPrinter(const std::string& deviceName);
  // The next document goes into this PDF file instead of the printer (empty: the printer).
  void SetPdfTarget(std::string path) { pdfPath_ = std::move(path); }
  int16_t Orientation() const { return orientation_; }  // 1 portrait, 2 landscape
  void SetOrientation(int16_t o) { orientation_ = o; }
  int16_t PaperSize() const { return paperSize_; }
  void SetPaperSize(int16_t p) { paperSize_ = p; }
  int16_t Copies() const { return copies_; }
  void SetCopies(int16_t c) { copies_ = c; }
  std::string DocumentName() const { return docName_; }
  void SetDocumentName(std::string n) { docName_ = std::move(n); }
  // Page size in twips.
  float Width();
  float Height();
  float TwipsPerPixelX();
  float TwipsPerPixelY();
  int16_t Page() const { return page_; }
  bool InDocument() const { return device_ != nullptr; }

  Color ForeColor() const { return fore_; }
  void SetForeColor(Color c) { fore_ = c; }
  const platform::Font& Font() const { return font_; }
  void SetFont(const platform::Font& f) { font_ = f; }
  void SetFontName(const std::string& n) { font_.Name = n; }
  void SetFontSize(float s) { font_.Size = s; }
  void SetFontBold(bool b) { font_.Bold = b; }

  void NewPage();
  void EndDoc();
  void KillDoc();
  // Back to the start state, dropping an open document (program reset).
  void ResetState();

 protected:
  Color CanvasForeColor() const override { return fore_; }
  Color CanvasBackColor() const override { return Rgb(255, 255, 255); }
  const platform::Font& CanvasFont() const override { return font_; }
  int CanvasPixelWidth() const override;
  int CanvasPixelHeight() const override;
  double CanvasTwipsPerPixelX() const override;
  double CanvasTwipsPerPixelY() const override;
  std::unique_ptr<Surface> CreateCanvasSurface() override;

 private:
  class PageSurface;
  PrinterDevice& Device();
  void Close();

  std::unique_ptr<PrinterDevice> device_;
  std::string printerName_, pdfPath_, docName_;
  int16_t orientation_ = 1, paperSize_ = 9, copies_ = 1, page_ = 1;
  Color fore_ = 0;
  platform::Font font_{"Arial", 10};
};

// The program's printer object.
PrinterObject& Printer();
// The installed printers.
std::vector<PrinterInfo> Printers();

}  // namespace vovida::platform
