// Start-up of the program against a trivial Qt program (a main window with a menu), built the same
// way: the time from starting the program to its first main window painted, and the peak memory
// of the process. Both programs are started several times; each reports the time to its first
// window itself (bench/first_window/probe.cpp, linked into both) and ends there. The programs run
// off screen (QT_QPA_PLATFORM=offscreen); with VOVIDA_BENCH_QPA=xcb under xvfb-run they show on
// that display instead. The program starts in a home folder of its own, made on its first start
// before the measured runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ratio_report.h"

namespace {

namespace fs = std::filesystem;

struct StartResult {
  double milliseconds = -1;  // to the first window; negative when the program did not report
  double peakMiB = 0;
  double cpuMilliseconds = 0;  // user and system time of the program
};

long long MonotonicNs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

const fs::path& HomeFolder() {
  static const fs::path home = [] {
    fs::path p = fs::temp_directory_path() / ("vovida_first_window_" + std::to_string(::getpid()));
    fs::create_directories(p / "runtime");
    fs::permissions(p / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    return p;
  }();
  return home;
}

// Starts the program, waits for its report (at most 60 s) and for its end.
StartResult Start(const char* program) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const std::string home = HomeFolder().string();
  const char* qpa = std::getenv("VOVIDA_BENCH_QPA");
  const long long launch = MonotonicNs();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], 1);
    // Qt's notes about the platform (offscreen has no window frames) are not of interest here.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, 2);
    ::close(out[0]);
    ::close(out[1]);
    ::setenv("VOVIDA_LAUNCH_NS", std::to_string(launch).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", qpa ? qpa : "offscreen", 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  StartResult r;
  std::string text;
  pollfd p{out[0], POLLIN, 0};
  const long long deadline = launch + 60'000'000'000LL;
  for (;;) {
    const long long left = (deadline - MonotonicNs()) / 1'000'000;
    if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) {
      ::kill(child, SIGKILL);
      break;
    }
    char buf[256];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (!text.empty()) r.milliseconds = std::atof(text.c_str());
  r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  r.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
  return r;
}

struct Summary {
  double peakMiB = 0, cpuMilliseconds = 0;
};
std::map<std::string, Summary>& Summaries() {
  static std::map<std::string, Summary> summaries;
  return summaries;
}

void MeasureStart(benchmark::State& state, const char* name, const char* program) {
  // The first start (the program makes its user data folder) is not measured.
  if (Start(program).milliseconds < 0) {
    state.SkipWithError("the program did not show its main window");
    return;
  }
  double peak = 0, cpu = 0;
  int runs = 0;
  for (auto _ : state) {
    const StartResult r = Start(program);
    if (r.milliseconds < 0) {
      state.SkipWithError("the program did not show its main window");
      break;
    }
    state.SetIterationTime(r.milliseconds / 1000.0);
    peak = std::max(peak, r.peakMiB);
    cpu += r.cpuMilliseconds;
    ++runs;
  }
  state.counters["peak MiB"] = peak;
  state.counters["program cpu ms"] = runs ? cpu / runs : 0;
  Summaries()[name] = {peak, runs ? cpu / runs : 0};
}

void BM_ProgramFirstWindow(benchmark::State& state) { MeasureStart(state, "program", VOVIDA_FIRST_WINDOW_PROGRAM); }
BENCHMARK(BM_ProgramFirstWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_TrivialQtFirstWindow(benchmark::State& state) { MeasureStart(state, "trivial", VOVIDA_FIRST_WINDOW_TRIVIAL); }
BENCHMARK(BM_TrivialQtFirstWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::RunWithRatios(argc, argv, {{"BM_ProgramFirstWindow", {"BM_TrivialQtFirstWindow"}}}, "");
  const auto& s = Summaries();
  if (s.count("program") && s.count("trivial")) {
    const Summary& p = s.at("program");
    const Summary& t = s.at("trivial");
    std::printf("\nPeak memory: program %.1f MiB, trivial Qt program %.1f MiB, difference %+.1f MiB\n", p.peakMiB,
                t.peakMiB, p.peakMiB - t.peakMiB);
    std::printf("CPU time of a start (user + system, to the ended program): program %.0f ms, trivial Qt program "
                "%.0f ms, ratio %.2f\n",
                p.cpuMilliseconds, t.cpuMilliseconds, t.cpuMilliseconds > 0 ? p.cpuMilliseconds / t.cpuMilliseconds : 0.0);
  }
  std::error_code ec;
  fs::remove_all(HomeFolder(), ec);
  return rc;
}
