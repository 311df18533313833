# The two commands a player and a developer need: `make play` and `make test`.
BUILD ?= build
CXX_COMPILER ?=
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all play test configure test-packages clean bench bench-packages

all: $(BUILD)/vrdol

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CXX_COMPILER),-DCMAKE_CXX_COMPILER=$(CXX_COMPILER)) $(CMAKE_FLAGS)

configure: $(BUILD)/CMakeCache.txt

$(BUILD)/vrdol: configure FORCE
	cmake --build $(BUILD) -j $(JOBS) --target vrdol

play: $(BUILD)/vrdol
	./$(BUILD)/vrdol

test-packages:
	scripts/ensure-packages cmake g++ googletest libgtest-dev libgmock-dev

test: test-packages
	$(MAKE) configure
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

bench: bench-packages
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVRDOL_BENCH=ON -DVRDOL_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target vrdol vrdol_worldgen vrdol_bench vrdol_peak_load
	mkdir -p $(BENCH_BUILD)/worlds
	for rooms in $(BENCH_ROOMS); do \
	  $(BENCH_BUILD)/vrdol_worldgen --rooms $$rooms --seed $(BENCH_SEED) \
	    --out $(BENCH_BUILD)/worlds/rooms-$$rooms.xml || exit 1; \
	done
	$(BENCH_BUILD)/vrdol_bench --driver=$(BENCH_BUILD)/vrdol_peak_load --game=$(BENCH_BUILD)/vrdol \
	  --startup-runs=$(BENCH_STARTUP_RUNS) $(BENCH_FLAGS) \
	  $(foreach rooms,$(BENCH_ROOMS),$(BENCH_BUILD)/worlds/rooms-$(rooms).xml)

clean:
	rm -rf $(BUILD)

FORCE:
