// vrdol_bench [benchmark flags] [--driver=PEAK_LOAD] [--pugixml-driver=PUGIXML_LOAD]
//             [--game=VRDOL] [--startup-runs=N] [--process-runs=N] [--default-heap] FILE...
//
// Measures, on the same bytes in memory, the game's own load of each world file against
// expat's SAX parse, pugixml's document parse and a memchr scan for "<" (the memory's own
// limit), each benchmark in a process of its own; then the peak memory of the game's load in a
// process of its own, the whole process of loading each file from the disk for the game and for
// pugixml, and the time from the game's start to its menu beside that of /bin/true. Ends with one
// summary line per world, in the order the files were given.
#include <benchmark/benchmark.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "best_times.h"
#include "child_process.h"
#include "world_benchmarks.h"

namespace vrdol::bench {
namespace {

#if defined(__GLIBC__)
// The heap's own limits for a benchmark process: free memory kept, and the largest block the
// heap itself serves (glibc's own upper limit for it) rather than a mapping of its own.
constexpr int kKeptHeap = 1 << 30;
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
#endif

// The peak resident memory of the driver loading `world`, or -1 when the driver failed.
long long peakMemory(const std::string& driver, const World& world) {
    const ChildResult child = runChild({driver, world.path}, "", true);
    if (!child.started || child.exitCode != 0) {
        return -1;
    }
    return std::atoll(child.output.c_str());
}

// The median wall time in milliseconds from starting `argv` with `input` to its end, over
// `runs` runs after `warmups` unmeasured ones; -1 when a run failed.
double medianMilliseconds(const std::vector<std::string>& argv, std::string_view input, int runs,
                          int warmups) {
    std::vector<double> times;
    for (int run = -warmups; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const ChildResult child = runChild(argv, input, false);
        const auto end = std::chrono::steady_clock::now();
        if (!child.started || child.exitCode != 0) {
            return -1;
        }
        if (run >= 0) {
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    if (times.empty()) {
        return -1;
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

double megabytesPerSecond(const World& world, double seconds) {
    return seconds > 0 ? static_cast<double>(world.bytes.size()) / seconds / 1e6 : 0.0;
}

// The speed of `reader` on `world` in megabytes (10^6 bytes) per second of CPU time.
double speed(const BestTimes& best, const World& world, std::string_view reader) {
    return megabytesPerSecond(world, secondsOf(best, benchmarkName(reader, world)));
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The machine's load average over the last minute, as /proc/loadavg has it; -1 when unknown.
double loadAverage() {
    std::ifstream in("/proc/loadavg");
    double load = -1;
    in >> load;
    return in ? load : -1;
}

struct Options {
    std::string driver;
    std::string pugixmlDriver;
    std::string game;
    int startupRuns = 100;
    int processRuns = 3;
    // Set for a process the benchmark starts itself: it runs the benchmarks its filter names
    // over the given files, prints their best times and nothing else of its own.
    bool alone = false;
    // The benchmark processes leave the heap's limits as glibc sets them, instead of keeping
    // their freed memory warm (keepHeapWarm).
    bool defaultHeap = false;
    // The Google Benchmark flags as given, handed on to each process that runs one alone.
    std::vector<std::string> benchmarkFlags;
    std::vector<std::string> files;
};

// The whole process loading a file from the disk: each driver's median wall time.
struct ProcessTimes {
    double oursMs = -1;
    double pugixmlMs = -1;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--driver=")) {
            options.driver = arg.substr(9);
        } else if (arg.starts_with("--pugixml-driver=")) {
            options.pugixmlDriver = arg.substr(17);
        } else if (arg.starts_with("--process-runs=")) {
            options.processRuns = std::atoi(argv[i] + 15);
        } else if (arg.starts_with("--game=")) {
            options.game = arg.substr(7);
        } else if (arg.starts_with("--startup-runs=")) {
            options.startupRuns = std::atoi(argv[i] + 15);
        } else if (arg == "--alone") {
            options.alone = true;
        } else if (arg == "--default-heap") {
            options.defaultHeap = true;
        } else if (arg.starts_with("--")) {
            std::cerr << "vrdol_bench: unknown option " << arg << "\n";
            return false;
        } else {
            options.files.emplace_back(arg);
        }
    }
    return !options.files.empty();
}

std::string ratio(double numerator, double denominator) {
    return numerator > 0 && denominator > 0 ? fixed(numerator / denominator, 2) : "-";
}

// The speed of a whole process over `world`'s file, in MB/s of the file per second of wall time.
std::string processSpeed(const World& world, double milliseconds) {
    return milliseconds > 0 ? fixed(megabytesPerSecond(world, milliseconds / 1000), 1) : "-";
}

// The human tables: speeds in memory and their ratios, how the game's load time and the file
// size grew from the previous world, the peak memory per byte of the file; then the whole
// processes that load each file from the disk.
void printTable(const std::vector<World>& worlds, const BestTimes& best,
                const std::vector<long long>& peaks, const std::vector<ProcessTimes>& processes) {
    std::printf("\n%9s %10s %9s %11s %10s %12s %11s %10s %12s %11s %10s %10s %9s\n", "elements",
                "bytes", "ours_MBps", "reader_MBps", "expat_MBps", "pugixml_MBps", "memchr_MBps",
                "ours/expat", "ours/pugixml", "ours/memchr", "time_grow", "bytes_grow",
                "rss/bytes");
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const World& world = worlds[i];
        const double ours = secondsOf(best, benchmarkName("ours", world));
        const double expat = secondsOf(best, benchmarkName("expat", world));
        const double pugixml = secondsOf(best, benchmarkName("pugixml", world));
        const double scan = secondsOf(best, benchmarkName("memchr", world));
        const double previous = i > 0 ? secondsOf(best, benchmarkName("ours", worlds[i - 1])) : 0;
        const double bytes = static_cast<double>(world.bytes.size());
        const double before = i > 0 ? static_cast<double>(worlds[i - 1].bytes.size()) : 0;
        std::printf("%9llu %10zu %9s %11s %10s %12s %11s %10s %12s %11s %10s %10s %9s\n",
                    static_cast<unsigned long long>(world.elements), world.bytes.size(),
                    fixed(speed(best, world, "ours"), 1).c_str(),
                    fixed(speed(best, world, "reader"), 1).c_str(),
                    fixed(speed(best, world, "expat"), 1).c_str(),
                    fixed(speed(best, world, "pugixml"), 1).c_str(),
                    fixed(speed(best, world, "memchr"), 1).c_str(), ratio(expat, ours).c_str(),
                    ratio(pugixml, ours).c_str(), ratio(scan, ours).c_str(),
                    ratio(ours, previous).c_str(), ratio(bytes, before).c_str(),
                    ratio(static_cast<double>(peaks[i]), bytes).c_str());
    }
    std::printf("\n%9s %10s %16s %19s %20s\n", "elements", "bytes", "ours_file_MBps",
                "pugixml_file_MBps", "ours/pugixml_file");
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const World& world = worlds[i];
        std::printf("%9llu %10zu %16s %19s %20s\n", static_cast<unsigned long long>(world.elements),
                    world.bytes.size(), processSpeed(world, processes[i].oursMs).c_str(),
                    processSpeed(world, processes[i].pugixmlMs).c_str(),
                    ratio(processes[i].pugixmlMs, processes[i].oursMs).c_str());
    }
    std::fflush(stdout);
}

// The flags of Google Benchmark among `argv`, but the filter, which each process gets its own of.
std::vector<std::string> benchmarkFlagsOf(int argc, char** argv) {
    std::vector<std::string> flags;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_") && !arg.starts_with("--benchmark_filter")) {
            flags.emplace_back(arg);
        }
    }
    return flags;
}

// Runs every reader's benchmark on every world, each in a process of its own started from
// `self`: a parser's heap then holds nothing another one left (the game's arena asks Linux for
// huge pages, which a later parser in the same process would be given too).
bool runEachAlone(const std::string& self, const Options& options, const std::vector<World>& worlds,
                  BestTimes& best) {
    for (const World& world : worlds) {
        for (const std::string_view reader : kReaders) {
            std::vector<std::string> argv = {self, "--alone"};
            if (options.defaultHeap) {
                argv.emplace_back("--default-heap");
            }
            argv.insert(argv.end(), options.benchmarkFlags.begin(), options.benchmarkFlags.end());
            argv.push_back("--benchmark_filter=^" + benchmarkName(reader, world) + "$");
            argv.push_back(world.path);
            if (!runAlone(argv, best)) {
                std::cerr << "vrdol_bench: " << benchmarkName(reader, world) << " failed\n";
                return false;
            }
        }
    }
    return true;
}

// Keeps what a parser frees in the heap for its next round, so that the rounds measure the
// parse and not the kernel: glibc otherwise gives the top of the heap back whenever more than
// 128 KiB of it is free (a limit it raises as large blocks are freed), and a parser that frees
// its whole document after each round then pays the page faults of fresh memory every round.
void keepHeapWarm() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, kKeptHeap);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

