#include "xml/tag_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/page_advice.h"

namespace vrdol {
namespace {

// One tag as a line: kind, [name], [attribute]=[value]..., "+n ignored", text[...].
std::string describe(DataFile& file, const Tag& tag) {
    static const char* const kKinds[] = {"open", "close", "empty"};
    std::string out =
        std::string(kKinds[static_cast<int>(tag.kind)]) + " [" + std::string(tag.name) + "]";
    for (std::size_t i = 0; i < tag.attributes.count; ++i) {
        const TagAttribute& entry = tag.attributes.entries[i];
        out += " [" + std::string(entry.name) + "]=[" + std::string(entry.value) + "]";
    }
    if (tag.attributes.ignored > 0) {
        out += " +" + std::to_string(tag.attributes.ignored) + " ignored";
    }
    const std::string_view text = tagText(file, tag);
    if (!text.empty()) {
        out += " text[" + std::string(text) + "]";
    }
    return out;
}

// Reads every tag of an open file, then "end" or "malformed" for the false that stopped it.
std::vector<std::string> readAll(DataFile& file) {
    std::vector<std::string> tags;
    Tag tag;
    while (readTag(file, tag)) {
        tags.push_back(describe(file, tag));
    }
    tags.push_back(file.malformed ? "malformed" : "end");
    return tags;
}

// The tags of `input` read from a stream; read in place from the bytes, they must be the same.
// In place the bytes stand in a buffer of exactly their size, so that a read past their end
// is caught by the sanitizers.
std::vector<std::string> readAllOf(const std::string& input) {
    std::istringstream in(input);
    DataFile file;
    openDataStream(file, in);
    const std::vector<std::string> streamed = readAll(file);
    const std::unique_ptr<char[]> exact = std::make_unique<char[]>(input.size() + 1);
    std::copy(input.begin(), input.end(), exact.get());
    openDataBytes(file, {exact.get(), input.size()});
    EXPECT_EQ(readAll(file), streamed) << "in place";
    return streamed;
}

struct StreamCase {
    const char* what;
    std::string input;
    std::vector<std::string> tags;
};

TEST(TagReader, ReadsTagsByTheFormatsRules) {
    const StreamCase cases[] = {
        {"empty file", "", {"end"}},
        {"only line ends", "\r\n\r\n\r\r\n", {"end"}},
        {"only text", "  words", {"end"}},
        {"plain open and close", "<WORLD></WORLD>", {"open [WORLD]", "close [WORLD]", "end"}},
        {"line ends after the last tag", "<A>\r\n\r\n\r\n", {"open [A]", "end"}},
        {"end mark after the last tag", "<A>\r\n\x1a", {"open [A]", "end"}},
        {"nothing after the end mark is read", "<A>\x1a<B>\r\n<C>", {"open [A]", "end"}},
        {"end mark inside a value", "<A B=\"x\x1ay\">", {"end"}},
        {"name runs on over a line end",
         "<ROOM\r\nNAME=\"Sal\">",
         {"open [ROOMNAME=\"Sal\"]", "end"}},
        {"space before the line end",
         "<ROOM \r\nNAME=\"Sal\">",
         {"open [ROOM] [NAME]=[Sal]", "end"}},
        {"value joined over a line end", "<A B=\"x\r\ny\">", {"open [A] [B]=[xy]", "end"}},
        {"every text of a tag joined over a line end",
         "t\re\r\nx<N\ra\r\nme A\rB=\"x\r\ny\" C\r\nD=\"p\rq\"></C\rL\r\nOSE>",
         {"open [Name] [AB]=[xy] [CD]=[pq] text[tex]", "close [CLOSE]", "end"}},
        {"lone CR is a line end", "<A\rB>", {"open [AB]", "end"}},
        {"CR CR LF is two line ends", "<A\r\r\nB>", {"open [AB]", "end"}},
        {"lone LF is whitespace", "<A\nB=\"1\">", {"open [A] [B]=[1]", "end"}},
        {"LF after CR LF is whitespace", "<A\r\n\nB=\"1\">", {"open [A] [B]=[1]", "end"}},
        {"lone LF kept in text", "x\ny\r\nz<A>", {"open [A] text[x\nyz]", "end"}},
        {"attributes without whitespace",
         "<ROOM NAME=\"a\"DOORS=\"b c\">",
         {"open [ROOM] [NAME]=[a] [DOORS]=[b c]", "end"}},
        {"text before the quote dropped",
         "<DESC TEXT=x\"dark room\">",
         {"open [DESC] [TEXT]=[dark room]", "end"}},
        {"nothing decoded", "<ITEM NAME=\"R&amp;D\"/>", {"empty [ITEM] [NAME]=[R&amp;D]", "end"}},
        {"self-closing",
         "<ITEM NAME=\"a\"/><ITEM NAME=\"b\" />",
         {"empty [ITEM] [NAME]=[a]", "empty [ITEM] [NAME]=[b]", "end"}},
        {"self-closing without attributes", "<HERO />", {"empty [HERO]", "end"}},
        {"slash belongs to a name", "<ITEM/><A/x>", {"open [ITEM/]", "open [A/x]", "end"}},
        {"closing name untrimmed", "</ ROOM >", {"close [ ROOM ]", "end"}},
        {"space before = in the name",
         "<ROOM NAME = \"Sal\">",
         {"open [ROOM] [NAME ]=[Sal]", "end"}},
        {"= as first character of a name", "<A =B=\"v\">", {"open [A] [=B]=[v]", "end"}},
        {"> and / inside an attribute name", "<A B>C/=\"v\">", {"open [A] [B>C/]=[v]", "end"}},
        {"> and / inside a value", "<A B=\"/>\">", {"open [A] [B]=[/>]", "end"}},
        {"digit starts a name", "<1>", {"open [1]", "end"}},
        {"malformed self-closing ends the stream",
         "<A><ITEM NAME=\"a\" / ><B>",
         {"open [A]", "malformed"}},
        {"slash then other character", "<A /x>", {"malformed"}},
        {"text collected before each tag",
         "  <A>\r\n  word <B>",
         {"open [A] text[  ]", "open [B] text[  word ]", "end"}},
        {"< in the middle of text starts a tag",
         "word<B>more<C>",
         {"open [B] text[word]", "open [C] text[more]", "end"}},
        {"< with a space is passed over", "a < b<A>", {"open [A] text[b]", "end"}},
        {"declaration gives no tag",
         "<?xml version=\"1.0\"?>\r\n<WORLD>",
         {"open [WORLD] text[xml version=\"1.0\"?>]", "end"}},
        {"comment opener passed over", "<!-- note --><A>", {"open [A] text[-- note -->]", "end"}},
        {"only a declaration", "<?xml?>\r\n", {"end"}},
        {"end after <", "<", {"end"}},
        {"end in an opening name", "<ROOM", {"end"}},
        {"end in a closing name", "</ROOM", {"end"}},
        {"end before =", "<A B", {"end"}},
        {"end before the quote", "<A B=", {"end"}},
        {"end in a value", "<A B=\"x", {"end"}},
        {"end after the attributes", "<A B=\"x\"", {"end"}},
        {"end after /", "<A /", {"end"}},
        {"exactly ten attributes",
         "<A a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\" g=\"7\" h=\"8\" i=\"9\" j=\"10\">",
         {"open [A] [a]=[1] [b]=[2] [c]=[3] [d]=[4] [e]=[5] [f]=[6] [g]=[7] [h]=[8] [i]=[9] "
          "[j]=[10]",
          "end"}},
        {"attributes after the tenth read and ignored",
         "<A a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\" g=\"7\" h=\"8\" i=\"9\" j=\"10\" "
         "k=\"/>\"l=\"12\"/><B>",
         {"empty [A] [a]=[1] [b]=[2] [c]=[3] [d]=[4] [e]=[5] [f]=[6] [g]=[7] [h]=[8] [i]=[9] "
          "[j]=[10] +2 ignored",
          "open [B]", "end"}},
    };
    for (const StreamCase& c : cases) {
        EXPECT_EQ(readAllOf(c.input), c.tags) << c.what;
    }
}

// Texts are scanned many bytes a step: each kind of text, of every length around a step, with
// a line end at every place in it (or none), ending where the input ends or before more.
TEST(TagReader, ReadsEveryTextAcrossTheScansSteps) {
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t lineEnd = 0; lineEnd <= length; ++lineEnd) {
            const std::string kept(length, 'v');
            std::string body = kept;
            if (lineEnd < length) {
                body.insert(lineEnd, lineEnd % 2 == 0 ? "\r\n" : "\r");
            }
            const std::string what =
                std::to_string(length) + " line end at " + std::to_string(lineEnd);
            EXPECT_EQ(readAllOf("<A B=\"" + body + "\"></" + body + ">"),
                      (std::vector<std::string>{"open [A] [B]=[" + kept + "]",
                                                "close [" + kept + "]", "end"}))
                << what;
            EXPECT_EQ(readAllOf(body + "<N" + body + " K" + body + "=\"\"/>"),
                      (std::vector<std::string>{"empty [N" + kept + "] [K" + kept + "]=[]" +
                                                    (kept.empty() ? "" : " text[" + kept + "]"),
                                                "end"}))
                << what;
            EXPECT_EQ(readAllOf("<A B=\"" + body), (std::vector<std::string>{"end"})) << what;
        }
    }
}

