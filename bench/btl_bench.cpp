// Writing the BTL V10.1 file of a machine processing list (parts without members, ten processing
// rows each: cuts, a notch, a lap, drillings, a tenon, a dovetail and a marking) against writing
// the same bytes raw (open, write, fsync, rename) in the same run, at 1,000, 10,000 and 30,000
// parts. The ratio writer / raw is the figure to watch (printed after the table with the growth
// exponents); the time per part shows how the cost grows. Each benchmark removes its files when
// it ends, so that a run cut short leaves little behind.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/param_block.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/btl_part_writer.h"
#include "model/settings_matrix.h"
#include "platform/files.h"
#include "platform/output_files.h"
#include "program_state.h"
#include "ratio_report.h"
#include "state/machine_processing_list.h"

namespace vovida {
namespace {

namespace fs = std::filesystem;

constexpr int kRowsPerPart = 10;

// The folder of the files, removed at exit. Its name is kept on the heap to the very end: a
// static string would be gone before the clean-up at exit reads it.
const std::string& Folder() {
  static const std::string* const folder = [] {
    const fs::path p = fs::temp_directory_path() / ("vovida_btl_bench_" + std::to_string(::getpid()));
    fs::create_directories(p);
    auto* name = new std::string(p.string());
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return name;
  }();
  return *folder;
}

void FillList(int parts) {
  ResetProgramState();
  auto& L = MachineProcessingList;
  int32_t row = 0;
  static const float Rows[kRowsPerPart][4] = {// code, variant, side, p7
                                              {1, 0, 0, 0},  {1, 1, 0, 0},  {2, 0, 0, 0},   {3, 2, 0, 0},
                                              {4, 2, 1, 0},  {4, 2, 3, 0},  {16, 4, 0, 0},  {15, 1, 0, 1},
                                              {6, 0, 0, 0},  {151, 0, 2, 0}};
  for (int p = 1; p <= parts; ++p) {
    ++row;
    L.Kind[row] = -801, L.P1[row] = static_cast<float>(p), L.P2[row] = 1, L.P3[row] = 0.2f, L.P5[row] = 0.1f;
    L.State[row] = 13;
    for (int k = 0; k < kRowsPerPart; ++k) {
      ++row;
      L.P1[row] = Rows[k][0], L.P2[row] = Rows[k][1], L.Side[row] = static_cast<int32_t>(Rows[k][2]);
      L.P7[row] = static_cast<int16_t>(Rows[k][3]);
      L.P3[row] = 0.04f, L.P4[row] = 0.09f, L.P5[row] = 0.3f * static_cast<float>(k + 1), L.P6[row] = 0.03f;
      L.P8[row] = 0.02f, L.P9[row] = 90, L.P11[row] = 0.05f;
      L.Kind[row] = p;
      L.State[row] = 11;
    }
  }
  MachineProcessingCount = row;
}

// The writer: the file opened, the header and every part written, the file put in place. The
// list of 500 parts is written once per 500 parts (one transfer package each), as a large
// transfer does.
void BM_BtlWriter(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  const int perList = std::min(parts, 500);  // a list holds at most 999 parts
  FillList(perList);
  const std::string path = Folder() + "/writer.btl";
  std::size_t bytes = 0;
  for (auto _ : state) {
    MachineFileNumber = platform::FreeOutputFileNumber();
    platform::OpenOutputFile(MachineFileNumber, path);
    OpCode = 3;
    WriteBtlPart();
    for (int done = 0; done < parts; done += perList) {
      OpCode = 2;
      OpArg1 = 0;
      WriteBtlPart();
    }
    platform::CloseOutputFile(MachineFileNumber);
  }
  bytes = static_cast<std::size_t>(platform::FileLength(path));
  std::error_code ec;
  fs::remove(path, ec);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["us_per_part"] =
      benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BtlWriter)->ArgName("parts")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The raw reference: the same bytes written by plain calls, durable and put in place the same way.
void BM_BtlRawWrite(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  const int perList = std::min(parts, 500);  // a list holds at most 999 parts
  FillList(perList);
  const std::string path = Folder() + "/raw.btl";
  const std::string temp = path + ".new~";
  // The bytes the writer produces, made once outside the timing.
  std::string content;
  {
    MachineFileNumber = platform::FreeOutputFileNumber();
    platform::OpenOutputFile(MachineFileNumber, Folder() + "/bytes.btl");
    OpCode = 3;
    WriteBtlPart();
    for (int done = 0; done < parts; done += perList) {
      OpCode = 2;
      OpArg1 = 0;
      WriteBtlPart();
    }
    platform::CloseOutputFile(MachineFileNumber);
    content = platform::ReadFileBytes(Folder() + "/bytes.btl").value_or(std::string());
    std::error_code ec;
    fs::remove(Folder() + "/bytes.btl", ec);
  }
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    while (done < content.size()) {
      const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
  }
  std::error_code ec;
  fs::remove(path, ec);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
  state.counters["us_per_part"] =
      benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BtlRawWrite)->ArgName("parts")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vovida

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_BtlWriter", {"BM_BtlRawWrite"}}}, "parts");
}
