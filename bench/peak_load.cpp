// vrdol_peak_load FILE: loads and releases one world file the game's way, from reading the file
// to releasing the world, and prints the process's peak resident memory in bytes, so nothing
// but that one load is in the figure; the benchmark also times the whole process.
#include <sys/resource.h>

#include <fstream>
#include <iostream>
#include <string>

#include "our_load.h"
#include "platform/null_console.h"

namespace {

// The peak resident memory of this program image in bytes. Linux's ru_maxrss also holds the
// peak of whatever process started us (it survives the exec, and a benchmark that spawns us
// holds hundreds of megabytes), so the image's own high-water mark VmHWM comes first.
long long peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoll(line.substr(6)) * 1024;  // "VmHWM:   1234 kB"
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024LL;  // Linux counts ru_maxrss in kilobytes
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vrdol_peak_load FILE\n";
        return 2;
    }
    vrdol::NullConsole console;
    if (!vrdol::bench::loadFileAndRelease(console, argv[1])) {
        std::cerr << "vrdol_peak_load: " << argv[1]
                  << " cannot be read, or gives the hero no starting room\n";
        return 1;
    }
    std::cout << peakResidentBytes() << "\n";
    return 0;
}
