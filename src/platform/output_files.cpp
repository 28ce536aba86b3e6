#include "platform/output_files.h"

#include <map>

#include "platform/files.h"

namespace vovida::platform {

namespace output_files_detail {

constexpr int32_t MaxNumber = 511;
// Lines are gathered up to about this many bytes and then written out, so a file of any size is
// written with this much memory.
constexpr std::size_t FlushSize = 64 * 1024;
// A block of lines at least this large is written where it lies instead of being gathered.
constexpr std::size_t DirectSize = 16 * 1024;

struct OpenFile {
  std::string Path;
  ReplacingFile File;   // the new file beside the target
  std::string Pending;  // UTF-8 not yet written; flushed only after a line end (a whole character)
  CodePage Page = CodePage::Windows1252;
};

std::map<int32_t, OpenFile>& Files() {
  static std::map<int32_t, OpenFile> files;
  return files;
}

OpenFile* Find(int32_t number) {
  auto it = Files().find(number);
  return it == Files().end() ? nullptr : &it->second;
}

// The folder part of a program path ('\' or '/' separated); empty for a bare name.
std::string FolderOf(std::string_view path) {
  const auto cut = path.find_last_of("\\/");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

// Writes whole UTF-8 characters in the file's code page.
void WriteEncoded(OpenFile& f, std::string_view text) {
  // Plain ASCII text is its own encoding in every code page: written as it stands.
  if (IsAscii(text)) {
    f.File.Write(text);
  } else {
    f.File.Write(EncodeCodePage(text, f.Page));
  }
}

void Flush(OpenFile& f) {
  if (f.Pending.empty()) return;
  WriteEncoded(f, f.Pending);
  f.Pending.clear();
}

}  // namespace output_files_detail

int32_t FreeOutputFileNumber() {
  for (int32_t n = 1; n <= output_files_detail::MaxNumber; ++n)
    if (!output_files_detail::Find(n)) return n;
  return 0;
}

int OpenOutputFile(int32_t number, std::string_view path, bool append, CodePage codePage) {
  using namespace output_files_detail;
  if (number < 1 || number > MaxNumber || path.empty()) return ErrBadFileNameOrNumber;
  if (Find(number)) return ErrFileAlreadyOpen;
  const std::string folder = FolderOf(path);
  if (!folder.empty() && !FolderExists(folder)) return ErrPathNotFound;
  if (FolderExists(path)) return ErrPathFileAccess;
  OpenFile file;
  file.Path = std::string(path);
  file.Page = codePage;
  std::string earlier;  // bytes of the file before an append, as stored
  if (append && FileExists(path)) {
    int error = FileOk;
    std::optional<std::string> bytes = ReadFileBytes(path, &error);
    if (!bytes) return error != FileOk ? error : ErrPathFileAccess;
    earlier = std::move(*bytes);
  }
  if (const int error = file.File.Open(path); error != FileOk) return error;
  file.File.Write(earlier);
  file.Pending.reserve(FlushSize + 4096);
  Files()[number] = std::move(file);
  return FileOk;
}

bool IsOutputFileOpen(int32_t number) { return output_files_detail::Find(number) != nullptr; }

bool PrintText(int32_t number, std::string_view text) {
  output_files_detail::OpenFile* f = output_files_detail::Find(number);
  if (!f) return false;
  f->Pending.append(text);
  return true;
}

bool PrintLine(int32_t number, std::string_view text) {
  output_files_detail::OpenFile* f = output_files_detail::Find(number);
  if (!f) return false;
  f->Pending.append(text);
  f->Pending.append("\r\n");
  if (f->Pending.size() >= output_files_detail::FlushSize) output_files_detail::Flush(*f);
  return true;
}

bool PrintLines(int32_t number, std::string_view lines) {
  using namespace output_files_detail;
  OpenFile* f = Find(number);
  if (!f) return false;
  // Small blocks are gathered like single lines; a large one is written where it lies, after
  // the text gathered before it.
  if (lines.size() < DirectSize) {
    f->Pending.append(lines);
    if (f->Pending.size() >= FlushSize) Flush(*f);
    return true;
  }
  Flush(*f);
  WriteEncoded(*f, lines);
  return true;
}

std::string OutputFilePath(int32_t number) {
  const output_files_detail::OpenFile* f = output_files_detail::Find(number);
  return f ? f->Path : std::string();
}

int CloseOutputFile(int32_t number) {
  auto& files = output_files_detail::Files();
  auto it = files.find(number);
  if (it == files.end()) return ErrBadFileNameOrNumber;
  output_files_detail::OpenFile file = std::move(it->second);
  files.erase(it);
  output_files_detail::Flush(file);
  return file.File.Commit();
}

void DiscardOutputFile(int32_t number) { output_files_detail::Files().erase(number); }

void ResetOutputFiles() { output_files_detail::Files().clear(); }

}  // namespace vovida::platform
