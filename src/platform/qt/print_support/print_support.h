// Printing through Qt's print support: printers, their dialogs and PDF output. The support lives
// in a module of its own beside the program (libvovida_print.so), loaded on the first use of a
// printer, so that the program's start does not load Qt's print library.
#pragma once
#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace vovida::platform {
struct PrintDialogRequest;
struct PrinterInfo;
struct PrintTarget;
}  // namespace vovida::platform

namespace vovida::platform::qt {

class PrintSupport {
 public:
  virtual ~PrintSupport() = default;
  // A printer at high resolution over its full page, set up for the target: its printer (the
  // default one when none is named) or its PDF file, document name, orientation, paper and copies.
  virtual std::unique_ptr<QPagedPaintDevice> OpenPrinter(const PrintTarget& target) = 0;
  // The printer's resolution in dots per inch.
  virtual int Resolution(const QPagedPaintDevice& printer) const = 0;
  // Whether the printer writes a PDF file, and which.
  virtual bool WritesPdf(const QPagedPaintDevice& printer, QString& file) const = 0;
  // The print dialog (or the page set-up dialog) over the parent; false when cancelled.
  virtual bool PrintDialog(PrintDialogRequest& r, QWidget* parent) = 0;
  virtual std::vector<PrinterInfo> Printers() = 0;
};

// The print support of the module beside the program, loaded on the first call; nullptr when the
// module is missing or not one of this program.
PrintSupport* LoadPrintSupport();

}  // namespace vovida::platform::qt

// The module's one entry point.
extern "C" vovida::platform::qt::PrintSupport* vovida_print_support();
