// The goals of a benchmark program, printed after its runs as one line each, so a reader sees at a
// glance what holds: `goal <name>: <ratio>x (goal <= <x>): met` (or `short`). A run reports its ratio
// against its baseline in the counter "ratio"; with repetitions the median is taken.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Goal {
  std::string name;
  std::string run;  // the benchmark's name and arguments as printed, e.g. "BM_RoomFrame/0/300"
  double most;      // the ratio may be at most this
};

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.error_occurred) {
        skipped_[name] = run.error_message;
        continue;
      }
      auto ratio = run.counters.find("ratio");
      if (ratio == run.counters.end()) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      if (median || !medians_.contains(name)) ratios_[name] = ratio->second.value;
      if (median) medians_[name] = true;
    }
  }

  // One line per goal; true when every measured goal is met.
  bool PrintGoals(const std::vector<Goal>& goals) const {
    bool allMet = true;
    for (const Goal& goal : goals) {
      auto found = Find(ratios_, goal.run);
      if (found == ratios_.end()) {
        auto skipped = Find(skipped_, goal.run);
        std::printf("goal %s: not measured (%s)\n", goal.name.c_str(),
                    skipped != skipped_.end() ? skipped->second.c_str() : "not run");
        continue;
      }
      const bool met = found->second <= goal.most;
      allMet = allMet && met;
      std::printf("goal %s: %.2fx (goal <= %.2fx): %s\n", goal.name.c_str(), found->second, goal.most,
                  met ? "met" : "short");
    }
    std::fflush(stdout);
    return allMet;
  }

 private:
  // The run of that name, whatever options the program added after the arguments.
  template <class Map>
  static typename Map::const_iterator Find(const Map& map, const std::string& run) {
    for (auto it = map.begin(); it != map.end(); ++it) {
      if (it->first == run || it->first.rfind(run + "/", 0) == 0) return it;
    }
    return map.end();
  }

  std::map<std::string, double> ratios_;
  std::map<std::string, bool> medians_;
  std::map<std::string, std::string> skipped_;
};

// The program's main: the runs asked for on the command line, then the goal lines.
inline int RunWithGoals(int argc, char** argv, const std::vector<Goal>& goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintGoals(goals);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
