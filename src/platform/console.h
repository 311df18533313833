// The one seam between the game and the outside world: the terminal, the keyboard, pauses and
// random numbers. The game talks only to a Console; main builds the real one, tests a fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrdol {

// The 16 standard PC text-mode colours by their numbers. The game writes in green, red, light
// gray, light blue, yellow and white; a console maps every one of the 16.
enum class Color : std::uint8_t {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHT_GRAY = 7,
    DARK_GRAY = 8,
    LIGHT_BLUE = 9,
    LIGHT_GREEN = 10,
    LIGHT_CYAN = 11,
    LIGHT_RED = 12,
    LIGHT_MAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

// The number of `color` in PC text mode, 0 to 15 for the named colours.
constexpr int colorNumber(Color color) {
    return static_cast<int>(color);
}

// The most bytes of a typed line that readLine keeps.
inline constexpr std::size_t kMaxLineBytes = 255;

// What Tab may complete at the cursor of a line being typed.
struct Completions {
    std::size_t wordStart = 0;       // where the word being completed begins in the line
    std::vector<std::string> names;  // every name that may stand there; the console matches
    bool spaceAfterLone = false;     // a lone match is followed by a space (a command word)
};

// Given the line up to the cursor, what may stand at the cursor.
using Completer = std::function<Completions(std::string_view lineBeforeCursor)>;

// What a line read offers the player beyond the typing itself, where the console can.
struct LineOptions {
    bool history = false;  // Up and Down bring back the lines read with history in this run
    Completer completer;   // Tab completes from it; empty: Tab completes nothing
};

struct Console {
    virtual ~Console() = default;

    // Makes `color` the colour of everything written from now on.
    virtual void setColor(Color color) = 0;
    // Writes the game's bytes; "\n" ends a line. The console makes them safe and readable
    // (see encodeForTerminal), so world texts can never reach the terminal as control codes.
    virtual void write(std::string_view text) = 0;
    // Clears the screen and puts the cursor at the top left.
    virtual void clearScreen() = 0;
    // Puts the cursor at `column`, `row`, both counted from 1.
    virtual void moveCursor(int column, int row) = 0;
    // Reads one typed line without its line end, at most 255 bytes kept (the rest of the line
    // is discarded); nullopt when the input has ended.
    virtual std::optional<std::string> readLine() = 0;
    // Reads one line as readLine does; a console that edits lines offers the history and the
    // completion of `options` while it is typed. One that does not reads it as readLine.
    virtual std::optional<std::string> readLineWith(const LineOptions& options) {
        (void)options;
        return readLine();
    }
    // Waits for one key press and discards the key; returns at once when the input has ended.
    virtual void waitKey() = 0;
    // Waits `milliseconds`.
    virtual void pause(int milliseconds) = 0;
    // Seeds the random generator from the clock; called once per run.
    virtual void seedRandom() = 0;
    // A whole number from 0 to n-1, uniformly; 0 when n is 0. Every call is one draw.
    virtual unsigned random(unsigned n) = 0;
};

// Writes `text` followed by a line end.
void writeLine(Console& console, std::string_view text);
// Writes a line end alone.
void writeLineEnd(Console& console);
// Writes `number` in decimal with as many digits as it needs (a minus sign when negative).
void writeNumber(Console& console, std::int64_t number);

}  // namespace vrdol
