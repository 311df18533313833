// The names Windows would take out of data\ or to a device, checked on every system.
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace vrdol {
namespace {

TEST(WindowsRefusesName, RootsDrivesStreamsDevicesAndNamesEndingInADotOrASpace) {
    struct Case {
        std::string name;
        bool refused;
    };
    const Case cases[] = {
        // Names that stay in data\.
        {"rozehrana", false},
        {"rozehrana.v2", false},
        {"sub/hra", false},
        {"sub\\hra", false},
        {"./hra", false},
        {"a..b", false},
        {".skryta", false},
        {"", false},
        {"hra\xC4\x8D", false},  // a Czech letter in UTF-8
        {"sub//hra", false},     // a doubled separator is one
        // Not device names, only close to them.
        {"CON1", false},
        {"COM10", false},
        {"COMA", false},
        {"LPT", false},
        {"console", false},
        {"nul_x", false},
        {"CONIN", false},
        {"COM\xC2\xB4", false},  // an acute accent, not a superscript digit
        // A root: of the drive, of a server's share, of the device namespaces.
        {"\\hra", true},
        {"/hra", true},
        {"\\\\server\\share\\hra", true},
        {"//server/share/hra", true},
        {"\\\\?\\C:\\hra", true},
        {"\\\\.\\COM1", true},
        // A drive letter, with or without a path after it; an alternate data stream.
        {"C:", true},
        {"C:hra", true},
        {"c:/hra", true},
        {"a:b", true},
        {"hra:skryta:$DATA", true},
        // Windows drops a dot or a space at the end of a folder or file name.
        {"hra.", true},
        {"hra ", true},
        {"sub./hra", true},
        {"sub /hra", true},
        {"...", true},
        // Reserved device names in any case, with an extension, with spaces before it.
        {"CON", true},
        {"con", true},
        {"Con.xml", true},
        {"NUL.tar.gz", true},
        {"AUX .xml", true},
        {"prn", true},
        {"COM0", true},
        {"com1", true},
        {"COM9.xml", true},
        {"LPT1", true},
        {"lpt9", true},
        {"COM\xC2\xB9", true},  // superscript one
        {"LPT\xC2\xB3", true},  // superscript three
        {"CONIN$", true},
        {"conout$.txt", true},
        {"sub/PRN", true},
        {"sub\\nul.x", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowsRefusesName(c.name), c.refused) << "\"" << c.name << "\"";
    }
}

}  // namespace
}  // namespace vrdol
