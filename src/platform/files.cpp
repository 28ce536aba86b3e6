#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "base/text.h"

namespace vovida::platform {
namespace files_detail {

namespace fs = std::filesystem;

int ErrorFromErrno(int e) {
  switch (e) {
    case ENOENT: return ErrFileNotFound;
    case ENOTDIR: return ErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return ErrPermissionDenied;
    case ENOSPC:
    case EDQUOT: return ErrDiskFull;
    case EISDIR:
    case EBUSY: return ErrPathFileAccess;
    case ENAMETOOLONG: return ErrBadFileName;
    default: return ErrDeviceIo;
  }
}

int ErrorFromCode(const std::error_code& ec) { return ec ? ErrorFromErrno(ec.value()) : FileOk; }

}  // namespace files_detail

using namespace files_detail;

int FileErrorUiText(int error) {
  switch (error) {
    case 52:
    case 64: return 436;
    case 54: return 439;
    case 55: return 440;
    case 57: return 434;
    case 61: return 435;
    case 62: return 441;
    case 68: return 432;
    case 71: return 433;
    case 75: return 437;
    case 76: return 438;
    default: return 0;
  }
}

std::string HostPath(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return p;
  // Walk the components, taking an existing entry of another case where the given one is missing.
  std::string out;
  std::size_t i = 0;
  if (p[0] == '/') {
    out = "/";
    i = 1;
  }
  bool matching = true;
  while (i <= p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string part = p.substr(i, j - i);
    if (!part.empty()) {
      const std::string folder = out.empty() ? "." : out;
      std::string chosen = part;
      if (matching && part != "." && part != "..") {
        std::error_code ec;
        if (!fs::exists(fs::path(folder) / part, ec)) {
          bool found = false;
          for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (TextEqualNoCase(name, part)) {
              chosen = name;
              found = true;
              break;
            }
          }
          if (!found) matching = false;
        }
      }
      if (!out.empty() && out.back() != '/') out += '/';
      out += chosen;
    } else if (j == p.size() && !out.empty() && out.back() != '/') {
      out += '/';
    }
    i = j + 1;
  }
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
  out += name;
  return out;
}

bool FileExists(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(HostPath(path), ec);
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(HostPath(path), ec);
}

std::int64_t FileLength(std::string_view path) {
  std::error_code ec;
  const auto n = fs::file_size(HostPath(path), ec);
  return ec ? -1 : static_cast<std::int64_t>(n);
}

std::optional<std::string> ReadFileBytes(std::string_view path, int* error) {
  const std::string host = HostPath(path);
  std::error_code ec;
  if (fs::is_directory(host, ec)) {
    if (error) *error = ErrPathFileAccess;
    return std::nullopt;
  }
  std::FILE* f = std::fopen(host.c_str(), "rb");
  if (!f) {
    if (error) *error = ErrorFromErrno(errno);
    return std::nullopt;
  }
  std::string data;
  // Read in one piece where the size is known; a file that grows meanwhile is read to its end.
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    if (size > 0) data.resize(static_cast<std::size_t>(size));
    std::rewind(f);
  }
  std::size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f);
  data.resize(got);
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  const bool failed = std::ferror(f);
  std::fclose(f);
  if (failed) {
    if (error) *error = ErrDeviceIo;
    return std::nullopt;
  }
  if (error) *error = FileOk;
  return data;
}

int WriteFileReplacing(std::string_view path, std::string_view bytes) {
  const std::string host = HostPath(path);
  const std::string temp = host + ".new~";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return ErrorFromErrno(errno);
  // The first failing step names the error.
  int failure = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) failure = errno ? errno : EIO;
  if (std::fflush(f) != 0 && !failure) failure = errno;
  if (::fsync(::fileno(f)) != 0 && !failure) failure = errno;
  if (std::fclose(f) != 0 && !failure) failure = errno;
  if (failure) {
    std::remove(temp.c_str());
    return ErrorFromErrno(failure);
  }
  if (std::rename(temp.c_str(), host.c_str()) != 0) {
    const int e = errno;
    std::remove(temp.c_str());
    return ErrorFromErrno(e);
  }
  return FileOk;
}

int CopyFileTo(std::string_view source, std::string_view target, bool overwrite) {
  const std::string from = HostPath(source);
  const std::string to = HostPath(target);
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return ErrFileNotFound;
  if (fs::exists(to, ec) && !overwrite) return ErrFileExists;
  auto data = ReadFileBytes(from);
  if (!data) return ErrPathFileAccess;
  return WriteFileReplacing(to, *data);
}

int RemoveFile(std::string_view path) {
  std::error_code ec;
  if (!fs::remove(HostPath(path), ec)) return ec ? ErrorFromCode(ec) : ErrFileNotFound;
  return FileOk;
}

int RenameFile(std::string_view from, std::string_view to) {
  std::error_code ec;
  fs::rename(HostPath(from), HostPath(to), ec);
  return ErrorFromCode(ec);
}

int CreateFolders(std::string_view path) {
  std::error_code ec;
  const std::string host = HostPath(path);
  fs::create_directories(host, ec);
  if (ec) return ErrorFromCode(ec);
  return fs::is_directory(host, ec) ? FileOk : ErrPathNotFound;
}

std::vector<std::string> ListFolder(std::string_view path, bool withFolders) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(HostPath(path), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;
    if (it->is_regular_file(kindError) || (withFolders && it->is_directory(kindError)))
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vovida::platform
