# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds and starts Paytrove
#   make test  installs what is missing, builds and runs every test
#   make fuzz  runs each fuzz target for FUZZ_SECONDS (600; make fuzz FUZZ_SECONDS=3600)
#   make bench prints the speed and memory figures (the core, the Tab key, start-up)
#   make windows builds the Windows programs, cross-built with MinGW-w64
# The build lives in build/; the core's sanitizer build in build-sanitize/; the core's
# fuzz targets, built with clang, in build-fuzz/; the Windows programs and their tests, run
# under Wine, in build-windows/. All four treat warnings as errors.

BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
WINDOWS_BUILD := build-windows
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
STRICT := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# The nested makes of CMake's build files inherit this, so no "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.PHONY: run test fuzz bench setup build build-sanitize build-fuzz windows

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(STRICT)

$(SANITIZE_BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPAYTROVE_CORE_ONLY=ON -DPAYTROVE_SANITIZE=ON $(STRICT)

$(FUZZ_BUILD)/CMakeCache.txt: | setup
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ $(STRICT)

$(WINDOWS_BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo $(STRICT)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

build-fuzz: setup $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

windows: setup $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)/app/paytrove

# The windows' tests spend most of their time waiting for the window system, so JOBS tests
# run side by side; the fuzz targets run one after another, each exploring for 15 seconds.
test: build build-sanitize build-fuzz windows
	cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure --parallel $(JOBS)
	cd $(WINDOWS_BUILD) && ctest --output-on-failure --parallel $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure

fuzz: build-fuzz
	cd $(FUZZ_BUILD) && PAYTROVE_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --output-on-failure

# The core's benchmarks run ten times each, interleaved at random, so that the ratios
# compare figures taken under the same conditions on a shared machine.
bench: build windows
	$(BUILD)/bench/calc_benchmarks --benchmark_repetitions=10 \
	    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	$(BUILD)/bench/tab_benchmarks
	bench/startup.sh $(BUILD)/bench
	bench/windows/startup-wine.py $(WINDOWS_BUILD)
	xvfb-run --auto-servernum $(WINDOWS_BUILD)/wine-run.sh \
	    $(WINDOWS_BUILD)/bench/windows/tab_benchmarks_windows.exe
