#include "platform/qt/print_support/print_support.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace vovida::platform::qt {

PrintSupport* LoadPrintSupport() {
  // Loaded once and kept to the end: printers it made may live as long as the program.
  static PrintSupport* const support = []() -> PrintSupport* {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/libvovida_print.so");
    void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return nullptr;
    using Entry = PrintSupport* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "vovida_print_support"));
    return entry != nullptr ? entry() : nullptr;
  }();
  return support;
}

}  // namespace vovida::platform::qt
