#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// True when the host path lies in WriteProtectedFolder (or is it).
bool WriteProtected(const std::string& host) {
  if (WriteProtectedFolder.empty()) return false;
  std::error_code ec;
  const fs::path inner = fs::weakly_canonical(host, ec);
  if (ec) return false;
  const fs::path outer = fs::weakly_canonical(HostPath(WriteProtectedFolder), ec);
  if (ec) return false;
  auto a = inner.begin();
  for (auto b = outer.begin(); b != outer.end(); ++b) {
    if (b->empty()) continue;  // the empty last element of a path with a trailing separator
    if (a == inner.end() || *a != *b) return false;
    ++a;
  }
  return true;
}

// The file a chain of symbolic links ends at (which need not exist); the path itself when it is no
// link. A chain longer than the system follows is left as it is.
std::string LinkTarget(const std::string& host) {
  fs::path p(host);
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) break;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p.string();
}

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
  // A path that exists as given is its own answer: every component of it exists, so the walk below
  // would keep each one (it only drops doubled slashes). One look-up instead of one per component.
  std::error_code exact;
  if (p.find("//") == std::string::npos && fs::exists(p, exact)) return p;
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
          // The folder's entries as the system lists them (without building a path per entry).
          bool found = false;
          if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* e = ::readdir(dir)) {
              const std::string_view name(e->d_name);
              if (name == "." || name == ".." || !TextEqualNoCase(name, part)) continue;
              chosen = std::string(name);
              found = true;
              break;
            }
            ::closedir(dir);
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

namespace files_detail {

// Opens a regular file for reading and tells its size; a file error number, or FileOk with fd set.
int OpenForReading(std::string_view path, int& fd, std::size_t& size) {
  const std::string host = HostPath(path);
  // Opened without waiting: a FIFO would otherwise block here until someone writes to it.
  fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ErrorFromErrno(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    return ErrorFromErrno(e);
  }
  // Only regular files hold data; a folder, a FIFO or a device (a link to /dev/zero) is refused.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return S_ISDIR(st.st_mode) ? ErrPathFileAccess : ErrBadFileMode;
  }
  size = static_cast<std::size_t>(st.st_size);
  return FileOk;
}

// Reads up to size bytes into data and closes fd; the bytes read in got.
int ReadAndClose(int fd, char* data, std::size_t size, std::size_t& got) {
  got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, data + got, size - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return ErrDeviceIo;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return FileOk;
}

}  // namespace files_detail

std::optional<std::string> ReadFileBytes(std::string_view path, int* error) {
  using namespace files_detail;
  int fd = -1;
  std::size_t size = 0, got = 0;
  int e = OpenForReading(path, fd, size);
  // The size at the open bounds the read: a file that grows meanwhile is read as it was.
  std::string data;
  if (e == FileOk) {
    data.resize(size);
    e = ReadAndClose(fd, data.data(), size, got);
  }
  if (error) *error = e;
  if (e != FileOk) return std::nullopt;
  data.resize(got);
  return data;
}

int ReadingFile::Open(std::string_view path) {
  Close();
  std::size_t size = 0;
  if (const int e = OpenForReading(path, fd_, size); e != FileOk) {
    fd_ = -1;
    return e;
  }
  owned_ = true;
  size_ = size;
  return FileOk;
}

int ReadingFile::Attach(std::int32_t heldHandle) {
  Close();
  struct stat st {};
  if (heldHandle <= 0) return ErrBadFileNameOrNumber;
  if (::fstat(heldHandle, &st) != 0) return ErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? ErrPathFileAccess : ErrBadFileMode;
  fd_ = heldHandle;
  owned_ = false;
  size_ = static_cast<std::uint64_t>(st.st_size);
  return FileOk;
}

int ReadingFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
  if (fd_ < 0) return ErrBadFileNameOrNumber;
  if (offset > size_ || size > size_ - offset) return ErrInputPastEnd;
  auto* out = static_cast<char*>(data);
  for (std::size_t got = 0; got < size;) {
    const ssize_t n = ::pread(fd_, out + got, size - got, static_cast<off_t>(offset + got));
    if (n == 0) return ErrInputPastEnd;
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrDeviceIo;
    }
    got += static_cast<std::size_t>(n);
  }
  return FileOk;
}

