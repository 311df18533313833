// What every real console does around the line editor: the setup of a line typed after the
// prompt, and the history the lines of a run are kept in.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/line_editor.h"
#include "platform/word_wrapper.h"

namespace vrdol {

// The most lines a console's history keeps; beyond it the oldest goes.
inline constexpr std::size_t kHistoryMax = 1000;

// The setup of a line typed right after the prompt that `wrapper` holds on a screen `width`
// columns wide, with `history` when `options` ask for it and their completion. When the prompt
// filled its row, a line end goes to `screen` and the typing starts the next row.
LineSetup lineAfterPrompt(WordWrapper& wrapper, int width, const LineOptions& options,
                          const std::vector<std::string>& history, std::string& screen);

// The line `editor` ended with Enter, as the game gets it: the wrapper's next row starts at its
// first column, and the line is kept in `history` when `options` ask for one.
std::string acceptLine(const LineEditor& editor, const LineOptions& options, WordWrapper& wrapper,
                       std::vector<std::string>& history);

// Keeps `line` at the end of `history`: an empty line, or one equal to the last kept, adds
// nothing; beyond kHistoryMax lines the oldest goes.
void keepInHistory(std::vector<std::string>& history, const std::string& line);

}  // namespace vrdol