// An attribute of the common shape, name="value" with no line end, is read from one look at
// the bytes, and so is a name that ends in sight; their neighbours in shape must be read by
// the rules all the same, whether the input ends right after them or goes on.
TEST(TagReader, ReadsAttributesNextToTheCommonShape) {
    const StreamCase cases[] = {
        {"a control byte in a tag name", "<A\001B C=\"1\">", {"open [A\001B] [C]=[1]", "end"}},
        {"a tab after the name", "<A\tB=\"1\">", {"open [A] [B]=[1]", "end"}},
        {"a tab, two spaces and none between attributes",
         "<A B=\"1\"\tC=\"2\"  D=\"3\"E=\"4\">",
         {"open [A] [B]=[1] [C]=[2] [D]=[3] [E]=[4]", "end"}},
        {"a control byte before an attribute", "<A \001B=\"1\">", {"open [A] [\001B]=[1]", "end"}},
        {"line end right after the value",
         "<A B=\"1\"\r\nC=\"2\">",
         {"open [A] [B]=[1] [C]=[2]", "end"}},
        {"line end in the name", "<A B\r=\"1\">", {"open [A] [B]=[1]", "end"}},
        {"line end in the value", "<A B=\"1\r\n2\">", {"open [A] [B]=[12]", "end"}},
        {"text between = and the quote", "<A B= \"1\">", {"open [A] [B]=[1]", "end"}},
        {"= first in the name", "<A ==\"1\">", {"open [A] [=]=[1]", "end"}},
        {"quote in the name", "<A \"B=\"1\">", {"open [A] [\"B]=[1]", "end"}},
        {"no closing quote in sight",
         "<A B=\"1>               \"/>",
         {"empty [A] [B]=[1>               ]", "end"}},
    };
    for (const StreamCase& c : cases) {
        EXPECT_EQ(readAllOf(c.input), c.tags) << c.what;
        EXPECT_EQ(readAllOf(c.input + std::string(40, ' ')), c.tags) << c.what << ", more after";
    }
}

