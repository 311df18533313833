// A console for tests: records a coloured transcript and plays scripted input and draws.
//
// The transcript is what the screen would show, encoded as on the terminal, with markers:
// "{n}" when the colour changes to n, "{CLEAR}", "{GOTO c,r}", "{PAUSE ms}", "{KEY}" for a key
// wait, "{EOF}" when a read finds the input ended. A line read is echoed with its line end, as
// the terminal echoes the typing.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/encoding.h"

namespace vrdol {

struct FakeConsole : Console {
    std::string transcript;
    std::deque<std::string> lines;     // typed lines, in order; none left is the end of input
    int keys = 0;                      // key presses available; none left is the end of input
    std::deque<unsigned> draws;        // random draws, each taken modulo n; none left gives 0
    std::vector<unsigned> drawRanges;  // the n of every random(n), in order
    std::optional<Color> color;        // unknown until the first switch
    int seeds = 0;
    int keyWaits = 0;

    FakeConsole() = default;
    FakeConsole(std::vector<std::string> typed, std::vector<unsigned> randomDraws, int keyPresses)
        : lines(typed.begin(), typed.end()),
          keys(keyPresses),
          draws(randomDraws.begin(), randomDraws.end()) {}

    void setColor(Color newColor) override {
        if (newColor != color) {
            color = newColor;
            mark(std::to_string(colorNumber(newColor)));
        }
    }
    void write(std::string_view text) override { transcript += encodeForTerminal(text); }
    void clearScreen() override { transcript += "{CLEAR}"; }
    void moveCursor(int column, int row) override {
        mark("GOTO " + std::to_string(column) + "," + std::to_string(row));
    }
    std::optional<std::string> readLine() override {
        if (lines.empty()) {
            transcript += "{EOF}";
            return std::nullopt;
        }
        std::string line = lines.front().substr(0, kMaxLineBytes);
        lines.pop_front();
        transcript += encodeForTerminal(line);
        transcript += '\n';
        return line;
    }
    void waitKey() override {
        ++keyWaits;
        transcript += "{KEY}";
        if (keys > 0) {
            --keys;
        }
    }
    void pause(int milliseconds) override { mark("PAUSE " + std::to_string(milliseconds)); }
    void seedRandom() override { ++seeds; }
    unsigned random(unsigned n) override {
        drawRanges.push_back(n);
        unsigned value = 0;
        if (!draws.empty()) {
            value = draws.front();
            draws.pop_front();
        }
        return n == 0 ? 0 : value % n;
    }

  private:
    // Appends "{what}"; piece by piece, which g++ 12 at -O3 does not mistake for overlap.
    void mark(const std::string& what) {
        transcript += '{';
        transcript += what;
        transcript += '}';
    }
};

}  // namespace vrdol
