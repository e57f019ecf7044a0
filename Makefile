# Six commands, each working on a fresh Debian 12 machine:
#   make run      installs what is missing, builds and starts Paytrove
#   make test     installs what is missing, builds and runs every test
#   make fuzz     runs each fuzz target for FUZZ_SECONDS (600; make fuzz FUZZ_SECONDS=3600)
#   make bench    prints the speed and memory figures (the core, the Tab key, start-up, the
#                 extents of a range of text as a screen reader asks for them)
#   make windows  builds the Windows programs
#   make check    the maintainer's quick loop: builds build/ and runs its tests alone (Linux,
#                 no MinGW-w64, no Wine); one test: ctest --preset default -R MainFormTest
#   make cross    builds the core and the command line for aarch64, armhf and s390x
#   make arm64    builds the program and its Debian package for 64-bit ARM
# The four build trees are CMake presets (CMakePresets.json), all treating warnings as
# errors: the program with its tests in build/ (default), the core under the sanitizers in
# build-sanitize/ (sanitize) and the core's fuzz targets, built with clang, in build-fuzz/
# (fuzz); the Windows programs, cross-built with MinGW-w64, and their tests, run under
# Wine, in build-windows/ (windows); the core and the command line without Qt, cross-built
# with Debian's compilers for three other processors, and their tests, run under qemu-user, in
# build-aarch64/, build-armhf/ and build-s390x/ (aarch64, armhf, s390x); and the program
# against Debian's arm64 Qt, with its package, in build-arm64/ (arm64).

BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
WINDOWS_BUILD := build-windows
CROSS_PRESETS := aarch64 armhf s390x
ARM64_BUILD := build-arm64
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

# The nested makes of CMake's build files inherit this, so no "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.PHONY: run test check fuzz bench setup build build-sanitize build-fuzz windows cross arm64 \
    $(CROSS_PRESETS:%=build-%)

setup:
	@scripts/setup.sh

# Each tree's preset, by its folder.
preset_of_$(BUILD) := default
preset_of_$(SANITIZE_BUILD) := sanitize
preset_of_$(FUZZ_BUILD) := fuzz
preset_of_$(WINDOWS_BUILD) := windows
$(foreach preset,$(CROSS_PRESETS),$(eval preset_of_build-$(preset) := $(preset)))
preset_of_$(ARM64_BUILD) := arm64
TREES := $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) \
    $(CROSS_PRESETS:%=build-%) $(ARM64_BUILD)

# A tree is configured afresh whenever the presets change, so that it is what they say.
$(TREES:%=%/CMakeCache.txt): %/CMakeCache.txt: CMakePresets.json | setup
	cmake --preset $(preset_of_$*) --fresh
	@touch $@

build: setup $(BUILD)/CMakeCache.txt
	cmake --build --preset default -j $(JOBS)

build-sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build --preset sanitize -j $(JOBS)

build-fuzz: setup $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build --preset fuzz -j $(JOBS)

windows: setup $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --build --preset windows -j $(JOBS)

$(CROSS_PRESETS:%=build-%): build-%: setup build-%/CMakeCache.txt
	cmake --build --preset $* -j $(JOBS)

cross: $(CROSS_PRESETS:%=build-%)

# The package is built from the tree and checked as the amd64 one is; then its program runs
# under qemu, beside the x86-64 one, which it must match in its answer and its window's
# pixels. The window it showed is left in the tree, to be looked at.
arm64: setup build $(ARM64_BUILD)/CMakeCache.txt
	cmake --build --preset arm64 -j $(JOBS)
	cmake --build --preset arm64 --target check_package
	cd $(ARM64_BUILD) && cpack -G DEB >/dev/null
	packaging/check-package-under-qemu.sh $(ARM64_BUILD)/paytrove_1.0_arm64.deb \
	    $(ARM64_BUILD)/qemu-run.sh $(BUILD)/app/paytrove $(ARM64_BUILD)/window-under-qemu.png

run: build
	@scripts/run.sh $(BUILD)/app/paytrove

# The windows' tests spend most of their time waiting for the window system, so JOBS tests
# run side by side; so do the fuzz targets, each exploring for 8 seconds on a core of its own.
test: build build-sanitize build-fuzz windows cross
	ctest --preset default --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS)
	ctest --preset windows --parallel $(JOBS)
	ctest --preset aarch64 --parallel $(JOBS)
	ctest --preset armhf --parallel $(JOBS)
	ctest --preset s390x --parallel $(JOBS)
	ctest --preset fuzz --parallel $(JOBS)

check: build
	ctest --preset default --parallel $(JOBS)

fuzz: build-fuzz
	PAYTROVE_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz --parallel $(JOBS)

# The core's benchmarks run ten times each, interleaved at random, so that the ratios
# compare figures taken under the same conditions on a shared machine.
bench: build windows
	$(BUILD)/bench/calc_benchmarks --benchmark_repetitions=10 \
	    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	$(BUILD)/bench/tab_benchmarks
	$(BUILD)/bench/range_extents_benchmarks
	bench/startup.sh $(BUILD)/bench
	bench/win32/startup-wine.py $(WINDOWS_BUILD)
	scripts/virtual-display.sh $(WINDOWS_BUILD)/wine-run.sh \
	    $(WINDOWS_BUILD)/bench/win32/tab_benchmarks_windows.exe
