#!/usr/bin/env bash
# The game as a player gets it: installed by `cmake --install` into a temporary prefix, and the
# Debian package unpacked with dpkg-deb into a temporary root. Each is played from folders that
# have nothing to do with the sources or the build: a new game to its end, a shipped world
# loaded by name, the installed checker on the installed worlds, and a data/data.xml of the
# current directory preferred over the installed one.
#
# Usage: installed_test.sh BUILD_DIR SOURCE_DIR VERSION [PACKAGE.deb]
# Without PACKAGE.deb the package is made from BUILD_DIR by CPack, into the temporary folder.
# CMAKE and CPACK name the programs to use when they are not the ones on the PATH.
set -euo pipefail
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
    echo "usage: $0 BUILD_DIR SOURCE_DIR VERSION [PACKAGE.deb]" >&2
    exit 2
fi
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
deb=${4:+$(realpath "$4")}

work=$(mktemp -d "${TMPDIR:-/tmp}/vrdol-installed-XXXXXX")
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*" >&2
    failed=$((failed + 1))
}
# check WHAT COMMAND...: one check, passed when COMMAND succeeds.
check() {
    local what=$1
    shift
    if "$@"; then pass; else fail "$what"; fi
}
holds() { grep -qF -- "$2" "$1"; }
lacks() { ! grep -qF -- "$2" "$1"; }
empty_folder() { [ -d "$1" ] && [ -z "$(ls -A "$1")" ]; }

# play GAME FOLDER INPUT OUTPUT: the game run in FOLDER with INPUT piped in; false unless it
# exits 0.
play() {
    (cd "$2" && "$1" <"$3" >"$4" 2>&1)
}

# A world of the player's own, told apart from the shipped ones by its room's name.
own_world() {
    mkdir -p "$1/data"
    printf '%s' '<ROOM NAME="Vlastni"/><HERO LIVE="5" CURLIVE="5" START="Vlastni"/>' \
        >"$1/data/$2"
}