void ReadingFile::Close() {
  if (fd_ >= 0 && owned_) ::close(fd_);
  fd_ = -1;
  owned_ = false;
  size_ = 0;
}

int WriteFileReplacing(std::string_view path, std::string_view bytes) {
  ReplacingFile file;
  if (const int error = file.Open(path); error != FileOk) return error;
  file.Write(bytes);
  return file.Commit();
}

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : fd_(other.fd_), failure_(other.failure_), host_(std::move(other.host_)), temp_(std::move(other.temp_)) {
  other.fd_ = -1;
}

ReplacingFile& ReplacingFile::operator=(ReplacingFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    fd_ = other.fd_;
    failure_ = other.failure_;
    host_ = std::move(other.host_);
    temp_ = std::move(other.temp_);
    other.fd_ = -1;
  }
  return *this;
}

int ReplacingFile::Open(std::string_view path) {
  Abandon();
  // A link stays a link: the new file is written beside the file it names and replaces that.
  host_ = LinkTarget(HostPath(path));
  if (WriteProtected(host_)) return ErrPermissionDenied;
  struct stat old {};
  const bool existed = ::stat(host_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  temp_ = host_ + ".new~";
  // A temporary file left by a save that was cut short goes first; the new one is made afresh, so
  // that nothing planted under its name (a link) can lead the bytes elsewhere.
  ::unlink(temp_.c_str());
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) return ErrorFromErrno(errno);
  failure_ = 0;
  // The replaced file keeps its permissions.
  if (existed && ::fchmod(fd_, old.st_mode & 0777) != 0) failure_ = errno;
  return FileOk;
}

void ReplacingFile::Write(std::string_view bytes) {
  if (fd_ < 0) return;
  for (std::size_t done = 0; !failure_ && done < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno != EINTR) failure_ = errno;
      continue;
    }
    done += static_cast<std::size_t>(n);
  }
}

int ReplacingFile::Commit() {
  if (fd_ < 0) return ErrBadFileNameOrNumber;
  // The first failing step names the error.
  int failure = failure_;
  if (!failure && ::fsync(fd_) != 0) failure = errno;
  if (::close(fd_) != 0 && !failure) failure = errno;
  fd_ = -1;
  if (!failure && std::rename(temp_.c_str(), host_.c_str()) != 0) failure = errno;
  if (failure) {
    ::unlink(temp_.c_str());
    return ErrorFromErrno(failure);
  }
  return FileOk;
}

void ReplacingFile::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temp_.c_str());
  fd_ = -1;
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

int KeepFileAs(std::string_view source, std::string_view target) {
  const std::string from = HostPath(source);
  // A link at the target stays a link, as with WriteFileReplacing.
  const std::string to = LinkTarget(HostPath(target));
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return ErrFileNotFound;
  // The second name is made under a temporary name and then put in the target's place, so that the
  // target is replaced whole or not at all.
  const std::string temp = to + ".new~";
  ::unlink(temp.c_str());
  if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    if (std::rename(temp.c_str(), to.c_str()) == 0) return FileOk;
    ::unlink(temp.c_str());
  }
  // No second names here (a file system without them, a full link count): a copy.
  return CopyFileTo(source, target, true);
}

int RemoveFile(std::string_view path) {
  std::error_code ec;
  if (WriteProtected(HostPath(path))) return ErrPermissionDenied;
  if (!fs::remove(HostPath(path), ec)) return ec ? ErrorFromCode(ec) : ErrFileNotFound;
  return FileOk;
}

int RenameFile(std::string_view from, std::string_view to) {
  std::error_code ec;
  if (WriteProtected(HostPath(from)) || WriteProtected(HostPath(to))) return ErrPermissionDenied;
  fs::rename(HostPath(from), HostPath(to), ec);
  return ErrorFromCode(ec);
}

int CreateFolders(std::string_view path) {
  std::error_code ec;
  const std::string host = HostPath(path);
  if (WriteProtected(host) && !fs::is_directory(host, ec)) return ErrPermissionDenied;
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
