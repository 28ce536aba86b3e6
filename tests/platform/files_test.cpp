#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "platform/file_lock.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;
using namespace platform;

class FilesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    root_ = fs::temp_directory_path() / ("vovida_files_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Stamm" / "Bib99");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(FilesTest, BackslashPathsMatchExistingNamesCaseInsensitively) {
  ASSERT_EQ(WriteFileReplacing((root_ / "Stamm" / "Stamm.LIB").string(), "abc"), FileOk);
  const std::string program = root_.string() + "\\stamm\\STAMM.lib";
  EXPECT_EQ(HostPath(program), (root_ / "Stamm" / "Stamm.LIB").string());
  EXPECT_TRUE(FileExists(program));
  EXPECT_EQ(FileLength(program), 3);
  EXPECT_EQ(*ReadFileBytes(program), "abc");
  // A missing tail is kept as given.
  EXPECT_EQ(HostPath(root_.string() + "\\stamm\\bib99\\Neu\\x.lib"), (root_ / "Stamm" / "Bib99" / "Neu" / "x.lib").string());
  EXPECT_EQ(JoinPath("C:\\a", "b.txt"), "C:\\a\\b.txt");

  // Paths that exist as given come back as given; doubled slashes go, also on existing paths.
  const std::string r = root_.string();
  const struct {
    std::string given, host;
  } cases[] = {{r + "/Stamm/Stamm.LIB", r + "/Stamm/Stamm.LIB"},
               {r + "/Stamm/Bib99/", r + "/Stamm/Bib99/"},
               {r + "/Stamm/./Bib99", r + "/Stamm/./Bib99"},
               {r + "//Stamm//Stamm.LIB", r + "/Stamm/Stamm.LIB"},
               {r + "//stamm/bib99//", r + "/Stamm/Bib99/"}};
  for (const auto& c : cases) EXPECT_EQ(HostPath(c.given), c.host) << c.given;
}

TEST_F(FilesTest, ReplacingWriteKeepsTheOldFileWhenItCannotWrite) {
  const std::string target = (root_ / "p.dat").string();
  ASSERT_EQ(WriteFileReplacing(target, "old"), FileOk);
  ASSERT_EQ(WriteFileReplacing(target, "newer"), FileOk);
  EXPECT_EQ(*ReadFileBytes(target), "newer");
  // The folder does not exist: error, nothing written.
  EXPECT_NE(WriteFileReplacing((root_ / "missing" / "x").string(), "x"), FileOk);
  EXPECT_EQ(ListFolder(root_.string()), std::vector<std::string>{"p.dat"});
}

TEST_F(FilesTest, ErrorsAndCopy) {
  int err = 0;
  EXPECT_FALSE(ReadFileBytes((root_ / "none").string(), &err));
  EXPECT_EQ(err, ErrFileNotFound);
  const std::string a = (root_ / "a").string(), b = (root_ / "b").string();
  ASSERT_EQ(WriteFileReplacing(a, "1"), FileOk);
  ASSERT_EQ(WriteFileReplacing(b, "2"), FileOk);
  EXPECT_EQ(CopyFileTo(a, b, false), ErrFileExists);
  EXPECT_EQ(*ReadFileBytes(b), "2");
  EXPECT_EQ(CopyFileTo(a, b, true), FileOk);
  EXPECT_EQ(*ReadFileBytes(b), "1");
  EXPECT_EQ(FileErrorUiText(76), 438);
  EXPECT_EQ(FileErrorUiText(64), 436);
  EXPECT_EQ(FileErrorUiText(53), 0);
}

// Nothing is written into a write-protected folder (the program's folder standing in for a user
// data folder that cannot be used); reading goes on.
TEST_F(FilesTest, AWriteProtectedFolderIsNeverWritten) {
  const fs::path program = root_ / "Programm";
  fs::create_directories(program);
  ASSERT_EQ(WriteFileReplacing((program / "Stamm.ini").string(), "alt"), FileOk);
  WriteProtectedFolder = program.string();
  EXPECT_EQ(WriteFileReplacing((program / "Stamm.lib").string(), "x"), ErrPermissionDenied);
  EXPECT_EQ(WriteFileReplacing(root_.string() + "\\programm\\STAMM.INI", "neu"), ErrPermissionDenied);
  EXPECT_EQ(CreateFolders((program / "bib99").string()), ErrPermissionDenied);
  EXPECT_EQ(RenameFile((program / "Stamm.ini").string(), (root_ / "weg.ini").string()), ErrPermissionDenied);
  EXPECT_EQ(RemoveFile((program / "Stamm.ini").string()), ErrPermissionDenied);
  EXPECT_EQ(ListFolder(program.string()), std::vector<std::string>{"Stamm.ini"});
  EXPECT_EQ(ReadFileBytes((program / "Stamm.ini").string()).value_or(""), "alt");
  // Beside it everything goes on as before.
  EXPECT_EQ(WriteFileReplacing((root_ / "Programm2" / "x").string(), "x"), ErrFileNotFound);
  EXPECT_EQ(WriteFileReplacing((root_ / "frei.txt").string(), "x"), FileOk);
}

