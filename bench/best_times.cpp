/*
 * Carries each benchmark's least CPU seconds per iteration from one process to another as text. In
 * the process that measures, ReportRuns fills the map and printBestLines writes it out afterwards.
 * In the process that started it, runAlone picks those lines out of the captured output and passes
 * the others through.
 */
#include "best_times.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "child_process.h"

namespace vrdol::bench {

namespace {

constexpr std::string_view kBestLine = "best ";

}  // namespace

// Colours only on a terminal: a log or a pipe gets plain text.
CollectingReporter::CollectingReporter(BestTimes& best)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), best_(best) {}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregate rows such as a mean are not single repetitions, and zero iterations would
        // spoil the division.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // An existing entry survives try_emplace, so repetitions of 0.004, 0.003 and 0.005
            // leave 0.003.
            const auto [at, added] = best_.try_emplace(run.benchmark_name(), seconds);
            at->second = std::min(at->second, seconds);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double secondsOf(const BestTimes& best, const std::string& name) {
    const auto found = best.find(name);
    return found == best.end() ? 0.0 : found->second;
}

void printBestLines(const BestTimes& best) {
    for (const auto& [name, seconds] : best) {
        // Seventeen significant digits let the reading process recover exactly the same double.
        std::printf("%.*s%s %.17g\n", static_cast<int>(kBestLine.size()), kBestLine.data(),
                    name.c_str(), seconds);
    }
    std::fflush(stdout);
}

bool runAlone(const std::vector<std::string>& argv, BestTimes& best) {
    std::fflush(stdout);
    const ChildResult child = runChild(argv, "", true);
    std::istringstream lines(child.output);
    bool gotBest = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kBestLine)) {
            std::cout << line << "\n";
            continue;
        }
        std::istringstream fields(line.substr(kBestLine.size()));
        std::string name;
        double seconds = 0;
        // Zero is secondsOf's answer for a missing name, so it cannot count as a time.
        if (fields >> name >> seconds && seconds > 0) {
            best[name] = seconds;
            gotBest = true;
        }
    }
    std::cout.flush();
    return child.started && child.exitCode == 0 && gotBest;
}

}  // namespace vrdol::bench
