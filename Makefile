# The two commands of the README: `make run` and `make test`.
# Each installs what is missing from Debian's packages, builds, then runs.
BUILD ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DTORVASK_SANITIZE=$(SANITIZE) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/game/torvask

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/torvask_bench --benchmark_counters_tabular=true

clean:
	rm -rf $(BUILD)
