#include "shell/menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vrdol {
namespace {

TEST(ParseMenuChoice, TakesTheWholeNumberAtTheStartOfTheLine) {
    const struct {
        const char* line;
        int choice;
    } cases[] = {
        {"1", 1},    {"4", 4},      {"  2", 2},
        {"\t 3", 3}, {"3 Info", 3}, {"1abc", 1},
        {"2.5", 2},  {"+1", 1},     {"01", 1},
        {"", 0},     {"   ", 0},    {"x1", 0},
        {"Info", 0}, {"0", 0},      {"5", 0},
        {"-1", 0},   {"12", 0},     {"10", 0},
        {"+", 0},    {"- 1", 0},    {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseMenuChoice(c.line), c.choice) << "case \"" << c.line << "\"";
    }
}

TEST(SavedGamePath, AddsTheFolderAndExtensionAndRefusesUnsafeNames) {
    const std::string longName(251, 'a');
    const struct {
        std::string name;
        std::optional<std::string> path;
    } cases[] = {
        {"hra", "data/hra.xml"},
        {"Moje Hra ", "data/Moje Hra .xml"},
        {"", "data/.xml"},
        {"ulozene\\hra1", "data/ulozene/hra1.xml"},
        {"..hra", "data/..hra.xml"},
        {"hra..", "data/hra...xml"},
        {"a/..b", "data/a/..b.xml"},
        // Cut to 255 bytes with the folder and the extension.
        {longName, "data/" + longName.substr(0, 250)},
        {"/etc/passwd", std::nullopt},
        {"\\etc\\passwd", std::nullopt},
        {"..", std::nullopt},
        {"../data", std::nullopt},
        {"..\\..\\tajne", std::nullopt},
        {"a/../../b", std::nullopt},
        {"a/..", std::nullopt},
        {std::string("hra\0x", 5), std::nullopt},
        // The cut leaves ".." as the last component.
        {std::string(247, 'a') + "/..xyz", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(savedGamePath(c.name), c.path) << "case \"" << c.name << "\"";
    }
}

// On Windows the path is also judged by its rules (checked on every system by their own
// table); elsewhere the same names are ordinary file names of data/.
TEST(SavedGamePath, FollowsTheRulesOfTheSystemItRunsOn) {
    const bool windows = std::filesystem::path::preferred_separator == L'\\';
    const std::string names[] = {
        "CON",
        "nul",
        "com1.hra",
        "a:b",
        "C:",
        "sub./hra",
        "sub /hra",
        // The cut leaves a dot at the end of the file name.
        std::string(249, 'a') + ".xyz",
    };
    for (const std::string& name : names) {
        EXPECT_EQ(savedGamePath(name) == std::nullopt, windows) << "case \"" << name << "\"";
    }
}

}  // namespace
}  // namespace vrdol
