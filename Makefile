# The two commands of the README: `make run` and `make test`.
# Each installs what is missing from Debian's packages, builds, then runs.
BUILD ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
# `make fuzz`: seconds each fuzz target runs, and where they are built.
FUZZ_TIME ?= 60
FUZZ_BUILD ?= build-fuzz

.PHONY: configure build run test bench fuzz clean

# The packages are checked once, then again only when their list (the
# installer) changes: the stamp is written after a successful check.
$(BUILD)/deps.stamp: tools/install-deps.sh
	@bash tools/install-deps.sh
	@mkdir -p $(BUILD) && touch $@

# Configured once (again when the sanitizer switch differs); later builds
# rerun CMake themselves when its files change.
configure: $(BUILD)/deps.stamp
	@test -f $(BUILD)/Makefile && grep -qsx 'TORVASK_SANITIZE:BOOL=$(SANITIZE)' $(BUILD)/CMakeCache.txt \
	  || cmake -S . -B $(BUILD) -DTORVASK_SANITIZE=$(SANITIZE) > /dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game and the files beside it only: tests and benchmarks wait for `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target torvask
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
