// The real vrdol-check program with its standard output on a full disk (POSIX: /dev/full).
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

}  // namespace
}  // namespace vrdol
