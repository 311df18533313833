/*
 * Runs two general XML parsers over bytes already in memory, creating and releasing the parser or
 * document within each call. Expat reports to the two handlers, which add to the caller's tally;
 * pugixml builds a whole tree.
 */
#include "other_parsers.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <pugixml.hpp>

namespace vrdol::bench {

namespace {

void XMLCALL onStart(void* data, const XML_Char*, const XML_Char** attributes) {
    auto* tally = static_cast<ExpatTally*>(data);
    ++tally->starts;
    // Names and values alternate up to a null pointer: id="12" adds 2 + 2 bytes.
    for (; *attributes != nullptr; attributes += 2) {
        tally->attributeBytes += std::strlen(attributes[0]) + std::strlen(attributes[1]);
    }
}

void XMLCALL onEnd(void* data, const XML_Char*) {
    ++static_cast<ExpatTally*>(data)->ends;
}

}  // namespace

bool expatParse(std::string_view bytes, ExpatTally& tally) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) {
        return false;
    }
    XML_SetUserData(parser, &tally);
    XML_SetElementHandler(parser, onStart, onEnd);
    bool ok = true;
    // XML_Parse takes an int length; a file past 2 GiB goes in pieces.
    do {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), INT_MAX / 2);
        // Empty input still gets one final call of length 0, so expat judges it as a complete
        // document.
        const bool last = piece == bytes.size();
        ok = XML_Parse(parser, bytes.data(), static_cast<int>(piece),
                       last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
        bytes.remove_prefix(piece);
    } while (ok && !bytes.empty());
    XML_ParserFree(parser);
    return ok;
}

bool pugixmlParse(std::string_view bytes) {
    pugi::xml_document document;
    // load_buffer parses a copy, so the caller's bytes stay unchanged for the next round.
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    return result.status == pugi::status_ok && document.first_child() != nullptr;
}

}  // namespace vrdol::bench
