#include "platform/file_lock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace vovida::platform {
namespace file_lock_detail {

int OpenError(int e) {
  switch (e) {
    case ENOENT: return ErrFileNotFound;
    case ENOTDIR: return ErrPathNotFound;
    case EACCES:
    case EPERM: return ErrPermissionDenied;
    case EISDIR: return ErrPathFileAccess;
    case ENAMETOOLONG: return ErrBadFileName;
    default: return ErrDeviceIo;
  }
}

}  // namespace file_lock_detail

int32_t HoldFileExclusive(std::string_view path, int* error) {
  using namespace file_lock_detail;
  if (error) *error = FileOk;
  const std::string host = HostPath(path);
  // Opened without waiting: a FIFO would block here until someone writes to it.
  int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = OpenError(errno);
    return 0;
  }
  // Only a regular file is held: a folder, a FIFO or a device is no project.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    ::close(fd);
    if (error) *error = folder ? ErrPathFileAccess : ErrBadFileMode;
    return 0;
  }
  // Handle 0 means "no file": keep the descriptor above the standard ones.
  if (fd < 3) {
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    if (moved < 0) {
      if (error) *error = ErrDeviceIo;
      return 0;
    }
    fd = moved;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (error) *error = e == EWOULDBLOCK ? ErrFileAlreadyOpen : ErrDeviceIo;
    return 0;
  }
  return fd;
}

void ReleaseHeldFile(int32_t& handle) {
  if (handle > 0) {
    ::flock(handle, LOCK_UN);
    ::close(handle);
  }
  handle = 0;
}

bool FileHeldElsewhere(std::string_view path) {
  if (!FileExists(path)) return false;
  int error = FileOk;
  int32_t probe = HoldFileExclusive(path, &error);
  if (probe > 0) {
    ReleaseHeldFile(probe);
    return false;
  }
  return error == ErrFileAlreadyOpen;
}

}  // namespace vovida::platform
