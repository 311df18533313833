#include "text/styles.h"

namespace vrdol {

void styleInput(Console& console) {
    console.setColor(COLOR_LIGHT_GRAY);
}

void writeLabel(Console& console, std::string_view text) {
    console.setColor(COLOR_WHITE);
    console.write(text);
}

void styleValue(Console& console) {
    console.setColor(COLOR_YELLOW);
}

void writeValueLine(Console& console, std::string_view text) {
    console.setColor(COLOR_YELLOW);
    writeLine(console, text);
}

void writeErrorLine(Console& console, std::string_view text) {
    console.setColor(COLOR_RED);
    writeLine(console, text);
}

void writeSuccessLine(Console& console, std::string_view text) {
    console.setColor(COLOR_LIGHT_BLUE);
    writeLine(console, text);
}

void styleSuccess(Console& console) {
    console.setColor(COLOR_LIGHT_BLUE);
}

}  // namespace vrdol
