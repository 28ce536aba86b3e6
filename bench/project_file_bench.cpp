// Project file: the File menu's open and save commands, the Save command (the previous file kept as
// ".zig", the new one written durably), beside the same save with the backup copied as before, the
// bare file write (in pieces, and built whole in one buffer as before), and reading a project (in
// pieces through one small buffer; beside it the file layer's read into a zero-filled string), for
// 250,000 and 1,000,000 rows (reading also 500,000), beside the raw references on the same bytes:
// one durable write with plain write + fsync + rename, and a plain read into a fresh buffer (and,
// as a stricter second reference, into a buffer kept from run to run, which pays no fresh pages).
// The ratios and the growth over the number of rows are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "platform/files.h"
#include "model/model_changes.h"
#include "platform/file_lock.h"
#include "program_state.h"
#include "shell/project_commands.h"
#ifdef VOVIDA_HAVE_QT
#include "platform/qt/qt_backend.h"
#endif
#include "state/project_state.h"
#include "shell/user_data_folder.h"
#include "state/master_data.h"
#include "ratio_report.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

std::string BenchPath(const char* name) {
  return (fs::temp_directory_path() / ("vovida_bench_" + std::to_string(::getpid()) + "_" + name)).string();
}

// A model of `rows` rows in two overlays. The Save command's list of recent projects goes to the
// temporary folder too.
void BuildModel(std::int32_t rows) {
  ResetProgramState();
  DataFolder = SettingsFolder = fs::temp_directory_path().string();
  GrowElementTableTo(rows + StartCapacity);
  auto& t = ElementTable;
  for (std::int32_t i = 1; i <= rows; ++i) {
    t.X1[i] = static_cast<float>(i % 1000);
    t.Y1[i] = static_cast<float>(i % 777) * 0.5f;
    t.Z1[i] = 2.5f;
    t.X2[i] = t.X1[i] + 1;
    t.Y2[i] = t.Y1[i] - 1;
    t.Z2[i] = 0;
    t.Angle[i] = 45;
    t.Param[i] = i % 50;
    t.Kind[i] = i % 3 == 0 ? 70 : 200;
    t.Owner[i] = i - 1;
    t.Link[i] = i - 1;
    t.SubCode[i] = 4;
    t.Code[i] = 1003;
    t.State[i] = 1;
    t.Ref[i] = 0;
  }
  t.Count = rows;
  OverlayTable.MemberChainTail[2] = 3, OverlayTable.MemberChainHead[2] = rows;
  OverlayTable.LineChainFirst[2] = 1, OverlayTable.LineChainLast[2] = rows - 1;
  OverlayCount = 2;
}

std::int32_t Rows(const benchmark::State& state) { return static_cast<std::int32_t>(state.range(0)); }

// At least two seconds a run, so that the larger size is measured over several saves.
void RowCounts(benchmark::internal::Benchmark* b) {
  b->Arg(250000)->Arg(1000000)->ArgNames({"rows"})->Unit(benchmark::kMillisecond)->MinTime(2.0);
}
// Reading also at 500,000 rows, for its growth.
void ReadRowCounts(benchmark::internal::Benchmark* b) {
  b->Arg(250000)->Arg(500000)->Arg(1000000)->ArgNames({"rows"})->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// The Save command on a project that is there already: its backup, then the new file.
void BM_SaveCommand(benchmark::State& state) {
  BuildModel(Rows(state));
  ProjectPath = BenchPath("save.zim");
  OpFlag1 = 1;
  WriteProjectFile(ProjectPath);
  for (auto _ : state) SaveProject();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(ProjectPath)));
  fs::remove(ProjectPath);
  fs::remove(BenchPath("save.zig"));
}
BENCHMARK(BM_SaveCommand)->Apply(RowCounts);