// The next tag's "<" is looked for from a tag's start, ahead of the tag's end, when enough of
// the input is left: a "<" inside the tag, or one that starts no tag, must not be taken for it.
TEST(TagReader, TakesTheTagFoundAheadOnlyAfterTheTagsEnd) {
    const std::string far(130, ' ');
    const std::string near(120, 'n');
    const StreamCase cases[] = {
        {"< inside a value",
         "<A B=\"<C>\">x<D>" + far,
         {"open [A] [B]=[<C>]", "open [D] text[x]", "end"}},
        {"< inside a name", "<A<B C=\"1\"/><D>" + far, {"empty [A<B] [C]=[1]", "open [D]", "end"}},
        {"< inside a closing name", "</A<B><C>" + far, {"close [A<B]", "open [C]", "end"}},
        {"< passed over after the tag", "<A>< x<B>" + far, {"open [A]", "open [B] text[x]", "end"}},
        {"next tag at the end of the reach",
         "<A>" + near + "<B>" + far,
         {"open [A]", "open [B] text[" + near + "]", "end"}},
        {"next tag just past the reach",
         "<A>" + near + "12345678<B>" + far,
         {"open [A]", "open [B] text[" + near + "12345678]", "end"}},
        {"tag cut by the end", "<A>" + far + "<B C=\"", {"open [A]", "end"}},
        {"malformed tag ahead", "<A>x<B /x><C>" + far, {"open [A]", "malformed"}},
    };
    for (const StreamCase& c : cases) {
        EXPECT_EQ(readAllOf(c.input), c.tags) << c.what;
    }
    // What was found ahead in one input is never used in the next one opened.
    DataFile file;
    const std::string first = "<A>\r\n<B>" + far;
    openDataBytes(file, first);
    Tag tag;
    ASSERT_TRUE(readTag(file, tag));
    const std::string second = "<NEXT>" + far;
    openDataBytes(file, second);
    ASSERT_TRUE(readTag(file, tag));
    EXPECT_EQ(tag.name, "NEXT");
    EXPECT_EQ(tag.offset, 0u);
}

