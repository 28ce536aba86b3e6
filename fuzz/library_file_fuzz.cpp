// libFuzzer target: the library and symbol file readers and the entry preview on arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "fuzz_readers.h"
#include "program_state.h"

namespace {

std::string TempPath(const char* name) {
  const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(dir) + "/vovida_fuzz_" + std::to_string(getpid()) + "_" + name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    vovida::ResetProgramState();
    return TempPath("library.lib");
  }();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  const std::string fault = vovida::fuzz::ReadLibraryFileChecked(path);
  if (!fault.empty()) {
    std::fprintf(stderr, "library file reader: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
