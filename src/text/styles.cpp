/*
 * Sets the console's colour before any text goes out and does not put the former one back, so a
 * call also decides how later output looks. The line writers end their text through writeLine; a
 * label leaves the line open.
 */
#include "text/styles.h"

namespace vrdol {

void styleInput(Console& console) {
    console.setColor(Color::LIGHT_GRAY);
}

void writeLabel(Console& console, std::string_view text) {
    console.setColor(Color::WHITE);
    console.write(text);
}

void styleValue(Console& console) {
    console.setColor(Color::YELLOW);
}

void writeValueLine(Console& console, std::string_view text) {
    console.setColor(Color::YELLOW);
    writeLine(console, text);
}

void writeErrorLine(Console& console, std::string_view text) {
    console.setColor(Color::RED);
    writeLine(console, text);
}

void writeSuccessLine(Console& console, std::string_view text) {
    console.setColor(Color::LIGHT_BLUE);
    writeLine(console, text);
}

void styleSuccess(Console& console) {
    console.setColor(Color::LIGHT_BLUE);
}

}  // namespace vrdol
