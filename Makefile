# The two commands of the README: `make run` and `make test`.
# Each installs what is missing from Debian's packages, builds, then runs.
BUILD ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
# `make fuzz`: seconds each fuzz target runs, and where they are built.
FUZZ_TIME ?= 60
FUZZ_BUILD ?= build-fuzz

.PHONY: deps build run test bench fuzz clean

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

# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan, then runs
# them side by side for FUZZ_TIME seconds each from the kept corpus.
fuzz:
	@bash tools/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DTORVASK_FUZZ=ON > /dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_picture fuzz_command fuzz_clip
	bash tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_TIME)

clean:
	rm -rf $(BUILD)
