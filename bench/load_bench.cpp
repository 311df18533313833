// vrdol_bench [benchmark flags] [--driver=PEAK_LOAD] [--pugixml-driver=PUGIXML_LOAD]
//             [--game=VRDOL] [--startup-runs=N] [--process-runs=N] FILE...
//
// Measures, on the same bytes in memory, the game's own load of each world file against
// expat's SAX parse, pugixml's document parse and a memchr scan for "<" (the memory's own
// limit); then the peak memory of the game's load in a process of its own, the whole process
// of loading each file from the disk for the game and for pugixml, and the time from the
// game's start to its menu beside that of /bin/true. Ends with one summary line per world, in
// the order the files were given.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "other_parsers.h"
#include "our_load.h"
#include "platform/null_console.h"
#include "xml/tag_reader.h"

namespace vrdol::bench {
namespace {

struct World {
    std::string path;
    std::string bytes;
    std::uint64_t elements = 0;  // start tags: "<" followed by a letter
};

std::string benchmarkName(std::string_view reader, const World& world) {
    return "load/" + std::string(reader) + "/elements:" + std::to_string(world.elements);
}

std::uint64_t countElements(std::string_view bytes) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const char next = bytes[i + 1];
        if (bytes[i] == '<' && ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z'))) {
            ++count;
        }
    }
    return count;
}

bool readWorld(const std::string& path, World& world) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    world.path = path;
    world.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    world.elements = countElements(world.bytes);
    return true;
}

// Every reader must accept the world before any of them is timed; expat must also see
// exactly the elements counted here.
bool checkWorld(const World& world) {
    NullConsole console;
    if (!loadAndRelease(console, world.bytes)) {
        std::cerr << world.path << ": the game's loader gave the hero no starting room\n";
        return false;
    }
    ExpatTally tally;
    if (!expatParse(world.bytes, tally) || tally.starts != world.elements) {
        std::cerr << world.path << ": expat rejects it or sees " << tally.starts
                  << " elements, not " << world.elements << "\n";
        return false;
    }
    if (!pugixmlParse(world.bytes)) {
        std::cerr << world.path << ": pugixml rejects it\n";
        return false;
    }
    return true;
}

void benchOurs(benchmark::State& state, const World* world) {
    NullConsole console;
    for (auto _ : state) {
        if (!loadAndRelease(console, world->bytes)) {
            state.SkipWithError("no starting room");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(world->bytes.size()));
}

// The tag reader alone, without the loader: where the game's load spends its time.
void benchReader(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        DataFile file;
        openDataBytes(file, world->bytes);
        Tag tag;
        std::uint64_t tags = 0;
        while (readTag(file, tag)) {
            ++tags;
        }
        benchmark::DoNotOptimize(tags);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(world->bytes.size()));
}

void benchExpat(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        ExpatTally tally;
        if (!expatParse(world->bytes, tally)) {
            state.SkipWithError("expat error");
            break;
        }
        benchmark::DoNotOptimize(tally.attributeBytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(world->bytes.size()));
}

// The fastest any reader could look at every byte: memchr for each "<" of the file.
void benchMemchr(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        const char* at = world->bytes.data();
        const char* end = at + world->bytes.size();
        std::uint64_t stops = 0;
        while (const void* found = std::memchr(at, '<', static_cast<std::size_t>(end - at))) {
            ++stops;
            at = static_cast<const char*>(found) + 1;
        }
        benchmark::DoNotOptimize(stops);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(world->bytes.size()));
}

void benchPugixml(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        if (!pugixmlParse(world->bytes)) {
            state.SkipWithError("pugixml error");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(world->bytes.size()));
}

