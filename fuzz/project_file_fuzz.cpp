// libFuzzer target: the project file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vovida::fuzz::RunFuzzInput(data, size, "project.zim", "project file reader", vovida::fuzz::ReadProjectFileChecked);
}
