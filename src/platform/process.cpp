#include "platform/process.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <unistd.h>

namespace vovida::platform {
namespace process_detail {

// The executable of a process; empty when it may not be read or there is none.
std::string ExecutableName(const std::string& procDir) {
  char buf[4096];
  const ssize_t n = ::readlink((procDir + "/exe").c_str(), buf, sizeof buf);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return {};
  std::string_view path(buf, static_cast<std::size_t>(n));
  // A replaced executable is still the same program.
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.remove_suffix(kDeleted.size());
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return std::string(path);
}

// VmRSS of /proc/<pid>/status in bytes, 0 when missing.
std::uint64_t ResidentBytes(const std::string& procDir) {
  std::FILE* f = std::fopen((procDir + "/status").c_str(), "r");
  if (!f) return 0;
  std::uint64_t bytes = 0;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) != 0) continue;
    const char* p = line + 6;
    const char* end = line + std::strlen(line);
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    std::uint64_t kb = 0;
    if (std::from_chars(p, end, kb).ec == std::errc()) bytes = kb * 1024;
    break;
  }
  std::fclose(f);
  return bytes;
}

}  // namespace process_detail

using namespace process_detail;

std::optional<std::vector<ProcessInfo>> ListProcesses() {
  DIR* dir = ::opendir("/proc");
  if (!dir) return std::nullopt;
  std::vector<ProcessInfo> list;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    int pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc() || end != name.data() + name.size() || pid <= 0) continue;
    const std::string procDir = "/proc/" + std::string(name);
    std::string exe = ExecutableName(procDir);
    if (exe.empty()) continue;
    list.push_back({pid, std::move(exe), ResidentBytes(procDir)});
  }
  ::closedir(dir);
  std::sort(list.begin(), list.end(),
            [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  return list;
}

}  // namespace vovida::platform
