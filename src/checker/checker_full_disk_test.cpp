// The real vrdol-check program with its standard output on a full disk (POSIX: /dev/full) or
// on a pipe nobody reads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vrdol {
namespace {

const std::string kTestData = VRDOL_CHECKER_TESTDATA;

// The real program with its standard output on a full disk: the report, the map and the usage
// are lost, and that is an error of its own, said on standard error, with exit code 2.
TEST(CheckerProgram, OutputThatCannotBeWrittenGivesExitCode2) {
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("vrdol-check-err-" + std::to_string(::getpid()));
    const std::string commands[] = {"--map " + kTestData + "/map.xml", kTestData + "/clean.xml",
                                    "--help"};
    for (const std::string& command : commands) {
        const std::string line =
            std::string(VRDOL_CHECK_BINARY) + " " + command + " > /dev/full 2> " + errors.string();
        const int status = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), 2) << command;
        std::ifstream in(errors);
        const std::string said((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(said, "vrdol-check: error: vystup nejde zapsat\n") << command;
    }
    std::filesystem::remove(errors);
}

// A pipe whose reader has gone is output that cannot be written too: the program says so and
// ends with exit code 2, instead of being ended by the signal such a write raises.
TEST(CheckerProgram, AClosedPipeIsOutputThatCannotBeWritten) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);  // nobody reads: every write to the pipe fails
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("vrdol-check-pipe-" + std::to_string(::getpid()));
    const std::string commands[] = {"--map " + kTestData + "/map.xml", kTestData + "/faults.xml",
                                    "--help"};
    for (const std::string& command : commands) {
        const std::string line = std::string(VRDOL_CHECK_BINARY) + " " + command + " >&" +
                                 std::to_string(ends[1]) + " 2> " + errors.string();
        const int status = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command << ": ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 2) << command;
        std::ifstream in(errors);
        const std::string said((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(said, "vrdol-check: error: vystup nejde zapsat\n") << command;
    }
    ::close(ends[1]);
    std::filesystem::remove(errors);
}

}  // namespace
}  // namespace vrdol
