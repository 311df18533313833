#include "text/styles.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_console.h"

namespace vrdol {
namespace {

struct StyleCase {
    const char* name;
    void (*style)(Console&);
    const char* transcript;  // of the style, then a plain "x"
};

TEST(Styles, EachSetsItsColourWhichStaysInForce) {
    const StyleCase cases[] = {
        {"styleInput", [](Console& c) { styleInput(c); }, "{7}x"},
        {"writeLabel", [](Console& c) { writeLabel(c, "Jmeno: "); }, "{15}Jmeno: x"},
        {"styleValue", [](Console& c) { styleValue(c); }, "{14}x"},
        {"writeValueLine", [](Console& c) { writeValueLine(c, "mec"); }, "{14}mec\nx"},
        {"writeErrorLine", [](Console& c) { writeErrorLine(c, "Ne"); }, "{4}Ne\nx"},
        {"writeSuccessLine", [](Console& c) { writeSuccessLine(c, "Ano"); }, "{9}Ano\nx"},
        {"styleSuccess", [](Console& c) { styleSuccess(c); }, "{9}x"},
        // An empty label writes nothing: it is a bare switch to white.
        {"writeLabel empty", [](Console& c) { writeLabel(c, ""); }, "{15}x"},
        // An empty error line is still a red line end, and red stays for what follows.
        {"writeErrorLine empty", [](Console& c) { writeErrorLine(c, ""); }, "{4}\nx"},
    };
    for (const StyleCase& c : cases) {
        FakeConsole console;
        console.setColor(Color::GREEN);
        console.transcript.clear();
        c.style(console);
        console.write("x");
        EXPECT_EQ(console.transcript, c.transcript) << "case " << c.name;
    }
}

TEST(Styles, ALongestTextIsWrittenWhole) {
    const std::string text(255, 'a');
    FakeConsole console;
    writeValueLine(console, text);
    EXPECT_EQ(console.transcript, "{14}" + text + "\n");
}

}  // namespace
}  // namespace vrdol
