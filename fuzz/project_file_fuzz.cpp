// libFuzzer target: the project file reader on arbitrary bytes, then the open command's own steps
// after the reader on the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vovida::fuzz::RunFuzzInput(data, size, "project.zim", "project open command",
                                    vovida::fuzz::OpenProjectCommandChecked);
}
