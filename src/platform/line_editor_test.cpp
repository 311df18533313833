// The line editor driven by a terminal's key bytes, on a model of the screen: what the player
// sees must be the line the game gets, and ordinary typing must write nothing but the typing.
#include "platform/line_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/key_decoder.h"
#include "screen_model.h"

namespace vrdol {
namespace {

// Cuts the bytes with characterLengthAt, as the editor does, and turns each piece into what the
// terminal shows, so the number of glyphs is also the number of columns.
std::vector<std::string> glyphs(std::string_view bytes) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = characterLengthAt(bytes, i);
        out.push_back(encodeForTerminal(bytes.substr(i, length)));
        i += length;
    }
    return out;
}

// The glyphs a prompt shows: its escape sequences take no column.
std::vector<std::string> promptGlyphs(std::string_view prompt) {
    std::string visible;
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        if (prompt[i] == '\x1b') {
            // Jumps to the letter that ends the sequence, and the loop's ++i steps past it: in
            // "\x1b[97mCo" the index goes from 0 to 4 and then on to the C. A prompt's sequences
            // have to end in one of these letters.
            i = prompt.find_first_of("ABCDHJKm", i);
        } else {
            visible += prompt[i];
        }
    }
    return glyphs(visible);
}

// A prompt on a screen of its own, the editor after it, keys typed as a terminal sends them.
struct Session {
    harness::ScreenModel screen;
    std::string promptText;
    KeyDecoder decoder;
    LineEditor editor;
    std::string written;  // every byte the editor wrote
    EditStatus status = EditStatus::EDITING;

    // The screen gets the prompt before startLine runs, because the editor takes the prompt as
    // already drawn. The start column is counted in glyphs, so colour sequences and the second
    // byte of a letter don't shift it.
    Session(int width, std::string prompt, const std::vector<std::string>* history = nullptr,
            Completer completer = {}, std::string_view above = {})
        : screen(width), promptText(std::move(prompt)) {
        screen.play(above);
        screen.play(promptText);
        LineSetup setup;
        setup.prompt = promptText;
        setup.startColumn = static_cast<int>(promptGlyphs(promptText).size());
        setup.width = width;
        setup.history = history;
        setup.completer = std::move(completer);
        editor = startLine(std::move(setup));
    }

    // Plays the bytes of each key at once, so the model is in step with the editor before the next
    // key. `written` keeps growing until a test clears it.
    void press(const KeyEvent& key) {
        std::string out;
        status = editLine(editor, key, out);
        written += out;
        screen.play(out);
    }

    void type(std::string_view bytes) {
        for (char byte : bytes) {
            std::vector<KeyEvent> keys;
            decodeKeyByte(decoder, static_cast<unsigned char>(byte), keys);
            for (const KeyEvent& key : keys) {
                press(key);
            }
        }
        // The end of each call counts as a pause: a lone Escape turns into a key here. A test
        // therefore has to pass an escape sequence within one call.
        std::vector<KeyEvent> rest;
        finishKey(decoder, rest);
        for (const KeyEvent& key : rest) {
            press(key);
        }
    }

    // Empty when the screen shows the prompt and the line with the cursor in its place.
    std::string mismatch() const {
        if (!screen.fault.empty()) {
            return screen.fault;
        }
        std::string_view line = editor.line;
        // The cursor is a byte offset in the editor and a glyph count on the screen: after
        // "k\xC5\xAF" it is 3 in one and 2 in the other.
        std::size_t cursor = glyphs(line.substr(0, editor.cursor)).size();
        return screen.lineMismatch(promptGlyphs(promptText), glyphs(line), cursor);
    }
};

// 16 columns wide, which the cases below count on: at width 20 it leaves 4 columns in the first
// row, at width 3 it fills five rows and one column of a sixth.
constexpr const char* kPrompt = "Co chces delat? ";

TEST(LineEditor, TypingAtTheEndWritesOnlyTheTypingAndEnterEndsTheRow) {
    Session session(80, kPrompt);
    session.type("jdi S\xC3\xADn\xC4\x9B");
    EXPECT_EQ(session.written, "jdi S\xC3\xADn\xC4\x9B");
    EXPECT_EQ(session.mismatch(), "");
    session.type("\r");
    EXPECT_EQ(session.status, EditStatus::DONE);
    EXPECT_EQ(session.editor.line, "jdi S\xC3\xADn\xC4\x9B");
    EXPECT_EQ(session.written, "jdi S\xC3\xADn\xC4\x9B\n");
}