// Only regular files are read, and never more than the size they had when opened: a FIFO would
// block the reader, a device such as /dev/zero never ends.
TEST_F(FilesTest, OnlyRegularFilesAreRead) {
  const fs::path fifo = root_ / "pipe.zim";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Should the reader block in the open, a writer that comes and goes lets it go on.
  // A writer can open it only while a reader still holds it open: that reader waited.
  bool readerWaited = false;
  std::thread unblock([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    readerWaited = fd >= 0;
    if (fd >= 0) ::close(fd);
  });
  const fs::path device = root_ / "null.zim";
  fs::create_symlink("/dev/null", device);
  const fs::path endless = root_ / "zero.zim";
  fs::create_symlink("/dev/zero", endless);
  const fs::path file = root_ / "echt.zim";
  ASSERT_EQ(WriteFileReplacing(file.string(), "Inhalt"), FileOk);
  const fs::path link = root_ / "link.zim";
  fs::create_symlink(file, link);

  struct Case {
    fs::path path;
    int error;
  };
  for (const Case& c : {Case{fifo, ErrBadFileMode}, Case{device, ErrBadFileMode}, Case{endless, ErrBadFileMode},
                        Case{root_ / "Stamm", ErrPathFileAccess}}) {
    int error = FileOk;
    EXPECT_FALSE(ReadFileBytes(c.path.string(), &error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
  }
  unblock.join();
  EXPECT_FALSE(readerWaited);
  // A link to a regular file reads that file.
  EXPECT_EQ(ReadFileBytes(link.string()).value_or(""), "Inhalt");
}

// Saving through a link replaces the file the link names and keeps the link; the file keeps its
// permissions.
TEST_F(FilesTest, SavingThroughALinkKeepsTheLinkAndTheMode) {
  const fs::path target = root_ / "Stamm" / "haus.zim";
  ASSERT_EQ(WriteFileReplacing(target.string(), "alt"), FileOk);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const fs::path link = root_ / "haus.zim";
  fs::create_symlink(fs::path("Stamm") / "haus.zim", link);  // relative to the link's folder

  ASSERT_EQ(WriteFileReplacing(link.string(), "neu"), FileOk);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target.string()).value_or(""), "neu");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(ListFolder((root_ / "Stamm").string()), std::vector<std::string>{"haus.zim"});

  // A file written for the first time gets the usual permissions.
  const fs::path fresh = root_ / "neu.zim";
  const mode_t mask = ::umask(022);
  ASSERT_EQ(WriteFileReplacing(fresh.string(), "x"), FileOk);
  ::umask(mask);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A "<name>.new~" left by a save that was cut short is removed by the next save of that file,
// whatever it is: a read-only file, or a link that must not lead the new bytes elsewhere.
TEST_F(FilesTest, AStaleTemporaryFileGoesWithTheNextSave) {
  const fs::path target = root_ / "p.dat";
  const fs::path other = root_ / "anderes.dat";
  ASSERT_EQ(WriteFileReplacing(other.string(), "fremd"), FileOk);
  const fs::path temp = root_ / "p.dat.new~";

  ASSERT_EQ(WriteFileReplacing(temp.string(), std::string(1000, 'x')), FileOk);
  ASSERT_EQ(::chmod(temp.c_str(), 0444), 0);
  ASSERT_EQ(WriteFileReplacing(target.string(), "eins"), FileOk);
  EXPECT_EQ(ReadFileBytes(target.string()).value_or(""), "eins");
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));

  fs::create_symlink(other, temp);
  ASSERT_EQ(WriteFileReplacing(target.string(), "zwei"), FileOk);
  EXPECT_EQ(ReadFileBytes(target.string()).value_or(""), "zwei");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(ReadFileBytes(other.string()).value_or(""), "fremd");
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
}

