# The two commands a player and a developer need: `make play` and `make test`. `make` builds
# the game and vrdol-check, the checker for world authors; `make map` draws a world's map.
BUILD ?= build
CXX_COMPILER ?=
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# WERROR=ON makes every compiler warning an error (CI sets it; a player's build never needs it).
WERROR ?= OFF

.PHONY: all play play-packages test configure test-packages clean bench bench-packages map map-packages \
        windows windows-packages windows-test windows-test-packages

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRDOL_WERROR=$(WERROR) \
	$(if $(CXX_COMPILER),-DCMAKE_CXX_COMPILER=$(CXX_COMPILER)) $(CMAKE_FLAGS)

all: configure FORCE
	cmake --build $(BUILD) -j $(JOBS) --target vrdol vrdol-check

# What a player's build needs: a C++20 compiler and CMake. GoogleTest is only for `make test`.
play-packages:
	scripts/ensure-packages cmake g++

$(BUILD)/CMakeCache.txt: | play-packages
	$(CONFIGURE)

configure: $(BUILD)/CMakeCache.txt

$(BUILD)/vrdol: configure FORCE
	cmake --build $(BUILD) -j $(JOBS) --target vrdol

$(BUILD)/vrdol-check: configure FORCE
	cmake --build $(BUILD) -j $(JOBS) --target vrdol-check

play: $(BUILD)/vrdol
	./$(BUILD)/vrdol

# `make map FILE=data/other.xml`: the map of a world, drawn by Graphviz (needed for this step
# only). The new-game world, the default, is drawn into the tracked docs/map.svg; any other into
# $(BUILD)/map-NAME.svg.
FILE ?= data/data.xml
MAP_NAME = $(basename $(notdir $(FILE)))
MAP_SVG = $(if $(filter data/data.xml,$(patsubst ./%,%,$(FILE))),docs/map.svg,$(BUILD)/map-$(MAP_NAME).svg)

map-packages:
	scripts/ensure-packages graphviz

map: $(BUILD)/vrdol-check map-packages
	./$(BUILD)/vrdol-check --map $(FILE) > $(BUILD)/map-$(MAP_NAME).dot
	dot -Tsvg $(BUILD)/map-$(MAP_NAME).dot -o $(MAP_SVG)
	@echo "map: $(MAP_SVG)"

test-packages:
	scripts/ensure-packages cmake g++ googletest libgtest-dev libgmock-dev python3

# Configured again each time, so a build folder first made without GoogleTest gets its tests.
test: test-packages
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --no-tests=error

# `make bench`: generated worlds of about 1e3 to 1e6 elements, loaded by the game and parsed by
# expat and pugixml from the same bytes in memory; ends with one "bench ..." line per world.
BENCH_BUILD ?= build/bench
BENCH_ROOMS ?= 130 1300 13000 130000
BENCH_SEED ?= 1
BENCH_STARTUP_RUNS ?= 200
BENCH_FLAGS ?= --benchmark_repetitions=5

bench-packages:
	scripts/ensure-packages cmake g++ libbenchmark-dev libexpat1-dev libpugixml-dev

bench: test-packages bench-packages
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVRDOL_BENCH=ON -DVRDOL_WERROR=$(WERROR)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target vrdol vrdol_worldgen vrdol_bench vrdol_peak_load \
	  vrdol_pugixml_load
	mkdir -p $(BENCH_BUILD)/worlds
	for rooms in $(BENCH_ROOMS); do \
	  $(BENCH_BUILD)/vrdol_worldgen --rooms $$rooms --seed $(BENCH_SEED) \
	    --out $(BENCH_BUILD)/worlds/rooms-$$rooms.xml || exit 1; \
	done
	$(BENCH_BUILD)/vrdol_bench --driver=$(BENCH_BUILD)/vrdol_peak_load \
	  --pugixml-driver=$(BENCH_BUILD)/vrdol_pugixml_load --game=$(BENCH_BUILD)/vrdol \
	  --startup-runs=$(BENCH_STARTUP_RUNS) $(BENCH_FLAGS) \
	  $(foreach rooms,$(BENCH_ROOMS),$(BENCH_BUILD)/worlds/rooms-$(rooms).xml)

