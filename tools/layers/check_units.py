#!/usr/bin/env python3
"""Checks that every unit of src/ has its contract in a header of its own name.

A unit is a .cpp that is not a test (*_test.cpp) or a program (main.cpp, *_main.cpp). Its
header is the .h of the same name in the same folder, and the unit includes it. A unit that is
one system's way of fulfilling a shared contract is named after that contract's header and the
system (terminal_console_posix.cpp, terminal_console_windows.cpp): its header is the contract's
(terminal_console.h). Prints one line per unit that breaks this, and exits with 1 when there is
any; exits with 0 and prints nothing when the tree is clean.

Usage: check_units.py [ROOT]   (ROOT: the repository, by default the one this script is in)
"""
import pathlib
import sys

from check_layers import INCLUDE, run

SYSTEMS = ("_posix", "_windows")


def is_unit(path: pathlib.Path) -> bool:
    name = path.name
    return not (name.endswith("_test.cpp") or name == "main.cpp" or name.endswith("_main.cpp"))


def header_of(path: pathlib.Path) -> pathlib.Path:
    stem = path.stem
    for system in SYSTEMS:
        if stem.endswith(system):
            stem = stem[: -len(system)]
    return path.with_name(stem + ".h")


def check_tree(root: pathlib.Path) -> list[str]:
    faults = []
    src = root / "src"
    for path in sorted(src.rglob("*.cpp")):
        if "testdata" in path.relative_to(src).parts or not is_unit(path):
            continue
        unit = path.relative_to(root)
        header = header_of(path)
        if not header.exists():
            faults.append(f"{unit}: has no header {header.relative_to(root)}")
            continue
        own = f"{path.parent.name}/{header.name}"
        if own not in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            faults.append(f'{unit}: does not include its header "{own}"')
    return faults


if __name__ == "__main__":
    sys.exit(run(check_tree, sys.argv))
