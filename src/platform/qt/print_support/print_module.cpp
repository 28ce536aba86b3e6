// The print module (libvovida_print.so): the program's printing through Qt's print support, loaded
// by the Qt backend on the first use of a printer. It links Qt's print library; the program does not.
#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/backend.h"
#include "platform/qt/print_support/print_support.h"

namespace vovida::platform::qt {
namespace print_module_detail {

QString Str(const std::string& s) { return QString::fromStdString(s); }

class QtPrintSupport : public PrintSupport {
 public:
  std::unique_ptr<QPagedPaintDevice> OpenPrinter(const PrintTarget& t) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!t.PdfPath.empty()) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(Str(t.PdfPath));
    } else if (!t.PrinterName.empty()) {
      printer->setPrinterName(Str(t.PrinterName));
    }
    printer->setDocName(Str(t.DocumentName));
    printer->setPageOrientation(t.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSize::PageSizeId id = QPageSize::A4;
    switch (t.PaperSize) {
      case 8: id = QPageSize::A3; break;
      case 66: id = QPageSize::A2; break;
      case 147: id = QPageSize::A1; break;
      case 165: id = QPageSize::A0; break;
      default: break;
    }
    printer->setPageSize(QPageSize(id));
    printer->setCopyCount(t.Copies);
    printer->setFullPage(true);
    return printer;
  }

  int Resolution(const QPagedPaintDevice& printer) const override {
    return static_cast<const QPrinter&>(printer).resolution();
  }

  bool WritesPdf(const QPagedPaintDevice& device, QString& file) const override {
    const auto& printer = static_cast<const QPrinter&>(device);
    if (printer.outputFormat() != QPrinter::PdfFormat) return false;
    file = printer.outputFileName();
    return true;
  }

  bool PrintDialog(PrintDialogRequest& r, QWidget* parent) override {
    QPrinter printer;
    if (!r.PrinterName.empty()) printer.setPrinterName(Str(r.PrinterName));
    printer.setPageOrientation(r.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(r.Copies);
    int result = 0;
    if (r.SetupOnly) {
      QPageSetupDialog dlg(&printer, parent);
      result = dlg.exec();
    } else {
      QPrintDialog dlg(&printer, parent);
      if (r.MaxPage > 0) dlg.setMinMax(r.MinPage, r.MaxPage);
      result = dlg.exec();
    }
    if (result != QDialog::Accepted) return false;
    r.PrinterName = printer.printerName().toStdString();
    r.Copies = printer.copyCount();
    r.FromPage = printer.fromPage();
    r.ToPage = printer.toPage();
    r.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    return true;
  }

  std::vector<PrinterInfo> Printers() override {
    std::vector<PrinterInfo> out;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
      out.push_back({p.printerName().toStdString(), p.makeAndModel().toStdString(), p.description().toStdString()});
    return out;
  }
};

}  // namespace print_module_detail
}  // namespace vovida::platform::qt

extern "C" __attribute__((visibility("default"))) vovida::platform::qt::PrintSupport* vovida_print_support() {
  static vovida::platform::qt::print_module_detail::QtPrintSupport support;
  return &support;
}