// The loader copies only the values the reader joined into its scratch: a value cut before
// its line end is still a view into the input, and so is every value without one.
TEST(TagReader, MarksTheValuesJoinedIntoItsScratch) {
    const std::string input = "<A a=\"1\" b=\"x\r\ny\" c=\"3\" d=\"\r\" e=\"" +
                              std::string(254, 'v') + "\r\" f=\"\"\r\ng=\"\" h=\"\" i=\"\" " +
                              "j=\"p\rq\" k=\"\r\"><B c=\"1\">";
    DataFile file;
    openDataBytes(file, input);
    Tag tag;
    ASSERT_TRUE(readTag(file, tag));
    ASSERT_EQ(tag.attributes.count, 10u);
    EXPECT_EQ(tag.attributes.ignored, 1u);
    EXPECT_EQ(tag.attributes.joinedValues, (1u << 1) | (1u << 3) | (1u << 9));
    const char* begin = input.data();
    for (std::size_t i = 0; i < tag.attributes.count; ++i) {
        const std::string_view value = tag.attributes.entries[i].value;
        const bool inInput = value.data() >= begin && value.data() <= begin + input.size();
        EXPECT_EQ(inInput, ((tag.attributes.joinedValues >> i) & 1u) == 0) << "value " << i;
    }
    ASSERT_TRUE(readTag(file, tag));  // the marks are the last tag's only
    EXPECT_EQ(tag.attributes.joinedValues, 0u);
}

// A file that ends inside a tag loses that tag with everything after its "<": the reader
// says where the lost tag began, and says nothing when the file ended between tags.
TEST(TagReader, TellsWhichTagTheEndOfTheInputCutOff) {
    const struct {
        const char* what;
        std::string input;
        std::optional<std::size_t> cutTag;
    } cases[] = {
        {"ends after a whole tag", "<A>\r\n", std::nullopt},
        {"ends in text", "<A>words", std::nullopt},
        {"ends after a < that starts no tag", "<A>< ", std::nullopt},
        {"ends right after <", "<A><", std::nullopt},
        {"malformed, not cut", "<A /x>", std::nullopt},
        {"ends in a name", "<A>\n<ROOM", 4},
        {"ends in a closing name", "<A></A", 3},
        {"ends in a value that lacks its closing quote", "<A>\n<B C=\"x/>\n</A>\n", 4},
        {"ends before >", "<A B=\"x\"", 0},
        {"ends after /", "<A B=\"x\" /", 0},
        {"ends in an attribute after the tenth",
         "<A>\r\n<A a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\" g=\"7\" h=\"8\" i=\"9\" "
         "j=\"10\" k=\"1",
         5},
    };
    for (const auto& c : cases) {
        DataFile file;
        openDataBytes(file, c.input);
        Tag tag;
        while (readTag(file, tag)) {
        }
        EXPECT_EQ(file.cutTag, c.cutTag) << c.what;
    }
}

