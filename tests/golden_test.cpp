// Golden transcripts: every folder of tests/golden/ is one whole run of the program through
// the fake console, compared byte for byte with the transcript written down beside it.
// tests/golden/README.md describes the files of a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_console.h"
#include "shell/game_loop.h"

namespace vrdol {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The typed lines of `input`: one per line of the file; its last line end adds no empty line.
std::vector<std::string> typedLines(const fs::path& path) {
    std::vector<std::string> lines;
    if (!fs::exists(path)) {
        return lines;
    }
    std::istringstream text(readWhole(path));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The whitespace-separated numbers of a file; none when it is missing.
std::vector<unsigned> numbers(const fs::path& path) {
    std::vector<unsigned> values;
    if (!fs::exists(path)) {
        return values;
    }
    std::istringstream text(readWhole(path));
    for (unsigned value = 0; text >> value;) {
        values.push_back(value);
    }
    return values;
}

int numberOr(const fs::path& path, int fallback) {
    const std::vector<unsigned> values = numbers(path);
    return values.empty() ? fallback : static_cast<int>(values.front());
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(VRDOL_GOLDEN_DIR)) {
        if (entry.is_directory()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, TranscriptMatches) {
    const fs::path folder = fs::path(VRDOL_GOLDEN_DIR) / GetParam();
    ASSERT_TRUE(fs::exists(folder / "expected")) << folder;
    std::string expected = readWhole(folder / "expected");
    // The file ends with one line end of its own, so that it reads well in an editor.
    ASSERT_TRUE(expected.ends_with('\n')) << "expected must end with a line end: " << folder;
    expected.pop_back();

    FakeConsole console(typedLines(folder / "input"), numbers(folder / "draws"),
                        numberOr(folder / "keys", 0));
    Game game(console);
    WorldFolders folders;
    folders.dataRoot = folder.string() + "/";
    const int exitCode = runProgram(game, folders);

    EXPECT_EQ(console.transcript, expected) << folder;
    EXPECT_EQ(exitCode, numberOr(folder / "exit", 0)) << folder;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(caseNames()), testName);

}  // namespace
}  // namespace vrdol
