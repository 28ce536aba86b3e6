// The file layer. Paths in the program and in old data files are written with backslashes;
// every function here maps them to host paths with HostPath, matching each existing folder and
// file name case-insensitively. Errors come back as the program's file error numbers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vovida::platform {

// File error numbers as the program reports them (0 means no error).
enum FileError : int {
  FileOk = 0,
  ErrBadFileNameOrNumber = 52,
  ErrFileNotFound = 53,
  ErrBadFileMode = 54,
  ErrFileAlreadyOpen = 55,
  ErrDeviceIo = 57,
  ErrFileExists = 58,
  ErrDiskFull = 61,
  ErrInputPastEnd = 62,
  ErrBadFileName = 64,
  ErrPermissionDenied = 70,
  ErrDiskNotReady = 71,
  ErrPathFileAccess = 75,
  ErrPathNotFound = 76,
  ErrDeviceUnavailable = 68,
  ErrInvalidFileFormat = 321,  // the file is there but its content is damaged
};

// A folder the program must not write into, empty for none: the program's own folder while it
// stands in for a user data folder that cannot be used. Writing, copying, renaming and removing
// files and making folders under it fail with ErrPermissionDenied.
inline std::string WriteProtectedFolder;

// The number of the UI text that reports a file error, 0 for errors that are not reported.
int FileErrorUiText(int error);

// A host path for a program path: '\' becomes '/', and every component that exists under another
// case is taken as it exists. Components that do not exist are kept as given.
std::string HostPath(std::string_view path);
// folder + "\" + name, the way the program builds its paths.
std::string JoinPath(std::string_view folder, std::string_view name);

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// Length in bytes, or -1 when the file does not exist.
std::int64_t FileLength(std::string_view path);

// The whole file, or nothing when it is missing or cannot be read (the error in *error). Only
// regular files are read (a folder gives ErrPathFileAccess, a FIFO or a device ErrBadFileMode),
// and no more than the size the file had when it was opened.
std::optional<std::string> ReadFileBytes(std::string_view path, int* error = nullptr);

// A file read a piece at a time at any place, into memory the caller keeps: a large file is read
// without memory of its size (whose fresh pages would cost more than the read). Open takes a path
// under the rules of ReadFileBytes; Attach reads a file held with HoldFileExclusive through its
// handle, which stays open and held (so the bytes read are those of the file that is held, even
// when another file has been put under its name meanwhile). Size() is the size at the open, and no
// read goes beyond it.
class ReadingFile {
 public:
  ReadingFile() = default;
  ~ReadingFile() { Close(); }
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;

  // Both return a file error number; the file is closed after an error.
  int Open(std::string_view path);
  int Attach(std::int32_t heldHandle);
  std::uint64_t Size() const { return size_; }
  // Reads exactly size bytes from offset: ErrInputPastEnd when they lie beyond Size() or the file
  // has been cut short since, ErrDeviceIo when the read fails, ErrBadFileNameOrNumber when closed.
  int ReadAt(std::uint64_t offset, void* data, std::size_t size) const;
  // Closes a file opened by path; an attached handle is only let go.
  void Close();

 private:
  int fd_ = -1;
  bool owned_ = false;
  std::uint64_t size_ = 0;
};
// Writes the bytes to a new file beside the target and replaces the target only when the new
// file is complete; the previous file is untouched on any failure. A symbolic link is followed:
// the file it names is replaced and the link stays. The replaced file keeps its permissions. A
// stale "<target>.new~" (a save cut short) is removed first. Returns a file error number.
int WriteFileReplacing(std::string_view path, std::string_view bytes);

// The same put-in-place write for a file written piece by piece: Open makes the new file beside
// the target, Write adds bytes (the first failure is kept), Commit makes the new file durable and
// puts it in place. Abandon, or destroying the object before Commit, removes the new file and
// leaves the previous one untouched. Open and Commit return a file error number.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() { Abandon(); }
  ReplacingFile(ReplacingFile&& other) noexcept;
  ReplacingFile& operator=(ReplacingFile&& other) noexcept;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  int Open(std::string_view path);
  void Write(std::string_view bytes);
  int Commit();
  void Abandon();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  int failure_ = 0;  // errno of the first failed write
  std::string host_;
  std::string temp_;
};
// Copies a file; without overwrite an existing target is kept and ErrFileExists returned.
int CopyFileTo(std::string_view source, std::string_view target, bool overwrite);
// Keeps the file at source also under the name target, replacing target: by a second name for the
// same file where the file system allows (free, and safe with WriteFileReplacing, which never
// writes into a file in place but puts a new one under its name), else by a copy. A symbolic link
// at source is followed. Returns a file error number.
int KeepFileAs(std::string_view source, std::string_view target);
int RemoveFile(std::string_view path);
int RenameFile(std::string_view from, std::string_view to);
// Creates the folder and its missing parents.
int CreateFolders(std::string_view path);
// Names (not paths) of the files in a folder, sorted; folders too when withFolders.
std::vector<std::string> ListFolder(std::string_view path, bool withFolders = false);

}  // namespace vovida::platform
