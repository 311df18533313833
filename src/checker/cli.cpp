// The vrdol-check command line: check world files, or draw the map of one.
#include "checker/cli.h"

#include <memory>
#include <ostream>

#include "checker/load_check.h"
#include "checker/world_checks.h"
#include "checker/world_map.h"

namespace vrdol {

namespace {

constexpr int kClean = 0;
constexpr int kErrors = 1;
constexpr int kUnreadable = 2;

constexpr std::string_view kUsage =
    "pouziti: vrdol-check SOUBOR...       zkontroluje herni svety\n"
    "         vrdol-check --map SOUBOR    vypise mapu sveta pro Graphviz (DOT)\n";

void reportUnreadable(std::ostream& err, std::string_view file) {
    err << file << ": error: soubor nejde precist\n";
}

int drawMap(const std::string& file, std::ostream& out, std::ostream& err) {
    const auto world = std::make_unique<CheckedWorld>();
    if (!loadWorldFile(file, *world)) {
        reportUnreadable(err, file);
        return kUnreadable;
    }
    out << worldMap(*world);
    return kClean;
}

int checkFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t unreadable = 0;
    for (const std::string& file : files) {
        // A new world for each file, so nothing loaded from one file reaches the checks of the
        // next.
        const auto world = std::make_unique<CheckedWorld>();
        if (!loadWorldFile(file, *world)) {
            reportUnreadable(err, file);
            ++unreadable;
            // The other files are still checked; the failure shows again in the summary and the
            // exit code.
            continue;
        }
        for (const Finding& finding : checkWorld(*world)) {
            out << formatFinding(file, finding) << '\n';
            // The conditional yields the counter itself, so the increment lands in errors or
            // warnings.
            ++(finding.severity == SEVERITY_ERROR ? errors : warnings);
        }
    }
    out << "Souboru: " << files.size() << ", chyb: " << errors << ", varovani: " << warnings;
    if (unreadable > 0) {
        out << ", neprectenych souboru: " << unreadable;
    }
    out << '\n';
    // An unread file outranks errors found: three files, one unread and one with 2 errors, print
    // "Souboru: 3, chyb: 2" and return 2, not 1.
    if (unreadable > 0) {
        return kUnreadable;
    }
    return errors > 0 ? kErrors : kClean;
}

// The exit code once everything is written: a report or map that could not be written in
// full (a full disk, a closed pipe) is an error of its own, whatever the worlds held.
int written(std::ostream& out, std::ostream& err, int code) {
    // Buffered text may fail only when it is pushed out, so the flush must come before the
    // stream's state is tested.
    out.flush();
    if (!out) {
        err << "vrdol-check: error: vystup nejde zapsat\n";
        return kUnreadable;
    }
    return code;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kClean;
    }
    // Must stand before the test for a leading "--" below, which would turn the map option away as
    // unknown.
    if (!args.empty() && args[0] == "--map") {
        if (args.size() != 2) {
            err << kUsage;
            return kUnreadable;
        }
        return drawMap(args[1], out, err);
    }
    // --help with further arguments also ends here, with the usage on err and code 2. A single
    // dash is not caught: "-x" is taken as a file name.
    if (args.empty() || args[0].starts_with("--")) {
        err << kUsage;
        return kUnreadable;
    }
    return checkFiles(args, out, err);
}

}  // namespace

int runChecker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The command runs in full before written is entered, as its result is an argument, so the
    // flush covers all its output.
    return written(out, err, runCommand(args, out, err));
}

}  // namespace vrdol
