# The two commands a player and a developer need: `make play` and `make test`.
BUILD ?= build
CXX_COMPILER ?=
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all play test configure test-packages clean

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

clean:
	rm -rf $(BUILD)

FORCE:
