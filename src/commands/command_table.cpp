#include "commands/command_table.h"

namespace vrdol {

namespace {

// Table entry numbers as the players' words are listed; entry 4 stays empty.
constexpr KeywordTable kCommandTable = makeKeywordTable({
    {1, "JDI", CMD_GO},
    {2, "BEZ", CMD_GO},
    {3, "G", CMD_GO},
    {5, "SEBER", CMD_TAKE},
    {6, "ZVEDNI", CMD_TAKE},
    {7, "T", CMD_TAKE},
    {8, "USE", CMD_USE},
    {9, "U", CMD_USE},
    {10, "UTOC", CMD_ATTACK},
    {11, "ZABIJ", CMD_ATTACK},
    {12, "PAREJ", CMD_ATTACK},
    {13, "A", CMD_ATTACK},
    {14, "KOUKAM", CMD_LOOK},
    {15, "L", CMD_LOOK},
    {16, "CHAR", CMD_CHARACTER},
    {17, "C", CMD_CHARACTER},
    {18, "INV", CMD_INVENTORY},
    {19, "I", CMD_INVENTORY},
    {20, "ZKOUMAT", CMD_EXAMINE},
    {21, "UKAZ", CMD_EXAMINE},
    {22, "E", CMD_EXAMINE},
    {23, "ZAHOD", CMD_DROP},
    {24, "POLOZ", CMD_DROP},
    {25, "P", CMD_DROP},
    {26, "PRAVA", CMD_RIGHT_HAND},
    {27, "LEVA", CMD_LEFT_HAND},
    {28, "TELO", CMD_BODY},
    {29, "POUZIJ", CMD_USE},
    {30, "KONEC", CMD_QUIT},
});

}  // namespace

const KeywordTable& commandTable() {
    return kCommandTable;
}

}  // namespace vrdol