// A file kept under a second name keeps its bytes when the first name gets a new file by a
// replacing write; an older file under the second name is replaced, and a link at the first name
// is followed to the file it names.
TEST_F(FilesTest, AFileKeptUnderASecondNameOutlivesItsReplacement) {
  const std::string project = (root_ / "haus.zim").string(), backup = (root_ / "haus.zig").string();
  ASSERT_EQ(WriteFileReplacing(project, "erste"), FileOk);
  ASSERT_EQ(WriteFileReplacing(backup, "uralt"), FileOk);
  ASSERT_EQ(KeepFileAs(project, backup), FileOk);
  ASSERT_EQ(WriteFileReplacing(project, "zweite"), FileOk);
  EXPECT_EQ(ReadFileBytes(backup).value_or(""), "erste");
  EXPECT_EQ(ReadFileBytes(project).value_or(""), "zweite");
  ASSERT_EQ(KeepFileAs(project, backup), FileOk);
  ASSERT_EQ(WriteFileReplacing(project, "dritte"), FileOk);
  EXPECT_EQ(ReadFileBytes(backup).value_or(""), "zweite");

  const fs::path link = root_ / "Stamm" / "verweis.zim";
  fs::create_symlink(root_ / "haus.zim", link);
  const std::string linkBackup = (root_ / "Stamm" / "verweis.zig").string();
  ASSERT_EQ(KeepFileAs(link.string(), linkBackup), FileOk);
  ASSERT_EQ(WriteFileReplacing(link.string(), "vierte"), FileOk);
  EXPECT_FALSE(fs::is_symlink(linkBackup));
  EXPECT_EQ(ReadFileBytes(linkBackup).value_or(""), "dritte");

  EXPECT_EQ(KeepFileAs((root_ / "fehlt.zim").string(), backup), ErrFileNotFound);
  EXPECT_EQ(ReadFileBytes(backup).value_or(""), "zweite");
  // Nothing is left beside the files.
  EXPECT_EQ(ListFolder(root_.string()), (std::vector<std::string>{"haus.zig", "haus.zim"}));
}

// A file read in pieces follows the rules of ReadFileBytes: any stretch of it comes back whole, none
// beyond the size it had at the open, and a file that cannot be read gives its error.
TEST_F(FilesTest, ReadingInPiecesGivesTheBytesOrAnError) {
  const std::string path = (root_ / "p.dat").string();
  std::string bytes(100000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  ASSERT_EQ(WriteFileReplacing(path, bytes), FileOk);
  ReadingFile file;
  ASSERT_EQ(file.Open(path), FileOk);
  ASSERT_EQ(file.Size(), bytes.size());
  std::string piece(4099, '\0'), whole;
  for (std::size_t at = 0; at < bytes.size(); at += piece.size()) {
    piece.resize(std::min(piece.size(), bytes.size() - at));
    ASSERT_EQ(file.ReadAt(at, piece.data(), piece.size()), FileOk) << at;
    whole += piece;
  }
  EXPECT_EQ(whole, bytes);
  EXPECT_EQ(file.ReadAt(bytes.size() - 10, piece.data(), 11), ErrInputPastEnd);
  EXPECT_EQ(file.ReadAt(std::uint64_t{1} << 62, piece.data(), 1), ErrInputPastEnd);
  // A file that grows after the open is read as it was.
  ASSERT_EQ(::truncate(path.c_str(), 200000), 0);
  EXPECT_EQ(file.ReadAt(bytes.size(), piece.data(), 1), ErrInputPastEnd);
  // One cut short after the open ends the read.
  ASSERT_EQ(::truncate(path.c_str(), 50000), 0);
  std::string tail(20000, '\0');
  EXPECT_EQ(file.ReadAt(40000, tail.data(), tail.size()), ErrInputPastEnd);
  file.Close();
  EXPECT_EQ(file.ReadAt(0, piece.data(), 1), ErrBadFileNameOrNumber);

  const std::string empty = (root_ / "leer.dat").string();
  ASSERT_EQ(WriteFileReplacing(empty, ""), FileOk);
  ASSERT_EQ(file.Open(empty), FileOk);
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_EQ(file.ReadAt(0, piece.data(), 0), FileOk);

  const struct {
    std::string path;
    int error;
  } failures[] = {{(root_ / "fehlt").string(), ErrFileNotFound},
                  {(root_ / "Stamm").string(), ErrPathFileAccess},
                  {"/dev/zero", ErrBadFileMode}};
  for (const auto& f : failures) {
    EXPECT_EQ(file.Open(f.path), f.error) << f.path;
    EXPECT_EQ(file.ReadAt(0, piece.data(), 1), ErrBadFileNameOrNumber) << f.path;
  }
}

// A held file is read through its hold: the bytes are those of the file held, even after another
// file has been put under its name, and the hold outlives the reading.
TEST_F(FilesTest, AHeldFileIsReadThroughItsHold) {
  const std::string path = (root_ / "haus.zim").string();
  ASSERT_EQ(WriteFileReplacing(path, "gehalten"), FileOk);
  std::int32_t held = HoldFileExclusive(path);
  ASSERT_GT(held, 0);
  ASSERT_EQ(WriteFileReplacing(path, "ersetzt, laenger"), FileOk);
  {
    ReadingFile file;
    ASSERT_EQ(file.Attach(held), FileOk);
    std::string got(file.Size(), '\0');
    ASSERT_EQ(file.ReadAt(0, got.data(), got.size()), FileOk);
    EXPECT_EQ(got, "gehalten");
  }
  // Still held: the handle was not closed with the reader.
  char c = 0;
  EXPECT_EQ(::pread(held, &c, 1, 0), 1);
  EXPECT_EQ(c, 'g');
  ReleaseHeldFile(held);
  ReadingFile none;
  EXPECT_EQ(none.Attach(0), ErrBadFileNameOrNumber);
}

}  // namespace
}  // namespace vovida
