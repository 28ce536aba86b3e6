// The running processes of the host system.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vovida::platform {

struct ProcessInfo {
  int pid = 0;
  std::string executableName;        // file name of the process's executable, without its folder
  std::uint64_t workingSetBytes = 0;  // resident memory
};

// The processes whose executable can be told, in process-id order; processes of other users that
// may not be inspected, kernel threads and zombies are left out. Nothing when the process list
// itself cannot be read.
std::optional<std::vector<ProcessInfo>> ListProcesses();

}  // namespace vovida::platform