// The same save with the backup made the way it was before: the old file read and written again
// as a second durable file.
void BM_SaveWithCopiedBackup(benchmark::State& state) {
  BuildModel(Rows(state));
  const std::string path = BenchPath("copied.zim"), backup = BenchPath("copied.zig");
  WriteProjectFile(path);
  for (auto _ : state) {
    platform::CopyFileTo(path, backup, true);
    benchmark::DoNotOptimize(WriteProjectFile(path));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
  fs::remove(backup);
}
BENCHMARK(BM_SaveWithCopiedBackup)->Apply(RowCounts);

void BM_WriteProjectFile(benchmark::State& state) {
  BuildModel(Rows(state));
  const std::string path = BenchPath("write.zim");
  for (auto _ : state) benchmark::DoNotOptimize(WriteProjectFile(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_WriteProjectFile)->Apply(RowCounts);

// The same file built whole in one buffer of its size before it is written, as saving did before
// it wrote the file in pieces.
void BM_WriteProjectFileOneBuffer(benchmark::State& state) {
  BuildModel(Rows(state));
  const std::string path = BenchPath("whole.zim");
  for (auto _ : state)
    benchmark::DoNotOptimize(project_file_detail::WriteProjectFileInPieces(path, true, std::size_t{1} << 40));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_WriteProjectFileOneBuffer)->Apply(RowCounts);

void BM_OpenProject(benchmark::State& state) {
  BuildModel(Rows(state));
  const std::string path = BenchPath("open.zim");
  WriteProjectFile(path);
  for (auto _ : state) benchmark::DoNotOptimize(ReadProjectFile(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_OpenProject)->Apply(ReadRowCounts);

// The file layer's read into a string (filled with zeros first), as opening read before.
void BM_ReadFileBytes(benchmark::State& state) {
  BuildModel(Rows(state));
  const std::string path = BenchPath("bytes.zim");
  WriteProjectFile(path);
  for (auto _ : state) benchmark::DoNotOptimize(platform::ReadFileBytes(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_ReadFileBytes)->Apply(ReadRowCounts);

// The File menu's "Öffnen" on the project, as the user opens it: the command's own steps (the
// running command ended, the save question, the file held, read, repaired and normalised, the
// storeys and the redraw) around the reader.
void BM_OpenMenuCommand(benchmark::State& state) {
  BuildModel(Rows(state));
  const std::string path = BenchPath("menu_open.zim");
  WriteProjectFile(path);
  for (auto _ : state) {
    MarkModelSaved();
    OpenProjectCommand(1, path);
  }
  if (ElementTable.Count != Rows(state)) state.SkipWithError("the project did not open");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  platform::ReleaseHeldFile(ProjectFileHandle);
  fs::remove(path);
  fs::remove(BenchPath("menu_open.zig"));
}
BENCHMARK(BM_OpenMenuCommand)->Apply(ReadRowCounts);

#ifdef VOVIDA_HAVE_QT
// The same command on the Qt backend (off screen), as the program runs it: the redraw draws into
// the drawing window's Qt picture. The headless run above draws into the test backend's recorder,
// which also keeps a record of every primitive.
void BM_OpenMenuCommandQt(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  platform::qt::Application app(argc, argv);
  BM_OpenMenuCommand(state);
}
BENCHMARK(BM_OpenMenuCommandQt)->Apply(ReadRowCounts);
#endif

// The File menu's "Speichern" on an open project: the previous file kept as ".zig", the new one
// written durably, the project file held again.
void BM_SaveMenuCommand(benchmark::State& state) {
  BuildModel(Rows(state));
  ProjectPath = BenchPath("menu_save.zim");
  WriteProjectFile(ProjectPath);
  OpFlag1 = 0;
  for (auto _ : state) {
    OpFlag1 = 0;
    SaveCommand();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(ProjectPath)));
  platform::ReleaseHeldFile(ProjectFileHandle);
  fs::remove(ProjectPath);
  fs::remove(BenchPath("menu_save.zig"));
}
BENCHMARK(BM_SaveMenuCommand)->Apply(RowCounts);

// The bytes of the same project.
std::string ProjectBytes(std::int32_t rows) {
  BuildModel(rows);
  const std::string path = BenchPath("size.zim");
  WriteProjectFile(path);
  std::string bytes = platform::ReadFileBytes(path).value_or("");
  fs::remove(path);
  return bytes;
}

// One durable write: a new file written, flushed to the disk and renamed over the old one.
void BM_PlainDurableWrite(benchmark::State& state) {
  const std::string bytes = ProjectBytes(Rows(state));
  const std::string path = BenchPath("plain_write"), temp = path + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  fs::remove(path);
}
BENCHMARK(BM_PlainDurableWrite)->Apply(RowCounts);

// Reads the whole file at path into data (of at least its size); the bytes read.
std::size_t PlainRead(const std::string& path, char* data) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  ::fstat(fd, &st);
  const auto size = static_cast<std::size_t>(st.st_size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, data + got, size - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got;
}

// A plain read of the whole file into a fresh buffer, given back after.
void BM_PlainReadFreshBuffer(benchmark::State& state) {
  const std::string bytes = ProjectBytes(Rows(state));
  const std::string path = BenchPath("plain_read");
  platform::WriteFileReplacing(path, bytes);
  for (auto _ : state) {
    std::unique_ptr<char[]> data(new char[bytes.size()]);
    benchmark::DoNotOptimize(PlainRead(path, data.get()));
    benchmark::DoNotOptimize(data.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  fs::remove(path);
}
BENCHMARK(BM_PlainReadFreshBuffer)->Apply(ReadRowCounts);

// The same read into one buffer kept for every run: the copy alone, with no fresh pages (the
// fresh buffer above is served from memory the allocator keeps up to 32 MB, so only the largest
// file pays its pages there).
void BM_PlainReadReusedBuffer(benchmark::State& state) {
  const std::string bytes = ProjectBytes(Rows(state));
  const std::string path = BenchPath("plain_read_reused");
  platform::WriteFileReplacing(path, bytes);
  std::unique_ptr<char[]> data(new char[bytes.size()]);
  std::memset(data.get(), 0, bytes.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainRead(path, data.get()));
    benchmark::DoNotOptimize(data.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  fs::remove(path);
}
BENCHMARK(BM_PlainReadReusedBuffer)->Apply(ReadRowCounts);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_SaveCommand", {"BM_PlainDurableWrite"}},
                               {"BM_SaveWithCopiedBackup", {"BM_PlainDurableWrite"}},
                               {"BM_ReadFileBytes", {"BM_PlainReadFreshBuffer"}},
                               {"BM_WriteProjectFile", {"BM_PlainDurableWrite"}},
                               {"BM_WriteProjectFileOneBuffer", {"BM_PlainDurableWrite"}},
                               {"BM_OpenProject", {"BM_PlainReadFreshBuffer", "BM_PlainReadReusedBuffer"}},
                               {"BM_OpenMenuCommand", {"BM_PlainReadFreshBuffer", "BM_PlainReadReusedBuffer"}},
                               {"BM_OpenMenuCommandQt", {"BM_PlainReadFreshBuffer", "BM_PlainReadReusedBuffer"}},
                               {"BM_SaveMenuCommand", {"BM_PlainDurableWrite"}}},
                              "rows");
}
