#!/usr/bin/env python3
"""Checks that the code keeps the direction of the layers.

Each folder of src/ is one library. A layer may include its own headers and those of the
layers it links, and it may link only layers below it. The folders beside the layers (the
checker, the tools, the benchmarks, the fuzz targets) may include any layer they link, and no
layer may include them. Prints one line per fault, naming the file and the include, and exits
with 1 when there is any; exits with 0 and prints nothing when the tree is clean.

Usage: check_layers.py [ROOT]   (ROOT: the repository, by default the one this script is in)
"""
import pathlib
import re
import sys

# Bottom to top. A layer's library is vrdol_<name>, its folder src/<name>.
LAYERS = ["platform", "text", "xml", "world", "actions", "commands", "shell"]
# Beside the layers: folders holding code that uses them (relative to the root).
BESIDE = ["src/checker", "tools/worldgen", "bench", "fuzz", "tests"]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
LINKED = re.compile(r"\bvrdol_([a-z]+)\b")
SOURCES = {".h", ".cpp"}


def linked_layers(folder: pathlib.Path) -> set[str]:
    """The layers that the folder's CMakeLists names as libraries to link."""
    cmake = folder / "CMakeLists.txt"
    if not cmake.exists():
        return set()
    text = cmake.read_text(encoding="utf-8")
    # Only what follows target_link_libraries( or a LIBS keyword names a dependency.
    names: set[str] = set()
    for block in re.findall(r"target_link_libraries\(([^)]*)\)|LIBS([^)]*)\)", text):
        for part in block:
            names.update(LINKED.findall(part))
    return names & set(LAYERS)


def check_folder(root: pathlib.Path, folder: pathlib.Path, own: str | None) -> list[str]:
    faults = []
    linked = linked_layers(folder)
    rank = LAYERS.index(own) if own else None
    cmake = folder.relative_to(root) / "CMakeLists.txt"
    for layer in sorted(linked):
        if rank is not None and LAYERS.index(layer) > rank:
            faults.append(f"{cmake}: links vrdol_{layer}, a layer above {own}")
    allowed = linked | ({own} if own else set())
    beside_names = {pathlib.PurePath(b).name for b in BESIDE}
    for path in sorted(folder.rglob("*")):
        if path.suffix not in SOURCES or "testdata" in path.relative_to(folder).parts:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            include = match.group(1)
            top = include.split("/", 1)[0] if "/" in include else None
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path.relative_to(root)}:{line}"
            if top in LAYERS and top not in allowed:
                if rank is not None and LAYERS.index(top) > rank:
                    why = f"of layer {top}, above {own}"
                else:
                    why = f"of layer {top}, which {folder.relative_to(root)} does not link"
                faults.append(f'{where}: includes "{include}" {why}')
            elif own and top in beside_names:
                faults.append(f'{where}: includes "{include}" of {top}, which no layer may use')
    return faults


def check_tree(root: pathlib.Path) -> list[str]:
    faults = []
    for layer in LAYERS:
        folder = root / "src" / layer
        if not folder.is_dir():
            faults.append(f"src/{layer}: the layer's folder is missing")
            continue
        faults += check_folder(root, folder, layer)
    for beside in BESIDE:
        folder = root / beside
        if folder.is_dir():
            faults += check_folder(root, folder, None)
    return faults


def run(check, argv: list[str]) -> int:
    """Runs `check` on the tree that argv names (this repository by default), prints each fault
    and gives the exit code: 1 when there is any, else 0."""
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(run(check_tree, sys.argv))