TEST(LineEditor, EditsInTheMiddleRedrawOnlyTheRestWithFewMoves) {
    Session session(80, kPrompt);
    session.type("ac\x1b[D");
    EXPECT_EQ(session.written, "ac\b");
    session.written.clear();
    session.type("b");
    EXPECT_EQ(session.written, "bc\b") << "the rest of the line, then one step back";
    session.written.clear();
    session.type("\x01");  // Ctrl-A
    EXPECT_EQ(session.written, "\x1b[2D");
    EXPECT_EQ(session.mismatch(), "");
}

struct EditCase {
    const char* what;
    int width;
    std::string keys;
    std::string line;  // the line at the end
};

TEST(LineEditor, KeysEditTheLineAndTheScreenShowsIt) {
    // One byte short of the limit: the two-byte letter would make 256 and is refused, `y` makes
    // 255, and `z` is refused again.
    const std::string x254(254, 'x');
    // With the 16 columns of the prompt this takes 56, which at width 20 makes three rows of 20,
    // 20 and 16. The 24 letters of a later case end at exactly 40, where the cursor waits at a
    // row's end, and 30 letters end at 46, in the third row.
    const std::string long40 = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    const EditCase cases[] = {
        {"insert in the middle", 80, "jd sever\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[Di", "jdi sever"},
        {"Backspace over a Czech letter", 80, "k\xC5\xAF\xC5\x88\x7f", "k\xC5\xAF"},
        {"Backspace in the middle over a Czech letter", 80, "k\xC5\xAF\xC5\x88\x1b[D\x7f",
         "k\xC5\x88"},
        {"Delete and Ctrl-D delete under the cursor", 80, "abcd\x01\x1b[3~\x04", "cd"},
        {"Left and Right over a three-byte letter", 80,
         "a\xE2\x82\xAC"
         "b\x1b[D\x1b[D\x1b[C-",
         "a\xE2\x82\xAC-b"},
        {"Home and End (both sequences) and Ctrl-E", 80, "b\x1b[Ha\x1b[Fc\x1bOHz\x05!", "zabc!"},
        {"Ctrl-U deletes to the start", 80, "a Krysa\x1b[D\x1b[D\x15", "sa"},
        {"Ctrl-K deletes to the end", 80, "a Krysa\x01\x1b[C\x0b", "a"},
        {"Ctrl-W deletes the word before the cursor", 80, "seber  stary mec  \x17",
         "seber  stary "},
        {"Ctrl-W twice", 80, "seber mec\x17\x17", ""},
        {"function keys and Alt are consumed whole", 80,
         "a\x1b[15~\x1bOP\x1b[[A\x1b"
         "x\x1b\xC3\xA1\x1b[1;5Pb",
         "ab"},
        {"shifted arrows move as arrows", 80, "ab\x1b[1;2Dc", "acb"},
        {"a lone Escape is nothing", 80, "a\x1b", "a"},
        {"control bytes are typed as their glyphs", 80, "\x07\x1a", "\x07\x1a"},
        {"bytes that are no UTF-8 are typed one by one", 80,
         "\xA0\xC3"
         "x\xC2\x80",
         "\xA0\xC3x\xC2\x80"},
        {"a line over three rows, edited at its start", 20, long40 + "\x01" + "!", "!" + long40},
        {"deleting shortens a line of several rows", 20, long40 + "\x01\x1b[3~\x1b[3~",
         long40.substr(2)},
        {"the line fills its last row exactly", 20, std::string(24, 'y') + "\x1b[D\x1b[C",
         std::string(24, 'y')},
        {"a row end crossed to the left and back", 20, std::string(30, 'z') + "\x01\x1b[C\x05-",
         std::string(30, 'z') + "-"},
        {"a narrow screen", 3, "abcdefg\x1b[D\x1b[D\x1b[D\x7f", "abcefg"},
        {"255 bytes, then a two-byte letter is refused whole", 80,
         x254 + "\xC4\x8D"
                "y"
                "z",
         x254 + "y"},
    };
    for (const EditCase& c : cases) {
        Session session(c.width, kPrompt);
        session.type(c.keys);
        EXPECT_EQ(session.editor.line, c.line) << c.what;
        EXPECT_EQ(session.mismatch(), "") << c.what;
        EXPECT_EQ(session.status, EditStatus::EDITING) << c.what;
        session.type("\r");
        EXPECT_EQ(session.status, EditStatus::DONE) << c.what;
        // Holds wherever the cursor was: in the case that types "!" at the start it is still in
        // the first of three rows, and Enter has to go down two rows before the line feed.
        EXPECT_EQ(session.screen.column, 0) << c.what;
    }
}

TEST(LineEditor, TheLimitRingsTheBellAndKeepsWhatIsShown) {
    Session session(80, kPrompt);
    session.type(std::string(255, 'q'));
    session.written.clear();
    session.type("r");
    EXPECT_EQ(session.written, "\a");
    EXPECT_EQ(session.editor.line.size(), 255u);
}

