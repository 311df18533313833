#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: fuzz/corpus/world/, check/ and game/.

The world seeds are the shipped worlds, the golden cases' worlds and a few small worlds, each
showing one rule of the format; the checker's seeds are the same and its test worlds. The game seeds are the golden cases' runs and a few scripted
games of the shipped world, in the game target's input format (see game_input.h). Run it from
anywhere; it overwrites the seeds it writes and leaves every other corpus file alone.
"""
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
SEPARATOR = b"\n@@\n"

# Small worlds, each a rule of the format or a kind of bad input.
SMALL_WORLDS = {
    "small_room_creature_loot": b'<WORLD>\r\n<ROOM NAME="a" DOORS="b c">\r\n<DESC TEXT="Tma."/>\r\n'
    b'<ITEM NAME="mec" PUT="2" ATTACK="5"/>\r\n<CREATURE NAME="skret" AGR="50" LIVE="5" ATTACK="3" '
    b'DEF="2" EXP="-5"><ITEM NAME="stit" PUT="3" DEF="2"/></CREATURE>\r\n</ROOM>\r\n'
    b'<ROOM NAME="b" DOORS="a" END="A"/>\r\n<HERO NAME="Jan" LIVE="20" CURLIVE="20" ATTACK="6" '
    b'DEF="3" START="a"><ITEM NAME="lektvar" PUT="4" CURLIVE="10"/></HERO>\r\n</WORLD>\r\n',
    "small_nesting_and_closing": b'<ROOM NAME="a"><ITEM NAME="x"><ITEM NAME="y"><ITEM NAME="z"/>'
    b'</ITEM></ITEM></ROOM></ROOM></ROOM></WORLD><HERO START="a"/><ITEM NAME="nesu"/>'
    b'<DESC TEXT="hrdina"/>',
    "small_odd_tags": b'<?xml version="1.0"?><!-- note --><ROOM NAME = "a" DOORS=" a  b "/>'
    b'<rooms/><ROOM NAME="b"DOORS="a"/></ ROOM ><ITEM/><HERO START="b" STR="$7FFF" CON="-40000"'
    b' LIVE="+12" CURLIVE="12 " ATTACK="$ff" DEF="abc"/>',
    "small_malformed_end": b'<ROOM NAME="a"/><HERO START="a"/><ITEM NAME="a" / ><ROOM NAME="b"/>',
    "small_eleven_attributes": b'<ROOM NAME="a"/><HERO a="1" b="2" c="3" d="4" e="5" f="6" g="7" '
    b'h="8" i="9" j="10" START="a"/><HERO START="a"/>',
    "small_lines_and_end_mark": b'<ROOM\r\nNAME="a"><ROOM \r\nNAME="b\r\nc">\n<HERO START="bc"/>'
    b'\r\r\n\x1a<ROOM NAME="never"/>',
    "small_bom_and_controls": b'\xef\xbb\xbf<ROOM NAME="\x1b[2Jsal\x07" DOORS="\x1b]0;x\x07 sal">'
    b'<DESC TEXT="\r\x08\x7f\xc2\x9b31m"/><ITEM NAME="\x00\x01" PUT="1"/></ROOM>'
    b'<HERO START="\x1b[2Jsal\x07"/>',
    "small_sixteen_doors": b'<ROOM NAME="a" DOORS="a b c d e f g h i j k l m n o p q"/>'
    b'<HERO START="a"/>',
}


def draws_bytes(draws):
    return b"".join(struct.pack("<H", min(d, 0xFFFF)) for d in draws)


def game_seed(world, lines, draws=(), keys=0):
    typed = b"\n".join(lines)
    return world + SEPARATOR + typed + SEPARATOR + draws_bytes(draws) + SEPARATOR + bytes([keys])


def golden_cases():
    for folder in sorted((ROOT / "tests" / "golden").iterdir()):
        if not folder.is_dir():
            continue
        worlds = sorted((folder / "data").glob("*.xml")) if (folder / "data").is_dir() else []
        main = folder / "data" / "data.xml"
        world = main.read_bytes() if main.exists() else (worlds[0].read_bytes() if worlds else b"")
        lines = (folder / "input").read_bytes().split(b"\n") if (folder / "input").exists() else []
        if lines and lines[-1] == b"":
            lines.pop()
        draws = [int(d) for d in (folder / "draws").read_text().split()] if (folder / "draws").exists() else []
        keys = int((folder / "keys").read_text().split()[0]) if (folder / "keys").exists() else 0
        yield folder.name, worlds, game_seed(world, lines, draws, keys)


# Scripted games of the shipped world: walking, items, fights, loading and bad typing.
SHIPPED = (ROOT / "data" / "data.xml").read_bytes()
SCRIPTS = {
    "shipped_items": [b"1", b"Hrdina", b"l", b"jdi kovarna", b"seber kladivo", b"prava kladivo",
                      b"c", b"i", b"jdi namesti", b"jdi hospoda", b"seber pivo", b"pouzij pivo",
                      b"seber kabat", b"telo kabat", b"leva kabat", b"zkoumat kabat", b"zabij opilec",
                      b"seber mince", b"zahod kabat", b"zahod kladivo", b"i", b"konec"],
    "shipped_fights": [b"1", b"Hrdina", b"jdi les", b"zabij vlk", b"seber kozesina", b"telo kozesina",
                       b"jdi dul", b"zabij netopyr", b"seber krumpac", b"leva krumpac", b"jdi stola",
                       b"a skret", b"t mec", b"prava mec", b"u lektvar", b"jdi propast", b"jdi srdce",
                       b"utoc obr", b"seber krystal"],
    "shipped_loaded": [b"2", b"data", b"c", b"jdi mlyn", b"seber lahvicka", b"pouzij lahvicka", b"c",
                       b"KONEC"],
    "shipped_bad_typing": [b"9", b"", b"1", b"\x1b[2J\x07", b"jdi " + b"x" * 10000, b"\xff\xfe\xc0\x80",
                           b"\x1b]0;title\x07", b"zabij \r", b"\tjdi les", b"jdi  les", b"seber\x00"],
}


def main():
    (CORPUS / "world").mkdir(parents=True, exist_ok=True)
    (CORPUS / "game").mkdir(parents=True, exist_ok=True)
    (CORPUS / "check").mkdir(parents=True, exist_ok=True)
    # The checker reads the same world files as the loader.
    for target in ("world", "check"):
        for path in sorted((ROOT / "data").glob("*.xml")):
            (CORPUS / target / f"shipped_{path.stem}").write_bytes(path.read_bytes())
        for name, world in SMALL_WORLDS.items():
            (CORPUS / target / name).write_bytes(world)
        for name, worlds, _ in golden_cases():
            for world in worlds:
                (CORPUS / target / f"golden_{name}_{world.stem}").write_bytes(world.read_bytes())
        for path in sorted((ROOT / "src" / "checker" / "testdata").glob("*.xml")):
            if target == "check":
                (CORPUS / target / f"checker_{path.stem}").write_bytes(path.read_bytes())
    for name, _, seed in golden_cases():
        (CORPUS / "game" / f"golden_{name}").write_bytes(seed)
    draws = [50, 7, 3, 99, 1, 0, 65535, 2, 40000, 5] * 20
    for name, lines in SCRIPTS.items():
        (CORPUS / "game" / name).write_bytes(game_seed(SHIPPED, lines, draws, 3))
    for name, world in SMALL_WORLDS.items():
        lines = [b"1", b"Jan", b"l", b"jdi b", b"seber mec", b"prava mec", b"zabij skret", b"i", b"c"]
        (CORPUS / "game" / name).write_bytes(game_seed(world, lines, draws, 1))


if __name__ == "__main__":
    main()
