#include "print/printer_choice.h"

namespace vovida {

void ResetPrinterChoice() {
  PrinterDeviceName.clear();
  PrinterPageWidth = 0;
  PrinterPageHeight = 0;
}

}  // namespace vovida
