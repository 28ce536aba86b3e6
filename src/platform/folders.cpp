#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/files.h"

namespace vovida::platform {
namespace folders_detail {

namespace fs = std::filesystem;

std::string WithoutTrailingSeparator(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return WithoutTrailingSeparator(home);
  struct passwd pw {};
  struct passwd* found = nullptr;
  char buf[4096];
  if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && pw.pw_dir &&
      pw.pw_dir[0] == '/')
    return WithoutTrailingSeparator(pw.pw_dir);
  return {};
}

std::string UserDataFolder() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return WithoutTrailingSeparator(xdg);
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.local/share";
}

std::string ProgramFilesFolder() {
  const fs::path exe(ExecutableFolder());
  if (exe.empty()) return {};
  if (exe.filename() == "bin" && exe.has_parent_path() && exe.parent_path() != exe.root_path())
    return exe.parent_path().string();
  return exe.string();
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(inner, ec);
  if (ec) return false;
  const fs::path b = fs::weakly_canonical(outer, ec);
  if (ec) return false;
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // the empty last element of a path with a trailing separator
    if (ai == a.end() || *ai != *bi) return false;
  }
  return true;
}

void Note(int& first, int error) {
  if (first == FileOk && error != FileOk) first = error;
}

int CopyOneFile(const std::string& from, const std::string& to, bool overwrite) {
  const int e = CopyFileTo(from, to, overwrite);
  // A kept file is what the caller asked for.
  return e == ErrFileExists && !overwrite ? FileOk : e;
}

}  // namespace folders_detail

using namespace folders_detail;

std::string SpecialFolderHostPath(SpecialFolder folder) {
  switch (folder) {
    case SpecialFolder::ProgramFiles: return InstallFolderOverride.empty() ? ProgramFilesFolder() : InstallFolderOverride;
    case SpecialFolder::System: return "/usr";
    case SpecialFolder::UserData: return UserDataFolder();
  }
  return {};
}

std::string ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return WithoutTrailingSeparator(exe.parent_path().string());
}

int CopyFilesOrFolder(std::string_view source, std::string_view target, bool overwrite) {
  const fs::path from(HostPath(source));
  const fs::path to(HostPath(target));
  std::error_code ec;
  if (fs::is_regular_file(from, ec)) {
    const fs::path dest = fs::is_directory(to, ec) ? to / from.filename() : to;
    return CopyOneFile(from.string(), dest.string(), overwrite);
  }
  if (!fs::is_directory(from, ec)) return ErrFileNotFound;
  if (IsInside(to, from)) return ErrPathFileAccess;

  int first = CreateFolders(to.string());
  if (first != FileOk) return first;
  fs::recursive_directory_iterator it(from, fs::directory_options::skip_permission_denied, ec);
  if (ec) return ErrPathFileAccess;
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) {
      Note(first, ErrPathFileAccess);
      break;
    }
    const fs::path rel = it->path().lexically_relative(from);
    const fs::path dest = to / rel;
    std::error_code kind;
    if (it->is_symlink(kind) && it->is_directory(kind)) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory(kind)) {
      Note(first, CreateFolders(dest.string()));
    } else if (it->is_regular_file(kind)) {
      Note(first, CopyOneFile(it->path().string(), dest.string(), overwrite));
    }
  }
  return first;
}

}  // namespace vovida::platform