TEST(TagReader, EndOfInputIsReportedAgainOnEveryLaterCall) {
    const struct {
        const char* what;
        std::string input;
    } cases[] = {
        {"end of the file", "<A>\r\n"},
        {"end mark", "<A>\x1a" + std::string(kReadBlockSize, ' ') + "<B>"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        DataFile file;
        openDataStream(file, in);
        Tag tag;
        ASSERT_TRUE(readTag(file, tag)) << c.what;
        EXPECT_TRUE(file.moreInput) << c.what;
        for (int call = 0; call < 3; ++call) {
            EXPECT_FALSE(readTag(file, tag)) << c.what << " call " << call;
            EXPECT_FALSE(file.moreInput) << c.what << " call " << call;
            EXPECT_FALSE(file.malformed) << c.what << " call " << call;
        }
    }
}

TEST(TagReader, CutsEachTextToItsLimit) {
    // Each text is tried with a run of "x" at, just over and far over its limit; the tag must
    // still be read whole and the next one after it.
    struct Field {
        const char* what;
        std::string before;
        std::string after;
        std::size_t limit;
        std::string_view (*kept)(DataFile&, const Tag&);
    };
    const Field fields[] = {
        {"text", "", "<A>", 255, [](DataFile& f, const Tag& t) { return tagText(f, t); }},
        {"opening name", "<", ">", 255,
         [](DataFile&, const Tag& t) -> std::string_view { return t.name; }},
        {"self-closing name", "<", " />", 255,
         [](DataFile&, const Tag& t) -> std::string_view { return t.name; }},
        {"closing name", "</", ">", 254,
         [](DataFile&, const Tag& t) -> std::string_view { return t.name; }},
        {"attribute name", "<A ", "=\"v\">", 255,
         [](DataFile&, const Tag& t) -> std::string_view { return t.attributes.entries[0].name; }},
        {"attribute value", "<A B=\"", "\">", 254,
         [](DataFile&, const Tag& t) -> std::string_view { return t.attributes.entries[0].value; }},
    };
    for (const Field& field : fields) {
        for (const std::size_t length : {field.limit, field.limit + 1, std::size_t{300}}) {
            std::istringstream in(field.before + std::string(length, 'x') + field.after + "<NEXT>");
            DataFile file;
            openDataStream(file, in);
            Tag tag;
            ASSERT_TRUE(readTag(file, tag)) << field.what << " " << length;
            EXPECT_EQ(field.kept(file, tag), std::string(field.limit, 'x'))
                << field.what << " " << length;
            ASSERT_TRUE(readTag(file, tag)) << field.what << " " << length;
            EXPECT_EQ(tag.name, "NEXT") << field.what << " " << length;
        }
    }
}

TEST(TagReader, StreamsAHugeSingleLine) {
    const std::size_t huge = 10 * 1024 * 1024;
    std::istringstream in(std::string(huge, 'x') + "<A V=\"" + std::string(huge, 'y') + "\"><B>");
    DataFile file;
    openDataStream(file, in);
    Tag tag;
    ASSERT_TRUE(readTag(file, tag));
    EXPECT_EQ(tagText(file, tag), std::string(255, 'x'));
    ASSERT_EQ(tag.attributes.count, 1u);
    EXPECT_EQ(tag.attributes.entries[0].value, std::string(254, 'y'));
    EXPECT_EQ(positionAt(file, tag.offset).column, huge + 1);
    ASSERT_TRUE(readTag(file, tag));
    EXPECT_EQ(tag.name, "B");
    EXPECT_FALSE(readTag(file, tag));
}

struct Where {
    std::string name;
    TextPosition tag;
    std::vector<TextPosition> attributes;
};

std::vector<Where> positionsOf(DataFile& file) {
    std::vector<Where> found;
    Tag tag;
    while (readTag(file, tag)) {
        Where where{std::string(tag.name), positionAt(file, tag.offset), {}};
        for (std::size_t i = 0; i < tag.attributes.count; ++i) {
            where.attributes.push_back(positionAt(file, tag.attributes.entries[i].offset));
        }
        found.push_back(where);
    }
    return found;
}

void expectPositions(const std::vector<Where>& found, const std::vector<Where>& expected,
                     const std::string& what) {
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Where& f = found[i];
        const Where& e = expected[i];
        EXPECT_EQ(f.name, e.name) << what << " tag " << i;
        EXPECT_EQ(f.tag.line, e.tag.line) << what << " " << e.name;
        EXPECT_EQ(f.tag.column, e.tag.column) << what << " " << e.name;
        ASSERT_EQ(f.attributes.size(), e.attributes.size()) << what << " " << e.name;
        for (std::size_t a = 0; a < e.attributes.size(); ++a) {
            EXPECT_EQ(f.attributes[a].line, e.attributes[a].line) << what << " " << e.name << a;
            EXPECT_EQ(f.attributes[a].column, e.attributes[a].column) << what << " " << e.name << a;
        }
    }
}

TEST(TagReader, TellsWhereEachTagAndAttributeStands) {
    // Lines end in CR LF, a lone LF and a lone CR; each counts as one line break, as an editor
    // shows them. A tab is one column.
    std::istringstream in(
        "<WORLD>\r\n"
        "  <ROOM NAME=\"a\"\n"
        "   DOORS=\"b\">\r"
        "<ITEM\tNAME=\"x\"/></ROOM>\r\n"
        "\r\n" +
        std::string(300, ' ') + "<?x?><A B=\"1\"C=\"2\">\r\n");
    DataFile file;
    openDataStream(file, in);
    expectPositions(positionsOf(file),
                    {{"WORLD", {1, 1}, {}},
                     {"ROOM", {2, 3}, {{2, 9}, {3, 4}}},
                     {"ITEM", {4, 1}, {{4, 7}}},
                     {"ROOM", {4, 17}, {}},
                     {"A", {6, 306}, {{6, 309}, {6, 314}}}},
                    "mixed line ends");
}

