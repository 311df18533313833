#include "commands/command_reader.h"

#include <algorithm>

#include "text/styles.h"
#include "text/text.h"

namespace vrdol {

void splitCommandLine(std::string_view line, std::string& word, std::string& argument) {
    // Only the space separates: a tab is an ordinary character of the word or the argument.
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos) {
        word.clear();
        argument.clear();
        return;
    }
    const std::size_t wordEnd = std::min(line.find(' ', at), line.size());
    word.assign(line.substr(at, wordEnd - at));
    at = line.find_first_not_of(' ', wordEnd);
    // The argument keeps its inner and trailing spaces: the name lookups compare them too.
    argument.assign(at == std::string_view::npos ? std::string_view() : line.substr(at));
}

bool readCommand(Console& console, std::string& word, std::string& argument,
                 const Completer& completer) {
    writeLineEnd(console);  // one empty line above the prompt
    writeLabel(console, "Co chces delat? ");
    styleInput(console);
    LineOptions options;
    options.history = true;
    options.completer = completer;
    const std::optional<std::string> line = console.readLineWith(options);
    word.clear();
    argument.clear();
    writeLineEnd(console);  // one empty line below the typing, before the command's output
    if (!line) {
        return false;
    }
    splitCommandLine(cutText(*line), word, argument);
    return true;
}

}  // namespace vrdol
