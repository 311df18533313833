// A console that shows nothing, reads nothing and never waits: for loading worlds without a
// screen (the checker) and for measuring only the work done (the benchmarks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace vrdol {

struct NullConsole : Console {
    void setColor(Color) override {}
    void write(std::string_view) override {}
    void clearScreen() override {}
    void moveCursor(int, int) override {}
    std::optional<std::string> readLine() override { return std::nullopt; }
    void waitKey() override {}
    void pause(int) override {}
    void seedRandom() override {}
    unsigned random(unsigned) override { return 0; }
};

}  // namespace vrdol