// A process started by runEachAlone: the benchmarks its filter names, and their best times.
int runHere(const std::vector<World>& worlds, bool defaultHeap) {
    if (!defaultHeap) {
        keepHeapWarm();
    }
    for (const World& world : worlds) {
        for (const std::string_view reader : kReaders) {
            registerBenchmark(reader, world);
        }
    }
    BestTimes best;
    CollectingReporter reporter(best);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printBestLines(best);
    return best.empty() ? 1 : 0;
}

int run(int argc, char** argv) {
    Options options;
    options.benchmarkFlags = benchmarkFlagsOf(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: vrdol_bench [benchmark flags] [--driver=PATH] "
                     "[--pugixml-driver=PATH] [--game=PATH] [--startup-runs=N] "
                     "[--process-runs=N] [--default-heap] FILE...\n";
        return 2;
    }
    const double loadBefore = loadAverage();
    std::vector<World> worlds(options.files.size());
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (!readWorld(options.files[i], worlds[i])) {
            std::cerr << "vrdol_bench: cannot read " << options.files[i] << "\n";
            return 1;
        }
        // The process that started this one checked the world already.
        if (!options.alone && !checkWorld(worlds[i])) {
            return 1;
        }
    }
    if (options.alone) {
        return runHere(worlds, options.defaultHeap);
    }
    BestTimes best;
    if (!runEachAlone(argv[0], options, worlds, best)) {
        return 1;
    }

    bool measured = true;
    std::vector<long long> peaks;
    std::vector<ProcessTimes> processes(worlds.size());
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        peaks.push_back(options.driver.empty() ? -1 : peakMemory(options.driver, worlds[i]));
        measured = measured && (options.driver.empty() || peaks.back() >= 0);
        // One unmeasured run first, so that each file is in the page cache for both.
        if (!options.driver.empty() && options.processRuns > 0) {
            processes[i].oursMs =
                medianMilliseconds({options.driver, worlds[i].path}, "", options.processRuns, 1);
            measured = measured && processes[i].oursMs >= 0;
        }
        if (!options.pugixmlDriver.empty() && options.processRuns > 0) {
            processes[i].pugixmlMs = medianMilliseconds({options.pugixmlDriver, worlds[i].path}, "",
                                                        options.processRuns, 1);
            measured = measured && processes[i].pugixmlMs >= 0;
        }
    }
    printTable(worlds, best, peaks, processes);
    if (!options.game.empty() && options.startupRuns > 0) {
        const double median = medianMilliseconds({options.game}, "4\n", options.startupRuns, 3);
        const double baseline = medianMilliseconds({"/bin/true"}, "4\n", options.startupRuns, 3);
        measured = measured && median >= 0 && baseline >= 0;
        std::cout << "startup median_ms=" << (median < 0 ? "failed" : fixed(median, 3))
                  << " true_median_ms=" << (baseline < 0 ? "failed" : fixed(baseline, 3))
                  << " ratio=" << ratio(median, baseline) << " runs=" << options.startupRuns
                  << " input=4\n";
    }
    std::cout << "load average before=" << fixed(loadBefore, 2)
              << " after=" << fixed(loadAverage(), 2) << "\n";
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const World& world = worlds[i];
        std::cout << "bench elements=" << world.elements << " bytes=" << world.bytes.size()
                  << " ours_MBps=" << fixed(speed(best, world, "ours"), 2)
                  << " expat_MBps=" << fixed(speed(best, world, "expat"), 2)
                  << " pugixml_MBps=" << fixed(speed(best, world, "pugixml"), 2)
                  << " memchr_MBps=" << fixed(speed(best, world, "memchr"), 2)
                  << " peak_rss_bytes=" << peaks[i] << "\n";
    }
    return measured ? 0 : 1;
}

}  // namespace
}  // namespace vrdol::bench

int main(int argc, char** argv) {
    return vrdol::bench::run(argc, argv);
}
