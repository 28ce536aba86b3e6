// Start-up of the program against a trivial Qt program (a main window with a menu), built the same
// way: the time from starting the program to its first main window painted, and the peak memory
// of the process. Both programs are started several times, in turns (program, trivial, trivial,
// program, ...) so that a change of the machine's load meets both alike; each reports the time to
// its first window itself (bench/first_window/probe.cpp, linked into both) and ends there. The
// summary gives the medians, the ratio of the medians and the range of the ratios of neighbouring
// starts. The programs run off screen (QT_QPA_PLATFORM=offscreen); with VOVIDA_BENCH_QPA=xcb under
// xvfb-run they show on that display instead. VOVIDA_BENCH_STARTS sets the number of starts of
// each (default 15). The program starts in a home folder of its own, made on its first start
// before the measured runs.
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
  if (!text.empty()) {
    double ms = -1, run = 0, wait = 0;
    if (std::sscanf(text.c_str(), "%lf %lf %lf", &ms, &run, &wait) >= 1) r.milliseconds = ms;
    r.waitMilliseconds = wait;
  }
  r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  r.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
  return r;
}

// The measured starts of both programs, made in turns on first use.
struct Starts {
  std::vector<StartResult> program, trivial;
  bool failed = false;
};

const Starts& MeasuredStarts() {
  static const Starts starts = [] {
    Starts s;
    const char* n = std::getenv("VOVIDA_BENCH_STARTS");
    const int count = std::max(3, n ? std::atoi(n) : 15);
    // The first start of each (the program makes its user data folder) is not measured.
    if (Start(VOVIDA_FIRST_WINDOW_PROGRAM).milliseconds < 0 || Start(VOVIDA_FIRST_WINDOW_TRIVIAL).milliseconds < 0) {
      s.failed = true;
      return s;
    }
    for (int i = 0; i < count && !s.failed; ++i) {
      const bool programFirst = i % 2 == 0;
      for (int k = 0; k < 2; ++k) {
        const bool program = (k == 0) == programFirst;
        const StartResult r = Start(program ? VOVIDA_FIRST_WINDOW_PROGRAM : VOVIDA_FIRST_WINDOW_TRIVIAL);
        if (r.milliseconds < 0) s.failed = true;
        (program ? s.program : s.trivial).push_back(r);
      }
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

void Report(benchmark::State& state, bool program) {
  const Starts& s = MeasuredStarts();
  if (s.failed) {
    state.SkipWithError("a program did not show its main window");
    return;
  }
  const std::vector<StartResult>& runs = program ? s.program : s.trivial;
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

void BM_ProgramFirstWindow(benchmark::State& state) { Report(state, true); }
BENCHMARK(BM_ProgramFirstWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_TrivialQtFirstWindow(benchmark::State& state) { Report(state, false); }
BENCHMARK(BM_TrivialQtFirstWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void PrintSummary() {
  const Starts& s = MeasuredStarts();
  if (s.failed || s.program.empty() || s.program.size() != s.trivial.size()) return;
  auto column = [](const std::vector<StartResult>& runs, double StartResult::*field) {
    std::vector<double> v;
    for (const StartResult& r : runs) v.push_back(r.*field);
    return v;
  };
  const std::vector<double> pm = column(s.program, &StartResult::milliseconds);
  const std::vector<double> tm = column(s.trivial, &StartResult::milliseconds);
  const std::vector<double> pc = column(s.program, &StartResult::cpuMilliseconds);
  const std::vector<double> tc = column(s.trivial, &StartResult::cpuMilliseconds);
  const std::vector<double> pw = column(s.program, &StartResult::waitMilliseconds);
  const std::vector<double> tw = column(s.trivial, &StartResult::waitMilliseconds);
  std::vector<double> ratios, pn, tn;
  for (std::size_t i = 0; i < pm.size(); ++i) {
    ratios.push_back(pm[i] / tm[i]);
    pn.push_back(pm[i] - pw[i]);
    tn.push_back(tm[i] - tw[i]);
  }
  std::sort(ratios.begin(), ratios.end());
  const std::vector<double> pp = column(s.program, &StartResult::peakMiB);
  const std::vector<double> tp = column(s.trivial, &StartResult::peakMiB);
  const double peakP = *std::max_element(pp.begin(), pp.end()), peakT = *std::max_element(tp.begin(), tp.end());
  std::printf("\nFirst window, %zu starts of each in turns: program median %.0f ms, trivial Qt program median %.0f ms,\n"
              "ratio of the medians %.2f; ratios of neighbouring starts: median %.2f, quartiles %.2f-%.2f, range %.2f-%.2f\n",
              pm.size(), Median(pm), Median(tm), Median(pm) / Median(tm), Median(ratios), ratios[ratios.size() / 4],
              ratios[(ratios.size() * 3) / 4], ratios.front(), ratios.back());
  std::printf("Less the main thread's wait for a CPU (median wait: program %.0f ms, trivial %.0f ms): program %.0f ms,\n"
              "trivial Qt program %.0f ms, ratio of the medians %.2f\n",
              Median(pw), Median(tw), Median(pn), Median(tn), Median(pn) / Median(tn));
  std::printf("Peak memory: program %.1f MiB, trivial Qt program %.1f MiB, difference %+.1f MiB\n", peakP, peakT,
              peakP - peakT);
  std::printf("CPU time of a start (user + system, to the ended program), medians: program %.0f ms, trivial Qt "
              "program %.0f ms, ratio %.2f\n",
              Median(pc), Median(tc), Median(tc) > 0 ? Median(pc) / Median(tc) : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::RunWithRatios(argc, argv, {{"BM_ProgramFirstWindow", {"BM_TrivialQtFirstWindow"}}}, "");
  PrintSummary();
  std::error_code ec;
  fs::remove_all(HomeFolder(), ec);
  return rc;
}