TEST(LineEditor, CtrlDEndsTheInputOnlyOnAnEmptyLine) {
    Session empty(80, kPrompt);
    empty.type("\x04");
    EXPECT_EQ(empty.status, EditStatus::END_OF_INPUT);
    EXPECT_EQ(empty.written, "");

    // Ctrl-D does the work of Enter when the cursor is at the end of a line with text; before the
    // end it deletes a character, which the table above covers.
    Session atEnd(80, kPrompt);
    atEnd.type("last\x04");
    EXPECT_EQ(atEnd.status, EditStatus::DONE) << "the line is sent, as the terminal did";
    EXPECT_EQ(atEnd.editor.line, "last");

    Session interrupted(80, kPrompt);
    interrupted.type("ab\x03");
    EXPECT_EQ(interrupted.status, EditStatus::INTERRUPTED);

    Session ended(80, kPrompt);
    ended.press(KeyEvent{Key::INPUT_ENDED, {}});
    EXPECT_EQ(ended.status, EditStatus::END_OF_INPUT);
}

TEST(LineEditor, UpAndDownWalkTheHistoryWhichEditingLeavesAlone) {
    const std::vector<std::string> history = {"a Krysa", "jdi Sklep"};
    Session session(80, kPrompt, &history);
    session.type("inv");
    session.type("\x1b[A");
    EXPECT_EQ(session.editor.line, "jdi Sklep");
    // Up reaches the oldest line, three Backspaces leave "a Kr", and the new letters are added to
    // the editor's copy, not to the list.
    session.type("\x1b[A\x7f\x7f\x7fKocka");
    EXPECT_EQ(session.editor.line, "a KrKocka");
    EXPECT_EQ(session.mismatch(), "");
    session.written.clear();
    // Already at the oldest entry: the step is refused, and the edited text stays until Down
    // replaces it with a fresh copy of the next entry.
    session.type("\x1b[A");
    EXPECT_EQ(session.written, "\a") << "nothing older";
    session.type("\x1b[B");
    EXPECT_EQ(session.editor.line, "jdi Sklep");
    session.type("\x1b[B");
    EXPECT_EQ(session.editor.line, "inv") << "the line being typed comes back";
    EXPECT_EQ(session.mismatch(), "");
    session.written.clear();
    session.type("\x1b[B");
    EXPECT_EQ(session.written, "\a");
    EXPECT_EQ(history, (std::vector<std::string>{"a Krysa", "jdi Sklep"}));

    Session none(80, "Jmeno tveho hrdiny? ");
    none.type("Pepa\x1b[A\x1b[B");
    EXPECT_EQ(none.editor.line, "Pepa");
    EXPECT_EQ(none.written, "Pepa\a\a");
}

// Command words first; after "a", creatures; after "e", items (one in code page bytes).
Completions completeInTest(std::string_view before) {
    Completions completions;
    std::size_t space = before.find(' ');
    if (space == std::string_view::npos) {
        completions.names = {"a", "e", "jdi", "inv", "i", "zabij", "zahod"};
        completions.spaceAfterLone = true;
        return completions;
    }
    // For "a ne" the word starts at 2. When only spaces follow the command the search finds
    // nothing, and the word is an empty one at the end.
    completions.wordStart = before.find_first_not_of(' ', space);
    if (completions.wordStart == std::string_view::npos) {
        completions.wordStart = before.size();
    }
    if (before.substr(0, space) == "a") {
        completions.names = {"Krysa", "Kralik", "krtek", "Netopyr", "Krysa"};
    } else {
        completions.names = {"Me\x9F", "Ml\xA0tek"};
    }
    return completions;
}

TEST(LineEditor, TabCompletesFromWhatTheCompleterOffers) {
    struct TabCase {
        const char* what;
        std::string keys;
        std::string line;
        int bells;
    };
    // In "a ne x" two steps left put the cursor at offset 4, so the completer sees "a ne" and the
    // rest stays behind the name. "a kr" keeps its lower case, because the shared beginning is no
    // longer than what is typed.
    const TabCase cases[] = {
        {"a lone command word gets a space", "zab\t", "zabij ", 0},
        {"a lone name, typed in another case", "a ne\t", "a Netopyr", 0},
        {"several names: their common beginning", "a k\t", "a Kr", 0},
        {"a common beginning typed already rings", "a kr\t", "a kr", 1},
        {"nothing matches: the bell", "a x\t", "a x", 1},
        {"code page bytes in a name", "e ml\t", "e Ml\xA0tek", 0},
        {"completion in the middle keeps the rest", "a ne x\x1b[D\x1b[D\t", "a Netopyr x", 0},
    };
    for (const TabCase& c : cases) {
        Session session(80, kPrompt, nullptr, completeInTest);
        session.type(c.keys);
        EXPECT_EQ(session.editor.line, c.line) << c.what;
        EXPECT_EQ(session.screen.bells, c.bells) << c.what;
        EXPECT_EQ(session.mismatch(), "") << c.what;
    }
}

