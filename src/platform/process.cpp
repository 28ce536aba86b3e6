#include "platform/process.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vovida::platform {
namespace process_detail {

// The file name of a process's executable (`pidExe` is "<pid>/exe" below /proc, `proc`), without
// its folder; empty when it may not be read or there is none. It points into `buf`.
std::string_view ExecutableName(int proc, const char* pidExe, char (&buf)[4096]) {
  const ssize_t n = ::readlinkat(proc, pidExe, buf, sizeof buf);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return {};
  std::string_view path(buf, static_cast<std::size_t>(n));
  // A replaced executable is still the same program.
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.remove_suffix(kDeleted.size());
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path;
}

// Resident memory of the process in bytes (the second field of /proc/<pid>/statm, in pages), 0
// when missing; `pidStatm` is "<pid>/statm" below /proc, `proc`.
std::uint64_t ResidentBytes(int proc, const char* pidStatm) {
  const int fd = ::openat(proc, pidStatm, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char line[128];
  const ssize_t n = ::read(fd, line, sizeof line - 1);
  ::close(fd);
  if (n <= 0) return 0;
  const char* p = line;
  const char* end = line + n;
  // Skip the first field (the total size).
  while (p < end && *p != ' ') ++p;
  while (p < end && *p == ' ') ++p;
  std::uint64_t pages = 0;
  if (std::from_chars(p, end, pages).ec != std::errc()) return 0;
  static const long pageSize = ::sysconf(_SC_PAGESIZE);
  return pages * static_cast<std::uint64_t>(pageSize > 0 ? pageSize : 4096);
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Programs started and not yet reaped.
std::vector<pid_t>& StartedPrograms() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapFinished() {
  auto& pids = StartedPrograms();
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [](pid_t p) {
                              int status = 0;
                              return ::waitpid(p, &status, WNOHANG) != 0;
                            }),
             pids.end());
}

}  // namespace process_detail

using namespace process_detail;

std::optional<std::vector<ProcessInfo>> ListProcesses() { return ListProcesses(nullptr); }

std::optional<std::vector<ProcessInfo>> ListProcesses(const std::function<bool(std::string_view)>& wanted) {
  // The start-up asks this of every process: one link read per process, relative to the open
  // /proc, and no text made for a process that is not wanted.
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return std::nullopt;
  // The listing owns the handle from here on; the look-ups relative to it leave its position.
  DIR* dir = ::fdopendir(proc);
  if (!dir) {
    ::close(proc);
    return std::nullopt;
  }
  std::vector<ProcessInfo> list;
  char entry[32];
  char link[4096];
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    int pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc() || end != name.data() + name.size() || pid <= 0 || name.size() + 7 > sizeof entry) continue;
    std::memcpy(entry, name.data(), name.size());
    std::memcpy(entry + name.size(), "/exe", 5);
    const std::string_view exe = ExecutableName(proc, entry, link);
    if (exe.empty() || (wanted && !wanted(exe))) continue;
    std::memcpy(entry + name.size(), "/statm", 7);
    list.push_back({pid, std::string(exe), ResidentBytes(proc, entry)});
  }
  ::closedir(dir);
  std::sort(list.begin(), list.end(),
            [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  return list;
}

std::string FindProgram(const std::string& program) {
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + program;
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return {};
}

int StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  ReapFinished();
  const std::string path = FindProgram(program);
  if (path.empty()) return 0;
  std::vector<std::string> args;
  args.reserve(arguments.size() + 1);
  args.push_back(program);
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;
  StartedPrograms().push_back(pid);
  return static_cast<int>(pid);
}

}  // namespace vovida::platform
