# The plain entry points of the project. `make run` and `make test` set up
# everything they need on a fresh Debian 12 machine.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_BUILD = cmake --build --preset
.DEFAULT_GOAL := run

.PHONY: run test deps build debug asan release bench fuzz fuzz-smoke soak format tidy clean pictures-sheet

deps:
	scripts/install-deps build gui

# Builds and starts the calculator.
run: deps release
	@scripts/start-calculator build/release

# Builds and runs the whole test suite: the unit tests, then the same unit
# tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	cmake --preset debug
	$(CMAKE_BUILD) debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	cmake --preset asan
	$(CMAKE_BUILD) asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

build: debug
debug: deps
	cmake --preset debug
	$(CMAKE_BUILD) debug -j $(JOBS)

asan: deps
	cmake --preset asan
	$(CMAKE_BUILD) asan -j $(JOBS)

release: deps
	cmake --preset release
	$(CMAKE_BUILD) release -j $(JOBS)

bench:
	scripts/install-deps build bench
	$(MAKE) release
	@scripts/run-benchmarks build/release

# Builds the fuzz targets and runs each for FUZZ_SECONDS (default 60);
# FUZZ_JOBS targets at a time (default 1), FUZZ_TARGETS="keys state_file"
# runs only those.
fuzz:
	scripts/install-deps build fuzz
	cmake --preset fuzz
	$(CMAKE_BUILD) fuzz -j $(JOBS)
	@scripts/run-fuzzers build/fuzz

# Draws every picture of the calculator onto one contact sheet,
# build/pictures-sheet.png, for a person to look at.
pictures-sheet: deps
	cmake --preset debug
	$(CMAKE_BUILD) debug --target picture_sheet -j $(JOBS)
	build/debug/buildtools/picturegen/picture_sheet build/pictures-sheet.png

# A short run of every fuzz target on its seed corpus (CI runs it after the
# tests); FUZZ_SMOKE_SECONDS sets the seconds per target.
FUZZ_SMOKE_SECONDS ?= 5
fuzz-smoke:
	scripts/install-deps build fuzz
	cmake --preset fuzz -DFUZZ_SMOKE_SECONDS=$(FUZZ_SMOKE_SECONDS)
	$(CMAKE_BUILD) fuzz -j $(JOBS)
	ctest --test-dir build/fuzz -L fuzz -j $(JOBS) --output-on-failure

# A storm of 10^6 random taps, keys and pastes over every face of the
# calculator, under AddressSanitizer and UndefinedBehaviorSanitizer
# (SOAK_EVENTS and SOAK_SEED change it).
SOAK_EVENTS ?= 1000000
SOAK_SEED ?= 1
soak: deps
	cmake --preset asan
	$(CMAKE_BUILD) asan --target tap_storm_soak -j $(JOBS)
	build/asan/tests/soak/tap_storm_soak $(SOAK_EVENTS) $(SOAK_SEED)

format:
	scripts/install-deps format
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

tidy: debug
	scripts/install-deps format
	git ls-files 'src/*.cpp' | xargs clang-tidy -p build/debug --quiet

clean:
	rm -rf build
