// libFuzzer target: the grid file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vovida::fuzz::RunFuzzInput(data, size, "sheet.ss", "grid file reader", vovida::fuzz::ReadGridFileChecked);
}