# check_tree LABEL ROOT: the checks on one installed tree, ROOT being its prefix.
check_tree() {
    local label=$1 root=$2
    local game=$root/games/vrdol checker=$root/bin/vrdol-check
    local data=$root/share/games/vrdol/data
    local out=$work/$label-out.txt
    local file
    echo "checking $label in $root"

    for file in games/vrdol bin/vrdol-check; do
        check "$label: $file is an executable" test -x "$root/$file"
    done
    for file in share/games/vrdol/data/data.xml share/games/vrdol/data/rozehrana.xml \
        share/doc/vrdol/README.md share/doc/vrdol/docs/checker.md share/doc/vrdol/docs/map.svg \
        share/doc/vrdol/copyright; do
        check "$label: $file is there" test -f "$root/$file"
    done
    for file in share/man/man6/vrdol.6.gz share/man/man1/vrdol-check.1.gz \
        share/doc/vrdol/changelog.gz; do
        check "$label: $file is gzip" gzip -t "$root/$file"
    done
    for file in "$data"/*.xml; do
        check "$label: $file is writable by its owner only" \
            test "$(stat -c %a "$file")" = 644
    done

    # A new game played to its end, from a folder with nothing in it. The fights are random,
    # so the end is a victory or the hero's death; running out of commands would be neither.
    local empty=$work/$label-empty
    mkdir "$empty"
    check "$label: a new game exits 0" \
        play "$game" "$empty" "$source/fuzz/memcheck/fights_to_the_end.txt" "$out"
    check "$label: the new game loads the installed world" holds "$out" "Jsi v mistnosti Namesti"
    check "$label: the new game ends in victory or death" \
        grep -qE "Vesnice je zachráněna!|Jsi mrtvy, hra konci" "$out"
    check "$label: the new game ends with its teardown" holds "$out" "Odstranuji herni data"
    check "$label: the new game did not run out of commands" lacks "$out" "Dekuji za hrani hry"
    check "$label: nothing is written to the current directory" empty_folder "$empty"

    # A shipped world loaded by name.
    local load=$work/$label-load.txt new=$work/$label-new.txt
    printf '2\nrozehrana\nkonec\n' >"$load"
    check "$label: loading rozehrana exits 0" play "$game" "$empty" "$load" "$out"
    check "$label: rozehrana starts in its own room" holds "$out" "Jsi v mistnosti Dul"
    check "$label: rozehrana loads without the load error" lacks "$out" "Chyba pri nac"

    # The installed checker on the installed worlds.
    (cd "$empty" && "$checker" "$data"/*.xml) >"$out" 2>&1 && pass ||
        fail "$label: vrdol-check passes the installed worlds"
    check "$label: the installed worlds check clean" \
        holds "$out" "Souboru: 2, chyb: 0, varovani: 0"

    # The current directory's data/ comes first, file by file.
    local own=$work/$label-own
    own_world "$own" data.xml
    printf '1\nJan\nkonec\n' >"$new"
    check "$label: a game in the player's folder exits 0" play "$game" "$own" "$new" "$out"
    check "$label: the player's data/data.xml wins" holds "$out" "Jsi v mistnosti Vlastni"
    check "$label: the player's data/data.xml hides the installed one" \
        lacks "$out" "Jsi v mistnosti Namesti"
    check "$label: a world the player's folder lacks comes from the installed folder" \
        play "$game" "$own" "$load" "$out"
    check "$label: rozehrana from beside the player's data/" holds "$out" "Jsi v mistnosti Dul"

    # Started through a link on the PATH, the game still finds its worlds from its real path;
    # a copy outside the install has none, and says so as for a missing world.
    mkdir -p "$work/$label-bin" "$work/$label-lonely"
    ln -s "$game" "$work/$label-bin/vrdol"
    check "$label: the game started through a link on the PATH exits 0" \
        play "$work/$label-bin/vrdol" "$empty" "$new" "$out"
    check "$label: through a link the installed world loads" \
        holds "$out" "Jsi v mistnosti Namesti"
    cp "$game" "$work/$label-lonely/vrdol"
    check "$label: a copy outside the install exits 0" \
        play "$work/$label-lonely/vrdol" "$empty" "$new" "$out"
    check "$label: a copy outside the install shows the load error" holds "$out" "Chyba pri nac"
}

# cmake --install into a prefix of its own, and the Debian package.
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
if [ -z "$deb" ]; then
    "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack"; }
    deb=$(ls "$work"/cpack/vrdol_*.deb)
fi
arch=$(dpkg --print-architecture)
check "the package is named vrdol_${version}_$arch.deb" \
    test "$(basename "$deb")" = "vrdol_${version}_$arch.deb"
check "the package's version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
check "the package is in section games" test "$(dpkg-deb -f "$deb" Section)" = games
check "the package depends on the C library" \
    grep -qE '(^|, )libc6 \(>= ' <<<"$(dpkg-deb -f "$deb" Depends)"
check "the changelog names version $version" \
    grep -qF "vrdol ($version)" <<<"$(dpkg-deb --fsys-tarfile "$deb" |
        tar -xOf - ./usr/share/doc/vrdol/changelog.gz | gzip -dc)"
dpkg-deb -x "$deb" "$work/root"

# Both trees at once (each game waits while it shows its load counts); each tells its counts.
counted_tree() {
    passed=0 failed=0
    check_tree "$1" "$2"
    echo "$passed $failed" >"$work/$1.counts"
}
counted_tree prefix "$prefix" &
counted_tree package "$work/root/usr" &
wait
for label in prefix package; do
    read -r tree_passed tree_failed <"$work/$label.counts" || { tree_passed=0 tree_failed=1; }
    passed=$((passed + tree_passed))
    failed=$((failed + tree_failed))
done

echo "installed: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
