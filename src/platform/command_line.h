// What a command-line program (vrdol-check) takes from its system: its arguments as the game's
// bytes, and a console under its output that shows the UTF-8 it writes.
#pragma once

#include <string>
#include <vector>

namespace vrdol {

// The arguments after the program's name: on POSIX `argv` as it is; on Windows the command
// line in UTF-8 (its `argv` is in the ANSI code page, which cannot hold every file name).
std::vector<std::string> programArguments(int argc, char** argv);

// From now on a write to a pipe that nobody reads any more fails as a write to a full disk
// does, so the program can say so and end with its own exit code; on POSIX that signal
// (SIGPIPE) would otherwise end it without a word. Windows has no such signal.
void failWritesToClosedPipes();

// While it lives, a console under standard output shows UTF-8: on Windows its output code page
// is UTF-8, and put back as found when it ends; a terminal of POSIX needs nothing.
class Utf8Output {
  public:
    Utf8Output();
    ~Utf8Output();
    Utf8Output(const Utf8Output&) = delete;
    Utf8Output& operator=(const Utf8Output&) = delete;

  private:
    [[maybe_unused]] unsigned found_ = 0;  // the code page as found (Windows); 0: none changed
};

}  // namespace vrdol
