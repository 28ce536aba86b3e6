// Project file: saving and opening a project of 1,000,000 rows, beside writing and reading the same
// number of bytes raw through the same file layer (a complete new file that replaces the old one;
// the whole file read at once). The ratio of the two is the cost of the record layout.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "model/element_table.h"
#include "model/project_file.h"
#include "platform/files.h"
#include "program_state.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t Rows = 1000000;

std::string BenchPath(const char* name) {
  return (fs::temp_directory_path() / ("vovida_bench_" + std::to_string(::getpid()) + "_" + name)).string();
}

// A model of Rows rows in two overlays.
void BuildModel() {
  ResetProgramState();
  GrowElementTableTo(Rows + StartCapacity);
  auto& t = ElementTable;
  for (std::int32_t i = 1; i <= Rows; ++i) {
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
  t.Count = Rows;
  OverlayTable.MemberChainTail[2] = 3, OverlayTable.MemberChainHead[2] = Rows;
  OverlayTable.LineChainFirst[2] = 1, OverlayTable.LineChainLast[2] = Rows - 1;
  OverlayCount = 2;
}

void BM_SaveProject(benchmark::State& state) {
  BuildModel();
  const std::string path = BenchPath("save.zim");
  for (auto _ : state) benchmark::DoNotOptimize(WriteProjectFile(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
  BuildModel();
  const std::string path = BenchPath("open.zim");
  WriteProjectFile(path);
  for (auto _ : state) benchmark::DoNotOptimize(ReadProjectFile(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// The bytes of the same project, written and read without the record layout.
std::string SameSizeBytes() {
  BuildModel();
  const std::string path = BenchPath("size.zim");
  WriteProjectFile(path);
  const auto size = fs::file_size(path);
  fs::remove(path);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131);
  return bytes;
}

void BM_WriteRawBytes(benchmark::State& state) {
  const std::string bytes = SameSizeBytes();
  const std::string path = BenchPath("raw_write");
  for (auto _ : state) benchmark::DoNotOptimize(platform::WriteFileReplacing(path, bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  fs::remove(path);
}
BENCHMARK(BM_WriteRawBytes)->Unit(benchmark::kMillisecond);

void BM_ReadRawBytes(benchmark::State& state) {
  const std::string bytes = SameSizeBytes();
  const std::string path = BenchPath("raw_read");
  platform::WriteFileReplacing(path, bytes);
  for (auto _ : state) benchmark::DoNotOptimize(platform::ReadFileBytes(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  fs::remove(path);
}
BENCHMARK(BM_ReadRawBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida
