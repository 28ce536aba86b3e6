#include "print/print_state.h"

#include "print/printer_choice.h"
#include "print/printer_profile.h"

namespace vovida {

void ResetPrintState() {
  ResetPrinterChoice();
  ResetPrinterProfileState();
}

}  // namespace vovida
