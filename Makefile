# Curio: the two set-up commands are `make play` and `make test`; both install what is
# missing first. SANITIZE=1 builds into build-asan with AddressSanitizer and UBSan.
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DCURIO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif
# WERROR=1 (what CI sets) turns every compiler warning into an error.
ifeq ($(WERROR),1)
CMAKE_FLAGS += -DCURIO_WERROR=ON
endif

.PHONY: deps configure build test play bench fuzz soak format format-check clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Play starts at the splash, as a player's first run does; ARGS adds flags
# (make play ARGS="--scene Kitchen").
PLAY_ARGS ?=
play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		echo "no display: playing under xvfb-run"; xvfb-run -a -s "-screen 0 1280x720x24" $(BUILD)/curio $(PLAY_ARGS) $(ARGS); \
	else $(BUILD)/curio $(PLAY_ARGS) $(ARGS); fi

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

fuzz:
	@bash scripts/install-deps --fuzz
	cmake -S . -B build-fuzz -DCURIO_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

# The soak run: random input replayed over every scene of the build list under the
# sanitizer build; FRAMES in all (shared out between the scenes), from SEED.
FRAMES ?= 100000
SEED ?= 1
SOAK_JOBS ?= 4
soak:
	$(MAKE) build SANITIZE=1
	bash scripts/soak --binary build-asan/curio --frames $(FRAMES) --seed $(SEED) --jobs $(SOAK_JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

clean:
	rm -rf build build-asan build-fuzz build*.configure.log