TEST(LineEditor, ASecondTabListsTheNamesAndDrawsThePromptAgainBelow) {
    Session session(80, "\x1b[97mCo chces delat? \x1b[37m", nullptr, completeInTest);
    // The first Tab finds zabij and zahod, whose shared "za" is already there, so it only rings
    // and arms the second one. The colours take no column, so the start column stays 16.
    session.type("za\t");
    EXPECT_EQ(session.editor.line, "za");
    session.type("\t");
    EXPECT_EQ(session.screen.rowText(0), "Co chces delat? za");
    EXPECT_EQ(session.screen.rowText(1), "zabij  zahod");
    EXPECT_EQ(session.screen.rowText(2), "Co chces delat? za");
    EXPECT_EQ(session.mismatch(), "");
    session.type("h\t\r");
    EXPECT_EQ(session.editor.line, "zahod ");
}

// The screen of `before` made `width` columns wide by a terminal that keeps its rows as they
// are (cut at the new width) or wraps them again, the cursor where such a terminal puts it.
harness::ScreenModel resized(const harness::ScreenModel& before, int width, bool rewrapped) {
    harness::ScreenModel after(width);
    if (rewrapped) {
        std::string all;
        for (int r = 0; r < static_cast<int>(before.rows.size()); ++r) {
            all += before.rowText(r) + "\n";
        }
        // Drops the last newline, so that the search below finds the one before the final row.
        // With a single row it finds none, and npos + 1 is 0: nothing is played.
        all.pop_back();
        after.play(all.substr(0, all.rfind('\n') + 1));  // every row but the cursor's, wrapped
        // Only the cells up to the cursor are played, which leaves the cursor right after them;
        // redrawLine has to draw the rest.
        after.play(before.cellsFrom(before.row, static_cast<std::size_t>(before.column)));
        return after;
    }
    // The rows are set directly, not played, so that nothing wraps: each is cut or filled with
    // blanks to the new width.
    after.rows.clear();
    for (const auto& row : before.rows) {
        std::vector<std::string> cells = after.blankRow();
        std::copy_n(row.begin(), std::min<std::size_t>(row.size(), cells.size()), cells.begin());
        after.rows.push_back(std::move(cells));
    }
    after.row = before.row;
    after.column = std::min(before.column, width - 1);
    return after;
}

TEST(LineEditor, RedrawsShowThePromptAndTheLineAgain) {
    Session session(20, kPrompt, nullptr, {}, std::string(20, '#') + "\n");  // a row above
    // 16 columns of prompt and 30 letters, less two steps left, put the cursor 44 columns on: row
    // 2, column 4, counted from the prompt.
    session.type(std::string(30, 'w') + "\x1b[D\x1b[D\x0c");
    EXPECT_EQ(session.mismatch(), "") << "Ctrl-L";
    for (bool rewrapped : {false, true}) {
        for (int width : {12, 30}) {
            SCOPED_TRACE(std::to_string(width) + (rewrapped ? " wrapped again" : " kept"));
            // redrawLine changes the editor's width and position, so each of the four runs needs a
            // copy of the same state.
            Session copy = session;
            copy.screen = resized(session.screen, width, rewrapped);
            std::string out;
            redrawLine(copy.editor, width, out);
            copy.screen.play(out);
            EXPECT_EQ(copy.screen.fault, "");
            EXPECT_EQ(copy.screen.rowText(0),
                      std::string(static_cast<std::size_t>(std::min(width, 20)), '#'))
                << "the text above the prompt stays";
            // True for two of the four runs, 12 columns kept and 30 wrapped again. In the first
            // the editor goes up min(2, 43 / 12) = 2 rows, just as far as the cursor is from the
            // prompt.
            if (rewrapped == (width > 20)) {
                // Then the prompt's row is known: the line is drawn where it was.
                EXPECT_EQ(copy.screen.rowText(1).substr(0, 12), "Co chces del");
            }
            std::string_view line = copy.editor.line;
            EXPECT_EQ(copy.screen.lineMismatch(promptGlyphs(kPrompt), glyphs(line),
                                               glyphs(line.substr(0, copy.editor.cursor)).size()),
                      "");
        }
    }
}

}  // namespace
}  // namespace vrdol
