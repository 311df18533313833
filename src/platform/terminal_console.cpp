// TODO: not written yet (placeholder so the tree links).
#include "platform/terminal_console.h"
#include <cstdio>
#include <iostream>
namespace vrdol {
namespace {
struct PlaceholderConsole : Console {
    void setColor(int) override {}
    // The text goes out byte for byte, with no conversion of its encoding.
    void write(std::string_view text) override { std::cout << text; }
    void clearScreen() override {}
    void moveCursor(int, int) override {}
    std::optional<std::string> readLine() override {
        std::string line;
        // getline drops the line feed but keeps a CR before it. A last line without a line feed
        // still counts as a line; nullopt means the input ended before any character.
        if (!std::getline(std::cin, line)) return std::nullopt;
        return line;
    }
    void waitKey() override {}
    void pause(int) override {}
    void seedRandom() override {}
    unsigned random(unsigned) override { return 0; }
};
}  // namespace
std::unique_ptr<Console> openTerminalConsole() { return std::make_unique<PlaceholderConsole>(); }
}  // namespace vrdol