// Prints as the console reporter does and keeps each benchmark's least CPU time per iteration
// over its repetitions: on a shared machine the least disturbed run is the truest.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal: a log or a pipe gets plain text.
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                const double seconds =
                    run.cpu_accumulated_time / static_cast<double>(run.iterations);
                const auto [at, added] = best_.try_emplace(run.benchmark_name(), seconds);
                at->second = std::min(at->second, seconds);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration, or 0 when the benchmark did not run to the end.
    double seconds(const std::string& name) const {
        const auto found = best_.find(name);
        return found == best_.end() ? 0.0 : found->second;
    }

  private:
    std::map<std::string, double> best_;
};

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
double speed(const CollectingReporter& reporter, const World& world, std::string_view reader) {
    return megabytesPerSecond(world, reporter.seconds(benchmarkName(reader, world)));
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
void printTable(const std::vector<World>& worlds, const CollectingReporter& reporter,
                const std::vector<long long>& peaks, const std::vector<ProcessTimes>& processes) {
    std::printf("\n%9s %10s %9s %11s %10s %12s %11s %10s %12s %11s %10s %10s %9s\n", "elements",
                "bytes", "ours_MBps", "reader_MBps", "expat_MBps", "pugixml_MBps", "memchr_MBps",
                "ours/expat", "ours/pugixml", "ours/memchr", "time_grow", "bytes_grow",
                "rss/bytes");
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const World& world = worlds[i];
        const double ours = reporter.seconds(benchmarkName("ours", world));
        const double expat = reporter.seconds(benchmarkName("expat", world));
        const double pugixml = reporter.seconds(benchmarkName("pugixml", world));
        const double scan = reporter.seconds(benchmarkName("memchr", world));
        const double previous = i > 0 ? reporter.seconds(benchmarkName("ours", worlds[i - 1])) : 0;
        const double bytes = static_cast<double>(world.bytes.size());
        const double before = i > 0 ? static_cast<double>(worlds[i - 1].bytes.size()) : 0;
        std::printf("%9llu %10zu %9s %11s %10s %12s %11s %10s %12s %11s %10s %10s %9s\n",
                    static_cast<unsigned long long>(world.elements), world.bytes.size(),
                    fixed(speed(reporter, world, "ours"), 1).c_str(),
                    fixed(speed(reporter, world, "reader"), 1).c_str(),
                    fixed(speed(reporter, world, "expat"), 1).c_str(),
                    fixed(speed(reporter, world, "pugixml"), 1).c_str(),
                    fixed(speed(reporter, world, "memchr"), 1).c_str(), ratio(expat, ours).c_str(),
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

int run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: vrdol_bench [benchmark flags] [--driver=PATH] "
                     "[--pugixml-driver=PATH] [--game=PATH] [--startup-runs=N] "
                     "[--process-runs=N] FILE...\n";
        return 2;
    }
    const double loadBefore = loadAverage();
    std::vector<World> worlds(options.files.size());
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (!readWorld(options.files[i], worlds[i])) {
            std::cerr << "vrdol_bench: cannot read " << options.files[i] << "\n";
            return 1;
        }
        if (!checkWorld(worlds[i])) {
            return 1;
        }
    }
    for (const World& world : worlds) {
        benchmark::RegisterBenchmark(benchmarkName("ours", world).c_str(), benchOurs, &world)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(benchmarkName("reader", world).c_str(), benchReader, &world)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(benchmarkName("expat", world).c_str(), benchExpat, &world)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(benchmarkName("pugixml", world).c_str(), benchPugixml, &world)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(benchmarkName("memchr", world).c_str(), benchMemchr, &world)
            ->Unit(benchmark::kMillisecond);
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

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
    printTable(worlds, reporter, peaks, processes);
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
                  << " ours_MBps=" << fixed(speed(reporter, world, "ours"), 2)
                  << " expat_MBps=" << fixed(speed(reporter, world, "expat"), 2)
                  << " pugixml_MBps=" << fixed(speed(reporter, world, "pugixml"), 2)
                  << " memchr_MBps=" << fixed(speed(reporter, world, "memchr"), 2)
                  << " peak_rss_bytes=" << peaks[i] << "\n";
    }
    return measured ? 0 : 1;
}

}  // namespace
}  // namespace vrdol::bench

int main(int argc, char** argv) {
    return vrdol::bench::run(argc, argv);
}
