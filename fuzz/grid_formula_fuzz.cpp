// libFuzzer target: the grid's formula parser and evaluator, and the moving of their rows, on
// arbitrary text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = vovida::fuzz::CheckGridFormula(std::string(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "grid formula: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
