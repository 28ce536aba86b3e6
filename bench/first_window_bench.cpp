// Start-up of the program against a trivial Qt program (a main window with a menu), built the same
// way: the time from starting the program to its first main window painted, and the peak memory
// of the process. The trivial program runs twice: with its window of 1024 x 768 pixels, and with a
// window as large as the program's first window (the same pixels to paint). The programs are
// started several times, in turns, the order rotating each round, so that a change of the
// machine's load meets all alike; each reports the time to its first window itself
// (bench/first_window/probe.cpp, linked into both) and ends there. The summary gives the medians,
// the ratios of the medians, the range of the ratios of starts of the same round, and the medians
// less the main thread's wait for a CPU. The programs run off screen (QT_QPA_PLATFORM=offscreen);
// with VOVIDA_BENCH_QPA=xcb under xvfb-run they show on that display instead. VOVIDA_BENCH_STARTS
// sets the number of rounds (default 15). The program starts in a home folder of its own, made on
// its first start before the measured runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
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
  double waitMilliseconds = 0;  // of those, the main thread's wait for a CPU
  double peakMiB = 0;
  double cpuMilliseconds = 0;  // user and system time of the program
  std::string windowSize;       // of the first window, "1272x848"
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

// Starts the program (with one argument when given), waits for its report (at most 60 s) and for
// its end.
StartResult Start(const char* program, const std::string& argument = {}) {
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
    if (argument.empty())
      ::execl(program, program, static_cast<char*>(nullptr));
    else
      ::execl(program, program, argument.c_str(), static_cast<char*>(nullptr));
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
  if (!text.empty()) {
    double ms = -1, run = 0, wait = 0;
    char size[32] = "";
    if (std::sscanf(text.c_str(), "%lf %lf %lf %31s", &ms, &run, &wait, size) >= 1) r.milliseconds = ms;
    r.waitMilliseconds = wait;
    r.windowSize = size;
  }
  r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  r.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
  return r;
}

// The measured starts, made in turns on first use: the program, the trivial program, the trivial
// program with the program's window size.
enum Kind { Program, Trivial, TrivialSameSize, KindCount };

struct Starts {
  std::vector<StartResult> runs[KindCount];
  std::string programWindow;
  bool failed = false;
};

const Starts& MeasuredStarts() {
  static const Starts starts = [] {
    Starts s;
    const char* n = std::getenv("VOVIDA_BENCH_STARTS");
    const int count = std::max(3, n ? std::atoi(n) : 15);
    // The first start of each (the program makes its user data folder) is not measured.
    const StartResult first = Start(VOVIDA_FIRST_WINDOW_PROGRAM);
    s.programWindow = first.windowSize;
    if (first.milliseconds < 0 || first.windowSize.empty() || Start(VOVIDA_FIRST_WINDOW_TRIVIAL).milliseconds < 0) {
      s.failed = true;
      return s;
    }
    for (int i = 0; i < count && !s.failed; ++i)
      for (int k = 0; k < KindCount; ++k) {
        const int kind = (i + k) % KindCount;
        const StartResult r = kind == Program ? Start(VOVIDA_FIRST_WINDOW_PROGRAM)
                                              : Start(VOVIDA_FIRST_WINDOW_TRIVIAL,
                                                      kind == TrivialSameSize ? s.programWindow : std::string());
        if (r.milliseconds < 0) s.failed = true;
        s.runs[kind].push_back(r);
      }
    return s;
  }();
  return starts;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void Report(benchmark::State& state, Kind kind) {
  const Starts& s = MeasuredStarts();
  if (s.failed) {
    state.SkipWithError("a program did not show its main window");
    return;
  }
  const std::vector<StartResult>& runs = s.runs[kind];
  double peak = 0, cpu = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const StartResult& r = runs[i++ % runs.size()];
    state.SetIterationTime(r.milliseconds / 1000.0);
    peak = std::max(peak, r.peakMiB);
    cpu += r.cpuMilliseconds;
  }
  state.counters["peak MiB"] = peak;
  state.counters["program cpu ms"] = i ? cpu / static_cast<double>(i) : 0;
}

