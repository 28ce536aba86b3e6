// A console reporter for the benchmarks that measure the program against a raw reference in the
// same run. After the usual table it prints, for every run of a measured benchmark, the ratio of
// its time to the time of each reference benchmark on the same arguments ("BM_Ours/points:2000"
// against "BM_Reference/points:2000"), and, over one size argument, the growth exponent of every
// benchmark family: the slope of log time against log size between neighbouring sizes and over
// the whole range (1 is linear, 2 quadratic).
#pragma once
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RatioSpec {
  std::string measured;                 // benchmark name without arguments, e.g. "BM_Vovida"
  std::vector<std::string> references;  // the references it is compared with
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::vector<RatioSpec> specs, std::string sizeArg)
      : specs_(std::move(specs)), sizeArg_(std::move(sizeArg)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const std::string name = r.benchmark_name();
      const double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      times_[name] = seconds;
      cpuTimes_[name] = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      order_.push_back(name);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (time of the program / time of the reference, same arguments; in brackets the ratio\n"
                "of the CPU times of this process, steadier on a busy machine for work done in the process):\n");
    for (const RatioSpec& spec : specs_)
      for (const std::string& name : order_) {
        if (Family(name) != spec.measured) continue;
        std::string line;
        for (const std::string& ref : spec.references) {
          auto it = times_.find(ref + Args(name));
          if (it == times_.end()) continue;
          char buf[128];
          const double cpuRef = cpuTimes_[ref + Args(name)];
          // Benchmarks timed by hand measure work outside this process: no CPU ratio.
          if (name.find("/manual_time") != std::string::npos || cpuRef <= 0)
            std::snprintf(buf, sizeof buf, "  %s %.2f", ref.c_str(), times_[name] / it->second);
          else
            std::snprintf(buf, sizeof buf, "  %s %.2f (cpu %.2f)", ref.c_str(), times_[name] / it->second,
                          cpuTimes_[name] / cpuRef);
          line += buf;
        }
        if (!line.empty()) std::printf("%-56s%s\n", name.c_str(), line.c_str());
      }
    if (sizeArg_.empty()) return;
    std::printf("\nGrowth exponents over %s (slope of log time against log size):\n", sizeArg_.c_str());
    // Families: the name with the size argument taken out.
    std::map<std::string, std::vector<std::pair<double, double>>> families;
    std::vector<std::string> familyOrder;
    for (const std::string& name : order_) {
      double size = 0;
      const std::string key = WithoutSize(name, size);
      if (size <= 0) continue;
      if (!families.count(key)) familyOrder.push_back(key);
      families[key].push_back({size, times_[name]});
    }
    for (const std::string& key : familyOrder) {
      const auto& pts = families[key];
      if (pts.size() < 2) continue;
      std::string steps;
      double sx = 0, sy = 0, sxx = 0, sxy = 0;
      for (size_t i = 0; i < pts.size(); ++i) {
        const double lx = std::log(pts[i].first), ly = std::log(pts[i].second);
        sx += lx, sy += ly, sxx += lx * lx, sxy += lx * ly;
        if (i == 0) continue;
        char buf[48];
        std::snprintf(buf, sizeof buf, " %.2f", (ly - std::log(pts[i - 1].second)) / (lx - std::log(pts[i - 1].first)));
        steps += buf;
      }
      const double n = static_cast<double>(pts.size());
      const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
      std::printf("%-56s overall %.2f; steps%s\n", key.c_str(), slope, steps.c_str());
    }
  }

 private:
  static std::string Family(const std::string& name) { return name.substr(0, name.find('/')); }
  static std::string Args(const std::string& name) {
    const size_t slash = name.find('/');
    return slash == std::string::npos ? std::string() : name.substr(slash);
  }
  std::string WithoutSize(const std::string& name, double& size) const {
    std::string out;
    size_t start = 0;
    while (start <= name.size()) {
      size_t end = name.find('/', start);
      if (end == std::string::npos) end = name.size();
      const std::string part = name.substr(start, end - start);
      if (part.rfind(sizeArg_ + ":", 0) == 0)
        size = std::atof(part.c_str() + sizeArg_.size() + 1);
      else
        out += (out.empty() ? "" : "/") + part;
      start = end + 1;
    }
    return out;
  }

  std::vector<RatioSpec> specs_;
  std::string sizeArg_;
  std::map<std::string, double> times_, cpuTimes_;
  std::vector<std::string> order_;
};

// main() of a benchmark program with the ratio report.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioSpec> specs, std::string sizeArg = "") {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(specs), std::move(sizeArg));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
