// The least CPU time per iteration of each benchmark over its repetitions (on a shared machine
// the least disturbed run is the truest), kept as this process runs the benchmarks, or taken
// from a process of its own that ran one of them alone.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vrdol::bench {

// Seconds per iteration by benchmark name.
using BestTimes = std::map<std::string, double>;

// Prints as the console reporter does, and keeps each benchmark's best time in `best`.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    explicit CollectingReporter(BestTimes& best);
    void ReportRuns(const std::vector<Run>& runs) override;

  private:
    BestTimes& best_;
};

// The best seconds per iteration of `name`, or 0 when it did not run to the end.
double secondsOf(const BestTimes& best, const std::string& name);

// Prints each of `best` as a line "best NAME SECONDS", for the process that started this one.
void printBestLines(const BestTimes& best);

// Runs `argv`, a benchmark process told to run one benchmark alone, prints what it printed
// but its "best" lines, and adds those to `best`. False when it failed or gave no best time.
bool runAlone(const std::vector<std::string>& argv, BestTimes& best);

}  // namespace vrdol::bench