void BM_ProgramFirstWindow(benchmark::State& state) { Report(state, Program); }
BENCHMARK(BM_ProgramFirstWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_TrivialQtFirstWindow(benchmark::State& state) { Report(state, Trivial); }
BENCHMARK(BM_TrivialQtFirstWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_TrivialQtFirstWindowSameSize(benchmark::State& state) { Report(state, TrivialSameSize); }
BENCHMARK(BM_TrivialQtFirstWindowSameSize)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

std::vector<double> Column(const std::vector<StartResult>& runs, double StartResult::*field) {
  std::vector<double> v;
  for (const StartResult& r : runs) v.push_back(r.*field);
  return v;
}

// The program against one reference: medians, ratio, the spread of the ratios of the same rounds,
// and the same less the main thread's wait for a CPU.
void PrintAgainst(const Starts& s, Kind reference, const char* name) {
  const std::vector<StartResult>& p = s.runs[Program];
  const std::vector<StartResult>& t = s.runs[reference];
  std::vector<double> ratios, pn, tn;
  for (std::size_t i = 0; i < p.size() && i < t.size(); ++i) {
    ratios.push_back(p[i].milliseconds / t[i].milliseconds);
    pn.push_back(p[i].milliseconds - p[i].waitMilliseconds);
    tn.push_back(t[i].milliseconds - t[i].waitMilliseconds);
  }
  std::sort(ratios.begin(), ratios.end());
  const double pm = Median(Column(p, &StartResult::milliseconds)), tm = Median(Column(t, &StartResult::milliseconds));
  const double pc = Median(Column(p, &StartResult::cpuMilliseconds)), tc = Median(Column(t, &StartResult::cpuMilliseconds));
  const std::vector<double> pp = Column(p, &StartResult::peakMiB), tp = Column(t, &StartResult::peakMiB);
  const double peakP = *std::max_element(pp.begin(), pp.end()), peakT = *std::max_element(tp.begin(), tp.end());
  std::printf("\nAgainst the trivial Qt program %s, %zu starts each:\n"
              "  first window: medians %.0f ms / %.0f ms, ratio %.2f; ratios within a round: median %.2f, quartiles "
              "%.2f-%.2f, range %.2f-%.2f\n"
              "  less the main thread's wait for a CPU (medians %.0f / %.0f ms waited): %.0f ms / %.0f ms, ratio %.2f\n"
              "  CPU time of a start (user + system, to the ended program): medians %.0f ms / %.0f ms, ratio %.2f\n"
              "  peak memory: %.1f MiB / %.1f MiB, difference %+.1f MiB\n",
              name, ratios.size(), pm, tm, pm / tm, Median(ratios), ratios[ratios.size() / 4],
              ratios[(ratios.size() * 3) / 4], ratios.front(), ratios.back(),
              Median(Column(p, &StartResult::waitMilliseconds)), Median(Column(t, &StartResult::waitMilliseconds)),
              Median(pn), Median(tn), Median(pn) / Median(tn), pc, tc, tc > 0 ? pc / tc : 0.0, peakP, peakT,
              peakP - peakT);
}

void PrintSummary() {
  const Starts& s = MeasuredStarts();
  if (s.failed || s.runs[Program].empty()) return;
  PrintAgainst(s, Trivial, "(window 1024x768)");
  const std::string same = "(window " + s.programWindow + " as the program's)";
  PrintAgainst(s, TrivialSameSize, same.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::RunWithRatios(argc, argv, {{"BM_ProgramFirstWindow", {"BM_TrivialQtFirstWindow", "BM_TrivialQtFirstWindowSameSize"}}}, "");
  PrintSummary();
  std::error_code ec;
  fs::remove_all(HomeFolder(), ec);
  return rc;
}
