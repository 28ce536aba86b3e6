// libFuzzer target: the library and symbol file readers and the entry preview on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vovida::fuzz::RunFuzzInput(data, size, "library.lib", "library file reader", vovida::fuzz::ReadLibraryFileChecked);
}