# `make fuzz SECONDS=N`: the libFuzzer targets of fuzz/ built with clang in $(FUZZ_BUILD), each
# run for N seconds on a fresh copy of its committed corpus. A crash, leak, hang or broken
# invariant is a finding: its input is kept in $(FUZZ_BUILD)/findings/ and the run fails.
FUZZ_BUILD ?= build/fuzzing
FUZZ_TARGETS ?= world game editor wrap check
SECONDS ?= 60
FUZZ_FLAGS ?=

.PHONY: fuzz fuzz-packages memcheck memcheck-packages

fuzz-packages:
	scripts/ensure-packages cmake clang libclang-rt-14-dev

fuzz: test-packages fuzz-packages
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVRDOL_FUZZ=ON -DVRDOL_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(foreach t,$(FUZZ_TARGETS),vrdol_fuzz_$(t))
	@status=0; for target in $(FUZZ_TARGETS); do \
	  rm -rf $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/tmp; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/findings $(FUZZ_BUILD)/tmp; \
	  cp fuzz/corpus/$$target/* $(FUZZ_BUILD)/corpus/$$target/; \
	  echo "fuzz $$target for $(SECONDS) s"; \
	  TMPDIR=$(abspath $(FUZZ_BUILD))/tmp $(FUZZ_BUILD)/vrdol_fuzz_$$target \
	    -max_total_time=$(SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -dict=fuzz/vrdol.dict -artifact_prefix=$(FUZZ_BUILD)/findings/$$target- $(FUZZ_FLAGS) \
	    $(FUZZ_BUILD)/corpus/$$target || status=1; \
	done; rm -rf $(FUZZ_BUILD)/tmp; exit $$status

# `make memcheck`: valgrind's memcheck over scripted whole games of the shipped worlds, played
# through the real program with the script as its standard input. Any error, and any byte still
# allocated at the exit, fails it.
MEMCHECK_BUILD ?= build/memcheck
MEMCHECK_SCRIPTS ?= $(wildcard fuzz/memcheck/*.txt)

memcheck-packages:
	scripts/ensure-packages cmake g++ valgrind

memcheck: test-packages memcheck-packages
	cmake -S . -B $(MEMCHECK_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVRDOL_STATIC_GAME=OFF
	cmake --build $(MEMCHECK_BUILD) -j $(JOBS) --target vrdol
	for script in $(MEMCHECK_SCRIPTS); do \
	  echo "memcheck $$script"; \
	  valgrind --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
	    --error-exitcode=1 ./$(MEMCHECK_BUILD)/vrdol < $$script > $(MEMCHECK_BUILD)/screen.txt \
	    || exit 1; \
	done

# `make format-check`: every C++ file of the repository as the repository's .clang-format writes it.
.PHONY: format-check format-packages
format-packages:
	scripts/ensure-packages clang-format git

format-check: format-packages
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# `make install`: the game, the checker, the worlds, the manual pages and the documentation
# under $(PREFIX), as `cmake --install` lays them out (the game in $(PREFIX)/games). It builds
# in a folder of its own without the test suite, so it needs only CMake and a compiler.
PREFIX ?= $(HOME)/.local
INSTALL_BUILD ?= build/install

.PHONY: install install-packages uninstall deb deb-packages man-check man-packages installcheck

install-packages:
	scripts/ensure-packages cmake g++

install: install-packages
	cmake -S . -B $(INSTALL_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRDOL_TESTS=OFF \
	  -DVRDOL_WERROR=$(WERROR) $(if $(CXX_COMPILER),-DCMAKE_CXX_COMPILER=$(CXX_COMPILER))
	cmake --build $(INSTALL_BUILD) -j $(JOBS) --target vrdol vrdol-check vrdol_manual_pages \
	  vrdol_changelog
	cmake --install $(INSTALL_BUILD) --prefix $(PREFIX)
	@echo "Installed $(PREFIX)/games/vrdol and $(PREFIX)/bin/vrdol-check"

# `make uninstall`: removes what the last `make install` put down (its list of files), and the
# game's own folders once they are empty.
uninstall:
	@test -f $(INSTALL_BUILD)/install_manifest.txt || \
	  { echo "Nothing to remove: no $(INSTALL_BUILD)/install_manifest.txt"; exit 1; }
	tr '\n' '\0' < $(INSTALL_BUILD)/install_manifest.txt | xargs -0 rm -f --
	for dir in $$(sed -n 's,/share/games/vrdol/data/[^/]*$$,,p; s,/share/doc/vrdol/[^/]*$$,,p' \
	    $(INSTALL_BUILD)/install_manifest.txt | sort -u); do \
	  rmdir "$$dir/share/games/vrdol/data" "$$dir/share/games/vrdol" \
	    "$$dir/share/doc/vrdol/docs" "$$dir/share/doc/vrdol" 2>/dev/null || true; \
	done

# `make deb`: the Debian package $(DEB_BUILD)/vrdol_VERSION_ARCH.deb, built with Debian's build
# flags (all hardening) and without the test suite, then checked by lintian: any error fails.
# The packaged game links the system's libraries dynamically, as Debian asks, so their security
# updates reach it; only the game built from source is linked statically for its start-up.
DEB_BUILD ?= build/deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

deb-packages:
	scripts/ensure-packages cmake g++ dpkg-dev file lintian

deb: deb-packages
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DVRDOL_TESTS=OFF -DVRDOL_WERROR=$(WERROR) \
	  -DVRDOL_STATIC_GAME=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/vrdol_*.deb
	cd $(DEB_BUILD) && cpack -G DEB
	lintian --fail-on error --info --show-overrides $(DEB_BUILD)/vrdol_*.deb

# `make man-check`: the manual pages through mandoc's lint, down to its style hints.
man-packages:
	scripts/ensure-packages mandoc

man-check: man-packages
	mandoc -Tlint -W style -m man man/man1/vrdol-check.1 man/man6/vrdol.6

# `make installcheck`: the game installed into a temporary prefix and the package of `make deb`
# unpacked into a temporary root, each played and checked from unrelated empty folders.
installcheck: deb
	packaging/installed_test.sh $(DEB_BUILD) . \
	  "$$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $(DEB_BUILD)/CMakeCache.txt)" \
	  $(DEB_BUILD)/vrdol_*.deb

# `make windows`: the Windows edition, cross-compiled with mingw-w64: vrdol.exe and
# vrdol-check.exe, statically linked, and $(WINDOWS_ZIP) for players (both programs, data/ and
# the players' text file). `make windows-test` also runs its tests under wine, in a wine prefix
# made for the run in a temporary folder.
WINDOWS_BUILD ?= build/windows
WINDOWS_ZIP ?= $(WINDOWS_BUILD)/vrdol-windows.zip
WINDOWS_STAGE = $(WINDOWS_BUILD)/zip/vrdol

windows-packages:
	scripts/ensure-packages cmake g++-mingw-w64-x86-64 googletest zip

windows: windows-packages
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DVRDOL_WERROR=$(WERROR)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target vrdol vrdol-check
	rm -rf $(WINDOWS_BUILD)/zip $(WINDOWS_ZIP)
	mkdir -p $(WINDOWS_STAGE)/data
	cp $(WINDOWS_BUILD)/vrdol.exe $(WINDOWS_BUILD)/vrdol-check.exe $(WINDOWS_STAGE)/
	cp data/*.xml $(WINDOWS_STAGE)/data/
	sed 's/$$/\r/' docs/windows-player.txt > $(WINDOWS_STAGE)/navod.txt
	cd $(WINDOWS_BUILD)/zip && zip -q -X -r $(abspath $(WINDOWS_ZIP)) vrdol
	@echo "$(WINDOWS_ZIP)"

windows-test-packages:
	scripts/ensure-packages wine64 python3

windows-test: windows windows-test-packages
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@prefix=$$(mktemp -d) && export WINEPREFIX=$$prefix/wine && status=0 && \
	  scripts/wine-run wineboot --init && \
	  { ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS) --no-tests=error \
	      || status=1; } && \
	  { wineserver -k 2>/dev/null || /usr/lib/wine/wineserver -k 2>/dev/null || true; } && \
	  rm -rf $$prefix && exit $$status

# The browser edition's targets: web, web-serve, web-test, web-bench.
include web/web.mk

clean:
	rm -rf $(BUILD)

FORCE:
