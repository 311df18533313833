/*
 * Brackets the editing of one line: lineAfterPrompt hands the wrapper's current row to the
 * editor's setup, and acceptLine takes the finished line, resets that row and files the line in
 * the history.
 */
#include "platform/console_line.h"

namespace vrdol {

LineSetup lineAfterPrompt(WordWrapper& wrapper, int width, const LineOptions& options,
                          const std::vector<std::string>& history, std::string& screen) {
    LineSetup setup;
    setup.width = width;
    if (wrapper.column >= width) {
        screen += '\n';  // the prompt filled its row: the typing starts the next one
        restartRow(wrapper, 0);
    }
    // Taken after the possible restart above, so a full row gives an empty prompt and start column
    // 0.
    setup.prompt = rowForRedraw(wrapper);
    setup.startColumn = wrapper.column;
    // A pointer, not a copy: the caller's history must outlive the setup.
    setup.history = options.history ? &history : nullptr;
    setup.completer = options.completer;
    return setup;
}

std::string acceptLine(const LineEditor& editor, const LineOptions& options, WordWrapper& wrapper,
                       std::vector<std::string>& history) {
    restartRow(wrapper, 0);
    if (options.history) {
        keepInHistory(history, editor.line);
    }
    return editor.line;
}

void keepInHistory(std::vector<std::string>& history, const std::string& line) {
    if (line.empty() || (!history.empty() && history.back() == line)) {
        return;
    }
    history.push_back(line);
    if (history.size() > kHistoryMax) {
        // Each call adds one line at most, so dropping one restores the limit.
        history.erase(history.begin());
    }
}

}  // namespace vrdol