TEST(TagReader, ReadsAcrossTheEdgeOfABlock) {
    // The line end, the tag and its attribute fall at every place around the end of the first
    // block of input, so a CR and its LF are also split between two blocks.
    for (std::size_t shift = 0; shift < 6; ++shift) {
        const std::size_t pad = kReadBlockSize - shift;
        std::istringstream in(std::string(pad, ' ') + "<A\r\nB C=\"1\">\r\n<D>");
        DataFile file;
        openDataStream(file, in);
        EXPECT_EQ(readAll(file),
                  (std::vector<std::string>{"open [AB] [C]=[1] text[" + std::string(255, ' ') + "]",
                                            "open [D]", "end"}))
            << "shift " << shift;
        std::istringstream again(std::string(pad, ' ') + "<A\r\nB C=\"1\">\r\n<D>");
        openDataStream(file, again);
        expectPositions(
            positionsOf(file),
            {{"AB", {1, static_cast<std::uint32_t>(pad + 1)}, {{2, 3}}}, {"D", {3, 1}, {}}},
            "shift " + std::to_string(shift));
    }
}

// A folder of its own under the test temp folder, removed again at the end of the test.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path =
            std::filesystem::path(testing::TempDir()) / (std::string("vrdol_xml_") + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return (path / name).string();
    }
};

TEST(TagReader, OpensWorldFilesAndRefusesWhatIsNoFile) {
    TempFolder folder;
    const std::string first = folder.write("first.xml", "<WORLD>\r\n<ROOM NAME=\"a\"/>\r\n");
    const std::string second = folder.write("second.xml", "\r\n  <HERO/>");
    DataFile file;
    ASSERT_TRUE(openDataFile(file, first));
    Tag tag;
    ASSERT_TRUE(readTag(file, tag));
    EXPECT_EQ(tag.name, "WORLD");

    // Opening another file starts over at its beginning, with positions counted afresh.
    ASSERT_TRUE(openDataFile(file, second));
    ASSERT_TRUE(readTag(file, tag));
    EXPECT_EQ(describe(file, tag), "open [HERO/] text[  ]");
    EXPECT_EQ(positionAt(file, tag.offset).line, 2u);
    EXPECT_EQ(positionAt(file, tag.offset).column, 3u);

    const struct {
        const char* what;
        std::string path;
    } refused[] = {
        {"missing file", (folder.path / "missing.xml").string()},
        {"directory", folder.path.string()},
        {"NUL inside the path", first + std::string(1, '\0') + "x"},
    };
    for (const auto& c : refused) {
        // The reader is reset all the same: nothing of the input opened before is read.
        ASSERT_TRUE(openDataFile(file, first)) << c.what;
        EXPECT_FALSE(openDataFile(file, c.path)) << c.what;
        EXPECT_FALSE(readTag(file, tag)) << c.what;
        std::istringstream earlier("<A>");
        openDataStream(file, earlier);
        EXPECT_FALSE(openDataFile(file, c.path)) << c.what;
        EXPECT_TRUE(file.moreInput) << c.what;
        EXPECT_FALSE(readTag(file, tag)) << c.what;
    }
}

// A file or stream of more than a large page is held in large pages: read whole across their
// edges and up to the first end mark, also when a stream outgrows a buffer of the heap.
TEST(TagReader, ReadsInputsOfManyLargePagesWhole) {
    TempFolder folder;
    for (const std::size_t padding : {std::size_t{0}, kLargePage - 20, 3 * kLargePage + 5}) {
        const std::string before = "<WORLD>" + std::string(padding, ' ') + "<ROOM>";
        const std::string bytes = before + '\x1a' + "<HERO/>";
        const std::string path = folder.write("huge.xml", bytes);
        for (const bool fromFile : {true, false}) {
            DataFile file;
            std::istringstream stream(bytes);
            if (fromFile) {
                ASSERT_TRUE(openDataFile(file, path));
            } else {
                openDataStream(file, stream);
            }
            const std::string what = std::to_string(padding) + (fromFile ? " file" : " stream");
            EXPECT_EQ(file.input, before) << what;
            Tag tag;
            ASSERT_TRUE(readTag(file, tag)) << what;
            EXPECT_EQ(tag.name, "WORLD") << what;
            ASSERT_TRUE(readTag(file, tag)) << what;
            EXPECT_EQ(tag.name, "ROOM") << what;
            EXPECT_FALSE(readTag(file, tag)) << what;
        }
    }
}

}  // namespace
}  // namespace vrdol
