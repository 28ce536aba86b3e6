// The running processes of the host system.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
// The same, only of the processes whose executable name `wanted` accepts (the others' memory is not
// read).
std::optional<std::vector<ProcessInfo>> ListProcesses(const std::function<bool(std::string_view)>& wanted);

// Starts a program by its path with the given arguments, never through a shell: the arguments
// reach the program exactly as given. A path without a folder is looked for on PATH. Returns the
// new process's id, or 0 when the program does not exist or cannot be started. The program runs
// on by itself; finished programs are reaped at the next start.
int StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// The full path of an executable program: the path itself when it names one, else the first
// executable of that name in the folders of PATH; empty when there is none.
std::string FindProgram(const std::string& program);

}  // namespace vovida::platform
